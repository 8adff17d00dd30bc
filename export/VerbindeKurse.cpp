// Merging: parallel courses of one group that meet at the same day and
// period become one course.
//
// The course first met of each (group, days, periods) takes in all later
// courses with the same three values, met from the end of the list back
// towards it; nothing else moves.  Grouping by these values gives that
// result in one pass over the list instead of comparing every pair.
#include <string>
#include <unordered_map>
#include <vector>

#include "../app/TardexLauf.h"
#include "../import/Werte.h"

namespace tardex {
namespace {

void Verbinde(std::string& Basis, const std::string& Wert) {
    Basis += WertTrenner;
    Basis += Wert;
}

}  // namespace

void TTardexLauf::VerbindeKurse() {
    TKursListe& Liste = *Kurse;
    constexpr std::size_t KeineBasis = static_cast<std::size_t>(-1);

    // For every course, the position of the course that takes it in.  No
    // field can hold a TAB, so TAB keeps the three parts of a key apart.
    std::vector<std::size_t> BasisVon(Liste.size(), KeineBasis);
    std::unordered_map<std::string, std::size_t> ErsterKurs;
    std::string Schluessel;
    bool EtwasVerbunden = false;
    for (std::size_t Position = 0; Position < Liste.size(); ++Position) {
        const TKurs& Kurs = *Liste[Position];
        if (Kurs.Gruppe.empty()) continue;
        Schluessel.assign(Kurs.Gruppe).append(1, '\t').append(Kurs.Tage).append(1, '\t').append(Kurs.Stunden);
        const auto [Stelle, Neu] = ErsterKurs.try_emplace(Schluessel, Position);
        if (!Neu) {
            BasisVon[Position] = Stelle->second;
            EtwasVerbunden = true;
        }
    }
    if (!EtwasVerbunden) return;

    for (std::size_t Position = Liste.size(); Position-- > 0;) {
        if (BasisVon[Position] == KeineBasis) continue;
        TKurs& Basis = *Liste[BasisVon[Position]];
        const TKurs& Kurs = *Liste[Position];
        Verbinde(Basis.Lehrer, Kurs.Lehrer);
        Verbinde(Basis.Fach, Kurs.Fach);
        Verbinde(Basis.Raeume, Kurs.Raeume);
        Verbinde(Basis.Tage, Kurs.Tage);
        Verbinde(Basis.Stunden, Kurs.Stunden);
    }

    std::size_t Ziel = 0;
    for (std::size_t Position = 0; Position < Liste.size(); ++Position) {
        if (BasisVon[Position] == KeineBasis) Liste[Ziel++] = std::move(Liste[Position]);
    }
    Liste.resize(Ziel);
}

}  // namespace tardex
