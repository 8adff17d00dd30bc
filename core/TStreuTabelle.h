// The hash table of a run: finds the catalogue entry of a code and the first
// course of a group of parallel courses among hundreds of thousands, where a
// walk through the list would cost the square of its length.
//
// It holds indexes into the caller's list, each under the hash of its key;
// the caller compares keys, so the table needs to know nothing about them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>


namespace tardex {

namespace test {
struct TEinblick;  // what the tests see of the inside (tests/TestHilfe.h)
}

// The hash of a text; Weiter chains the hashes of several texts, so that
// "ab" + "c" and "a" + "bc" differ.
inline std::uint64_t Streuwert(std::string_view Text, std::uint64_t Weiter = 0) {
    const std::uint64_t Eigener = std::hash<std::string_view>()(Text);
    return Weiter ^ (Eigener + 0x9E3779B97F4A7C15ull + (Weiter << 6) + (Weiter >> 2));
}

class TStreuTabelle {
public:
    static constexpr std::uint32_t Keiner = UINT32_MAX;

    // The index stored under Hash for which Gleich(Index) holds, or Keiner.
    template <class TGleich>
    std::uint32_t Finde(std::uint64_t Hash, TGleich&& Gleich) const {
        if (Plaetze_.empty()) return Keiner;
        const std::size_t Maske = Plaetze_.size() - 1;
        const std::uint32_t Kurz = Gefaltet(Hash);
        for (std::size_t I = Kurz & Maske;; I = (I + 1) & Maske) {
            const TPlatz& Platz = Plaetze_[I];
            if (Platz.Index == Keiner) return Keiner;
            if (Platz.Hash == Kurz && Gleich(Platz.Index)) return Platz.Index;
        }
    }

    // Stores Index under Hash; the caller has made sure that its key is not
    // there yet.  Fails only before it changes anything.
    void NimmAuf(std::uint64_t Hash, std::uint32_t Index) {
        if (2 * (Belegt_ + 1) > Plaetze_.size()) Wachse();
        const std::size_t Maske = Plaetze_.size() - 1;
        const std::uint32_t Kurz = Gefaltet(Hash);
        std::size_t I = Kurz & Maske;
        while (Plaetze_[I].Index != Keiner) I = (I + 1) & Maske;
        Plaetze_[I] = {Kurz, Index};
        ++Belegt_;
    }

private:
    friend struct test::TEinblick;

    // The table keeps 32 bits of a hash and places it by its low bits: the
    // high half is folded in, so that hashes differing only there (a
    // product, whose low bits depend on the low bits of its factors alone)
    // do not all crowd onto one place.
    static std::uint32_t Gefaltet(std::uint64_t Hash) { return static_cast<std::uint32_t>(Hash ^ (Hash >> 32)); }

    struct TPlatz {
        std::uint32_t Hash;
        std::uint32_t Index;
    };
    // Puts every index into a table twice the size (64 places at first).
    void Wachse();

    std::vector<TPlatz> Plaetze_;
    std::size_t Belegt_ = 0;
};

}  // namespace tardex
