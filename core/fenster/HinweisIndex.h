// Which hints a list shows, and in what order: the rows of the hint list
// of every front end (both desktop windows, and the page's worker), sorted
// by a column and filtered by kind.  The list asks it for the hint of each
// row it draws; the hints themselves stay where they are.
//
// The order is the same wherever it is made: a stable sort from the hints'
// own order (the file's own hint first, then by row), so that hints with
// equal keys keep that order, ascending and descending alike, whatever was
// sorted before.  Texts are compared as a German office expects, without
// regard to case and umlauts ("Müller" as "Muller", before "Myer").
//
// Each column's order from the least key is made on its first sort (for
// the sentences of some hundred thousand hints the most of a second) and
// kept, with where its groups of equal keys begin: sorting by that column
// again, either way, only copies it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Hinweise.h"
#include "core/fenster/HinweisTexte.h"

namespace tardex::hinweisfenster {

class THinweisIndex {
public:
    // Every hint, in the hints' own order.  Hinweise must outlive it.
    explicit THinweisIndex(const THinweise& Hinweise);

    const THinweise& Hinweise() const { return Hinweise_; }
    // The rows the list shows, and the hint (its number in Hinweise) of
    // the row Zeile.
    std::size_t Anzahl() const { return Zeilen_.size(); }
    std::size_t operator[](std::size_t Zeile) const { return Zeilen_[Zeile]; }

    // Sorts by the column Spalte, from the least key or the greatest: the
    // row number, the keyword, the hint's sentence.  Without a column, the
    // hints' own order again.  The filter stays.
    void Sortiere(std::optional<THinweisSpalte> Spalte, bool Absteigend = false);
    // Shows the hints of the kind Art alone, or every hint; the order stays.
    void Filtere(std::optional<THinweisArt> Art);

    std::optional<THinweisSpalte> Spalte() const { return Spalte_; }
    bool Absteigend() const { return Absteigend_; }
    std::optional<THinweisArt> Art() const { return Art_; }

    // A column's order from the least key, and where each group of equal
    // keys begins.
    struct TOrdnung {
        std::vector<std::uint32_t> Folge;
        std::vector<bool> NeueGruppe;
    };

private:
    void Waehle();

    const THinweise& Hinweise_;
    std::vector<std::uint32_t> Sortiert_;  // every hint, in the order sorted
    std::vector<std::uint32_t> Zeilen_;    // those of them shown
    std::array<std::optional<TOrdnung>, Spaltenzahl> Ordnungen_;
    std::optional<THinweisSpalte> Spalte_;
    bool Absteigend_ = false;
    std::optional<THinweisArt> Art_;
};

// A text as it is compared first: ASCII letters in lower case, the
// umlauts as their letters (ä as a), ß as ss; every other byte as it is.
std::string Vergleichsform(std::string_view Text);
void HaengeVergleichsformAn(std::string& Ziel, std::string_view Text);

}  // namespace tardex::hinweisfenster
