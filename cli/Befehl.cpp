#include "cli/Befehl.h"

#include <string>
#include <vector>

#include "cli/Statuszeile.h"
#include "core/TardexLauf.h"
#include "core/Fehler.h"
#include "platform/Plattform.h"

namespace tardex::cli {
namespace {

constexpr const char* Verwendung =
    "Aufruf: tardex-wandler-cli KURSE.TXT IMPORT.MPL\n"
    "\n"
    "Wandelt einen Kursexport (Macintosh-Text, Felder durch TAB getrennt) in\n"
    "eine Tardex-Importdatei (Windows ANSI, Zeilen mit CR LF) um.\n"
    "\n"
    "Die Importdatei wird neu geschrieben und erst am Ende an ihren Platz\n"
    "gebracht; eine vorhandene Datei dieses Namens wird ersetzt, bei einem\n"
    "Fehler bleibt sie unverändert.\n"
    "\n"
    "  -h, --help   diese Hilfe\n"
    "  --version    Versionsnummer, Copyright und Lizenz\n"
    "  --           was folgt, sind Dateinamen, auch wenn sie mit - beginnen\n"
    "\n"
    "Rückgabewert: 0 umgewandelt, 1 Fehler (Meldung auf stderr),\n"
    "2 falscher Aufruf.\n";

int Konvertiere(const std::string& Eingabe, const std::string& Ausgabe) {
    const bool Terminal = plattform::FehlerausgabeIstTerminal();
    TStatuszeile Status;
    TTardexLauf Lauf;
    if (Terminal) Lauf.SetzeFortschritt(&Status);
    try {
        Lauf.Importiere(plattform::VollerPfad(Eingabe));
        if (Terminal) Status.ImportFertig();
        Lauf.Wandle();
        if (Terminal) Status.WandelnFertig();
        Lauf.Speichere(plattform::VollerPfad(Ausgabe));
        if (Terminal) Status.SpeichernFertig();
        Lauf.Freigeben();
    } catch (...) {
        Status.Abschliessen();
        plattform::SchreibeFehlerausgabe(MeldungDesFehlers() + "\n");
        return 1;
    }
    Status.Abschliessen();
    return 0;
}

}  // namespace

int Ausfuehren(const std::vector<std::string>& Argumente) {
    std::vector<std::string> Dateien;
    bool NurDateien = false;
    bool Falsch = false;
    for (std::size_t I = 1; I < Argumente.size(); ++I) {
        const std::string& Argument = Argumente[I];
        if (!NurDateien && (Argument == "-h" || Argument == "--help")) {
            plattform::SchreibeAusgabe(Verwendung);
            return 0;
        }
        if (!NurDateien && Argument == "--version") {
            plattform::SchreibeAusgabe("tardex-wandler-cli " TARDEX_VERSION "\n"
                                       "Copyright (c) 2026 the Tardex-Wandler developers\n"
                                       "Lizenz: MIT (Expat)\n");
            return 0;
        }
        if (!NurDateien && Argument == "--") {
            NurDateien = true;
        } else if (!NurDateien && Argument.size() > 1 && Argument[0] == '-') {
            Falsch = true;
        } else if (Argument.empty()) {
            Falsch = true;
        } else {
            Dateien.push_back(Argument);
        }
    }
    if (Falsch || Dateien.size() != 2) {
        plattform::SchreibeFehlerausgabe(Verwendung);
        return 2;
    }
    return Konvertiere(Dateien[0], Dateien[1]);
}

}  // namespace tardex::cli
