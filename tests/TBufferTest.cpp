// The character stream: translation, exact reads, CR LF lines, and how the
// import file reaches its name.
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif
#endif

#include <random>
#include <vector>

#include "tests/TestHilfe.h"
#include "core/Fehler.h"
#include "core/Feldsuche.h"
#include "core/TBuffer.h"

namespace tardex {
namespace {

#ifndef _WIN32
// Whether root runs the test.  Under node the C library's geteuid() always
// says root; node itself knows.
bool AlsRoot() {
#ifdef __EMSCRIPTEN__
    return EM_ASM_INT({ return process.getuid(); }, 0) == 0;
#else
    return ::geteuid() == 0;
#endif
}
#endif

using test::Existiert;
using test::LiesDatei;
using test::TTempOrdner;

TEST(TBuffer, TranslatesExactlyTheEightMacLetters) {
    const std::pair<unsigned, unsigned> Tabelle[] = {{0x80, 0xC4}, {0x85, 0xD6}, {0x86, 0xDC}, {0x8A, 0xE4},
                                                     {0x9A, 0xF6}, {0x9F, 0xFC}, {0xA7, 0xDF}, {0xB4, 0xA5}};
    for (unsigned Byte = 0; Byte < 256; ++Byte) {
        unsigned Erwartet = Byte;
        for (const auto& [Mac, Ansi] : Tabelle) {
            if (Byte == Mac) Erwartet = Ansi;
        }
        EXPECT_EQ(TBuffer::WandleZeichen(static_cast<unsigned char>(Byte)), Erwartet) << "byte " << Byte;
    }
}

// The reader takes pieces of the stream as they come and looks at them a
// block of 32 bytes at a time: what it translates and the field ends it
// finds must be what reading byte by byte gives (test::LiesZeichen), whatever the piece
// sizes and buffer sizes, and with either way of looking.
TEST(TBuffer, BlockReadAndFieldEndsAgreeWithByteByByte) {
    TTempOrdner Ordner;
    std::mt19937 Zufall(1215);
    const unsigned char Haeufig[] = {0x09, 0x0D, 0x80, 0x9F, 0x7F, 0xFF, 0x1D, 'a', 0x00, 0x08, 0x0C};
    for (int Runde = 0; Runde < 500; ++Runde) {
        std::string Bytes(Zufall() % 100, '\0');
        for (char& Byte : Bytes) {
            Byte = static_cast<char>(Zufall() % 2 ? Haeufig[Zufall() % sizeof Haeufig] : Zufall());
        }
        test::SchreibeDatei(Ordner / "a.TXT", Bytes);
        std::string Erwartet;
        std::vector<std::size_t> ErwarteteEnden;
        {
            TBuffer Strom(Ordner / "a.TXT", TDateiStrom::Modus::Lesen, 1 + Zufall() % 20);
            for (std::size_t I = 0; I < Bytes.size(); ++I) {
                Erwartet += static_cast<char>(test::LiesZeichen(Strom));
                if (Erwartet.back() == '\t' || Erwartet.back() == '\r') ErwarteteEnden.push_back(I);
            }
        }
        for (const TFeldsuche Suche : {TFeldsuche::Vektor, TFeldsuche::Einfach}) {
            TBuffer Strom(Ordner / "a.TXT", TDateiStrom::Modus::Lesen, 1 + Zufall() % 20);
            // Room for a whole block after the last byte, as in the reader.
            std::string Gelesen(Bytes.size() + BlockBreite, '\0');
            for (std::size_t Stelle = 0; Stelle < Bytes.size();) {
                const std::size_t Stueck = std::min<std::size_t>(1 + Zufall() % 30, Bytes.size() - Stelle);
                Stelle += Strom.LiesHoechstens(Gelesen.data() + Stelle, Stueck);
            }
            EXPECT_THROW(Strom.LiesHoechstens(Gelesen.data(), 1), ELeseFehler);
            std::vector<std::size_t> Enden;
            for (std::size_t Block = 0; Block < Bytes.size(); Block += BlockBreite) {
                const std::size_t Neu = std::min(BlockBreite, Bytes.size() - Block);
                const TBlockBild Bild = BlockBild(Suche, Gelesen.data() + Block);
                for (std::size_t I = 0; I < Neu; ++I) {
                    char& Byte = Gelesen[Block + I];
                    if ((Bild.Hoch >> I & 1u) != 0) {
                        Byte = static_cast<char>(TBuffer::WandleZeichen(static_cast<unsigned char>(Byte)));
                    }
                    if ((Bild.Feldenden >> I & 1u) != 0) Enden.push_back(Block + I);
                }
            }
            Gelesen.resize(Bytes.size());
            ASSERT_EQ(Gelesen, Erwartet) << "round " << Runde;
            ASSERT_EQ(Enden, ErwarteteEnden) << "round " << Runde;
        }
    }
}

class TBufferLesen : public ::testing::TestWithParam<std::size_t> {};

TEST_P(TBufferLesen, ReadsEveryByteThenRaisesTheReadError) {
    TTempOrdner Ordner;
    const std::string Inhalt = std::string("\x80\x41\x9F\x0D\xC4\x8E\x00\x0A", 8) + std::string(300, 'x');
    test::SchreibeDatei(Ordner / "a.TXT", Inhalt);
    TBuffer Strom(Ordner / "a.TXT", TDateiStrom::Modus::Lesen, GetParam());
    EXPECT_EQ(Strom.Groesse(), static_cast<std::int64_t>(Inhalt.size()));
    Strom.AnfangSetzen();
    std::string Gelesen;
    for (std::size_t I = 0; I < Inhalt.size(); ++I) {
        EXPECT_EQ(Strom.Position(), static_cast<std::int64_t>(I));
        Gelesen += static_cast<char>(test::LiesZeichen(Strom));
    }
    EXPECT_EQ(Gelesen.substr(0, 8), std::string("\xC4\x41\xFC\x0D\xC4\x8E\x00\x0A", 8));
    EXPECT_EQ(Strom.Position(), static_cast<std::int64_t>(Inhalt.size()));
    EXPECT_THROW_MSG(test::LiesByte(Strom), ELeseFehler, "Stream-Read-Fehler");
    // Back to the start, the same bytes again.
    Strom.AnfangSetzen();
    EXPECT_EQ(test::LiesByte(Strom), 0x80);
}

TEST_P(TBufferLesen, EmptyFileHasSizeZeroAndNoByte) {
    TTempOrdner Ordner;
    test::SchreibeDatei(Ordner / "leer.TXT", "");
    TBuffer Strom(Ordner / "leer.TXT", TDateiStrom::Modus::Lesen, GetParam());
    EXPECT_EQ(Strom.Groesse(), 0);
    EXPECT_THROW_MSG(test::LiesZeichen(Strom), ELeseFehler, "Stream-Read-Fehler");
}

TEST_P(TBufferLesen, WritesLinesUnchangedWithCrLf) {
    TTempOrdner Ordner;
    {
        TBuffer Strom(Ordner / "a.MPL", TDateiStrom::Modus::Erstellen, GetParam());
        Strom.SchreibeZeile("");
        Strom.SchreibeZeile("A\xFC" "B");
        Strom.SchreibeZeile(std::string("\r\n\0\x9F", 4));
        EXPECT_EQ(Strom.Position(), 2 + 5 + 6);
        Strom.Uebernehmen();
    }
    EXPECT_EQ(LiesDatei(Ordner / "a.MPL"), std::string("\r\nA\xFC" "B\r\n\r\n\0\x9F\r\n", 13));
}

INSTANTIATE_TEST_SUITE_P(Puffer, TBufferLesen, ::testing::ValuesIn(test::Puffergroessen()));

// An open error names the file, and why on a second line, as the read
// errors do.
TEST(TBuffer, OpenErrorsNameTheFileAndWhy) {
    TTempOrdner Ordner;
#ifdef _WIN32
    const std::string Geraet = "NUL";
#else
    const std::string Geraet = "/dev/null";
#endif
    const struct {
        std::string Pfad, Grund;
    } Faelle[] = {
        {Ordner / "fehlt.TXT", "Die Datei wurde nicht gefunden"},
        {Ordner / "fehlt" + test::Trenner + "Kurse.TXT", "Der Ordner wurde nicht gefunden"},
        {Ordner.Pfad(), "Das ist ein Ordner, keine Datei"},  // a folder is no course export
        {Geraet, "Das ist keine gewöhnliche Datei, sondern ein Gerät"},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Pfad);
        EXPECT_THROW_MSG_GRUND(TBuffer(F.Pfad, TDateiStrom::Modus::Lesen), EOeffnenFehler,
                               "Datei " + F.Pfad + " kann nicht geöffnet werden", F.Grund);
    }
}

TEST(TBuffer, CreateErrorsNameTheChosenFileAndLeaveNothing) {
    TTempOrdner Ordner;
    test::SchreibeDatei(Ordner / "datei", "x");
    test::ErstelleOrdner(Ordner / "ordner");
    for (const std::string& Pfad : {Ordner / "fehlt" + test::Trenner + "Extern.MPL",
                                   Ordner / "datei" + test::Trenner + "Extern.MPL", Ordner / "ordner"}) {
        SCOPED_TRACE(Pfad);
        EXPECT_THROW_MSG(TBuffer(Pfad, TDateiStrom::Modus::Erstellen), EErstellenFehler,
                         "Datei " + Pfad + " kann nicht erstellt werden");
    }
    EXPECT_EQ(Ordner.Inhalt(), (std::vector<std::string>{"datei", "ordner"}));
}

TEST(TBuffer, ChosenFileChangesOnlyWhenTheWholeFileIsTaken) {
    TTempOrdner Ordner;
    const std::string Ziel = Ordner / "Extern.MPL";
    test::SchreibeDatei(Ziel, "alter Inhalt, länger als der neue");
    {
        TBuffer Strom(Ziel, TDateiStrom::Modus::Erstellen, 7);
        Strom.SchreibeZeile("A0");
        EXPECT_EQ(LiesDatei(Ziel), "alter Inhalt, länger als der neue");
        // Destroyed without being taken, as after an error.
    }
    EXPECT_EQ(LiesDatei(Ziel), "alter Inhalt, länger als der neue");
    EXPECT_EQ(Ordner.Inhalt(), std::vector<std::string>{"Extern.MPL"});
    {
        TBuffer Strom(Ziel, TDateiStrom::Modus::Erstellen, 7);
        Strom.SchreibeZeile("A0");
        Strom.Uebernehmen();
    }
    EXPECT_EQ(LiesDatei(Ziel), "A0\r\n");
    EXPECT_EQ(Ordner.Inhalt(), std::vector<std::string>{"Extern.MPL"});
}

// File modes, the umask and symbolic links are POSIX's.  On Windows a
// replaced file keeps its attributes instead (PlattformTest).
#ifndef _WIN32
TEST(TBuffer, NewFileGetsModeUnderUmaskExistingFileKeepsItsMode) {
    TTempOrdner Ordner;
    const mode_t Alt = ::umask(027);
    {
        TBuffer Strom(Ordner / "neu.MPL", TDateiStrom::Modus::Erstellen);
        Strom.Uebernehmen();
    }
    ::umask(Alt);
    test::SchreibeDatei(Ordner / "alt.MPL", "x");
    ::chmod((Ordner / "alt.MPL").c_str(), 0604);
    {
        TBuffer Strom(Ordner / "alt.MPL", TDateiStrom::Modus::Erstellen);
        Strom.Uebernehmen();
    }
    struct stat Info {};
    ASSERT_EQ(::stat((Ordner / "neu.MPL").c_str(), &Info), 0);
#ifndef __EMSCRIPTEN__
    EXPECT_EQ(Info.st_mode & 07777, 0640u);
#else
    // Under node a new file gets the umask of node's own process, which the
    // program's umask() does not reach.
#endif
    ASSERT_EQ(::stat((Ordner / "alt.MPL").c_str(), &Info), 0);
    EXPECT_EQ(Info.st_mode & 07777, 0604u);
}

TEST(TBuffer, ALinkIsFollowedAndStaysALink) {
    TTempOrdner Ordner;
    test::SchreibeDatei(Ordner / "echt.MPL", "alt");
    ASSERT_EQ(::symlink("echt.MPL", (Ordner / "link.MPL").c_str()), 0);
    {
        TBuffer Strom(Ordner / "link.MPL", TDateiStrom::Modus::Erstellen);
        Strom.SchreibeZeile("neu");
        Strom.Uebernehmen();
    }
    EXPECT_EQ(LiesDatei(Ordner / "echt.MPL"), "neu\r\n");
    struct stat Info {};
    ASSERT_EQ(::lstat((Ordner / "link.MPL").c_str(), &Info), 0);
    EXPECT_TRUE(S_ISLNK(Info.st_mode));
}

// A link whose file does not exist yet: the file it names is created, and
// the link stays; where that file cannot be made, the create error names
// the chosen name.
TEST(TBuffer, ADanglingLinkGetsItsFileCreated) {
    TTempOrdner Ordner;
    ASSERT_EQ(::mkdir((Ordner / "unter").c_str(), 0755), 0);
    ASSERT_EQ(::symlink("unter/neu.MPL", (Ordner / "link.MPL").c_str()), 0);
    {
        TBuffer Strom(Ordner / "link.MPL", TDateiStrom::Modus::Erstellen);
        Strom.SchreibeZeile("neu");
        Strom.Uebernehmen();
    }
    EXPECT_EQ(LiesDatei(Ordner / "unter/neu.MPL"), "neu\r\n");
    struct stat Info {};
    ASSERT_EQ(::lstat((Ordner / "link.MPL").c_str(), &Info), 0);
    EXPECT_TRUE(S_ISLNK(Info.st_mode));

    ASSERT_EQ(::symlink("fehlt/neu.MPL", (Ordner / "ins-leere.MPL").c_str()), 0);
    EXPECT_THROW_MSG(TBuffer(Ordner / "ins-leere.MPL", TDateiStrom::Modus::Erstellen), EErstellenFehler,
                     "Datei " + (Ordner / "ins-leere.MPL") + " kann nicht erstellt werden");
    ASSERT_EQ(::lstat((Ordner / "ins-leere.MPL").c_str(), &Info), 0);
    EXPECT_TRUE(S_ISLNK(Info.st_mode));
    EXPECT_EQ(Ordner.Inhalt(), (std::vector<std::string>{"ins-leere.MPL", "link.MPL", "unter"}));
}
#endif

TEST(TBuffer, ReadOnlyFileIsNotReplaced) {
#ifndef _WIN32
    if (AlsRoot()) GTEST_SKIP() << "root may write any file";
#endif
    TTempOrdner Ordner;
    test::SchreibeDatei(Ordner / "fest.MPL", "alt");
    test::SetzeNurLesen(Ordner / "fest.MPL", true);
    EXPECT_THROW_MSG(TBuffer(Ordner / "fest.MPL", TDateiStrom::Modus::Erstellen), EErstellenFehler,
                     "Datei " + (Ordner / "fest.MPL") + " kann nicht erstellt werden");
    EXPECT_EQ(LiesDatei(Ordner / "fest.MPL"), "alt");
    EXPECT_EQ(Ordner.Inhalt(), std::vector<std::string>{"fest.MPL"});
}

}  // namespace
}  // namespace tardex
