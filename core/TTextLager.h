// The store behind the texts of a run: the course export as read, and every
// text that a pass makes (codes, joined value lists, the lines of the import
// file).  A run holds a million courses and more; their texts come out of a
// few large blocks instead of one heap object each, and nothing is released
// before the whole store is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace tardex {

// A text as a course keeps it, in twelve bytes: where it lies and how many
// bytes it has (at most 4 GiB less one).  A million courses keep eight texts
// each, and sixteen bytes apiece would make the course list a third larger.
#pragma pack(push, 4)
class TText {
public:
    TText() = default;
    TText(std::string_view Text) : Daten_(Text.data()), Laenge_(Laenge(Text.size())) {}
    operator std::string_view() const { return std::string_view(Daten_, Laenge_); }
    std::size_t size() const { return Laenge_; }
    bool empty() const { return Laenge_ == 0; }

    static std::uint32_t Laenge(std::size_t N) {
        if (N > UINT32_MAX) throw std::length_error("text too long");
        return static_cast<std::uint32_t>(N);
    }

private:
    const char* Daten_ = nullptr;
    std::uint32_t Laenge_ = 0;
};
#pragma pack(pop)

class TTextLager {
public:
    TTextLager() = default;
    TTextLager(const TTextLager&) = delete;
    TTextLager& operator=(const TTextLager&) = delete;
    // Texts handed out point into the blocks: the store stays where it is.
    TTextLager(TTextLager&&) = delete;
    TTextLager& operator=(TTextLager&&) = delete;

    // Room for N bytes, which stays where it is until the store is released.
    char* Platz(std::size_t N) {
        if (static_cast<std::size_t>(Ende_ - Frei_) < N) NeuerLaufblock(N);
        char* Anfang = Frei_;
        Frei_ += N;
        return Anfang;
    }
    // Gives back the end of the room last handed out, from Ende on.
    void GibZurueck(const char* Ende);
    // Room of its own for N bytes, apart from the room handed out by
    // Platz (the course export as a whole).
    char* Block(std::size_t N);

    std::string_view Kopie(std::string_view Text) {
        if (Text.empty()) return {};
        char* Ziel = Platz(Text.size());
        std::memcpy(Ziel, Text.data(), Text.size());
        return std::string_view(Ziel, Text.size());
    }
    // Text with Mehr appended.  When Text is the room last handed out, it
    // grows where it is; a text that is appended to again and again (the
    // classes of a course over many rows) is thus copied only when a block
    // runs out, into one at least twice its size.
    std::string_view Verlaengere(std::string_view Text, std::string_view Mehr);

    // Bytes in the blocks taken so far.
    std::size_t Belegt() const { return Belegt_; }

private:
    struct TFreigabe {
        std::size_t Groesse;
        void operator()(char* Bytes) const;
    };
    using TBlock = std::unique_ptr<char[], TFreigabe>;
    static TBlock NeuerBlock(std::size_t N);
    char* NeuerLaufblock(std::size_t Mindestens);

    std::vector<TBlock> Bloecke_;
    char* LaufAnfang_ = nullptr;
    char* Frei_ = nullptr;
    char* Ende_ = nullptr;
    std::size_t NaechsteGroesse_ = 4096;
    std::size_t Belegt_ = 0;
};

}  // namespace tardex
