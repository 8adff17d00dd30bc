// The store behind the texts of a run: the course export as read, and every
// text that a pass makes (codes, joined value lists, the lines of the import
// file).  A run holds a million courses and more; their texts come out of a
// few large blocks instead of one heap object each, and nothing is released
// before the whole store is.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace tardex {

class TTextLager {
public:
    TTextLager() = default;
    TTextLager(const TTextLager&) = delete;
    TTextLager& operator=(const TTextLager&) = delete;
    TTextLager(TTextLager&&) noexcept = default;
    TTextLager& operator=(TTextLager&&) noexcept = default;

    // Room for N bytes, which stays where it is until the store is released.
    char* Platz(std::size_t N);
    // Gives back the end of the room last handed out, from Ende on.
    void GibZurueck(const char* Ende);
    // Room of its own for N bytes, apart from the room handed out by
    // Platz (the course export as a whole).
    char* Block(std::size_t N);

    std::string_view Kopie(std::string_view Text);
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
