// The command-line converter, run as a program in a fresh folder.
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>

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

}  // namespace
}  // namespace tardex
