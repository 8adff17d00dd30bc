// The store behind the texts of a run: the fields of the course export that
// the passes use, the texts the passes make (codes, joined value lists) and
// the lines of the import file.
//
// A text is named by where it starts in its store and how long it is, in
// 32 bits each: half of what a pointer and a length take, and a course holds
// eight texts.  A text keeps its name until the store is released.
//
// The store's rule: it is one block that grows by moving (TWachsenderBlock).
// A view of its bytes (operator[], and the room Platz returns) holds only
// until the next append (Kopie, Verlaengere, Platz), which may move them.
// Whoever appends while reading the store keeps TTexts across the append
// and takes the views again after it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/TWachsenderBlock.h"

namespace tardex {

struct TText {
    std::uint32_t Anfang = 0;
    std::uint32_t Laenge = 0;

    bool Leer() const { return Laenge == 0; }
    // The first N bytes, and what follows the first N + 1 (a value and the
    // rest of its list, with the separator between them).
    TText Vorne(std::uint32_t N) const { return {Anfang, N}; }
    TText Ohne(std::uint32_t N) const { return {Anfang + N + 1, Laenge - N - 1}; }
};

class TTextLager {
public:
    // The most a store can hold: its texts are named in 32 bits.
    static constexpr std::size_t Hoechstens = UINT32_MAX;

    std::string_view operator[](TText Text) const { return std::string_view(Block_.Anfang() + Text.Anfang, Text.Laenge); }

    TText Kopie(std::string_view Text);
    // Copies of N texts, one after the other, made in one append: Ziel[I]
    // names the copy of Texte[I].  No text may be a view of this store.  A
    // course's texts are copied so.
    template <std::size_t N>
    void Kopien(const std::string_view (&Texte)[N], TText* const (&Ziel)[N]) {
        std::size_t Laenge = 0;
        for (const std::string_view Text : Texte) Laenge += Text.size();
        TText Alle;
        char* const Anfang = Platz(Alle, Laenge);
        std::size_t Stelle = 0;
        for (std::size_t I = 0; I < N; ++I) {
            const std::size_t Groesse = Texte[I].size();
            if (Groesse == 0) {
                *Ziel[I] = TText();
                continue;
            }
            std::memcpy(Anfang + Stelle, Texte[I].data(), Groesse);
            *Ziel[I] = TText{static_cast<std::uint32_t>(Belegt_ + Stelle), static_cast<std::uint32_t>(Groesse)};
            Stelle += Groesse;
        }
        Nimm(Alle, Laenge);
    }
    // Text followed by Mehr.  When Text is the last text of the store, it
    // grows where it lies: a text that is appended to again and again (the
    // classes of a course over many rows) is not copied each time.  Mehr
    // may be a view of this store.
    TText Verlaengere(TText Text, std::string_view Mehr);

    // Writing a text of at most N bytes in place: Platz makes Text the last
    // text of the store, copying it to the end unless it is, and returns
    // where up to N bytes after it go; Nimm then adds the first N of them
    // to Text.  Between the two, nothing else may be appended.
    char* Platz(TText& Text, std::size_t N);
    void Nimm(TText& Text, std::size_t N);

    // Room for N bytes in all where the system gives it (TKursListe::SieheVor).
    void SieheVor(std::size_t N) { Block_.SieheVor(N); }

    // Bytes in the store.
    std::size_t Belegt() const { return Belegt_; }
    // The bytes the store may hold before it grows again.
    std::size_t Raum() const { return Block_.Raum(); }

private:
    // Room for N bytes more; std::bad_alloc when the store is full (its
    // texts are named in 32 bits) or the system refuses the memory.
    void Sichere(std::size_t N);

    TWachsenderBlock Block_;
    std::size_t Belegt_ = 0;
};

}  // namespace tardex
