/*
 * Appends texts to one growing block, where an offset and a length still name a text after the
 * block moves. Verlaengere calls Platz for room, copies the bytes, then has Nimm count them; Kopie
 * does the same from an empty text.
 */
#include "core/TTextLager.h"

#include <cstdint>
#include <cstring>
#include <new>

namespace tardex {

void TTextLager::Sichere(std::size_t N) {
    // Belegt_ stays within Hoechstens, so this difference cannot wrap.
    if (N > Hoechstens - Belegt_) throw std::bad_alloc();
    Block_.Sichere(Belegt_ + N);
}

char* TTextLager::Platz(TText& Text, std::size_t N) {
    // With Belegt_ at 15, a text at 10 of length 5 grows in place; one at 0 is first copied to 15.
    const bool AmEnde = Text.Anfang + std::size_t{Text.Laenge} == Belegt_ && !Text.Leer();
    if (!AmEnde) {
        if (N > Hoechstens) throw std::bad_alloc();
        Sichere(Text.Laenge + N);
        char* const Anfang = Block_.Anfang();
        if (!Text.Leer()) std::memmove(Anfang + Belegt_, Anfang + Text.Anfang, Text.Laenge);
        Text.Anfang = static_cast<std::uint32_t>(Belegt_);
        Belegt_ += Text.Laenge;
    } else {
        Sichere(N);
    }
    return Block_.Anfang() + Belegt_;
}

void TTextLager::Nimm(TText& Text, std::size_t N) {
    Text.Laenge += static_cast<std::uint32_t>(N);
    Belegt_ += N;
}

TText TTextLager::Kopie(std::string_view Text) {
    TText Neu;
    return Verlaengere(Neu, Text);
}

TText TTextLager::Verlaengere(TText Text, std::string_view Mehr) {
    if (Mehr.empty()) return Text;
    // Mehr may be a view of this store, which Platz may move: then it is
    // taken again, by its place, after Platz.
    const std::uintptr_t Stelle =
        reinterpret_cast<std::uintptr_t>(Mehr.data()) - reinterpret_cast<std::uintptr_t>(Block_.Anfang());
    // An address below the block wraps to a huge unsigned offset, so one comparison covers both
    // ends.
    const bool ImLager = Stelle < Belegt_;
    char* const Ziel = Platz(Text, Mehr.size());
    std::memcpy(Ziel, ImLager ? Block_.Anfang() + Stelle : Mehr.data(), Mehr.size());
    Nimm(Text, Mehr.size());
    return Text;
}

}  // namespace tardex
