// The command-line converter, run as a program in a fresh folder.
#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <thread>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>

#include "tests/Prozess.h"
#include "tests/TestHilfe.h"

namespace tardex {
namespace {

using test::LiesDatei;

std::string Zeige(const std::vector<std::string>& Argumente) {
    std::string Text;
    for (const auto& A : Argumente) Text += " '" + A + "'";
    return Text;
}

#define BEFEHL_INFO(E, Arg) "command: tardex-wandler-cli" << Zeige(Arg) << "\nstatus: " << E.Status \
                             << "\nstdout: " << E.Aus << "\nstderr: " << E.Fehler

// The example's fifth row has no subject: the conversion says so on stderr,
// or, asked to, says nothing.
TEST(Cli, ConvertsTheExampleAndTellsWhatItPassedOver) {
    const std::string Hinweis =
        "Kurse.TXT:5: Übergangen: Zeile ohne Fach wird nicht übernommen. Kurs: BAUER (Bauer) · 9c · Schlüssel 104\n";
    for (const bool Ohne : {false, true}) {
        test::TTempOrdner Ordner;
        test::SchreibeDatei(Ordner / "Kurse.TXT", LiesDatei(TARDEX_BEISPIELE "/Kurse.TXT"));
        std::vector<std::string> Argumente{"Kurse.TXT", "Extern.MPL"};
        if (Ohne) Argumente.insert(Argumente.begin(), "--ohne-hinweise");
        const auto E = test::StarteCli(Ordner, Argumente);
        EXPECT_EQ(E.Status, 0) << BEFEHL_INFO(E, Argumente);
        EXPECT_EQ(E.Aus, "");
        EXPECT_EQ(E.Fehler, Ohne ? "" : Hinweis);
        EXPECT_EQ(LiesDatei(Ordner / "Extern.MPL"), LiesDatei(TARDEX_BEISPIELE "/Kurse.MPL"));
        EXPECT_EQ(Ordner.Inhalt(), (std::vector<std::string>{"Extern.MPL", "Kurse.TXT"}));
    }
}

// --pruefen writes no file and lists every hint on stdout, the file's own
// first, then by row; its exit code says whether there were any.  A
// conversion shows the first twenty and how many more there are.
TEST(Cli, HintsOfACheckAndOfAConversion) {
    test::TTempOrdner Ordner;
    // 25 rows without a subject, after CR LF line ends, and a last row
    // without CR.
    std::string Export;
    for (int I = 1; I <= 25; ++I) Export += std::to_string(I) + "\t\t\t\tT\t\t\t\tK\t\t\t\t\t1\r\n";
    test::SchreibeDatei(Ordner / "Viele.TXT", Export + "x");
    test::SchreibeDatei(Ordner / "Sauber.TXT", "1\t\t\t\tT\t\tF\t\tK\t\t\t\t\t1\t1\r");
    test::SchreibeDatei(Ordner / "Falsch.TXT", "1\t\t\t\tT\t\tF\t\tK\t\t\t\t\tx\r");
    const auto Vorher = Ordner.Inhalt();
    auto Zeile = [](int Nummer) {
        return "Viele.TXT:" + std::to_string(Nummer) + ": Übergangen: Zeile ohne Fach wird nicht übernommen. Kurs: T · K · "
               "Schlüssel " + std::to_string(Nummer) + "\n";
    };
    const std::string Zeilenende =
        "Viele.TXT: Zeilenende: Die Zeilen enden mit CR LF statt mit CR; jedes LF wird Teil des Schlüssels der "
        "nächsten Zeile.\n";
    std::string Alle = Zeilenende;
    for (int I = 1; I <= 25; ++I) Alle += Zeile(I);
    Alle += "Viele.TXT:26: Unvollständig: Die Datei endet ohne CR; die letzten 2 Bytes werden nicht als Zeile "
            "übernommen. Kurs: Schlüssel x\n";

    const struct {
        std::vector<std::string> Argumente;
        int Status;
        std::string Aus, Fehler;
    } Faelle[] = {
        {{"--pruefen", "Viele.TXT"}, 3, Alle, ""},
        {{"--pruefen", "Sauber.TXT"}, 0, "", ""},
        {{"--pruefen", "Falsch.TXT"}, 1, "", "'x' ist kein gültiger Integerwert.\nZeile 1, Spalte Tage.\n"},
        {{"--pruefen", "Fehlt.TXT"}, 1, "", "Datei " + (Ordner / "Fehlt.TXT") + " kann nicht geöffnet werden.\n"},
    };
    for (const auto& F : Faelle) {
        const auto E = test::StarteCli(Ordner, F.Argumente);
        EXPECT_EQ(E.Status, F.Status) << BEFEHL_INFO(E, F.Argumente);
        EXPECT_EQ(E.Aus, F.Aus);
        EXPECT_EQ(E.Fehler, F.Fehler);
        EXPECT_EQ(Ordner.Inhalt(), Vorher);
    }

    const std::vector<std::string> Umwandeln{"Viele.TXT", "Viele.MPL"};
    const auto E = test::StarteCli(Ordner, Umwandeln);
    EXPECT_EQ(E.Status, 0) << BEFEHL_INFO(E, Umwandeln);
    std::string Erste = Zeilenende;
    for (int I = 1; I <= 19; ++I) Erste += Zeile(I);
    EXPECT_EQ(E.Fehler, Erste + "Viele.TXT: 7 weitere Hinweise; --pruefen listet alle.\n");
    EXPECT_EQ(E.Aus, "");
    const std::string MitHinweisen = LiesDatei(Ordner / "Viele.MPL");
    const std::vector<std::string> Ohne{"--ohne-hinweise", "Viele.TXT", "Viele.MPL"};
    EXPECT_EQ(test::StarteCli(Ordner, Ohne).Fehler, "");
    EXPECT_EQ(LiesDatei(Ordner / "Viele.MPL"), MitHinweisen);
}

#ifndef _WIN32
// A path with control bytes is named with them written as \xNN in the
// hint lines, as in the messages: neither a line nor a terminal breaks.
TEST(Cli, HintLinesEscapeControlBytesInThePath) {
    test::TTempOrdner Ordner;
    const std::string Name = "K\x1B[2J\nurse.TXT";
    std::string Export;
    for (int I = 1; I <= 21; ++I) Export += std::to_string(I) + "\t\t\t\tT\t\t\t\tK\t\t\t\t\t1\r";
    test::SchreibeDatei(Ordner / Name, Export);
    const std::string Gezeigt = "K\\x1B[2J\\x0Aurse.TXT";
    const auto Zeile = [&](int Nummer) {
        return Gezeigt + ":" + std::to_string(Nummer) + ": Übergangen: Zeile ohne Fach wird nicht übernommen. Kurs: T · K · "
               "Schlüssel " + std::to_string(Nummer) + "\n";
    };
    std::string Alle, Erste;
    for (int I = 1; I <= 21; ++I) (I <= 20 ? Erste : Alle) += Zeile(I);
    Alle = Erste + Alle;

    const std::vector<std::string> Pruefen{"--pruefen", Name};
    const auto P = test::StarteCli(Ordner, Pruefen);
    EXPECT_EQ(P.Status, 3) << BEFEHL_INFO(P, Pruefen);
    EXPECT_EQ(P.Aus, Alle);
    const std::vector<std::string> Umwandeln{Name, "Extern.MPL"};
    const auto U = test::StarteCli(Ordner, Umwandeln);
    EXPECT_EQ(U.Status, 0) << BEFEHL_INFO(U, Umwandeln);
    EXPECT_EQ(U.Fehler, Erste + Gezeigt + ": 1 weiterer Hinweis; --pruefen listet alle.\n");
}
#endif

// Every file below Ordner, with its bytes.
std::map<std::string, std::string> Stand(const test::TTempOrdner& Ordner) {
    std::map<std::string, std::string> Dateien;
    for (const auto& E : std::filesystem::recursive_directory_iterator(std::filesystem::u8path(Ordner.Pfad()))) {
        const std::string Name = E.path().u8string().substr(Ordner.Pfad().size());
        Dateien[Name] = E.is_regular_file() ? LiesDatei(E.path().u8string()) : "(folder)";
    }
    return Dateien;
}

TEST(Cli, ErrorsPrintTheMessageWithItsFullStopAndChangeNoFile) {
    test::TTempOrdner Ordner;
    const std::string P = Ordner.Pfad();
    const char S = test::Trenner;
    test::SchreibeDatei(Ordner / "Kurse.TXT", "1\t\t\t\tT\t\tF\t\tK\t\t\t\t\t\x9F\x1B[31m\r");
    test::SchreibeDatei(Ordner / "Gut.TXT", "");
    test::SchreibeDatei(Ordner / "Extern.MPL", "alt");
    test::ErstelleOrdner(Ordner / "Ordner");
    test::SchreibeDatei(Ordner / "Fest.MPL", "fest");
    test::SetzeNurLesen(Ordner / "Fest.MPL", true);
    const std::string Falsch = "'ü\\x1B[31m' ist kein gültiger Integerwert.\nZeile 1, Spalte Tage.\n";
    const auto Oeffnen = [&](const std::string& Name) { return "Datei " + P + S + Name + " kann nicht geöffnet werden.\n"; };
    // A create or write error names the system's reason on a second line.
    const auto Erstellen = [&](const std::string& Name, const std::string& Grund) {
        return "Datei " + P + S + Name + " kann nicht erstellt werden.\n" + Grund + "\n";
    };
    const std::string Ordnergrund = "Das ist ein Ordner, keine Datei.";
    const std::string Fehlt = "Der Ordner wurde nicht gefunden.";
    struct Fall {
        std::vector<std::string> Argumente;
        std::string Meldung;
    };
    // Names with "/" are given in this system's form in the message.
    std::vector<Fall> Faelle = {
        {{"fehlt.TXT", "Extern.MPL"}, Oeffnen("fehlt.TXT")},
        {{"Ordner", "Extern.MPL"}, Oeffnen("Ordner")},
        {{"Gut.TXT", "fehlt/Extern.MPL"},
         Erstellen(std::string("fehlt") + S + "Extern.MPL", Fehlt)},
        {{"Gut.TXT", "Ordner"}, Erstellen("Ordner", Ordnergrund)},
        {{"Kurse.TXT", "Extern.MPL"}, Falsch},
        {{"Kurse.TXT", "Kurse.TXT"}, Falsch},  // its own import file: left as it is
    };
#ifdef _WIN32
    Faelle.push_back({{"Gut.TXT", "Gut.TXT/Extern.MPL"},
                      Erstellen(std::string("Gut.TXT") + S + "Extern.MPL", Fehlt)});
    Faelle.push_back({{"Gut.TXT", "fehlt\\Extern.MPL"}, Erstellen("fehlt\\Extern.MPL", Fehlt)});
    Faelle.push_back({{"Ordner\\..\\fehlt.TXT", "Extern.MPL"}, Oeffnen("fehlt.TXT")});
    Faelle.push_back({{"Gut.TXT", "Fest.MPL"}, Erstellen("Fest.MPL", "Die Datei ist schreibgeschützt.")});
    // Files that another program holds and shares with nobody; the holds
    // are taken after the folder's state is.
    Faelle.push_back({{"Gesperrt.TXT", "Extern.MPL"}, Oeffnen("Gesperrt.TXT")});
    Faelle.push_back(
        {{"Gut.TXT", "Gesperrt.MPL"}, Erstellen("Gesperrt.MPL", "Die Datei ist in einem anderen Programm geöffnet.")});
    test::SchreibeDatei(Ordner / "Gesperrt.TXT", "");
    test::SchreibeDatei(Ordner / "Gesperrt.MPL", "gesperrt");
    const auto Vorher = Stand(Ordner);
    std::optional<test::TGehalten> Eingabe(std::in_place, Ordner / "Gesperrt.TXT", GENERIC_READ, 0);
    std::optional<test::TGehalten> Ausgabe(std::in_place, Ordner / "Gesperrt.MPL", GENERIC_READ | GENERIC_WRITE, 0);
#else
    Faelle.push_back({{"Gut.TXT", "Gut.TXT/Extern.MPL"}, Erstellen(std::string("Gut.TXT") + S + "Extern.MPL", Fehlt)});
    // A device that is always full: written in place, and the write fails.
    if (::access("/dev/full", W_OK) == 0) {
        Faelle.push_back({{"Gut.TXT", "/dev/full"}, "Stream-Write-Fehler.\nDer Datenträger ist voll.\n"});
    }
    const auto Vorher = Stand(Ordner);
#endif
    for (const auto& [Argumente, Meldung] : Faelle) {
        const auto E = test::StarteCli(Ordner, Argumente);
        EXPECT_EQ(E.Status, 1) << BEFEHL_INFO(E, Argumente);
        EXPECT_EQ(E.Fehler, Meldung);
        EXPECT_EQ(E.Aus, "");
    }
#ifdef _WIN32
    Eingabe.reset();
    Ausgabe.reset();
#endif
    EXPECT_EQ(Stand(Ordner), Vorher);
}

#ifndef _WIN32
// Files that their permissions keep from the user.  Root reads and writes
// past any permission: as root the test is skipped (CI runs it as another
// user).
TEST(Cli, FilesThatPermissionsKeepFromTheUserAreErrors) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may read and write any file";
    test::TTempOrdner Ordner;
    const std::string P = Ordner.Pfad() + "/";
    test::SchreibeDatei(Ordner / "Gut.TXT", "");
    test::SchreibeDatei(Ordner / "Geheim.TXT", "");
    test::SchreibeDatei(Ordner / "Fest.MPL", "fest");
    test::SetzeNurLesen(Ordner / "Fest.MPL", true);
    ::mkdir((Ordner / "Fest").c_str(), 0555);
    const auto Vorher = Stand(Ordner);
    ::chmod((Ordner / "Geheim.TXT").c_str(), 0);
    const struct {
        std::vector<std::string> Argumente;
        std::string Meldung;
    } Faelle[] = {
        {{"Geheim.TXT", "Extern.MPL"}, "Datei " + P + "Geheim.TXT kann nicht geöffnet werden.\n"},
        {{"Gut.TXT", "Fest/Extern.MPL"}, "Datei " + P + "Fest/Extern.MPL kann nicht erstellt werden.\nZugriff verweigert.\n"},
        {{"Gut.TXT", "Fest.MPL"}, "Datei " + P + "Fest.MPL kann nicht erstellt werden.\nZugriff verweigert.\n"},
    };
    for (const auto& F : Faelle) {
        const auto E = test::StarteCli(Ordner, F.Argumente);
        EXPECT_EQ(E.Status, 1) << BEFEHL_INFO(E, F.Argumente);
        EXPECT_EQ(E.Fehler, F.Meldung);
        EXPECT_EQ(E.Aus, "");
    }
    ::chmod((Ordner / "Geheim.TXT").c_str(), 0644);
    EXPECT_EQ(Stand(Ordner), Vorher);
}
#endif

TEST(Cli, UsageVersionAndWrongArguments) {
    test::TTempOrdner Ordner;
    const auto Hilfe = test::StarteCli(Ordner, {"--help"});
    EXPECT_EQ(Hilfe.Status, 0);
    EXPECT_NE(Hilfe.Aus.find("tardex-wandler-cli [--ohne-hinweise] KURSE.TXT IMPORT.MPL"), std::string::npos) << Hilfe.Aus;
    EXPECT_NE(Hilfe.Aus.find("tardex-wandler-cli --pruefen KURSE.TXT"), std::string::npos) << Hilfe.Aus;
    EXPECT_NE(Hilfe.Aus.find("Rückgabewert"), std::string::npos) << Hilfe.Aus;
    EXPECT_EQ(Hilfe.Fehler, "");
    const auto Version = test::StarteCli(Ordner, {"--version"});
    EXPECT_EQ(Version.Status, 0);
    // The version first, the licence last.
    EXPECT_EQ(Version.Aus.substr(0, Version.Aus.find('\n') + 1), "tardex-wandler-cli " TARDEX_VERSION "\n");
    EXPECT_EQ(Version.Aus.substr(Version.Aus.rfind('\n', Version.Aus.size() - 2) + 1), "Lizenz: MIT (Expat)\n");
    EXPECT_EQ(Version.Fehler, "");
    const std::vector<std::vector<std::string>> Falsche = {
        {}, {"a.TXT"}, {"a.TXT", "b.MPL", "c"}, {"--schnell", "a.TXT", "b.MPL"}, {"", "b.MPL"},
        {"--pruefen"}, {"--pruefen", "a.TXT", "b.MPL"}, {"--pruefen", "--ohne-hinweise", "a.TXT"}};
    for (const auto& Argumente : Falsche) {
        const auto E = test::StarteCli(Ordner, Argumente);
        EXPECT_EQ(E.Status, 2) << BEFEHL_INFO(E, Argumente);
        EXPECT_EQ(E.Fehler, Hilfe.Aus);
        EXPECT_EQ(E.Aus, "");
    }
    // After "--", a name may begin with a dash.
    test::SchreibeDatei(Ordner / "-k.TXT", "");
    const std::vector<std::string> Strich{"--", "-k.TXT", "-e.MPL"};
    const auto E = test::StarteCli(Ordner, Strich);
    EXPECT_EQ(E.Status, 0) << BEFEHL_INFO(E, Strich);
    EXPECT_EQ(LiesDatei(Ordner / "-e.MPL").size(), 36u);
}

// Umlauts and blanks in folder and file names, given relative and full, and
// in a message.
TEST(Cli, PathsWithUmlautsAndBlanks) {
    test::TTempOrdner Ordner;
    const std::string Unter = "Sch\xC3\xBCler Kurse \xC3\x9F";
    test::ErstelleOrdner(Ordner / Unter);
    const std::string Kurse = Unter + test::Trenner + "K\xC3\xBCrse 2024.TXT";
    test::SchreibeDatei(Ordner / Kurse, LiesDatei(TARDEX_BEISPIELE "/Kurse.TXT"));
    const std::vector<std::vector<std::string>> Aufrufe = {
        {Unter + "/K\xC3\xBCrse 2024.TXT", Unter + "/Stundenplan \xC3\xA4.MPL"},
        {Ordner / Kurse, Ordner / Unter + test::Trenner + "Stundenplan \xC3\xA4.MPL"},
#ifdef _WIN32
        {Unter + "\\K\xC3\xBCrse 2024.TXT", Unter + "\\Stundenplan \xC3\xA4.MPL"},
#endif
    };
    for (const auto& Argumente : Aufrufe) {
        const auto E = test::StarteCli(Ordner, Argumente);
        EXPECT_EQ(E.Status, 0) << BEFEHL_INFO(E, Argumente);
        EXPECT_EQ(LiesDatei(Ordner / Unter + test::Trenner + "Stundenplan \xC3\xA4.MPL"),
                  LiesDatei(TARDEX_BEISPIELE "/Kurse.MPL"));
        EXPECT_EQ(test::Inhalt(Ordner / Unter), (std::vector<std::string>{"K\xC3\xBCrse 2024.TXT", "Stundenplan \xC3\xA4.MPL"}));
        std::filesystem::remove(std::filesystem::u8path(Ordner / Unter + test::Trenner + "Stundenplan \xC3\xA4.MPL"));
    }
    const std::vector<std::string> Fehlt{Unter + "/Fehlt \xC3\xB6.TXT", "x.MPL"};
    const auto E = test::StarteCli(Ordner, Fehlt);
    EXPECT_EQ(E.Status, 1) << BEFEHL_INFO(E, Fehlt);
    EXPECT_EQ(E.Fehler, "Datei " + (Ordner / Unter) + test::Trenner + "Fehlt \xC3\xB6.TXT kann nicht geöffnet werden.\n");
}

#ifdef _WIN32

TEST(Cli, ConvertsAnExportThatAnotherProgramHoldsOpen) {
    test::TTempOrdner Ordner;
    test::SchreibeDatei(Ordner / "Kurse.TXT", LiesDatei(TARDEX_BEISPIELE "/Kurse.TXT"));
    // As the program that wrote the export may hold it: writing, others may read.
    test::TGehalten Halter(Ordner / "Kurse.TXT", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ);
    const std::vector<std::string> Argumente{"Kurse.TXT", "Extern.MPL"};
    const auto E = test::StarteCli(Ordner, Argumente);
    EXPECT_EQ(E.Status, 0) << BEFEHL_INFO(E, Argumente);
    EXPECT_EQ(LiesDatei(Ordner / "Extern.MPL"), LiesDatei(TARDEX_BEISPIELE "/Kurse.MPL"));
}

// The version resource, as Explorer shows it.
TEST(Cli, VersionResourceCarriesTheVersion) {
    const std::wstring Programm = test::Breit(TARDEX_CLI);
    DWORD Egal = 0;
    const DWORD Groesse = ::GetFileVersionInfoSizeW(Programm.c_str(), &Egal);
    ASSERT_GT(Groesse, 0u);
    std::vector<unsigned char> Daten(Groesse);
    ASSERT_TRUE(::GetFileVersionInfoW(Programm.c_str(), 0, Groesse, Daten.data()));
    void* Wert = nullptr;
    UINT Laenge = 0;
    ASSERT_TRUE(::VerQueryValueW(Daten.data(), L"\\", &Wert, &Laenge));
    const auto* Fest = static_cast<const VS_FIXEDFILEINFO*>(Wert);
    std::string Zahlen = std::to_string(HIWORD(Fest->dwFileVersionMS)) + "." +
                         std::to_string(LOWORD(Fest->dwFileVersionMS)) + "." +
                         std::to_string(HIWORD(Fest->dwFileVersionLS)) + "." + std::to_string(LOWORD(Fest->dwFileVersionLS));
    // "1.0" is 1.0.0.0.
    std::string Erwartet = TARDEX_VERSION;
    while (std::count(Erwartet.begin(), Erwartet.end(), '.') < 3) Erwartet += ".0";
    EXPECT_EQ(Zahlen, Erwartet);
    const auto Text = [&](const wchar_t* Name) {
        void* Zeichen = nullptr;
        UINT N = 0;
        const std::wstring Pfad = std::wstring(L"\\StringFileInfo\\040704B0\\") + Name;
        if (!::VerQueryValueW(Daten.data(), Pfad.c_str(), &Zeichen, &N) || N == 0) return std::wstring();
        return std::wstring(static_cast<const wchar_t*>(Zeichen));
    };
    EXPECT_TRUE(Text(L"ProductVersion") == test::Breit(TARDEX_VERSION));
    EXPECT_TRUE(Text(L"ProductName") == L"Tardex-Wandler");
    EXPECT_TRUE(Text(L"OriginalFilename") == L"tardex-wandler-cli.exe");
    EXPECT_TRUE(Text(L"CompanyName") == L"Tardex-Wandler");
    // The umlaut as a character of its own, not as the bytes of UTF-8.
    EXPECT_TRUE(Text(L"FileDescription") == L"Tardex-Wandler, Umwandler f\u00FCr die Befehlszeile");
}

#else

// POSIX only: a pseudo-terminal, and runs killed with SIGKILL.  On Windows
// the console test above stands for the first; runs killed there would be
// TerminateProcess at random moments, each run a program start under wine,
// and are left to the rename's failure tests.

// On a terminal, stderr gets one line that is redrawn in place and shows the
// three passes at their totals when the run is done.
TEST(Cli, ProgressOnATerminal) {
    test::TTempOrdner Ordner;
    test::SchreibeDatei(Ordner / "Kurse.TXT", LiesDatei(TARDEX_BEISPIELE "/Kurse.TXT"));
    int Terminal = -1;
    const pid_t Kind = ::forkpty(&Terminal, nullptr, nullptr, nullptr);
    ASSERT_GE(Kind, 0);
    if (Kind == 0) {
        ::execl(TARDEX_CLI, TARDEX_CLI, (Ordner / "Kurse.TXT").c_str(), (Ordner / "Extern.MPL").c_str(), nullptr);
        ::_exit(127);
    }
    std::string Ausgabe;
    char Puffer[4096];
    for (ssize_t N; (N = ::read(Terminal, Puffer, sizeof Puffer)) > 0;) Ausgabe.append(Puffer, static_cast<std::size_t>(N));
    int Status = 0;
    ::waitpid(Kind, &Status, 0);
    ::close(Terminal);
    EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0) << Ausgabe;
    // The status line, ended once, and then the example's hint.
    const std::string Ende = "\r\033[KImportiere: 0/0 Kilobytes  Wandle: 3/3 Kurse  Speichern: 3/3 Kurse\r\n" +
                             (Ordner / "Kurse.TXT") +
                             ":5: Übergangen: Zeile ohne Fach wird nicht übernommen. Kurs: BAUER (Bauer) · 9c · "
                             "Schlüssel 104\r\n";
    ASSERT_GE(Ausgabe.size(), Ende.size());
    EXPECT_EQ(Ausgabe.substr(Ausgabe.size() - Ende.size()), Ende) << Ausgabe;
    EXPECT_EQ(std::count(Ausgabe.begin(), Ausgabe.end(), '\n'), 2) << Ausgabe;
    EXPECT_EQ(LiesDatei(Ordner / "Extern.MPL"), LiesDatei(TARDEX_BEISPIELE "/Kurse.MPL"));
}

// Starts the converter on Eingabe and Ausgabe, its output thrown away, with
// the signals that end a program at their defaults, whatever the test's
// own are.
pid_t Spawne(const std::string& Eingabe, const std::string& Ausgabe) {
    posix_spawn_file_actions_t Aktionen;
    posix_spawn_file_actions_init(&Aktionen);
    posix_spawn_file_actions_addopen(&Aktionen, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&Aktionen, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t Merkmale;
    posix_spawnattr_init(&Merkmale);
    sigset_t Signale;
    sigemptyset(&Signale);
    for (const int Signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&Signale, Signal);
    posix_spawnattr_setsigdefault(&Merkmale, &Signale);
    posix_spawnattr_setflags(&Merkmale, POSIX_SPAWN_SETSIGDEF);
    std::string Programm = TARDEX_CLI;
    std::string A = Eingabe, B = Ausgabe;
    char* Argumente[] = {Programm.data(), A.data(), B.data(), nullptr};
    pid_t Pid = -1;
    const int Fehler = ::posix_spawn(&Pid, Programm.c_str(), &Aktionen, &Merkmale, Argumente, environ);
    posix_spawn_file_actions_destroy(&Aktionen);
    posix_spawnattr_destroy(&Merkmale);
    if (Fehler != 0) throw std::runtime_error("posix_spawn failed");
    return Pid;
}

// The name of the temporary import file in Ordner, or empty.
std::string Temporaere(const test::TTempOrdner& Ordner) {
    for (const auto& Name : Ordner.Inhalt()) {
        if (Name.rfind(".tardex-", 0) == 0) return Name;
    }
    return {};
}

// Ctrl+C, a closed terminal or a SIGTERM in the middle of writing: the
// converter removes its temporary file and ends as the signal ends a
// program; the old import file stays as it was.  The run is stopped while
// its temporary file is there, so the signal surely comes while it writes.
TEST(Cli, EndedBySignalWhileWritingLeavesNoTemporaryFile) {
    test::TTempOrdner Ordner;
    std::string Kursexport;
    for (int I = 0; I < 200000; ++I) {
        Kursexport += test::Zeile({{0, std::to_string(I)}, {4, "L" + std::to_string(I % 700)}, {6, "Fach"},
                                   {8, "K" + std::to_string(I % 300)}, {13, "1\x1D" + std::to_string(I % 5 + 1)},
                                   {14, "2\x1D" "4"}, {15, "R" + std::to_string(I % 900)}});
    }
    test::SchreibeDatei(Ordner / "Kurse.TXT", Kursexport);
    const std::string Alt = "altes Stundenplanmaterial\r\n";
    for (const int Signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(Signal));
        test::SchreibeDatei(Ordner / "Extern.MPL", Alt);
        bool Mitten = false;
        int Status = 0;
        // A run whose writing is seen too late is run again.
        for (int Versuch = 0; Versuch < 10 && !Mitten; ++Versuch) {
            const pid_t Pid = Spawne(Ordner / "Kurse.TXT", Ordner / "Extern.MPL");
            while (Temporaere(Ordner).empty() && ::waitpid(Pid, &Status, WNOHANG) == 0) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            ::kill(Pid, SIGSTOP);
            Mitten = !Temporaere(Ordner).empty();
            ::kill(Pid, Signal);
            ::kill(Pid, SIGCONT);
            ::waitpid(Pid, &Status, 0);
            if (!Mitten) test::SchreibeDatei(Ordner / "Extern.MPL", Alt);
        }
        ASSERT_TRUE(Mitten) << "no run was caught while it wrote";
        EXPECT_TRUE(WIFSIGNALED(Status) && WTERMSIG(Status) == Signal) << "status " << Status;
        EXPECT_EQ(Ordner.Inhalt(), (std::vector<std::string>{"Extern.MPL", "Kurse.TXT"}));
        EXPECT_EQ(LiesDatei(Ordner / "Extern.MPL"), Alt);
    }
}

// The converter killed at random moments of a conversion of several
// megabytes.  The chosen file holds its old content or the complete new one,
// never a part.  A killed process cannot remove its temporary file, so a
// stale ".tardex-*.tmp" beside it is accepted; nothing else is.
TEST(Cli, KilledAtAnyMomentLeavesTheOldOrTheCompleteNewFile) {
    test::TTempOrdner Ordner;
    const std::string S = "\x1D";
    std::string Kursexport;
    for (int I = 0; I < 100000; ++I) {
        const std::string N = std::to_string(I);
        Kursexport += test::Zeile({{0, N}, {4, "L" + std::to_string(I % 700)}, {5, "Lehrer " + N}, {6, "Fach"},
                                   {8, "K" + std::to_string(I % 300)}, {9, "Klasse"}, {10, I % 3 ? "" : "G"},
                                   {13, "1" + S + std::to_string(I % 5 + 1)}, {14, "2" + S + "4"},
                                   {15, "R" + std::to_string(I % 900) + S + "Aula"}, {16, "Raum " + N + S + "Aula"}});
    }
    test::SchreibeDatei(Ordner / "Kurse.TXT", Kursexport);
    const std::string Alt = "altes Stundenplanmaterial\r\n";

    // One run to the end: the new content and how long a run takes.
    const auto Start = std::chrono::steady_clock::now();
    int Status = 0;
    ::waitpid(Spawne(Ordner / "Kurse.TXT", Ordner / "Neu.MPL"), &Status, 0);
    const auto Dauer = std::chrono::steady_clock::now() - Start;
    ASSERT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0);
    const std::string Neu = LiesDatei(Ordner / "Neu.MPL");
    ASSERT_GT(Kursexport.size(), 5000000u);
    std::remove((Ordner / "Neu.MPL").c_str());

    std::mt19937 Zufall(20260501);
    const auto Bis = std::chrono::duration_cast<std::chrono::microseconds>(Dauer).count() * 11 / 10;
    // Every other kill comes in the last part of a run, where the import
    // file is written and renamed.
    std::uniform_int_distribution<long long> Irgendwann(0, Bis), Spaet(Bis / 2, Bis);
    int AltGeblieben = 0, NeuGeschrieben = 0, Liegengeblieben = 0;
    for (int Versuch = 0; Versuch < 30; ++Versuch) {
        test::SchreibeDatei(Ordner / "Extern.MPL", Alt);
        const pid_t Pid = Spawne(Ordner / "Kurse.TXT", Ordner / "Extern.MPL");
        std::this_thread::sleep_for(std::chrono::microseconds(Versuch % 2 ? Spaet(Zufall) : Irgendwann(Zufall)));
        ::kill(Pid, SIGKILL);
        ::waitpid(Pid, &Status, 0);

        const std::string Datei = LiesDatei(Ordner / "Extern.MPL");
        EXPECT_TRUE(Datei == Alt || Datei == Neu) << "attempt " << Versuch << ": a file of " << Datei.size()
                                                  << " bytes, neither old nor new";
        AltGeblieben += Datei == Alt;
        NeuGeschrieben += Datei == Neu;
        for (const auto& Name : Ordner.Inhalt()) {
            if (Name == "Kurse.TXT" || Name == "Extern.MPL") continue;
            const bool Temporaer = Name.rfind(".tardex-", 0) == 0 && Name.size() > 4 &&
                                   Name.compare(Name.size() - 4, 4, ".tmp") == 0;
            EXPECT_TRUE(Temporaer) << "unexpected file " << Name;
            Liegengeblieben += Temporaer;
            std::remove((Ordner / Name).c_str());
        }
    }
    std::cout << "killed runs: " << AltGeblieben << " left the old file, " << NeuGeschrieben
              << " had written the new one; " << Liegengeblieben << " stale temporary files\n";
    // The kills must have come in the middle of runs, or this showed nothing.
    EXPECT_GT(AltGeblieben, 0);
    EXPECT_EQ(LiesDatei(Ordner / "Kurse.TXT"), Kursexport);
}

#endif

}  // namespace
}  // namespace tardex
