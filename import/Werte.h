// Value lists and codes: the small text rules that the reader, the splitting
// pass and the line builder share.
#pragma once

#include <cstddef>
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

// How many values a list holds for the line builder: one more than its
// separators, or none when it is empty.
inline std::size_t AnzahlWerte(std::string_view Liste) {
    if (Liste.empty()) return 0;
    std::size_t Anzahl = 1;
    for (const char Zeichen : Liste) Anzahl += Zeichen == WertTrenner;
    return Anzahl;
}

// A teacher, class or room code brought to exactly five characters: blanks
// appended while shorter, last characters dropped while longer.
class TFuenfZeichen {
public:
    explicit TFuenfZeichen(std::string_view Code) {
        std::size_t I = 0;
        for (; I < Code.size() && I < 5; ++I) Zeichen_[I] = Code[I];
        for (; I < 5; ++I) Zeichen_[I] = ' ';
    }
    std::string_view Text() const { return std::string_view(Zeichen_, 5); }
    operator std::string_view() const { return Text(); }

private:
    char Zeichen_[5];
};

}  // namespace tardex
