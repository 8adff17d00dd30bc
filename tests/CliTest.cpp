// The command-line converter, run as a program in a fresh folder.
#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>
#include <filesystem>
#include <iostream>
#include <map>

#include "tests/TestHilfe.h"

namespace tardex {
namespace {

using test::LiesDatei;

struct Ergebnis {
    int Status = -1;
    std::string Aus, Fehler;
};

// Runs the converter with Argumente in Ordner, stdout and stderr to files.
Ergebnis Starte(const test::TTempOrdner& Ordner, const std::string& Argumente) {
    const std::string Befehl = "cd '" + Ordner.Pfad() + "' && '" TARDEX_CLI "' " + Argumente + " >.aus 2>.fehler";
    Ergebnis E;
    const int Roh = std::system(Befehl.c_str());
    E.Status = WIFEXITED(Roh) ? WEXITSTATUS(Roh) : -1;
    E.Aus = LiesDatei(Ordner / ".aus");
    E.Fehler = LiesDatei(Ordner / ".fehler");
    std::remove((Ordner / ".aus").c_str());
    std::remove((Ordner / ".fehler").c_str());
    return E;
}

#define BEFEHL_INFO(E, Arg) "command: tardex-wandler-cli " << Arg << "\nstatus: " << E.Status \
                             << "\nstdout: " << E.Aus << "\nstderr: " << E.Fehler

TEST(Cli, ConvertsTheExampleSilently) {
    test::TTempOrdner Ordner;
    test::SchreibeDatei(Ordner / "Kurse.TXT", LiesDatei(TARDEX_BEISPIELE "/Kurse.TXT"));
    const auto E = Starte(Ordner, "Kurse.TXT Extern.MPL");
    EXPECT_EQ(E.Status, 0) << BEFEHL_INFO(E, "Kurse.TXT Extern.MPL");
    EXPECT_EQ(E.Aus + E.Fehler, "");
    EXPECT_EQ(LiesDatei(Ordner / "Extern.MPL"), LiesDatei(TARDEX_BEISPIELE "/Kurse.MPL"));
    EXPECT_EQ(Ordner.Inhalt(), (std::vector<std::string>{"Extern.MPL", "Kurse.TXT"}));
}

// Every file below Ordner, with its bytes.
std::map<std::string, std::string> Stand(const test::TTempOrdner& Ordner) {
    std::map<std::string, std::string> Dateien;
    for (const auto& E : std::filesystem::recursive_directory_iterator(Ordner.Pfad())) {
        const std::string Name = E.path().string().substr(Ordner.Pfad().size());
        Dateien[Name] = E.is_regular_file() ? LiesDatei(E.path().string()) : "(folder)";
    }
    return Dateien;
}

TEST(Cli, ErrorsPrintTheMessageWithItsFullStopAndChangeNoFile) {
    test::TTempOrdner Ordner;
    const std::string P = Ordner.Pfad();
    test::SchreibeDatei(Ordner / "Kurse.TXT", "1\t\t\t\tT\t\tF\t\tK\t\t\t\t\t\x9F\x1B[31m\r");
    test::SchreibeDatei(Ordner / "Gut.TXT", "");
    test::SchreibeDatei(Ordner / "Extern.MPL", "alt");
    ::mkdir((Ordner / "Ordner").c_str(), 0755);
    test::SchreibeDatei(Ordner / "Geheim.TXT", "");
    ::chmod((Ordner / "Geheim.TXT").c_str(), 0);
    ::mkdir((Ordner / "Fest").c_str(), 0555);
    const std::string Falsch = "'ü\\x1B[31m' ist kein gültiger Integerwert.\n";
    std::vector<std::pair<std::string, std::string>> Faelle = {
        {"fehlt.TXT Extern.MPL", "Datei " + P + "/fehlt.TXT kann nicht geöffnet werden.\n"},
        {"Ordner Extern.MPL", "Datei " + P + "/Ordner kann nicht geöffnet werden.\n"},
        {"Gut.TXT fehlt/Extern.MPL", "Datei " + P + "/fehlt/Extern.MPL kann nicht erstellt werden.\n"},
        {"Gut.TXT Gut.TXT/Extern.MPL", "Datei " + P + "/Gut.TXT/Extern.MPL kann nicht erstellt werden.\n"},
        {"Gut.TXT Ordner", "Datei " + P + "/Ordner kann nicht erstellt werden.\n"},
        {"Kurse.TXT Extern.MPL", Falsch},
        {"Kurse.TXT Kurse.TXT", Falsch},  // its own import file: left as it is
    };
    // A device that is always full: written in place, and the write fails.
    if (::access("/dev/full", W_OK) == 0) Faelle.push_back({"Gut.TXT /dev/full", "Stream-Write-Fehler.\n"});
    // Root reads and writes past any permission.
    if (::geteuid() != 0) {
        Faelle.push_back({"Geheim.TXT Extern.MPL", "Datei " + P + "/Geheim.TXT kann nicht geöffnet werden.\n"});
        Faelle.push_back({"Gut.TXT Fest/Extern.MPL", "Datei " + P + "/Fest/Extern.MPL kann nicht erstellt werden.\n"});
    }
    ::chmod((Ordner / "Geheim.TXT").c_str(), 0644);
    const auto Vorher = Stand(Ordner);
    ::chmod((Ordner / "Geheim.TXT").c_str(), 0);
    for (const auto& [Argumente, Meldung] : Faelle) {
        const auto E = Starte(Ordner, Argumente);
        EXPECT_EQ(E.Status, 1) << BEFEHL_INFO(E, Argumente);
        EXPECT_EQ(E.Fehler, Meldung);
        EXPECT_EQ(E.Aus, "");
    }
    ::chmod((Ordner / "Geheim.TXT").c_str(), 0644);
    EXPECT_EQ(Stand(Ordner), Vorher);
}

TEST(Cli, UsageAndWrongArguments) {
    test::TTempOrdner Ordner;
    const auto Hilfe = Starte(Ordner, "--help");
    EXPECT_EQ(Hilfe.Status, 0);
    EXPECT_NE(Hilfe.Aus.find("tardex-wandler-cli KURSE.TXT IMPORT.MPL"), std::string::npos) << Hilfe.Aus;
    EXPECT_EQ(Hilfe.Fehler, "");
    for (const std::string Argumente : {"", "a.TXT", "a.TXT b.MPL c", "--schnell a.TXT b.MPL", "'' b.MPL"}) {
        const auto E = Starte(Ordner, Argumente);
        EXPECT_EQ(E.Status, 2) << BEFEHL_INFO(E, Argumente);
        EXPECT_EQ(E.Fehler, Hilfe.Aus);
        EXPECT_EQ(E.Aus, "");
    }
    // After "--", a name may begin with a dash.
    test::SchreibeDatei(Ordner / "-k.TXT", "");
    const auto E = Starte(Ordner, "-- -k.TXT -e.MPL");
    EXPECT_EQ(E.Status, 0) << BEFEHL_INFO(E, "-- -k.TXT -e.MPL");
    EXPECT_EQ(LiesDatei(Ordner / "-e.MPL").size(), 36u);
}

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
    const std::string Ende = "\r\033[KImportiere: 0/0 Kilobytes  Wandle: 3/3 Kurse  Speichern: 3/3 Kurse";
    EXPECT_NE(Ausgabe.find(Ende), std::string::npos) << Ausgabe;
    EXPECT_EQ(Ausgabe.find('\n'), Ausgabe.size() - 1) << "one line, ended once";
    EXPECT_EQ(LiesDatei(Ordner / "Extern.MPL"), LiesDatei(TARDEX_BEISPIELE "/Kurse.MPL"));
}

// Starts the converter on Eingabe and Ausgabe, its output thrown away.
pid_t Spawne(const std::string& Eingabe, const std::string& Ausgabe) {
    posix_spawn_file_actions_t Aktionen;
    posix_spawn_file_actions_init(&Aktionen);
    posix_spawn_file_actions_addopen(&Aktionen, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&Aktionen, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string Programm = TARDEX_CLI;
    std::string A = Eingabe, B = Ausgabe;
    char* Argumente[] = {Programm.data(), A.data(), B.data(), nullptr};
    pid_t Pid = -1;
    const int Fehler = ::posix_spawn(&Pid, Programm.c_str(), &Aktionen, nullptr, Argumente, environ);
    posix_spawn_file_actions_destroy(&Aktionen);
    if (Fehler != 0) throw std::runtime_error("posix_spawn failed");
    return Pid;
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

}  // namespace
}  // namespace tardex
