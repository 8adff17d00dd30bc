// The command-line converter, run as a program in a fresh folder.
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>

#include "TestHilfe.h"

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

TEST(Cli, ErrorsPrintTheMessageWithItsFullStop) {
    test::TTempOrdner Ordner;
    test::SchreibeDatei(Ordner / "Kurse.TXT", "1\t\t\t\tT\t\tF\t\tK\t\t\t\t\t\x9F\x1B[31m\r");
    test::SchreibeDatei(Ordner / "Gut.TXT", "");
    test::SchreibeDatei(Ordner / "Extern.MPL", "alt");
    const struct { std::string Argumente, Meldung; } Faelle[] = {
        {"fehlt.TXT Extern.MPL", "Datei " + Ordner.Pfad() + "/fehlt.TXT kann nicht geöffnet werden.\n"},
        {"Gut.TXT fehlt/Extern.MPL", "Datei " + Ordner.Pfad() + "/fehlt/Extern.MPL kann nicht erstellt werden.\n"},
        {"Kurse.TXT Extern.MPL", "'ü\\x1B[31m' ist kein gültiger Integerwert.\n"},
    };
    for (const auto& F : Faelle) {
        const auto E = Starte(Ordner, F.Argumente);
        EXPECT_EQ(E.Status, 1) << BEFEHL_INFO(E, F.Argumente);
        EXPECT_EQ(E.Fehler, F.Meldung);
        EXPECT_EQ(E.Aus, "");
    }
    // The conversion error came before anything was written.
    EXPECT_EQ(LiesDatei(Ordner / "Extern.MPL"), "alt");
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

}  // namespace
}  // namespace tardex
