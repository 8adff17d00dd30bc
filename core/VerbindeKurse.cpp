#include "core/VerbindeKurse.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "core/TStreuTabelle.h"
#include "core/Werte.h"

namespace tardex {
namespace {

constexpr std::uint32_t Keiner = TStreuTabelle::Keiner;

bool GleicherTreffpunkt(const TKurs& A, const TKurs& B) {
    return A.Gruppe == B.Gruppe && A.Tage == B.Tage && A.Stunden == B.Stunden;
}

// The field of the base and of each course that joins it, in the order of
// Glieder, joined by the value separator.
std::string_view Verbunden(TKursListe& Kurse, const TKurs& Basis, const std::vector<const TKurs*>& Glieder,
                           std::string_view TKurs::*Feld) {
    std::size_t Laenge = (Basis.*Feld).size();
    for (const TKurs* Glied : Glieder) Laenge += 1 + (Glied->*Feld).size();
    char* const Anfang = Kurse.Texte.Platz(Laenge);
    char* Ziel = Anfang;
    auto Kopiere = [&Ziel](std::string_view Text) {
        if (!Text.empty()) std::memcpy(Ziel, Text.data(), Text.size());
        Ziel += Text.size();
    };
    Kopiere(Basis.*Feld);
    for (const TKurs* Glied : Glieder) {
        *Ziel++ = WertTrenner;
        Kopiere(Glied->*Feld);
    }
    return std::string_view(Anfang, Laenge);
}

}  // namespace

void VerbindeKurse(TKursListe& Kurse) {
    const std::size_t Anzahl = Kurse.size();
    if (Anzahl < 2) return;
    if (Anzahl >= Keiner) throw std::length_error("too many courses");

    // A course joins the first course before it with the same group, day
    // and period.  That first course is the base, which takes them all, from
    // the end of the list towards it: each joining course is put at the head
    // of its base's chain, so the chain runs from the last one back.
    std::vector<std::uint32_t, TGrossAllokator<std::uint32_t>> Kopf(Anzahl, Keiner);
    std::vector<std::uint32_t, TGrossAllokator<std::uint32_t>> Naechster(Anzahl, Keiner);
    std::vector<char> Geht(Anzahl, false);
    TStreuTabelle Basen;
    Basen.Reserviere(Anzahl);
    for (std::uint32_t I = 0; I < Anzahl; ++I) {
        const TKurs& Kurs = Kurse[I];
        if (Kurs.Gruppe.empty()) continue;
        const std::uint64_t Hash = Streuwert(Kurs.Stunden, Streuwert(Kurs.Tage, Streuwert(Kurs.Gruppe)));
        const std::uint32_t Basis = Basen.Finde(Hash, [&](std::uint32_t B) { return GleicherTreffpunkt(Kurse[B], Kurs); });
        if (Basis == Keiner) {
            Basen.NimmAuf(Hash, I);
        } else {
            Naechster[I] = Kopf[Basis];
            Kopf[Basis] = I;
            Geht[I] = true;
        }
    }

    std::vector<const TKurs*> Glieder;
    for (std::uint32_t B = 0; B < Anzahl; ++B) {
        if (Kopf[B] == Keiner) continue;
        Glieder.clear();
        for (std::uint32_t I = Kopf[B]; I != Keiner; I = Naechster[I]) Glieder.push_back(&Kurse[I]);
        // Each field is put together from the values as splitting left them.
        TKurs& Basis = Kurse[B];
        const std::string_view Lehrer = Verbunden(Kurse, Basis, Glieder, &TKurs::Lehrer);
        const std::string_view Fach = Verbunden(Kurse, Basis, Glieder, &TKurs::Fach);
        const std::string_view Raeume = Verbunden(Kurse, Basis, Glieder, &TKurs::Raeume);
        const std::string_view Tage = Verbunden(Kurse, Basis, Glieder, &TKurs::Tage);
        const std::string_view Stunden = Verbunden(Kurse, Basis, Glieder, &TKurs::Stunden);
        Basis.SetLehrer(Lehrer);
        Basis.SetFach(Fach);
        Basis.SetRaeume(Raeume);
        Basis.SetTage(Tage);
        Basis.SetStunden(Stunden);
    }

    // The courses that joined a base leave the list; the rest keep their order.
    std::size_t Bleibt = 0;
    for (std::size_t I = 0; I < Anzahl; ++I) {
        if (Geht[I]) continue;
        if (Bleibt != I) Kurse[Bleibt] = Kurse[I];
        ++Bleibt;
    }
    Kurse.erase(Kurse.begin() + static_cast<std::ptrdiff_t>(Bleibt), Kurse.end());
}

}  // namespace tardex
