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

#include "core/TardexLauf.h"
#include "core/Werte.h"
#include "core/Treffpunkt.h"

namespace tardex {
namespace {

// The joined text of one field: the base course's value, then the value of
// each course it takes in, each after a separator; built in Lager.
template <class TWert>
std::string_view Verbunden(TTextLager& Lager, const TKurs& Basis, const std::vector<const TKurs*>& Andere, TWert Wert) {
    std::size_t Laenge = Wert(Basis).size();
    for (const TKurs* Kurs : Andere) Laenge += 1 + Wert(*Kurs).size();
    // The values are short: copied byte by byte rather than through a
    // library call each.
    char* const Anfang = Lager.Platz(Laenge);
    char* Ziel = Anfang;
    for (const char Zeichen : Wert(Basis)) *Ziel++ = Zeichen;
    for (const TKurs* Kurs : Andere) {
        *Ziel++ = WertTrenner;
        for (const char Zeichen : Wert(*Kurs)) *Ziel++ = Zeichen;
    }
    return std::string_view(Anfang, Laenge);
}

}  // namespace

void TTardexLauf::VerbindeKurse() { VerbindeKurse(nullptr); }

void TTardexLauf::VerbindeKurse(TTreffpunkte* Treffpunkte) {
    TKursListe& Liste = *Kurse;
    if (Treffpunkte != nullptr && Treffpunkte->size() != Liste.size()) Treffpunkte = nullptr;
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
        // the others in, and the upper half of its hash, whose low bits
        // place the entry.  An open table; the texts of the courses do not
        // change until every course has been met.
        struct TGruppe {
            std::uint32_t Streuwert = 0;
            std::uint32_t Basis = Keiner;
        };
        // It grows with the groups met and is at most half full: a large
        // list in few groups needs a small table, which the caches hold.
        // Growing places each entry by what the entry holds.
        std::size_t Groesse = 1024;
        std::size_t Belegt = 0;
        std::vector<TGruppe, TGrossAllokator<TGruppe>> Gruppen(Groesse);
        auto Hash = [&](std::size_t Position) {
            return Treffpunkte != nullptr ? (*Treffpunkte)[Position] : Treffpunkt(Liste[Position]);
        };
        auto Wachse = [&] {
            std::vector<TGruppe, TGrossAllokator<TGruppe>> Neu(2 * Groesse);
            const std::size_t Maske = 2 * Groesse - 1;
            for (const TGruppe& G : Gruppen) {
                if (G.Basis == Keiner) continue;
                std::size_t I = G.Streuwert & Maske;
                while (Neu[I].Basis != Keiner) I = (I + 1) & Maske;
                Neu[I] = G;
            }
            Gruppen.swap(Neu);
            Groesse *= 2;
        };
        // The table may be far larger than the caches: the hash of a course is
        // taken a few courses ahead (or from splitting, which took it), and
        // its entry fetched meanwhile.  A course without a group has the
        // hash 0.
        constexpr std::size_t Voraus = 16;
        std::array<std::uint64_t, Voraus> Werte{};
        auto Vorbereite = [&](std::size_t Position) {
            const std::uint64_t Wert = Hash(Position);
#if defined(__GNUC__)
            if (Wert != 0) __builtin_prefetch(&Gruppen[(Wert >> 32) & (Groesse - 1)]);
#endif
            Werte[Position % Voraus] = Wert;
        };
        for (std::size_t Position = 0; Position < std::min(Voraus, Liste.size()); ++Position) Vorbereite(Position);
        for (std::uint32_t Position = 0; Position < Liste.size(); ++Position) {
            const std::uint64_t Wert = Werte[Position % Voraus];
            if (Position + Voraus < Liste.size()) Vorbereite(Position + Voraus);
            if (Wert == 0) continue;
            const TKurs& Kurs = Liste[Position];
            const auto Kurzwert = static_cast<std::uint32_t>(Wert >> 32);
            std::size_t I = Kurzwert & (Groesse - 1);
            while (Gruppen[I].Basis != Keiner &&
                   (Gruppen[I].Streuwert != Kurzwert || !GleicherTreffpunkt(Liste[Gruppen[I].Basis], Kurs))) {
                I = (I + 1) & (Groesse - 1);
            }
            TGruppe& G = Gruppen[I];
            if (G.Basis == Keiner) {
                G = TGruppe{Kurzwert, Position};
                if (2 * ++Belegt > Groesse) Wachse();
                continue;
            }
            // Met later, so it goes in front of those met so far.
            Naechster[Position] = Erster[G.Basis];
            Erster[G.Basis] = Position;
            EtwasVerbunden = true;
        }
    }
    // The hashes are done with: their memory goes back before the joined
    // texts are built.
    if (Treffpunkte != nullptr) TTreffpunkte().swap(*Treffpunkte);
    if (!EtwasVerbunden) return;

    // One pass in list order: a course that takes others in gets their
    // values (they mostly lie close behind it), a course taken in is left
    // behind, and the others move up to fill the gaps.  A course is only
    // ever moved forward, so those still to be taken in stay where they are.
    std::vector<const TKurs*> Andere;
    std::size_t Ziel = 0;
    for (std::size_t Position = 0; Position < Liste.size(); ++Position) {
        if (Naechster[Position] != Keiner) continue;
        if (Erster[Position] != Kettenende) {
            Andere.clear();
            for (std::uint32_t M = Erster[Position]; M != Kettenende; M = Naechster[M]) Andere.push_back(&Liste[M]);
            TKurs& Basis = Liste[Position];
            TTextLager& Lager = Liste.Texte;
            const std::string_view Lehrer = Verbunden(Lager, Basis, Andere, [](const TKurs& K) { return K.Lehrer(); });
            const std::string_view Fach = Verbunden(Lager, Basis, Andere, [](const TKurs& K) { return K.Fach(); });
            const std::string_view Raeume = Verbunden(Lager, Basis, Andere, [](const TKurs& K) { return K.Raeume(); });
            const std::string_view Tage = Verbunden(Lager, Basis, Andere, [](const TKurs& K) { return K.Tage(); });
            const std::string_view Stunden = Verbunden(Lager, Basis, Andere, [](const TKurs& K) { return K.Stunden(); });
            Basis.Verweise(TKurs::FLehrer, Lehrer);
            Basis.Verweise(TKurs::FFach, Fach);
            Basis.Verweise(TKurs::FRaeume, Raeume);
            Basis.Verweise(TKurs::FTage, Tage);
            Basis.Verweise(TKurs::FStunden, Stunden);
        }
        if (Ziel != Position) Liste[Ziel] = std::move(Liste[Position]);
        ++Ziel;
    }
    Liste.erase(Liste.begin() + static_cast<std::ptrdiff_t>(Ziel), Liste.end());
    // The lines, built next, can take the memory of the courses taken in.
    Liste.GibRestZurueck();
}

}  // namespace tardex
