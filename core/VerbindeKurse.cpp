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

bool GleicherTreffpunkt(const TKursListe& Kurse, const TKurs& A, const TKurs& B) {
    return Kurse.Text(A.Gruppe) == Kurse.Text(B.Gruppe) && Kurse.Text(A.Tage) == Kurse.Text(B.Tage) &&
           Kurse.Text(A.Stunden) == Kurse.Text(B.Stunden);
}

// The field of the base and of each course that joins it, in the order of
// Glieder, joined by the value separator.  Platz may move the store (the
// store's rule, see TTextLager): the fields are looked at after it.  The
// courses themselves stay where they are: merging adds none.
TText Verbunden(TKursListe& Kurse, const TKurs& Basis, const std::vector<const TKurs*>& Glieder, TText TKurs::*Feld) {
    std::size_t Laenge = (Basis.*Feld).Laenge;
    for (const TKurs* Glied : Glieder) Laenge += 1 + (Glied->*Feld).Laenge;
    TText Neu;
    char* Ziel = Kurse.Texte.Platz(Neu, Laenge);
    auto Kopiere = [&](TText Text) {
        const std::string_view Bytes = Kurse.Text(Text);
        if (!Bytes.empty()) std::memcpy(Ziel, Bytes.data(), Bytes.size());
        Ziel += Bytes.size();
    };
    Kopiere(Basis.*Feld);
    for (const TKurs* Glied : Glieder) {
        *Ziel++ = WertTrenner;
        Kopiere(Glied->*Feld);
    }
    Kurse.Texte.Nimm(Neu, Laenge);
    return Neu;
}

}  // namespace

void VerbindeKurse(TKursListe& Kurse, THinweise* Hinweise, TFortschritt* Fortschritt) {
    TFortschritt OhneAnzeige;
    TFortschritt& Anzeige = Fortschritt != nullptr ? *Fortschritt : OhneAnzeige;
    const std::size_t Anzahl = Kurse.size();
    if (Anzahl < 2) return;
    if (Anzahl >= Keiner) throw std::length_error("too many courses");

    // A course joins the first course before it with the same group, day
    // and period.  That first course is the base, which takes them all, from
    // the end of the list towards it: each joining course is put at the head
    // of its base's chain, so the chain runs from the last one back.
    std::vector<std::uint32_t> Kopf(Anzahl, Keiner);
    std::vector<std::uint32_t> Naechster(Anzahl, Keiner);
    std::vector<char> Geht(Anzahl, false);
    TStreuTabelle Basen;
    // Parallel courses mostly stand together in the list, and so do the
    // courses split off them: a course that meets where the course before
    // it meets has that course's base, found without the table.  The table
    // then holds only the bases and grows with them.
    std::uint32_t VorigeBasis = Keiner;
    for (std::uint32_t I = 0; I < Anzahl; ++I) {
        Anzeige.Puls();
        const TKurs& Kurs = Kurse[I];
        if (Kurs.Gruppe.Leer()) {
            VorigeBasis = Keiner;
            continue;
        }
        std::uint32_t Basis = Keiner;
        if (VorigeBasis != Keiner && GleicherTreffpunkt(Kurse, Kurse[I - 1], Kurs)) {
            Basis = VorigeBasis;
        } else {
            const std::uint64_t Hash =
                Streuwert(Kurse.Text(Kurs.Stunden), Streuwert(Kurse.Text(Kurs.Tage), Streuwert(Kurse.Text(Kurs.Gruppe))));
            Basis = Basen.Finde(Hash, [&](std::uint32_t B) { return GleicherTreffpunkt(Kurse, Kurse[B], Kurs); });
            if (Basis == Keiner) Basen.NimmAuf(Hash, I);
        }
        if (Basis == Keiner) {
            VorigeBasis = I;
        } else {
            VorigeBasis = Basis;
            // The base keeps its own classes: a course with others loses them.
            if (Hinweise != nullptr && Kurse.Text(Kurs.Klasse) != Kurse.Text(Kurse[Basis].Klasse)) {
                Hinweise->Zusammengelegt(Kurs.Quellzeile, Kurse[Basis].Quellzeile, Kurse.Text(Kurs.Klasse),
                                         Kurse.Text(Kurse[Basis].Klasse));
            }
            Naechster[I] = Kopf[Basis];
            Kopf[Basis] = I;
            Geht[I] = true;
        }
    }

    // Each base takes the fields of the courses that join it, as splitting
    // left them.
    std::vector<const TKurs*> Glieder;
    for (std::size_t B = 0; B < Anzahl; ++B) {
        Anzeige.Puls();
        if (Kopf[B] == Keiner) continue;
        Glieder.clear();
        for (std::uint32_t I = Kopf[B]; I != Keiner; I = Naechster[I]) Glieder.push_back(&Kurse[I]);
        TKurs& Basis = Kurse[B];
        const TText Lehrer = Verbunden(Kurse, Basis, Glieder, &TKurs::Lehrer);
        const TText Fach = Verbunden(Kurse, Basis, Glieder, &TKurs::Fach);
        const TText Raeume = Verbunden(Kurse, Basis, Glieder, &TKurs::Raeume);
        const TText Tage = Verbunden(Kurse, Basis, Glieder, &TKurs::Tage);
        const TText Stunden = Verbunden(Kurse, Basis, Glieder, &TKurs::Stunden);
        Basis.SetLehrer(Lehrer);
        Basis.SetFach(Fach);
        Basis.SetRaeume(Raeume);
        Basis.SetTage(Tage);
        Basis.SetStunden(Stunden);
    }

    // The courses that joined a base leave the list; the rest keep their order.
    std::size_t Bleibt = 0;
    for (std::size_t I = 0; I < Anzahl; ++I) {
        Anzeige.Puls();
        if (Geht[I]) continue;
        if (Bleibt != I) Kurse[Bleibt] = Kurse[I];
        ++Bleibt;
    }
    Kurse.Kuerze(Bleibt);
}

}  // namespace tardex
