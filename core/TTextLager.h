// The store behind the texts of a run: the course export as read, and the
// texts that the passes make (codes, joined value lists, the lines of the
// import file).  Texts are handed out as views; they stay where they are
// until the store is released, which releases them all at once.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace tardex {

class TTextLager {
public:
    TTextLager() = default;
    ~TTextLager();
    // The texts handed out point into the store's blocks.
    TTextLager(const TTextLager&) = delete;
    TTextLager& operator=(const TTextLager&) = delete;

    // Room for N bytes.
    char* Platz(std::size_t N);
    // A block of its own for N bytes (the course export as a whole).
    char* Block(std::size_t N);

    std::string_view Kopie(std::string_view Text);
    // Text followed by Mehr.  When Text is the last room handed out and its
    // block has room, it grows where it lies; a text that is appended to
    // again and again (the classes of a course over many rows) is thus
    // copied only when its block runs out.
    std::string_view Verlaengere(std::string_view Text, std::string_view Mehr);

    // Takes over the blocks of Anderer, which is left empty: the texts it
    // handed out live on in this store.
    void Uebernimm(TTextLager& Anderer);

    // Bytes in the blocks taken so far.
    std::size_t Belegt() const { return Belegt_; }

private:
    struct TBlock {
        char* Anfang;
        std::size_t Groesse;
    };
    void NeuerLaufblock(std::size_t Mindestens);

    std::vector<TBlock> Bloecke_;
    // The block that Platz hands out room from.
    char* LaufAnfang_ = nullptr;
    char* Frei_ = nullptr;
    char* Ende_ = nullptr;
    std::size_t NaechsteGroesse_ = 4096;
    std::size_t Belegt_ = 0;
};

}  // namespace tardex
