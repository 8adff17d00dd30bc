// The character stream of a run: reads the course export one translated
// byte at a time, writes the import file one CR LF line at a time.
#pragma once

#include <array>
#include <string_view>

#include "TDateiStrom.h"

namespace tardex {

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

    static const std::array<unsigned char, 256> Tabelle_;
};

}  // namespace tardex
