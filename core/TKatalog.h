// A catalogue of teachers, classes or rooms: entries in the order their codes
// were first met, each code once.  The catalogue keeps copies of its codes
// and names: a school has some hundred of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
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
    // Whether that first code is longer than its five-character code: only
    // then can another code of the entry differ from it.
    bool ErsterCodeLaenger(std::size_t Index) const { return Eintraege_[Index].Erster != Keiner; }
    std::string_view Name(std::size_t Index) const { return Eintraege_[Index].Name; }

    // Appends an entry for Kuerzel, a five-character code, unless one with
    // exactly these bytes is there already; an existing entry keeps its
    // first name, code and row.  Code is the code as row Zeile gives it, of
    // which Kuerzel is the five-character code.  Returns the index of the
    // entry.  A Kuerzel of another length is std::invalid_argument.
    std::uint32_t Aufnehmen(std::string_view Kuerzel, std::string_view Name, std::string_view Code,
                            std::uint32_t Zeile) {
        // A code of every row is looked up here: found at once, where a new
        // entry takes the way out of line.
        const std::uint64_t Schluessel = AlsZahl(Kuerzel);
        // The product's high half depends on every byte; the table folds it in.
        const std::uint64_t Hash = Schluessel * 0x9E3779B97F4A7C15ull;
        const std::uint32_t Gefunden = Index_.Finde(Hash, [&](std::uint32_t I) { return Schluessel_[I] == Schluessel; });
        if (Gefunden != TStreuTabelle::Keiner) return Gefunden;
        return NeuerEintrag(Schluessel, Hash, Kuerzel, Name, Code, Zeile);
    }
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

    // The five bytes of a five-character code as one integer.
    static std::uint64_t AlsZahl(std::string_view Kuerzel) {
        if (Kuerzel.size() != 5) KeinFuenferCode();
        std::uint64_t Zahl = 0;
        std::memcpy(&Zahl, Kuerzel.data(), 5);
        return Zahl;
    }
    [[noreturn]] static void KeinFuenferCode();
    [[gnu::noinline]] std::uint32_t NeuerEintrag(std::uint64_t Schluessel, std::uint64_t Hash, std::string_view Kuerzel,
                                                 std::string_view Name, std::string_view Code, std::uint32_t Zeile);

    std::vector<TEintrag> Eintraege_;
    // Each entry's code as one integer of its five bytes: a code of every
    // row is found by it, hashed and compared at once.
    std::vector<std::uint64_t> Schluessel_;
    std::vector<std::string> ErsteCodes_;
    TStreuTabelle Index_;
};

}  // namespace tardex
