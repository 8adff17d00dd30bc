// The character stream of a run: reads the course export, whose bytes are
// translated from the Macintosh character set into Windows ANSI (the reader
// translates what it reads in blocks, core/Feldsuche.h), and writes the
// import file one CR LF line at a time, untranslated.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/TDateiStrom.h"

namespace tardex {

class TBuffer : public TDateiStrom {
public:
    using TDateiStrom::TDateiStrom;

    // The eight Macintosh letters that have another code in Windows ANSI
    // get that code; every other byte comes back unchanged.
    static unsigned char WandleZeichen(unsigned char Zeichen) { return Tabelle_[Zeichen]; }

    // The line's bytes unchanged, then CR LF.
    void SchreibeZeile(std::string_view Zeile) {
        Schreibe(Zeile.data(), Zeile.size());
        Schreibe("\r\n", 2);
    }

private:
    static const std::array<unsigned char, 256> Tabelle_;
};

}  // namespace tardex
