// Value lists and codes: the small text rules that the reader, the splitting
// pass and the line builder share.
#pragma once

#include <cstddef>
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

// Text without its trailing blanks: a code as a row gave it, where a
// five-character code has blanks appended.
inline std::string_view OhneEndblanks(std::string_view Text) {
    while (!Text.empty() && Text.back() == ' ') Text.remove_suffix(1);
    return Text;
}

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
