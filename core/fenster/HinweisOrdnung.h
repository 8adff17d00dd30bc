// The hint list in the order a click on a column head asks for, and only the
// kind chosen: the same order in the Qt window, the Windows window and the
// page, which all take it from here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Hinweise.h"

namespace tardex::hinweisfenster {

// What a list can be sorted by: the hint table's columns, and the course in
// words as one.
enum class TSortierung { Zeile, Art, Schluessel, Lehrer, Lehrername, Fach, Klasse, Kurs, Hinweis };

// The indexes of the hints of the kind Nur (all kinds when empty), ordered
// by the column Nach, ascending or, with Absteigend, descending.  Hints
// that agree in it keep the order they are shown in (THinweise::Ordne) in
// both directions, so a second click reverses the groups, not the rows
// within them.  Texts are compared without regard to case and umlauts
// ("Ärger" by "Arger"), and numbers in them by their value ("5a" before
// "10b"); a hint with an empty cell comes first.
std::vector<std::uint32_t> Reihenfolge(const THinweise& Hinweise, TSortierung Nach, bool Absteigend,
                                       std::optional<THinweisArt> Nur = std::nullopt);

// A text brought to a form whose bytes sort as Reihenfolge sorts its texts.
std::string Sortierform(std::string_view Text);

// The choices of the list's kind filter, in the order of the kinds, each
// with its count: "Alle Arten (59)" first, then one for each kind that
// occurs, "Übergangen (48)".  Art is empty for the first.
struct TArtWahl {
    std::optional<THinweisArt> Art;
    std::size_t Anzahl;
    std::string Text;
};
std::vector<TArtWahl> ArtWahlen(const THinweise& Hinweise);

}  // namespace tardex::hinweisfenster
