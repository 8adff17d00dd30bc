// The pre-reader: the pieces of the course export, translated, with their
// field ends, in order; alone or on a thread of its own.
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "tests/TestHilfe.h"
#include "core/Fehler.h"
#include "core/TVorleser.h"

namespace tardex {
namespace {

struct TGelesen {
    std::string Bytes;                  // the block, as the pieces left it
    std::vector<std::size_t> Trenner;   // field ends, as offsets in the block
    bool Lueckenlos = true;             // every piece starts where the last ended
    bool ZeilenEndenRichtig = true;     // CRs, and only they, are marked as row ends
};

// Takes pieces until Bis bytes have come, or until one raises.
TGelesen LiesAlles(TBuffer& Eingabe, std::size_t N, std::size_t Bis, std::size_t Stueck, bool Nebenher) {
    TGelesen Ergebnis;
    Ergebnis.Bytes.assign(N, '\0');
    TVorleser Vorleser(Eingabe, reinterpret_cast<unsigned char*>(Ergebnis.Bytes.data()), N, Stueck, Nebenher);
    for (std::size_t Gelesen = 0; Gelesen < Bis;) {
        const TVorleser::TStueck S = Vorleser.Naechstes();
        Ergebnis.Lueckenlos = Ergebnis.Lueckenlos && S.Anfang == Gelesen && S.Ende > S.Anfang;
        for (std::size_t I = 0; I < S.Anzahl; ++I) {
            const std::size_t Stelle = S.Anfang + (S.Trenner[I] & TVorleser::Versatz);
            Ergebnis.Trenner.push_back(Stelle);
            Ergebnis.ZeilenEndenRichtig = Ergebnis.ZeilenEndenRichtig &&
                                          ((S.Trenner[I] & TVorleser::ZeilenEnde) != 0) == (Ergebnis.Bytes[Stelle] == '\r');
        }
        Gelesen = S.Ende;
    }
    return Ergebnis;
}

TEST(TVorleser, PiecesGiveTheTranslatedExportAndItsFieldEndsInOrder) {
    std::mt19937 Zufall(1215);
    const char Haeufig[] = {'\t', '\r', '\x80', '\x9F', '\x1D', 'a', '\n'};
    // Over 16 pieces of 64 KiB: the thread must wait for its places to be
    // given back, and uses them again.
    std::string Roh(1300000, ' ');
    for (char& Byte : Roh) Byte = Zufall() % 3 ? Haeufig[Zufall() % sizeof Haeufig] : static_cast<char>(Zufall());
    std::string Erwartet;
    std::vector<std::size_t> ErwarteteTrenner;
    for (const char Byte : Roh) {
        Erwartet.push_back(static_cast<char>(TBuffer::WandleZeichen(static_cast<unsigned char>(Byte))));
        if (Erwartet.back() == '\t' || Erwartet.back() == '\r') ErwarteteTrenner.push_back(Erwartet.size() - 1);
    }
    test::TTempOrdner Ordner;
    test::SchreibeDatei(Ordner / "Kurse.TXT", Roh);
    // Reads far smaller than a piece, as large as the export, and larger.
    for (const std::size_t Stueck : {std::size_t{7}, std::size_t{4096}, Roh.size(), 2 * Roh.size()}) {
        for (const bool Nebenher : {false, true}) {
            SCOPED_TRACE("piece " + std::to_string(Stueck) + (Nebenher ? ", own thread" : ""));
            TBuffer Eingabe(Ordner / "Kurse.TXT", TDateiStrom::Modus::Lesen);
            const TGelesen G = LiesAlles(Eingabe, Roh.size(), Roh.size(), Stueck, Nebenher);
            EXPECT_TRUE(G.Lueckenlos);
            EXPECT_TRUE(G.ZeilenEndenRichtig);
            EXPECT_TRUE(G.Bytes == Erwartet);
            EXPECT_EQ(G.Trenner, ErwarteteTrenner);
        }
    }
}

TEST(TVorleser, ReadErrorComesAfterThePiecesReadBeforeIt) {
    // The export loses its second half after it was opened: the first half
    // comes out whole, then the read error.
    test::TTempOrdner Ordner;
    const std::string Roh = std::string(5000, 'x') + "\t" + std::string(4999, 'y');
    test::SchreibeDatei(Ordner / "Kurse.TXT", Roh);
    for (const bool Nebenher : {false, true}) {
        SCOPED_TRACE(Nebenher ? "own thread" : "alone");
        TBuffer Eingabe(Ordner / "Kurse.TXT", TDateiStrom::Modus::Lesen);
        std::filesystem::resize_file(std::filesystem::u8path(Ordner / "Kurse.TXT"), 5001);
        std::string Block(Roh.size(), '\0');
        TVorleser Vorleser(Eingabe, reinterpret_cast<unsigned char*>(Block.data()), Roh.size(), 1000, Nebenher);
        std::size_t Gelesen = 0;
        std::vector<std::size_t> Trenner;
        EXPECT_THROW_MSG(
            for (;;) {
                const TVorleser::TStueck S = Vorleser.Naechstes();
                for (std::size_t I = 0; I < S.Anzahl; ++I) Trenner.push_back(S.Anfang + (S.Trenner[I] & TVorleser::Versatz));
                Gelesen = S.Ende;
            },
            ELeseFehler, "Stream-Read-Fehler");
        EXPECT_EQ(Gelesen, 5001u);
        EXPECT_EQ(Trenner, std::vector<std::size_t>{5000});
        EXPECT_EQ(Block.substr(0, 5001), Roh.substr(0, 5001));
    }
}

TEST(TVorleser, StopsWhenLeftBeforeTheEnd) {
    // The reader stops early (a bad value in the export): the thread, which
    // waits for a free place, pieces ahead, must end with it.
    test::TTempOrdner Ordner;
    std::string Roh(4 << 20, 'x');
    for (std::size_t I = 999; I < Roh.size(); I += 1000) Roh[I] = '\t';
    test::SchreibeDatei(Ordner / "Kurse.TXT", Roh);
    TBuffer Eingabe(Ordner / "Kurse.TXT", TDateiStrom::Modus::Lesen);
    std::string Block(Roh.size(), '\0');
    TVorleser Vorleser(Eingabe, reinterpret_cast<unsigned char*>(Block.data()), Block.size(), 4096, true);
    const TVorleser::TStueck Erstes = Vorleser.Naechstes();
    EXPECT_EQ(Erstes.Anfang, 0u);
    ASSERT_GT(Erstes.Anzahl, 0u);
    EXPECT_EQ(Erstes.Trenner[0], 999u);
}

}  // namespace
}  // namespace tardex
