// Value lists and codes: the small text rules that the reader, the splitting
// pass and the line builder share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tardex {

// Joins several values inside one column of the course export.
constexpr char WertTrenner = '\x1D';

// A working copy of a value list, consumed from the front.  It never copies
// or shortens the text it reads, so taking all k values of a list costs the
// length of the list, not k times it.
class TWertLeser {
public:
    explicit TWertLeser(std::string_view Text) : Text_(Text) {}

    // The copy is empty once every character has been consumed.  A list that
    // ends in a separator is empty right after its last value.
    bool Leer() const { return Pos_ >= Text_.size(); }

    // The next value: the text before the next separator, which is consumed
    // with it; without a separator, the whole rest, and the copy becomes
    // empty.  An empty copy gives empty values.
    std::string_view Naechster() {
        std::size_t Ende = Pos_;
        while (Ende < Text_.size() && Text_[Ende] != WertTrenner) ++Ende;
        const std::string_view Wert = Text_.substr(Pos_, Ende - Pos_);
        Pos_ = Ende < Text_.size() ? Ende + 1 : Ende;
        return Wert;
    }

private:
    std::string_view Text_;
    std::size_t Pos_ = 0;
};

// Where the first separator of Text lies, or its length when it has none.
// Value lists are short: a plain loop beats a library search here.
inline std::size_t StelleDesTrenners(std::string_view Text, std::size_t Ab = 0) {
    while (Ab < Text.size() && Text[Ab] != WertTrenner) ++Ab;
    return Ab;
}

// A teacher, class or room code brought to exactly five characters: blanks
// appended while shorter, last characters dropped while longer.
//
// The five characters are kept in one number too, the first in its lowest
// byte: the catalogues look codes up by that number, and a code put
// together a byte at a time in memory and then read back whole would stall
// the processor.
class TFuenfZeichen {
public:
    explicit TFuenfZeichen(std::string_view Code) {
        // Blanks where the code has no character, then its characters.
        const std::size_t Laenge = Code.size() < 5 ? Code.size() : 5;
        std::uint64_t Zahl = (0x2020202020ull >> (8 * Laenge)) << (8 * Laenge);
        auto Byte = [&Code](std::size_t I) { return std::uint64_t{static_cast<unsigned char>(Code[I])} << (8 * I); };
        switch (Laenge) {
            case 5: Zahl |= Byte(4); [[fallthrough]];
            case 4: Zahl |= Byte(3); [[fallthrough]];
            case 3: Zahl |= Byte(2); [[fallthrough]];
            case 2: Zahl |= Byte(1); [[fallthrough]];
            case 1: Zahl |= Byte(0); [[fallthrough]];
            default: break;
        }
        Zahl_ = Zahl;
        for (std::size_t I = 0; I < 5; ++I) Zeichen_[I] = static_cast<char>(Zahl >> (8 * I));
    }
    std::string_view Text() const { return std::string_view(Zeichen_, 5); }
    operator std::string_view() const { return Text(); }
    // The five bytes, the first in the lowest.
    std::uint64_t Zahl() const { return Zahl_; }

private:
    std::uint64_t Zahl_;
    char Zeichen_[5];
};

}  // namespace tardex
