// Value lists and codes: the small text rules that the reader, the splitting
// pass and the line builder share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

namespace tardex {

// Joins several values inside one column of the course export.
constexpr char WertTrenner = '\x1D';

// Where the first separator of Text lies, or its length when it has none.
// Value lists are short: a plain loop beats a library search here.
inline std::size_t StelleDesTrenners(std::string_view Text) {
    std::size_t I = 0;
    while (I < Text.size() && Text[I] != WertTrenner) ++I;
    return I;
}

// The first TAB or CR from Von on, or Bis.  Eight bytes at a time, in a
// 64-bit word, until a word holds one: looking at each byte was the largest
// cost of reading.  The top bit of a byte of the mask is set exactly when
// that byte is TAB or CR, whichever the order of bytes in a word.
inline const char* FindeFeldende(const char* Von, const char* const Bis) {
    constexpr std::uint64_t Einsen = 0x0101010101010101ull;
    constexpr std::uint64_t Sieben = 0x7F7F7F7F7F7F7F7Full;
    auto Gleich = [](std::uint64_t Wort, unsigned char Byte) {
        const std::uint64_t Anders = Wort ^ (Einsen * Byte);
        return ~(((Anders & Sieben) + Sieben) | Anders | Sieben);
    };
    for (; Bis - Von >= 8; Von += 8) {
        std::uint64_t Wort;
        std::memcpy(&Wort, Von, 8);
        if ((Gleich(Wort, '\t') | Gleich(Wort, '\r')) != 0) break;
    }
    while (Von != Bis && *Von != '\t' && *Von != '\r') ++Von;
    return Von;
}

// Whether two texts have the same bytes.  The texts compared while reading
// and merging (codes, row keys, groups, days, periods) are a few bytes long,
// where a plain loop beats a call of the library's comparison.
inline bool GleicheTexte(std::string_view A, std::string_view B) {
    if (A.size() != B.size()) return false;
    for (std::size_t I = 0; I < A.size(); ++I) {
        if (A[I] != B[I]) return false;
    }
    return true;
}

// A working copy of a value list, its values taken off the front: the text
// before the first separator, which goes with it; without a separator the
// whole rest, and the copy becomes empty.  So a list that ends in a
// separator gives no empty last value, while two separators in a row give
// an empty value.  An empty copy gives empty values.
class TWertLeser {
public:
    explicit TWertLeser(std::string_view Text) : Rest_(Text) {}

    bool Leer() const { return Rest_.empty(); }

    std::string_view Naechster() {
        const std::size_t Trenner = StelleDesTrenners(Rest_);
        if (Trenner == Rest_.size()) return std::exchange(Rest_, std::string_view());
        const std::string_view Wert = Rest_.substr(0, Trenner);
        Rest_.remove_prefix(Trenner + 1);
        return Wert;
    }

private:
    std::string_view Rest_;
};

// A teacher, class or room code brought to exactly five characters: blanks
// appended while shorter, last characters dropped while longer.
class TFuenfZeichen {
public:
    explicit TFuenfZeichen(std::string_view Code) {
        const std::size_t Laenge = Code.size() < 5 ? Code.size() : 5;
        std::memset(Zeichen_, ' ', 5);
        if (Laenge > 0) std::memcpy(Zeichen_, Code.data(), Laenge);
    }
    std::string_view Text() const { return std::string_view(Zeichen_, 5); }

private:
    char Zeichen_[5];
};

}  // namespace tardex
