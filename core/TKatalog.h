// A catalogue of teachers, classes or rooms: entries in the order their codes
// were first met, each code once.  The catalogue keeps copies of its codes
// and names: a school has some hundred of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/TElement.h"
#include "core/TStreuTabelle.h"

namespace tardex {

class TKatalog {
public:
    std::size_t Anzahl() const { return Eintraege_.size(); }
    // The entry at Index, as views of the catalogue's store.
    TElement operator[](std::size_t Index) const {
        return {Eintraege_[Index].Kuerzel, Eintraege_[Index].Name};
    }

    // Appends an entry for Kuerzel unless one with exactly these bytes is
    // there already; an existing entry keeps its first name.  Returns the
    // index of the entry.
    std::uint32_t Aufnehmen(std::string_view Kuerzel, std::string_view Name);

private:
    struct TEintrag {
        std::string Kuerzel;
        std::string Name;
    };

    std::vector<TEintrag> Eintraege_;
    TStreuTabelle Index_;
};

}  // namespace tardex
