// The platform layer as a run meets it: file names and full paths in this
// system's form, paths with umlauts and blanks and longer than Windows'
// MAX_PATH, and on Windows files that other programs hold open, attributes
// and devices.
#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

#include <algorithm>
#include <filesystem>

#include "tests/TestHilfe.h"
#include "core/Fehler.h"
#include "core/TBuffer.h"
#include "platform/Plattform.h"
#include "platform/WindowsBefehlszeile.h"

namespace tardex {
namespace {

using test::LiesDatei;
using test::TTempOrdner;

// Windows' command line, split as the C runtime of a Windows program splits
// it: the Windows CLI takes its arguments so.
TEST(Plattform, AWindowsCommandLineSplitsAsTheCRuntimeSplitsIt) {
    const struct {
        const wchar_t* Zeile;
        std::vector<std::wstring> Argumente;
    } Faelle[] = {
        {L"prog a b", {L"prog", L"a", L"b"}},
        {L"\"C:\\Program Files\\t.exe\" x", {L"C:\\Program Files\\t.exe", L"x"}},
        {L"prog \"C:\\Stunden plan\\K\u00FCrse.TXT\" \"I.MPL\"", {L"prog", L"C:\\Stunden plan\\K\u00FCrse.TXT", L"I.MPL"}},
        {L"prog \"C:\\Stundenplan\\\\\" x", {L"prog", L"C:\\Stundenplan\\", L"x"}},  // \\" is a backslash
        {L"prog \"C:\\Stundenplan\\\" x", {L"prog", L"C:\\Stundenplan\" x"}},         // \" is a quote
        {L"prog a\\\\b c\\d", {L"prog", L"a\\\\b", L"c\\d"}},                     // backslashes alone
        {L"prog a\\\"b", {L"prog", L"a\"b"}},
        {L"prog \"a\"\"b\"", {L"prog", L"a\"b"}},                                     // "" in quotes
        {L"prog a\"b c\"d", {L"prog", L"ab cd"}},
        {L"prog \"\" x", {L"prog", L"", L"x"}},
        {L"prog  \t a\t\tb  ", {L"prog", L"a", L"b"}},
        {L"\"pro g\"", {L"pro g"}},
        {L"C:\\t\\prog.exe --pruefen", {L"C:\\t\\prog.exe", L"--pruefen"}},
        {L"", {L""}},
    };
    int Fall = 0;
    for (const auto& F : Faelle) {
        SCOPED_TRACE(Fall++);
        EXPECT_EQ(plattform::ZerlegeBefehlszeile(F.Zeile), F.Argumente);
    }
}

TEST(Plattform, FileNameWithoutFolder) {
    const struct {
        const char* Pfad;
        const char* Name;
    } Faelle[] = {
        {"Kurse.TXT", "Kurse.TXT"},
        {"", ""},
#ifdef _WIN32
        {"C:\\Schule\\Kurse.TXT", "Kurse.TXT"},
        {"C:/Schule/Kurse.TXT", "Kurse.TXT"},
        {"C:\\Schule/2024\\K\xC3\xBCrse \xC3\x9F.TXT", "K\xC3\xBCrse \xC3\x9F.TXT"},
        {"\\\\server\\freigabe\\Kurse.TXT", "Kurse.TXT"},
        {"C:Kurse.TXT", "Kurse.TXT"},
        {"d:Kurse.TXT", "Kurse.TXT"},
        {"C:\\Schule\\", ""},
#else
        {"/home/schule/Kurse.TXT", "Kurse.TXT"},
        {"/home/schule/K\xC3\xBCrse \xC3\x9F.TXT", "K\xC3\xBCrse \xC3\x9F.TXT"},
        // Backslashes and colons are letters of a name here.
        {"/home/a\\b.TXT", "a\\b.TXT"},
        {"C:Kurse.TXT", "C:Kurse.TXT"},
        {"/home/schule/", ""},
#endif
    };
    for (const auto& F : Faelle) EXPECT_EQ(plattform::DateiNameOhneOrdner(F.Pfad), F.Name) << F.Pfad;
}

TEST(Plattform, FullPathInThisSystemsForm) {
    const std::string Hier = std::filesystem::current_path().u8string();
    EXPECT_EQ(plattform::VollerPfad("Kurse.TXT"), Hier + test::Trenner + "Kurse.TXT");
#ifdef _WIN32
    EXPECT_EQ(plattform::VollerPfad("C:/Schule/2024/../Kurse.TXT"), "C:\\Schule\\Kurse.TXT");
    EXPECT_EQ(plattform::VollerPfad("C:\\Schule\\.\\K\xC3\xBCrse.TXT"), "C:\\Schule\\K\xC3\xBCrse.TXT");
#else
    // Links and ".." are left as they are: the message names the path given.
    EXPECT_EQ(plattform::VollerPfad("/home/schule/../Kurse.TXT"), "/home/schule/../Kurse.TXT");
#endif
}

// A folder name of 50 characters, six deep: over 300 characters in all,
// beyond the 260 of MAX_PATH.
std::string TieferOrdner(const TTempOrdner& Ordner) {
    std::string Pfad = Ordner.Pfad();
    for (int Tiefe = 0; Tiefe < 6; ++Tiefe) {
        Pfad += test::Trenner + std::string("Sch\xC3\xBCler Kurse ") + std::to_string(Tiefe) + std::string(33, 'x');
#ifdef _WIN32
        // The test makes the folders with the system's long form.
        test::ErstelleOrdner("\\\\?\\" + Pfad);
#else
        test::ErstelleOrdner(Pfad);
#endif
    }
    return Pfad;
}

std::string ZumLesen(const std::string& Pfad) {
#ifdef _WIN32
    return "\\\\?\\" + Pfad;
#else
    return Pfad;
#endif
}

// The names in a folder, sorted; on Windows also beyond MAX_PATH.
std::vector<std::string> NamenIn(const std::string& Ordner) {
#ifdef _WIN32
    std::vector<std::string> Namen;
    WIN32_FIND_DATAW Eintrag{};
    const HANDLE Suche = ::FindFirstFileW(test::Breit("\\\\?\\" + Ordner + "\\*").c_str(), &Eintrag);
    if (Suche == INVALID_HANDLE_VALUE) return {"(cannot list " + Ordner + ")"};
    do {
        const std::string Name = test::Schmal(Eintrag.cFileName);
        if (Name != "." && Name != "..") Namen.push_back(Name);
    } while (::FindNextFileW(Suche, &Eintrag));
    ::FindClose(Suche);
    std::sort(Namen.begin(), Namen.end());
    return Namen;
#else
    return test::Inhalt(Ordner);
#endif
}

TEST(Plattform, PathsWithUmlautsBlanksAndBeyondMaxPath) {
    TTempOrdner Ordner;
    const std::string Tief = TieferOrdner(Ordner);
    ASSERT_GT(Tief.size(), 300u);
    const std::string Eingabe = Tief + test::Trenner + "K\xC3\xBCrse 2024.TXT";
    const std::string Ausgabe = Tief + test::Trenner + "Stundenplan \xC3\x84\xC3\x96\xC3\x9C \xC3\x9F.MPL";
    test::SchreibeDatei(ZumLesen(Eingabe), LiesDatei(TARDEX_BEISPIELE "/Kurse.TXT"));
    // Written twice: first new, then over the file of the first run.
    for (int Lauf = 0; Lauf < 2; ++Lauf) {
        TTardexLauf L;
        L.Konvertiere(Eingabe, Ausgabe);
        EXPECT_EQ(LiesDatei(ZumLesen(Ausgabe)), LiesDatei(TARDEX_BEISPIELE "/Kurse.MPL"));
    }
    EXPECT_EQ(NamenIn(Tief), (std::vector<std::string>{"K\xC3\xBCrse 2024.TXT", "Stundenplan \xC3\x84\xC3\x96\xC3\x9C \xC3\x9F.MPL"}));

    const std::string Fehlt = Tief + test::Trenner + "Fehlt \xC3\xB6.TXT";
    TTardexLauf L;
    EXPECT_THROW_MSG(L.Konvertiere(Fehlt, Ausgabe), EOeffnenFehler, "Datei " + Fehlt + " kann nicht geöffnet werden");
}

// A program ended from outside (Ctrl+C, a closed console, a log-off)
// removes the temporary file of a run that is writing, whether it is still
// open or already closed and about to be moved; the old file stays.
TEST(Plattform, TemporaryFilesGoWhenTheProgramIsEnded) {
    TTempOrdner Ordner;
    const std::string Ziel = Ordner / "Extern.MPL";
    test::SchreibeDatei(Ziel, "alt");
    for (const bool Gesichert : {false, true}) {
        SCOPED_TRACE(Gesichert ? "closed" : "open");
        {
            plattform::TNeueDatei Neu;
            ASSERT_TRUE(Neu.Erstelle(Ziel));
            ASSERT_TRUE(Neu.Schreibe("neu", 3));
            if (Gesichert) {
                ASSERT_TRUE(Neu.Sichere());
            }
            ASSERT_EQ(Ordner.Inhalt().size(), 2u);
            plattform::EntferneTemporaereDateien();
            // Nothing is left to move.
            if (Gesichert) {
                EXPECT_FALSE(Neu.Ersetze());
            }
        }
        EXPECT_EQ(Ordner.Inhalt(), std::vector<std::string>{"Extern.MPL"});
        EXPECT_EQ(LiesDatei(Ziel), "alt");
    }
}

#ifdef _WIN32

using test::Breit;
using test::TGehalten;

TEST(PlattformWindows, PathsThatNameNoFileAreRefused) {
    TTempOrdner Ordner;
    // Bytes that are no UTF-8 (which no UTF-16 name can be), and a NUL
    // inside a name.
    for (const std::string& Name : {std::string("Kurse\xFF.TXT"), std::string("Kurse\0.TXT", 10)}) {
        SCOPED_TRACE(Name);
        plattform::TLeseDatei Lesen;
        EXPECT_FALSE(Lesen.Oeffne(Ordner / Name));
        plattform::TNeueDatei Neu;
        EXPECT_FALSE(Neu.Erstelle(Ordner / Name));
    }
    EXPECT_EQ(Ordner.Inhalt(), std::vector<std::string>{});
}

// Another program holds the import file open.  Windows replaces no file
// that is open, however its holder shares it: found when the file is
// created, that is a create error, with the reason on its second line.
// Taken after that, while the file is written, the move over it fails and
// gives the same error: the old file stays, the temporary file goes.  (Wine
// refuses that move only to a holder that shares no deleting.)
TEST(PlattformWindows, FileHeldByAnotherProgramIsNotReplaced) {
    TTempOrdner Ordner;
    const std::string Ziel = Ordner / "Extern.MPL";
    const std::string Meldung = "Datei " + Ziel + " kann nicht erstellt werden";
    test::SchreibeDatei(Ziel, "alt");
    for (const DWORD Teilen : {DWORD{FILE_SHARE_READ | FILE_SHARE_WRITE},
                               DWORD{FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE}}) {
        SCOPED_TRACE(Teilen);
        TGehalten Halter(Ziel, GENERIC_READ, Teilen);
        try {
            TBuffer Strom(Ziel, TDateiStrom::Modus::Erstellen);
            ADD_FAILURE() << "created";
        } catch (const EErstellenFehler& Fehler) {
            EXPECT_EQ(Fehler.what(), Meldung);
            EXPECT_EQ(Fehler.Grund(), "Die Datei ist in einem anderen Programm geöffnet");
        }
    }
    {
        TBuffer Strom(Ziel, TDateiStrom::Modus::Erstellen);
        Strom.SchreibeZeile("neu");
        TGehalten Halter(Ziel, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
        EXPECT_THROW_MSG(Strom.Uebernehmen(), EErstellenFehler, Meldung);
    }
    EXPECT_EQ(LiesDatei(Ziel), "alt");
    EXPECT_EQ(Ordner.Inhalt(), std::vector<std::string>{"Extern.MPL"});
}

// The temporary file is hidden while it is written.  A replaced file keeps
// the old one's hidden, system and not-indexed attributes, a new file has
// none of them, and either is marked for backup (archive), whatever the old
// file had.
TEST(PlattformWindows, AttributesOfTheTemporaryTheReplacedAndTheNewFile) {
    TTempOrdner Ordner;
    test::SchreibeDatei(Ordner / "Kurse.TXT", LiesDatei(TARDEX_BEISPIELE "/Kurse.TXT"));
    const DWORD Uebernommen = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    const struct {
        const char* Name;
        DWORD Vorher;  // 0: no old file
        DWORD Danach;
    } Faelle[] = {
        {"Versteckt.MPL", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE},
        {"OhneArchiv.MPL", FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE},
        {"Normal.MPL", FILE_ATTRIBUTE_NORMAL, FILE_ATTRIBUTE_ARCHIVE},
        {"Neu.MPL", 0, FILE_ATTRIBUTE_ARCHIVE},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        const std::string Ziel = Ordner / F.Name;
        if (F.Vorher != 0) {
            test::SchreibeDatei(Ziel, "alt");
            ASSERT_TRUE(::SetFileAttributesW(Breit(Ziel).c_str(), F.Vorher));
        }
        DWORD Temporaer = INVALID_FILE_ATTRIBUTES;
        test::TAufzeichnung Anzeige;
        Anzeige.Danach = [&](const std::string& Aufruf) {
            if (Aufruf != "ExpPosition 0") return;
            for (const auto& Name : Ordner.Inhalt()) {
                if (Name.rfind(".tardex-", 0) == 0) Temporaer = ::GetFileAttributesW(Breit(Ordner / Name).c_str());
            }
        };
        TTardexLauf Lauf;
        Lauf.SetzeFortschritt(&Anzeige);
        Lauf.Konvertiere(Ordner / "Kurse.TXT", Ziel);
        EXPECT_EQ(LiesDatei(Ziel), LiesDatei(TARDEX_BEISPIELE "/Kurse.MPL"));
        ASSERT_NE(Temporaer, INVALID_FILE_ATTRIBUTES);
        EXPECT_NE(Temporaer & FILE_ATTRIBUTE_HIDDEN, 0u);
        const DWORD Danach = ::GetFileAttributesW(Breit(Ziel).c_str());
        EXPECT_EQ(Danach & (Uebernommen | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY), F.Danach);
    }
}

TEST(PlattformWindows, DeviceIsWrittenAsItIs) {
    TTempOrdner Ordner;
    test::SchreibeDatei(Ordner / "Kurse.TXT", LiesDatei(TARDEX_BEISPIELE "/Kurse.TXT"));
    for (const char* Geraet : {"NUL", "\\\\.\\NUL"}) {
        TTardexLauf Lauf;
        EXPECT_NO_THROW(Lauf.Konvertiere(Ordner / "Kurse.TXT", Geraet)) << Geraet;
    }
    EXPECT_EQ(Ordner.Inhalt(), std::vector<std::string>{"Kurse.TXT"});
}

#endif

}  // namespace
}  // namespace tardex
