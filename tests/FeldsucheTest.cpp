// The reader's look at a block of 32 bytes: the vector instructions and the
// plain loop give the same masks, and the masks name exactly the TABs, CRs
// and bytes from 0x80 on.
#include <random>
#include <string>

#include "tests/TestHilfe.h"
#include "core/Feldsuche.h"

namespace tardex {
namespace {

// The masks as a byte-by-byte reading of their meaning gives them.
TBlockBild Erwartet(const std::string& Block) {
    TBlockBild Bild;
    for (std::size_t I = 0; I < BlockBreite; ++I) {
        const auto Byte = static_cast<unsigned char>(Block[I]);
        if (Byte == 0x09 || Byte == 0x0D) Bild.Feldenden |= 1u << I;
        if (Byte >= 0x80) Bild.Hoch |= 1u << I;
    }
    return Bild;
}

void PruefeBeide(const std::string& Block) {
    const TBlockBild Soll = Erwartet(Block);
    for (const TFeldsuche Suche : {TFeldsuche::Vektor, TFeldsuche::Einfach}) {
        const TBlockBild Ist = BlockBild(Suche, Block.data());
        ASSERT_EQ(Ist.Feldenden, Soll.Feldenden) << (Suche == TFeldsuche::Vektor ? "vector" : "plain");
        ASSERT_EQ(Ist.Hoch, Soll.Hoch) << (Suche == TFeldsuche::Vektor ? "vector" : "plain");
    }
}

#if defined(__x86_64__) || defined(__wasm__)
// The x86-64 programs and the WebAssembly of the page and of the tests
// under node are built with vector instructions, and the reader uses them.
TEST(Feldsuche, TheBuildsThatHaveVectorInstructionsUseThem) { EXPECT_TRUE(FeldsucheMitVektoren); }
#endif

// Each byte that matters, and its neighbours that must not, at each of the
// 32 places of a block, among bytes of either kind.
TEST(Feldsuche, EachByteAtEachPlaceOfABlock) {
    const unsigned char Bytes[] = {0x09, 0x0D, 0x1D, 0x80, 0x9F, 0xA7, 0xFF, 0x00, 0x08, 0x0A,
                                   0x0C, 0x0E, 0x1C, 0x20, 0x7F, 'a'};
    for (const char Grund : {'a', '\t', '\x9A'}) {
        for (const unsigned char Byte : Bytes) {
            for (std::size_t Stelle = 0; Stelle < BlockBreite; ++Stelle) {
                SCOPED_TRACE("byte " + std::to_string(Byte) + " at " + std::to_string(Stelle) + " among " +
                             std::to_string(static_cast<unsigned char>(Grund)));
                std::string Block(BlockBreite, Grund);
                Block[Stelle] = static_cast<char>(Byte);
                PruefeBeide(Block);
            }
        }
    }
}

TEST(Feldsuche, RandomBlocksGiveTheSameMasks) {
    std::mt19937 Zufall(39);
    const unsigned char Haeufig[] = {0x09, 0x0D, 0x1D, 0x80, 0xFF, 'a'};
    for (int Runde = 0; Runde < 2000; ++Runde) {
        std::string Block(BlockBreite, '\0');
        for (char& Byte : Block) Byte = static_cast<char>(Zufall() % 2 ? Haeufig[Zufall() % sizeof Haeufig] : Zufall());
        PruefeBeide(Block);
    }
}

}  // namespace
}  // namespace tardex
