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
    // The code that made the entry, as its row gave it before it became a
    // five-character code, without trailing blanks; and that row.
    std::string_view ErsterCode(std::size_t Index) const;
    std::uint32_t ErsteZeile(std::size_t Index) const { return Eintraege_[Index].Zeile; }

    // Appends an entry for Kuerzel unless one with exactly these bytes is
    // there already; an existing entry keeps its first name, code and row.
    // Code is the code as row Zeile gives it, of which Kuerzel is the
    // five-character code.  Returns the index of the entry.
    std::uint32_t Aufnehmen(std::string_view Kuerzel, std::string_view Name, std::string_view Code,
                            std::uint32_t Zeile);
    // The same for a code that is its own five-character code, of no row.
    std::uint32_t Aufnehmen(std::string_view Kuerzel, std::string_view Name) {
        return Aufnehmen(Kuerzel, Name, Kuerzel, 0);
    }

private:
    struct TEintrag {
        std::string Kuerzel;
        std::string Name;
        std::uint32_t Zeile;
        // Where the first code is kept when it is more than the code
        // without its trailing blanks (a code cut to five characters);
        // Keiner when it is not.  Most entries need none.
        std::uint32_t Erster;
    };
    static constexpr std::uint32_t Keiner = UINT32_MAX;

    std::vector<TEintrag> Eintraege_;
    std::vector<std::string> ErsteCodes_;
    TStreuTabelle Index_;
};

}  // namespace tardex
