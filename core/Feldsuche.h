// The reader's look at the course export, 32 bytes at a time: which bytes of
// a block end a field (TAB, CR) and which lie outside ASCII (>= 0x80, the
// only ones the translation may change), each as a bit mask, bit I for the
// block's byte I.  The reader then walks the set bits alone: most bytes of
// an export are neither, and it never looks at them one by one.
//
// Two ways give the same masks: the plain loop, byte by byte, for any
// machine; and the vector instructions of the build's machine (SSE2, which
// every x86-64 has; WebAssembly SIMD128 in the page), 16 bytes per
// instruction.  A build without either uses the plain loop for both.  The
// tests and the fuzzer run the reader with each and compare them.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#define TARDEX_FELDSUCHE_SSE2 1
#elif defined(__wasm_simd128__)
#include <wasm_simd128.h>
#define TARDEX_FELDSUCHE_SIMD128 1
#endif

namespace tardex {

constexpr std::size_t BlockBreite = 32;

struct TBlockBild {
    std::uint32_t Feldenden = 0;  // TAB and CR
    std::uint32_t Hoch = 0;       // bytes from 0x80 on
};

// The plain loop.
inline TBlockBild BlockBildEinfach(const char* Block) {
    TBlockBild Bild;
    for (std::size_t I = 0; I < BlockBreite; ++I) {
        const auto Byte = static_cast<unsigned char>(Block[I]);
        if (Byte == '\t' || Byte == '\r') Bild.Feldenden |= std::uint32_t{1} << I;
        if (Byte >= 0x80) Bild.Hoch |= std::uint32_t{1} << I;
    }
    return Bild;
}

#if defined(TARDEX_FELDSUCHE_SSE2)
constexpr bool FeldsucheMitVektoren = true;
inline TBlockBild BlockBildVektor(const char* Block) {
    const __m128i Tab = _mm_set1_epi8('\t'), Cr = _mm_set1_epi8('\r');
    const __m128i A = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Block));
    const __m128i B = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Block + 16));
    const auto Maske = [](__m128i V) { return static_cast<std::uint32_t>(_mm_movemask_epi8(V)); };
    const auto Enden = [&](__m128i V) { return Maske(_mm_or_si128(_mm_cmpeq_epi8(V, Tab), _mm_cmpeq_epi8(V, Cr))); };
    // The top bit of each byte is what movemask gathers: the bytes >= 0x80.
    return {Enden(A) | Enden(B) << 16, Maske(A) | Maske(B) << 16};
}
#elif defined(TARDEX_FELDSUCHE_SIMD128)
constexpr bool FeldsucheMitVektoren = true;
inline TBlockBild BlockBildVektor(const char* Block) {
    const v128_t Tab = wasm_i8x16_splat('\t'), Cr = wasm_i8x16_splat('\r');
    const v128_t A = wasm_v128_load(Block);
    const v128_t B = wasm_v128_load(Block + 16);
    const auto Maske = [](v128_t V) { return static_cast<std::uint32_t>(wasm_i8x16_bitmask(V)); };
    const auto Enden = [&](v128_t V) { return Maske(wasm_v128_or(wasm_i8x16_eq(V, Tab), wasm_i8x16_eq(V, Cr))); };
    return {Enden(A) | Enden(B) << 16, Maske(A) | Maske(B) << 16};
}
#else
constexpr bool FeldsucheMitVektoren = false;
inline TBlockBild BlockBildVektor(const char* Block) { return BlockBildEinfach(Block); }
#endif

// Which of the two the reader takes; the tests and the fuzzer take each.
enum class TFeldsuche : std::uint8_t { Vektor, Einfach };

inline TBlockBild BlockBild(TFeldsuche Suche, const char* Block) {
    return Suche == TFeldsuche::Vektor ? BlockBildVektor(Block) : BlockBildEinfach(Block);
}

// The lowest set bit's number; Maske is not 0.
inline unsigned NiedrigstesBit(std::uint32_t Maske) {
#if defined(__GNUC__)
    return static_cast<unsigned>(__builtin_ctz(Maske));
#else
    unsigned N = 0;
    while ((Maske & 1u) == 0) {
        Maske >>= 1;
        ++N;
    }
    return N;
#endif
}

}  // namespace tardex
