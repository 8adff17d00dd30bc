// The character stream of a run: reads the course export translated, one
// byte at a time or a block at a time, writes the import file one CR LF line
// at a time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/TDateiStrom.h"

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

    // Translates the bytes from Von to Bis where they lie, as LiesZeichen
    // would give them one by one, and calls Feldende with the place of every
    // TAB and CR among them, in order.  When Feldende is called, every byte
    // before that place has been translated.
    template <class TFeldende>
    static void WandleBlock(unsigned char* Von, unsigned char* const Bis, TFeldende&& Feldende) {
        Durchlaufe<true>(Von, Bis, Feldende);
    }
    // Calls Feldende with the place of every TAB and CR from Von to Bis, in
    // order, and changes nothing.
    template <class TFeldende>
    static void FindeTrenner(const unsigned char* Von, const unsigned char* const Bis, TFeldende&& Feldende) {
        Durchlaufe<false>(Von, Bis, Feldende);
    }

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

    template <bool Uebersetzen, class TByte, class TFeldende>
    static void Durchlaufe(TByte* Von, TByte* const Bis, TFeldende& Feldende) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
        // Eight bytes at a time.  Most bytes are below 0x80 and neither TAB
        // nor CR; a word is looked at once, and then only its bytes that
        // need something.  Each mask marks a byte by its high bit, exactly.
        constexpr std::uint64_t Einsen = 0x0101010101010101ull;
        constexpr std::uint64_t Sieben = 0x7F7F7F7F7F7F7F7Full;
        auto Gleich = [](std::uint64_t Wort, unsigned char Byte) {
            const std::uint64_t Anders = Wort ^ (Einsen * Byte);
            return ~(((Anders & Sieben) + Sieben) | Anders | Sieben);
        };
        for (; Bis - Von >= 8; Von += 8) {
            std::uint64_t Wort;
            std::memcpy(&Wort, Von, 8);
            if constexpr (Uebersetzen) {
                for (std::uint64_t Hoch = Wort & ~Sieben; Hoch != 0; Hoch &= Hoch - 1) {
                    unsigned char& Byte = Von[__builtin_ctzll(Hoch) / 8];
                    Byte = WandleZeichen(Byte);
                }
            }
            for (std::uint64_t Trenner = Gleich(Wort, 0x09) | Gleich(Wort, 0x0D); Trenner != 0; Trenner &= Trenner - 1) {
                Feldende(Von + __builtin_ctzll(Trenner) / 8);
            }
        }
#endif
        for (; Von != Bis; ++Von) {
            unsigned char Zeichen = *Von;
            if constexpr (Uebersetzen) {
                Zeichen = WandleZeichen(Zeichen);
                *Von = Zeichen;
            }
            if (Zeichen == 0x09 || Zeichen == 0x0D) Feldende(Von);
        }
    }

    static const std::array<unsigned char, 256> Tabelle_;
};

}  // namespace tardex
