// Merging: parallel courses of one group that meet at the same day and
// period become one course.
//
// The course first met of each (group, days, periods) takes in all later
// courses with the same three values, met from the end of the list back
// towards it; nothing else moves.  Grouping by these values gives that
// result in one pass over the list instead of comparing every pair, and
// each joined text is built once, however large the group.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "../app/TardexLauf.h"
#include "../import/Werte.h"

namespace tardex {
namespace {

// Group, days and periods of a course, as they stood after splitting,
// mixed into one number (FNV-1a, each text closed by a TAB, which no text
// holds).
std::uint64_t Streuwert(const TKurs& Kurs) {
    std::uint64_t Wert = 14695981039346656037ull;
    for (const std::string_view Teil : {Kurs.Gruppe(), Kurs.Tage(), Kurs.Stunden()}) {
        for (const char Zeichen : Teil) Wert = (Wert ^ static_cast<unsigned char>(Zeichen)) * 1099511628211ull;
        Wert = (Wert ^ '\t') * 1099511628211ull;
    }
    return Wert;
}

bool GleicherTreffpunkt(const TKurs& A, const TKurs& B) {
    return A.Gruppe() == B.Gruppe() && A.Tage() == B.Tage() && A.Stunden() == B.Stunden();
}

}  // namespace

void TTardexLauf::VerbindeKurse() {
    TKursListe& Liste = *Kurse;
    if (Liste.size() >= UINT32_MAX - 1) throw std::length_error("too many courses");
    constexpr std::uint32_t Keiner = UINT32_MAX;      // not taken in by another course
    constexpr std::uint32_t Kettenende = UINT32_MAX - 1;

    // For each course taken in, the next one taken in by the same course, in
    // the order from the end of the list back towards that course.
    std::vector<std::uint32_t> Naechster(Liste.size(), Keiner);
    // One entry for each (group, days, periods): the course that takes the
    // others in, and the first of those.  An open table, twice as large as
    // the courses with a group; the texts of the courses do not change until
    // every course has been met.
    struct TGruppe {
        std::uint64_t Streuwert = 0;
        std::uint32_t Basis = Keiner;
        std::uint32_t Erster = Kettenende;
    };
    std::size_t MitGruppe = 0;
    for (const auto& Kurs : Liste) MitGruppe += !Kurs->Gruppe().empty();
    std::size_t Groesse = 16;
    while (Groesse < 2 * MitGruppe) Groesse *= 2;
    std::vector<TGruppe> Gruppen(Groesse);
    for (std::uint32_t Position = 0; Position < Liste.size(); ++Position) {
        const TKurs& Kurs = *Liste[Position];
        if (Kurs.Gruppe().empty()) continue;
        const std::uint64_t Wert = Streuwert(Kurs);
        std::size_t I = static_cast<std::size_t>(Wert) & (Groesse - 1);
        while (Gruppen[I].Basis != Keiner &&
               (Gruppen[I].Streuwert != Wert || !GleicherTreffpunkt(*Liste[Gruppen[I].Basis], Kurs))) {
            I = (I + 1) & (Groesse - 1);
        }
        TGruppe& G = Gruppen[I];
        if (G.Basis == Keiner) {
            G = TGruppe{Wert, Position, Kettenende};
            continue;
        }
        // Met later, so it goes in front of those met so far.
        Naechster[Position] = G.Erster;
        G.Erster = Position;
    }

    bool EtwasVerbunden = false;
    std::array<std::string, 5> Verbunden;
    constexpr std::array<TKurs::TFeld, 5> Felder = {TKurs::FLehrer, TKurs::FFach, TKurs::FRaeume, TKurs::FTage,
                                                    TKurs::FStunden};
    for (const TGruppe& G : Gruppen) {
        if (G.Basis == Keiner || G.Erster == Kettenende) continue;
        EtwasVerbunden = true;
        TKurs& Basis = *Liste[G.Basis];
        std::array<std::string_view, TKurs::FeldAnzahl> Texte;
        for (unsigned F = 0; F < TKurs::FeldAnzahl; ++F) Texte[F] = Basis.Feld(static_cast<TKurs::TFeld>(F));
        for (std::size_t I = 0; I < Felder.size(); ++I) {
            std::string& Wert = Verbunden[I];
            Wert.assign(Basis.Feld(Felder[I]));
            for (std::uint32_t M = G.Erster; M != Kettenende; M = Naechster[M]) {
                Wert += WertTrenner;
                Wert += Liste[M]->Feld(Felder[I]);
            }
            Texte[Felder[I]] = Wert;
        }
        Basis.Fuelle(Texte);
    }
    if (!EtwasVerbunden) return;

    std::size_t Ziel = 0;
    for (std::size_t Position = 0; Position < Liste.size(); ++Position) {
        if (Naechster[Position] == Keiner) Liste[Ziel++] = std::move(Liste[Position]);
    }
    Liste.resize(Ziel);
}

}  // namespace tardex
