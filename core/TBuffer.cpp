#include "core/TBuffer.h"

namespace tardex {
namespace {

constexpr std::array<unsigned char, 256> ErzeugeTabelle() {
    std::array<unsigned char, 256> Tabelle{};
    for (int I = 0; I < 256; ++I) Tabelle[I] = static_cast<unsigned char>(I);
    // Mac OS Roman -> Windows-1252
    Tabelle[0x80] = 0xC4;  // Ä
    Tabelle[0x85] = 0xD6;  // Ö
    Tabelle[0x86] = 0xDC;  // Ü
    Tabelle[0x8A] = 0xE4;  // ä
    Tabelle[0x9A] = 0xF6;  // ö
    Tabelle[0x9F] = 0xFC;  // ü
    Tabelle[0xA7] = 0xDF;  // ß
    Tabelle[0xB4] = 0xA5;  // ¥
    return Tabelle;
}

}  // namespace

const std::array<unsigned char, 256> TBuffer::Tabelle_ = ErzeugeTabelle();

}  // namespace tardex
