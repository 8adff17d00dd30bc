// The character stream of a run: reads the course export one translated
// byte at a time, writes the import file one CR LF line at a time.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "TDateiStrom.h"

namespace tardex {

// Bytes read for the fields of a row: a buffer that grows and is never
// given back while a file is read, so that reading a field copies its bytes
// once and allocates nothing.
class TLesePuffer {
public:
    std::size_t Laenge() const { return Laenge_; }
    std::string_view Text(std::size_t Von, std::size_t Bis) const {
        return std::string_view(Bytes_.data() + Von, Bis - Von);
    }
    void Kuerzen(std::size_t Laenge) { Laenge_ = Laenge; }
    // Room for N more bytes; returns where they go.
    char* Anhaengen(std::size_t N) {
        if (Bytes_.size() - Laenge_ < N) Bytes_.resize(std::max(2 * Bytes_.size(), Laenge_ + N));
        char* Ziel = Bytes_.data() + Laenge_;
        Laenge_ += N;
        return Ziel;
    }

private:
    std::vector<char> Bytes_ = std::vector<char>(4096);
    std::size_t Laenge_ = 0;
};

class TBuffer : public TDateiStrom {
public:
    using TDateiStrom::TDateiStrom;

    // The eight Macintosh letters that have a different code in Windows ANSI
    // get that code; every other byte comes back unchanged.
    static unsigned char WandleZeichen(unsigned char Zeichen) { return Tabelle_[Zeichen]; }

    // One byte of the file; ELeseFehler past its end.
    unsigned char LiesByte() {
        if (PufferPos_ == PufferFuellung_) return LiesByteNachfuellen();
        return Puffer_[PufferPos_++];
    }

    unsigned char LiesZeichen() { return WandleZeichen(LiesByte()); }

    // The bytes read ahead and not yet consumed, untranslated: at least one
    // and at most Hoechstens; the buffer is refilled when it is used up, and
    // ELeseFehler raised at the end of the file.  A reader that takes them
    // translates each with WandleZeichen, as LiesZeichen would, and consumes
    // them with Verbrauche.
    std::string_view Vorrat(std::size_t Hoechstens) {
        if (PufferPos_ == PufferFuellung_ && !Nachfuellen()) LiesFehler();
        return std::string_view(reinterpret_cast<const char*>(Puffer_.data()) + PufferPos_,
                                std::min(PufferFuellung_ - PufferPos_, Hoechstens));
    }
    void Verbrauche(std::size_t N) { PufferPos_ += N; }

    void SchreibeByte(unsigned char Byte) {
        if (PufferPos_ == Puffer_.size()) Leeren();
        Puffer_[PufferPos_++] = Byte;
    }

    // The line's bytes unchanged, then CR LF.
    void SchreibeZeile(std::string_view Zeile) {
        Schreibe(Zeile.data(), Zeile.size());
        Schreibe("\r\n", 2);
    }

private:
    unsigned char LiesByteNachfuellen();
    [[noreturn]] static void LiesFehler();

    static const std::array<unsigned char, 256> Tabelle_;
};

}  // namespace tardex
