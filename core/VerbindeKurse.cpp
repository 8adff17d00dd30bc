#include "core/VerbindeKurse.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "core/TStreuTabelle.h"
#include "core/Werte.h"
#include "core/ZweiHaelften.h"

namespace tardex {
namespace {

constexpr std::uint32_t Keiner = TStreuTabelle::Keiner;

bool GleicherTreffpunkt(const TKurs& A, const TKurs& B) {
    return GleicheTexte(A.Gruppe, B.Gruppe) && GleicheTexte(A.Tage, B.Tage) && GleicheTexte(A.Stunden, B.Stunden);
}

// The field of the base and of each course that joins it, in the order of
// Glieder, joined by the value separator.
std::string_view Verbunden(TTextLager& Lager, const TKurs& Basis, const std::vector<const TKurs*>& Glieder,
                           std::string_view TKurs::*Feld) {
    std::size_t Laenge = (Basis.*Feld).size();
    for (const TKurs* Glied : Glieder) Laenge += 1 + (Glied->*Feld).size();
    char* const Anfang = Lager.Platz(Laenge);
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

void VerbindeKurse(TKursListe& Kurse, std::size_t ZweiFaedenAb) {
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
    // Parallel courses mostly stand together in the list, and so do the
    // courses split off them: a course that meets where the course before
    // it meets has that course's base, found without the table.  The table
    // then holds only the bases and grows with them.
    std::uint32_t VorigeBasis = Keiner;
    for (std::uint32_t I = 0; I < Anzahl; ++I) {
        const TKurs& Kurs = Kurse[I];
        if (Kurs.Gruppe.empty()) {
            VorigeBasis = Keiner;
            continue;
        }
        std::uint32_t Basis = Keiner;
        if (VorigeBasis != Keiner && GleicherTreffpunkt(Kurse[I - 1], Kurs)) {
            Basis = VorigeBasis;
        } else {
            const std::uint64_t Hash = Streuwert(Kurs.Stunden, Streuwert(Kurs.Tage, Streuwert(Kurs.Gruppe)));
            Basis = Basen.Finde(Hash, [&](std::uint32_t B) { return GleicherTreffpunkt(Kurse[B], Kurs); });
            if (Basis == Keiner) Basen.NimmAuf(Hash, I);
        }
        if (Basis == Keiner) {
            VorigeBasis = I;
        } else {
            VorigeBasis = Basis;
            Naechster[I] = Kopf[Basis];
            Kopf[Basis] = I;
            Geht[I] = true;
        }
    }

    // Each base is joined on its own: only its own fields change, and only
    // from the fields of the courses that join it, so the two halves of the
    // list can be joined side by side, each into a store of its own.
    std::vector<const TKurs*> Glieder[2];
    auto Verbinde = [&](std::size_t B, int Haelfte, TTextLager& Lager) {
        if (Kopf[B] == Keiner) return;
        std::vector<const TKurs*>& Liste = Glieder[Haelfte];
        Liste.clear();
        for (std::uint32_t I = Kopf[B]; I != Keiner; I = Naechster[I]) Liste.push_back(&Kurse[I]);
        // Each field is put together from the values as splitting left them.
        TKurs& Basis = Kurse[B];
        const std::string_view Lehrer = Verbunden(Lager, Basis, Liste, &TKurs::Lehrer);
        const std::string_view Fach = Verbunden(Lager, Basis, Liste, &TKurs::Fach);
        const std::string_view Raeume = Verbunden(Lager, Basis, Liste, &TKurs::Raeume);
        const std::string_view Tage = Verbunden(Lager, Basis, Liste, &TKurs::Tage);
        const std::string_view Stunden = Verbunden(Lager, Basis, Liste, &TKurs::Stunden);
        Basis.SetLehrer(Lehrer);
        Basis.SetFach(Fach);
        Basis.SetRaeume(Raeume);
        Basis.SetTage(Tage);
        Basis.SetStunden(Stunden);
    };
    InZweiHaelften(Kurse.Texte, Anzahl, [](std::size_t) {}, Verbinde, ZweiFaedenAb);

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
