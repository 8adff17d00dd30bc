// Whole runs: the example, progress as a window would see it, the import
// file's name chosen over existing files, and a full disk.
#ifdef __linux__
#include <sys/mount.h>
#endif

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>

#include "tests/TestHilfe.h"
#include "core/Fehler.h"
#include "core/LeseKurse.h"
#include "core/TeileKurse.h"
#include "core/VerbindeKurse.h"

namespace tardex {
namespace {

using test::LiesDatei;
using test::TTempOrdner;

class LaufPuffer : public ::testing::TestWithParam<std::size_t> {};

TEST_P(LaufPuffer, ExampleGivesItsImportFile) {
    const std::string Erwartet = LiesDatei(TARDEX_BEISPIELE "/Kurse.MPL");
    ASSERT_EQ(Erwartet.size(), 390u);
    EXPECT_EQ(test::Wandle(LiesDatei(TARDEX_BEISPIELE "/Kurse.TXT"), GetParam()), Erwartet);
}

TEST_P(LaufPuffer, EmptyExportGivesTheMinimalFile) {
    EXPECT_EQ(test::Wandle("", GetParam()), "A0\r\nA1Schulname\r\nB30000\r\nDateiende\r\n");
}

INSTANTIATE_TEST_SUITE_P(Puffer, LaufPuffer, ::testing::ValuesIn(test::Puffergroessen()));

TEST(Lauf, ProgressOfTheExample) {
    TTempOrdner Ordner;
    test::SchreibeDatei(Ordner / "Kurse.TXT", LiesDatei(TARDEX_BEISPIELE "/Kurse.TXT"));
    test::TAufzeichnung A;
    TTardexLauf Lauf;
    Lauf.SetzeFortschritt(&A);
    Lauf.Konvertiere(Ordner / "Kurse.TXT", Ordner / "Extern.MPL");
    const std::vector<std::string> Erwartet{
        "ImportDatei Kurse.TXT", "ImportGroesse 0", "ImportPosition 0", "FensterZeichnen",
        "KursZahl 0", "KursZahl 1",                        // rows 1 and 2
        "ImportPosition 0", "KursZahl 1", "KursZahl 2",    // before byte 100; rows 3 and 4
        "ImportPosition 0", "KursZahl 3",                  // before byte 200; row 5
        "KursMaximum 3", "WandPosition 0",
        "ExportDatei Extern.MPL", "FensterZeichnen", "ExpPosition 0"};
    EXPECT_EQ(A.Aufrufe, Erwartet);
    EXPECT_EQ(Lauf.Kurse, nullptr);  // released
    EXPECT_EQ(Lauf.Datei, nullptr);
}

// The snapshot that every display keeps, through a whole run: shown at once
// when a pass begins or finishes (here the clock never comes due), each
// pass's row at its maximum once it has finished, whatever its last call
// said.  An export of 1,030 bytes: its last read position is 0 of 1 KB.
TEST(Lauf, SnapshotThroughARun) {
    class TSchnappschuesse : public TStandAnzeige {
    public:
        TSchnappschuesse() : TStandAnzeige(std::chrono::hours(1)) {}
        std::vector<std::string> Gezeigt;

    private:
        void Zeige(const TStand& S) override {
            const char* Phasen[] = {"Lesen", "Wandeln", "Schreiben", "Fertig"};
            Gezeigt.push_back(std::string(Phasen[static_cast<int>(S.Phase)]) + " " + S.ImportDatei + " " +
                              std::to_string(S.ImportPosition) + "/" + std::to_string(S.ImportGroesse) + " KB, " +
                              std::to_string(S.KursZahl) + " counted, " + std::to_string(S.WandPosition) + "/" +
                              std::to_string(S.KursMaximum) + " converted, " + S.ExportDatei + " " +
                              std::to_string(S.ExpPosition) + " written");
        }
    };
    TTempOrdner Ordner;
    const auto Kurs = [](std::size_t Namenslaenge) {
        return test::Zeile({{0, "1"}, {4, "T"}, {5, std::string(Namenslaenge, 'n')}, {6, "F"}, {8, "K"}, {13, "1"},
                            {14, "2"}});
    };
    test::SchreibeDatei(Ordner / "Kurse.TXT", Kurs(1030 - Kurs(0).size()));
    TSchnappschuesse A;
    TTardexLauf Lauf;
    Lauf.SetzeFortschritt(&A);
    Lauf.Konvertiere(Ordner / "Kurse.TXT", Ordner / "Extern.MPL");
    const std::vector<std::string> Erwartet{
        "Lesen Kurse.TXT 0/1 KB, 0 counted, 0/0 converted,  0 written",                // the size
        "Lesen Kurse.TXT 1/1 KB, 0 counted, 0/0 converted,  0 written",                // read
        "Wandeln Kurse.TXT 1/1 KB, 0 counted, 0/1 converted,  0 written",              // the maximum
        "Wandeln Kurse.TXT 1/1 KB, 0 counted, 1/1 converted,  0 written",              // converted
        "Schreiben Kurse.TXT 1/1 KB, 0 counted, 1/1 converted, Extern.MPL 0 written",  // the name
        "Fertig Kurse.TXT 1/1 KB, 0 counted, 1/1 converted, Extern.MPL 1 written"};    // written
    EXPECT_EQ(A.Gezeigt, Erwartet);
}

TEST(Lauf, ConversionBarBeforeEveryTenthCourse) {
    const struct { int Kurse; std::vector<std::string> Aufrufe; } Faelle[] = {
        {0, {"KursMaximum 0"}},
        {10, {"KursMaximum 10", "WandPosition 0"}},
        {11, {"KursMaximum 11", "WandPosition 0", "WandPosition 10"}},
        {25, {"KursMaximum 25", "WandPosition 0", "WandPosition 10", "WandPosition 20"}},
    };
    for (const auto& F : Faelle) {
        TTardexLauf Lauf;
        test::TAufzeichnung A;
        Lauf.SetzeFortschritt(&A);
        Lauf.Kurse = std::make_unique<TKursListe>();
        for (int I = 0; I < F.Kurse; ++I) Lauf.Kurse->emplace_back();
        Lauf.Wandle();
        EXPECT_EQ(A.Aufrufe, F.Aufrufe) << F.Kurse << " courses";
        for (const auto& K : *Lauf.Kurse) EXPECT_EQ(test::KursZeilen(*Lauf.Kurse, K), std::vector<std::string>{"U0"});
    }
}

TEST(Lauf, SizeInWholeKilobytes) {
    TTempOrdner Ordner;
    for (const std::size_t Bytes : {0u, 1023u, 1024u, 2047u, 2048u, 1048576u}) {
        test::SchreibeDatei(Ordner / "Kurse.TXT", std::string(Bytes, 'x'));
        TTardexLauf Lauf;
        test::TAufzeichnung A;
        Lauf.SetzeFortschritt(&A);
        Lauf.Importiere(Ordner / "Kurse.TXT");
        EXPECT_EQ(A.Nur("ImportGroesse"), std::vector<std::string>{"ImportGroesse " + std::to_string(Bytes / 1024)});
    }
}

// The course export is let go as soon as it is read: its stick can be
// removed, its folder renamed, while the run shows hints and asks where to
// save.
TEST(Lauf, TheCourseExportIsClosedOnceItIsRead) {
    TTempOrdner Ordner;
    test::SchreibeDatei(Ordner / "Kurse.TXT", LiesDatei(TARDEX_BEISPIELE "/Kurse.TXT"));
    TTardexLauf Lauf;
    Lauf.Importiere(Ordner / "Kurse.TXT");
    EXPECT_EQ(Lauf.Datei, nullptr);
    EXPECT_EQ(test::OffeneDeskriptoren(Ordner / "Kurse.TXT"), 0);
    EXPECT_EQ(Lauf.Kurse->size(), 3u);
    Lauf.Wandle();
    Lauf.Speichere(Ordner / "Extern.MPL");
    EXPECT_EQ(LiesDatei(Ordner / "Extern.MPL"), LiesDatei(TARDEX_BEISPIELE "/Kurse.MPL"));
}

TEST(Lauf, CourseExportChosenAsItsOwnImportFileIsReplaced) {
    TTempOrdner Ordner;
    test::SchreibeDatei(Ordner / "Kurse.TXT", LiesDatei(TARDEX_BEISPIELE "/Kurse.TXT"));
    TTardexLauf Lauf;
    Lauf.Konvertiere(Ordner / "Kurse.TXT", Ordner / "Kurse.TXT");
    EXPECT_EQ(LiesDatei(Ordner / "Kurse.TXT"), LiesDatei(TARDEX_BEISPIELE "/Kurse.MPL"));
    EXPECT_EQ(Ordner.Inhalt(), std::vector<std::string>{"Kurse.TXT"});
}

TEST(Lauf, FailedRunsLeaveTheChosenFileAlone) {
    TTempOrdner Ordner;
    test::SchreibeDatei(Ordner / "Extern.MPL", "alt");
    test::SchreibeDatei(Ordner / "schlecht.TXT", "1\t\t\t\tT\t\tF\t\tK\t\t\t\t\tx\r");
    TTardexLauf Lauf;
    EXPECT_THROW_MSG(Lauf.Konvertiere(Ordner / "schlecht.TXT", Ordner / "Extern.MPL"), EKonvertierungsFehler,
                     "'x' ist kein gültiger Integerwert");
    // The course export stays open after a conversion error, until the run
    // lets go of it.
    EXPECT_NE(Lauf.Datei, nullptr);
    Lauf.GibDateiFrei();
    EXPECT_EQ(Lauf.Datei, nullptr);
    EXPECT_NE(Lauf.Kurse, nullptr);
    TTardexLauf Neu;
    EXPECT_THROW_MSG(Neu.Konvertiere(Ordner / "fehlt.TXT", Ordner / "Extern.MPL"), EOeffnenFehler,
                     "Datei " + (Ordner / "fehlt.TXT") + " kann nicht geöffnet werden");
    EXPECT_EQ(Neu.Datei, nullptr);
    EXPECT_EQ(Neu.Kurse, nullptr);  // no list is made when the input cannot be opened
    EXPECT_EQ(LiesDatei(Ordner / "Extern.MPL"), "alt");
    EXPECT_EQ(Ordner.Inhalt(), (std::vector<std::string>{"Extern.MPL", "schlecht.TXT"}));
}

// A clock the test sets.
struct TTestUhr {
    using duration = std::chrono::milliseconds;
    using time_point = std::chrono::time_point<TTestUhr, duration>;
    static inline time_point Jetzt{};
    static time_point now() { return Jetzt; }
};

// A sign of life comes by the clock, whatever the pulses: once a quarter of
// a second has passed, within the next 64 pulses, and not before.
TEST(Lebenszeichen, ByTheClockNotByThePulses) {
    TTaktMit<TTestUhr> Takt{TFortschritt::LebenszeichenAbstand};
    TTestUhr::Jetzt += std::chrono::seconds(10);
    int Zeichen = 0;
    for (int I = 0; I < 64; ++I) Zeichen += Takt.Faellig();
    EXPECT_EQ(Zeichen, 1);
    // However many pulses, none within the quarter second.
    for (int I = 0; I < 100000; ++I) Zeichen += Takt.Faellig();
    EXPECT_EQ(Zeichen, 1);
    TTestUhr::Jetzt += std::chrono::milliseconds(249);
    for (int I = 0; I < 640; ++I) Zeichen += Takt.Faellig();
    EXPECT_EQ(Zeichen, 1);
    TTestUhr::Jetzt += std::chrono::milliseconds(1);
    for (int I = 0; I < 64; ++I) Zeichen += Takt.Faellig();
    EXPECT_EQ(Zeichen, 2);
}

// Every pass of a run gives its signs of life itself: reading, splitting,
// merging, converting and writing each, with the clock's interval at zero,
// one with every 64th piece of its work.
TEST(Lebenszeichen, EveryPassGivesThem) {
    TTempOrdner Ordner;
    // 2000 courses of two time slots each, in pairs that meet alike: each
    // pass has thousands of pieces.
    const std::string S = "\x1D";
    std::string Kursexport;
    for (int I = 0; I < 2000; ++I) {
        Kursexport += test::Zeile({{0, std::to_string(I)}, {4, "T"}, {6, "F"}, {7, "G" + std::to_string(I / 2)},
                                   {8, "K"}, {13, "1" + S + "2"}, {14, std::to_string(I / 2) + S + "3"}});
    }
    test::SchreibeDatei(Ordner / "Kurse.TXT", Kursexport);
    test::TAufzeichnung A;
    A.Takt.Abstand = {};
    TTardexLauf Lauf;
    Lauf.SetzeFortschritt(&A);
    const struct {
        const char* Name;
        std::function<void()> Tue;
    } Phasen[] = {
        {"reading",
         [&] {
             Lauf.Datei = std::make_unique<TBuffer>(Ordner / "Kurse.TXT", TDateiStrom::Modus::Lesen, 64);
             Lauf.Kurse = std::make_unique<TKursListe>();
             Lauf.LehrerListe = std::make_unique<TKatalog>();
             Lauf.KlassenListe = std::make_unique<TKatalog>();
             Lauf.RaumListe = std::make_unique<TKatalog>();
             LeseKurse(*Lauf.Datei, *Lauf.Kurse, *Lauf.LehrerListe, *Lauf.KlassenListe, *Lauf.RaumListe, Lauf.MaxTag,
                       Lauf.MaxStunde, A);
         }},
        {"splitting", [&] { TeileKurse(*Lauf.Kurse, &A); }},
        {"merging", [&] { VerbindeKurse(*Lauf.Kurse, nullptr, &A); }},
        {"converting", [&] { Lauf.Wandle(); }},
        {"writing", [&] { Lauf.Speichere(Ordner / "Extern.MPL"); }},
    };
    for (const auto& P : Phasen) {
        const int Vorher = A.Lebenszeichenzahl;
        P.Tue();
        EXPECT_GE(A.Lebenszeichenzahl - Vorher, 10) << P.Name;
    }
}

// Linux only: no test can mount a small file system on Windows.  There the
// failing write is made by the Windows system-failure tests instead.
#ifdef __linux__
// A small tmpfs stands for a full disk.  Mounting needs root; elsewhere the
// tests are skipped.  The buffer sizes put the failing write into every
// place: one byte at a time, a full buffer, and the last flush before the
// file is taken (an import file smaller than the buffer).
class VollePlatte : public ::testing::TestWithParam<std::size_t> {
protected:
    void SetUp() override {
        if (::mount("tardex-test", Platte.Pfad().c_str(), "tmpfs", 0, "size=64k") != 0) {
            GTEST_SKIP() << "cannot mount a tmpfs here (" << std::strerror(errno) << ")";
        }
        Gemountet = true;
    }
    void TearDown() override {
        if (Gemountet) ::umount2(Platte.Pfad().c_str(), MNT_DETACH);
    }

    static std::string Kursexport(int Kurse) {
        std::string Text;
        for (int I = 0; I < Kurse; ++I) Text += test::Zeile({{0, std::to_string(I)}, {4, "T"}, {6, "F"}, {8, "K"}, {13, "1"}});
        return Text;
    }

    TTempOrdner Ordner;
    TTempOrdner Platte;
    bool Gemountet = false;
};

TEST_P(VollePlatte, WriteErrorKeepsTheOldFileAndLeavesNoTemporaryFile) {
    // About 20,000 courses: far more than 64 KiB of import file.
    test::SchreibeDatei(Ordner / "Kurse.TXT", Kursexport(20000));
    test::SchreibeDatei(Platte / "Extern.MPL", "altes Stundenplanmaterial");

    TTardexLauf Lauf;
    Lauf.Puffergroesse = GetParam();
    EXPECT_THROW_MSG(Lauf.Konvertiere(Ordner / "Kurse.TXT", Platte / "Extern.MPL"), ESchreibFehler, "Stream-Write-Fehler");
    Lauf.Freigeben();
    EXPECT_EQ(LiesDatei(Platte / "Extern.MPL"), "altes Stundenplanmaterial");
    EXPECT_EQ(Platte.Inhalt(), std::vector<std::string>{"Extern.MPL"});
}

TEST_P(VollePlatte, CourseExportChosenAsItsOwnImportFileSurvives) {
    // 40 KB of course export fit; its larger import file beside it does not.
    const std::string Export = Kursexport(1600);
    ASSERT_GT(Export.size(), 32u * 1024);
    test::SchreibeDatei(Platte / "Kurse.TXT", Export);

    TTardexLauf Lauf;
    Lauf.Puffergroesse = GetParam();
    EXPECT_THROW_MSG(Lauf.Konvertiere(Platte / "Kurse.TXT", Platte / "Kurse.TXT"), ESchreibFehler, "Stream-Write-Fehler");
    Lauf.Freigeben();
    EXPECT_TRUE(LiesDatei(Platte / "Kurse.TXT") == Export);
    EXPECT_EQ(Platte.Inhalt(), std::vector<std::string>{"Kurse.TXT"});
}

INSTANTIATE_TEST_SUITE_P(Puffer, VollePlatte, ::testing::Values(std::size_t{1}, TDateiStrom::StandardPuffer,
                                                                std::size_t{4} << 20));
#endif

}  // namespace
}  // namespace tardex
