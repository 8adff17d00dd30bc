// A catalogue of teachers, classes or rooms: entries in the order their codes
// were first met, each code once.  The catalogue keeps copies of its codes
// and names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/TElement.h"
#include "core/TStreuTabelle.h"
#include "core/TTextLager.h"

namespace tardex {

class TKatalog {
public:
    std::size_t Anzahl() const { return Eintraege_.size(); }
    const TElement& operator[](std::size_t Index) const { return Eintraege_[Index]; }

    // Appends an entry for Kuerzel unless one with exactly these bytes is
    // there already; an existing entry keeps its first name.  Returns the
    // code as the catalogue keeps it, which lives as long as the catalogue.
    std::string_view Aufnehmen(std::string_view Kuerzel, std::string_view Name);
    // Takes in the entries of Anderer, in its order, as Aufnehmen would,
    // and takes over its store: codes that Anderer handed out live on.
    // Anderer is left empty.
    void Uebernimm(TKatalog& Anderer);

private:
    std::uint32_t Finde(std::uint64_t Hash, std::string_view Kuerzel) const;
    void Anhaengen(std::uint64_t Hash, const TElement& Eintrag);

    std::vector<TElement> Eintraege_;
    TStreuTabelle Index_;
    TTextLager Texte_;
};

}  // namespace tardex
