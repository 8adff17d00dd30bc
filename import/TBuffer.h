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

    // What LiesZeichen gives, byte by byte, for a whole field: appends the
    // translated bytes to Feld until a TAB or CR, which is consumed and put
    // into Trenner, or until Hoechstens bytes have been consumed (Trenner
    // then 0).  Returns the number of bytes consumed; raises ELeseFehler
    // where the file ends first.
    std::size_t LiesFeld(TLesePuffer& Feld, std::size_t Hoechstens, unsigned char& Trenner);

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

inline std::size_t TBuffer::LiesFeld(TLesePuffer& Feld, std::size_t Hoechstens, unsigned char& Trenner) {
    std::size_t Verbraucht = 0;
    while (Verbraucht < Hoechstens) {
        if (PufferPos_ == PufferFuellung_ && !Nachfuellen()) LiesFehler();
        const unsigned char* const Anfang = Puffer_.data() + PufferPos_;
        const unsigned char* const Ende = Anfang + std::min(PufferFuellung_ - PufferPos_, Hoechstens - Verbraucht);
        // The translation leaves TAB and CR as they are and makes no other
        // byte one of them, so the untranslated bytes show where the field ends.
        const auto Verfuegbar = static_cast<std::size_t>(Ende - Anfang);
        char* const Ziel = Feld.Anhaengen(Verfuegbar);
        std::size_t Anzahl = 0;
        for (; Anzahl < Verfuegbar; ++Anzahl) {
            const unsigned char Zeichen = Anfang[Anzahl];
            if (Zeichen == '\t' || Zeichen == '\r') break;
            Ziel[Anzahl] = static_cast<char>(Tabelle_[Zeichen]);
        }
        Feld.Kuerzen(Feld.Laenge() - (Verfuegbar - Anzahl));
        const unsigned char* const Stelle = Anfang + Anzahl;
        PufferPos_ += Anzahl;
        Verbraucht += Anzahl;
        if (Stelle != Ende) {
            Trenner = *Stelle;
            ++PufferPos_;
            return Verbraucht + 1;
        }
    }
    Trenner = 0;
    return Verbraucht;
}

}  // namespace tardex
