// Merging: parallel courses of one group that meet at the same day and
// period become one course.
//
// The course first met of each (group, days, periods) takes in all later
// courses with the same three values, met from the end of the list back
// towards it; nothing else moves.  Grouping by these values gives that
// result in one pass over the list instead of comparing every pair, and
// each joined text is built once, however large the group.
#include <algorithm>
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
    // the order from the end of the list back towards that course; for the
    // course that takes them in, the first of them.
    std::vector<std::uint32_t, TGrossAllokator<std::uint32_t>> Naechster(Liste.size(), Keiner);
    std::vector<std::uint32_t, TGrossAllokator<std::uint32_t>> Erster(Liste.size(), Kettenende);
    bool EtwasVerbunden = false;
    {
        // One entry for each (group, days, periods): the course that takes
        // the others in.  An open table, at most half full; the texts of the
        // courses do not change until every course has been met.
        struct TGruppe {
            std::uint32_t Streuwert = 0;
            std::uint32_t Basis = Keiner;
        };
        // The hash of every course with a group first, so that the table
        // entry of a course can be fetched ahead while earlier courses are
        // looked up: the table is far larger than the caches.
        std::vector<std::uint64_t, TGrossAllokator<std::uint64_t>> Werte(Liste.size());
        std::size_t MitGruppe = 0;
        for (std::size_t Position = 0; Position < Liste.size(); ++Position) {
            if (Liste[Position].Gruppe().empty()) continue;
            Werte[Position] = Streuwert(Liste[Position]);
            ++MitGruppe;
        }
        std::size_t Groesse = 16;
        while (Groesse < 2 * MitGruppe) Groesse *= 2;
        std::vector<TGruppe, TGrossAllokator<TGruppe>> Gruppen(Groesse);
        constexpr std::size_t Voraus = 16;
        for (std::uint32_t Position = 0; Position < Liste.size(); ++Position) {
            if (Position + Voraus < Liste.size()) {
                __builtin_prefetch(&Gruppen[static_cast<std::size_t>(Werte[Position + Voraus]) & (Groesse - 1)]);
            }
            const TKurs& Kurs = Liste[Position];
            if (Kurs.Gruppe().empty()) continue;
            const std::uint64_t Wert = Werte[Position];
            const auto Kurzwert = static_cast<std::uint32_t>(Wert >> 32);
            std::size_t I = static_cast<std::size_t>(Wert) & (Groesse - 1);
            while (Gruppen[I].Basis != Keiner &&
                   (Gruppen[I].Streuwert != Kurzwert || !GleicherTreffpunkt(Liste[Gruppen[I].Basis], Kurs))) {
                I = (I + 1) & (Groesse - 1);
            }
            TGruppe& G = Gruppen[I];
            if (G.Basis == Keiner) {
                G = TGruppe{Kurzwert, Position};
                continue;
            }
            // Met later, so it goes in front of those met so far.
            Naechster[Position] = Erster[G.Basis];
            Erster[G.Basis] = Position;
            EtwasVerbunden = true;
        }
    }
    if (!EtwasVerbunden) return;

    // The courses that take others in, in list order: those they take in
    // mostly lie close behind them.
    constexpr std::array<TKurs::TFeld, 5> Felder = {TKurs::FLehrer, TKurs::FFach, TKurs::FRaeume, TKurs::FTage,
                                                    TKurs::FStunden};
    for (std::size_t Position = 0; Position < Liste.size(); ++Position) {
        if (Erster[Position] == Kettenende) continue;
        TKurs& Basis = Liste[Position];
        for (const TKurs::TFeld Feld : Felder) {
            // The joined text, built once in the store of the course list.
            std::size_t Laenge = Basis.Feld(Feld).size();
            for (std::uint32_t M = Erster[Position]; M != Kettenende; M = Naechster[M]) {
                Laenge += 1 + Liste[M].Feld(Feld).size();
            }
            char* const Anfang = Liste.Texte.Platz(Laenge);
            char* Ziel = std::copy(Basis.Feld(Feld).begin(), Basis.Feld(Feld).end(), Anfang);
            for (std::uint32_t M = Erster[Position]; M != Kettenende; M = Naechster[M]) {
                *Ziel++ = WertTrenner;
                const std::string_view Wert = Liste[M].Feld(Feld);
                Ziel = std::copy(Wert.begin(), Wert.end(), Ziel);
            }
            Basis.Verweise(Feld, std::string_view(Anfang, Laenge));
        }
    }


    std::size_t Ziel = 0;
    for (std::size_t Position = 0; Position < Liste.size(); ++Position) {
        if (Naechster[Position] != Keiner) continue;
        if (Ziel != Position) Liste[Ziel] = std::move(Liste[Position]);
        ++Ziel;
    }
    Liste.erase(Liste.begin() + static_cast<std::ptrdiff_t>(Ziel), Liste.end());
}

}  // namespace tardex
