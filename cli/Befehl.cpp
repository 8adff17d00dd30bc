/*
 * Turns the argument list into a conversion or a check and its outcome into an exit code.
 * Ausfuehren opens the log and calls FuehreAus, which reads the arguments and picks Konvertiere or
 * Pruefe. Both have their work done by Laufe, which reports a failed run itself and returns false,
 * so that they only have to return 1. Each way out leaves a note in Protokoll before the code
 * passes through Ende, which logs the last note.
 */
#include "cli/Befehl.h"

#include <algorithm>
#include <string>
#include <vector>

#include "cli/Protokoll.h"
#include "cli/Statuszeile.h"
#include "core/HinweisTabelle.h"
#include "core/TardexLauf.h"
#include "core/Fehler.h"
#include "platform/Plattform.h"

namespace tardex::cli {
namespace {

// The 20 and the exit codes in this text are written out by hand: a change to GezeigteHinweise or
// to a return value below has to be made here too.
constexpr const char* Verwendung =
    "Aufruf: tardex-wandler-cli [--ohne-hinweise] KURSE.TXT IMPORT.MPL\n"
    "        tardex-wandler-cli --pruefen [--csv] KURSE.TXT\n"
    "\n"
    "Wandelt einen Kursexport (Macintosh-Text, Felder durch TAB getrennt) in\n"
    "eine Tardex-Importdatei (Windows ANSI, Zeilen mit CR LF) um.\n"
    "\n"
    "Die Importdatei wird neu geschrieben und erst am Ende an ihren Platz\n"
    "gebracht; eine vorhandene Datei dieses Namens wird ersetzt, bei einem\n"
    "Fehler bleibt sie unverändert.\n"
    "\n"
    "Hinweise nennen, was die Regeln des Formats verwerfen oder verändern:\n"
    "übergangene Zeilen, auf fünf Zeichen gekürzte Kürzel, verlorene Klassen.\n"
    "Die Importdatei ändern sie nicht. Beim Umwandeln stehen die ersten 20\n"
    "auf stderr.\n"
    "\n"
    "  --pruefen         den Kursexport nur lesen und alle Hinweise auf stdout\n"
    "                    zeigen, jeden mit seinem Kurs; es wird keine Datei\n"
    "                    geschrieben\n"
    "  --csv             mit --pruefen: die Hinweise als Tabelle (Semikolons,\n"
    "                    UTF-8 mit BOM) für Excel, LibreOffice oder Numbers\n"
    "  --ohne-hinweise   beim Umwandeln keine Hinweise zeigen\n"
    "  -h, --help        diese Hilfe\n"
    "  --version         Versionsnummer, Copyright und Lizenz\n"
    "  --                was folgt, sind Dateinamen, auch wenn sie mit - beginnen\n"
    "\n"
    "Rückgabewert: 0 umgewandelt (mit --pruefen: keine Hinweise), 1 Fehler\n"
    "(Meldung auf stderr), 2 falscher Aufruf, 3 mit --pruefen: Hinweise\n"
    "gefunden.\n";

// When stdout refuses the hints of --pruefen (a full disk, a closed pipe).
const std::string AusgabeFehlt = "Die Hinweise können nicht ausgegeben werden: die Standardausgabe nimmt nichts an.";

// Hints a conversion shows; --pruefen shows all.
constexpr std::size_t GezeigteHinweise = 20;

// Reads the course export and, when Ausgabe is given, converts it and saves
// the import file there; on a terminal the status line shows the progress.
// The error's message goes to stderr; the hints are left in Lauf.
bool Laufe(TTardexLauf& Lauf, const std::string& Eingabe, const std::string* Ausgabe, TProtokoll& Protokoll) {
    // Asked once: with stderr sent to a file or pipe, the status line's control characters would
    // end up in it.
    const bool Terminal = plattform::FehlerausgabeIstTerminal();
    TStatuszeile Status;
    if (Terminal) Lauf.SetzeFortschritt(&Status);
    // The run is given back its own display before the status line goes.
    struct TOhneStatus {
        // Declared after Status and so destroyed before it, on both returns. Lauf belongs to the
        // caller and lives on; without this it would keep a pointer to a display that is gone.
        TTardexLauf& Lauf;
        ~TOhneStatus() { Lauf.SetzeFortschritt(nullptr); }
    } OhneStatus{Lauf};
    try {
        Lauf.Importiere(plattform::VollerPfad(Eingabe));
        // A check ends with the import, so the hints it shows are those found by then.
        if (Ausgabe != nullptr) {
            Lauf.Wandle();
            Lauf.Speichere(plattform::VollerPfad(*Ausgabe));
        }
        Lauf.Freigeben();
    } catch (...) {
        // No file stays held, nor half written, while the message is told.
        Lauf.GibDateiFrei();
        // Ends the status line first, or the message would be appended to the progress text.
        Status.Abschliessen();
        const std::string Meldung = MeldungDesFehlers();
        const bool Gesagt = plattform::SchreibeFehlerausgabe(Meldung + "\n");
        // Only the message's first line goes into the log, which keeps one line per entry. Without
        // a line break, find gives npos and substr takes the whole message.
        Protokoll.Weg(std::string("der Lauf scheiterte, ") + (Gesagt ? "gemeldet" : "stderr nahm die Meldung nicht") +
                      ": " + Meldung.substr(0, Meldung.find('\n')));
        return false;
    }
    Status.Abschliessen();
    return true;
}

int Konvertiere(const std::string& Eingabe, const std::string& Ausgabe, bool MitHinweisen, TProtokoll& Protokoll) {
    TTardexLauf Lauf;
    // Has to be set before Laufe, which does the whole run.
    Lauf.SammleHinweise = MitHinweisen;
    if (!Laufe(Lauf, Eingabe, &Ausgabe, Protokoll)) return 1;
    Protokoll.Weg("umgewandelt");
    if (Lauf.Hinweise != nullptr && Lauf.Hinweise->Anzahl() > 0) {
        const THinweise& Hinweise = *Lauf.Hinweise;
        std::string Text;
        // With 23 hints, 20 are listed and the last line tells of 3 more; with 21 it uses the
        // singular.
        const std::size_t Gezeigt = std::min(Hinweise.Anzahl(), GezeigteHinweise);
        for (std::size_t I = 0; I < Gezeigt; ++I) Text += HinweisZeile(Eingabe, Hinweise, I) + "\n";
        if (Hinweise.Anzahl() > Gezeigt) {
            const std::size_t Mehr = Hinweise.Anzahl() - Gezeigt;
            Text += PfadAlsText(Eingabe) + ": " + std::to_string(Mehr) +
                    (Mehr == 1 ? " weiterer Hinweis" : " weitere Hinweise") + "; --pruefen listet alle.\n";
        }
        // A refused write changes only the log's note: the import file is already in place, so the
        // code stays 0.
        if (!plattform::SchreibeFehlerausgabe(Text)) Protokoll.Weg("umgewandelt, stderr nahm die Hinweise nicht");
    }
    return 0;
}

int Pruefe(const std::string& Eingabe, bool Tabelle, TProtokoll& Protokoll) {
    TTardexLauf Lauf;
    if (!Laufe(Lauf, Eingabe, nullptr, Protokoll)) return 1;
    const THinweise& Hinweise = *Lauf.Hinweise;
    // Written a piece at a time: an export can have hundreds of thousands.
    std::string Text;
    // Hands Text to stdout and empties it for the next piece. On false the failure has been told
    // and noted, and the caller only returns 1.
    const auto Gib = [&] {
        if (plattform::SchreibeAusgabe(Text)) {
            Text.clear();
            return true;
        }
        const bool Gesagt = plattform::SchreibeFehlerausgabe(AusgabeFehlt + "\n");
        Protokoll.Weg(std::string("stdout nahm die Hinweise nicht, ") +
                      (Gesagt ? "gemeldet" : "stderr nahm die Meldung nicht"));
        return false;
    };
    if (Tabelle) Text = hinweistabelle::Kopf();
    // Without hints the loop below never runs, so the table's heading is written here. In the
    // plain form Text is still empty and nothing is written.
    if (Hinweise.Anzahl() == 0 && !Text.empty() && !Gib()) return 1;
    for (std::size_t I = 0; I < Hinweise.Anzahl(); ++I) {
        Text += Tabelle ? hinweistabelle::Zeile(Hinweise, I) : HinweisZeile(Eingabe, Hinweise, I) + "\n";
        // Gib runs once 65536 bytes have gathered, and after the last hint for whatever is left.
        // The table's heading goes out with the first piece.
        if ((Text.size() >= 64 * 1024 || I + 1 == Hinweise.Anzahl()) && !Gib()) return 1;
    }
    Protokoll.Weg(Hinweise.Anzahl() == 0 ? "geprüft, keine Hinweise" : "geprüft, Hinweise gefunden");
    return Hinweise.Anzahl() == 0 ? 0 : 3;
}

int FuehreAus(const std::vector<std::string>& Argumente, TProtokoll& Protokoll) {
    std::vector<std::string> Dateien;
    bool NurDateien = false;
    bool Falsch = false;
    bool Pruefen = false;
    bool OhneHinweise = false;
    bool Csv = false;
    // Options may stand before, between or after the file names. Help and version return at once,
    // even when an earlier argument was wrong; other mistakes are only marked and judged after the
    // loop.
    for (std::size_t I = 1; I < Argumente.size(); ++I) {
        const std::string& Argument = Argumente[I];
        if (!NurDateien && (Argument == "-h" || Argument == "--help")) {
            plattform::SchreibeAusgabe(Verwendung);
            Protokoll.Weg("Hilfe");
            return 0;
        }
        if (!NurDateien && Argument == "--version") {
            plattform::SchreibeAusgabe("tardex-wandler-cli " TARDEX_VERSION "\n"
                                       "Copyright (c) 2026 the Tardex-Wandler developers\n"
                                       "Lizenz: MIT (Expat)\n");
            Protokoll.Weg("Version");
            return 0;
        }
        if (!NurDateien && Argument == "--") {
            // From here on each option test fails, so a second "--" is taken as a file name.
            NurDateien = true;
        } else if (!NurDateien && Argument == "--pruefen") {
            Pruefen = true;
        } else if (!NurDateien && Argument == "--csv") {
            Csv = true;
        } else if (!NurDateien && Argument == "--ohne-hinweise") {
            OhneHinweise = true;
        } else if (!NurDateien && Argument.size() > 1 && Argument[0] == '-') {
            // An unknown option. A lone "-" has size 1, gets past this test and counts as a file
            // name.
            Falsch = true;
        } else if (Argument.empty()) {
            // An empty name is wrong even after "--".
            Falsch = true;
        } else {
            Dateien.push_back(Argument);
        }
    }
    // Judged once everything is read, so the order of options does not matter. A check takes one
    // file, a conversion two; --csv needs --pruefen, and --ohne-hinweise excludes it.
    if (Falsch || Dateien.size() != (Pruefen ? 1u : 2u) || (Pruefen && OhneHinweise) || (Csv && !Pruefen)) {
        plattform::SchreibeFehlerausgabe(Verwendung);
        Protokoll.Weg("falscher Aufruf");
        return 2;
    }
    return Pruefen ? Pruefe(Dateien[0], Csv, Protokoll) : Konvertiere(Dateien[0], Dateien[1], !OhneHinweise, Protokoll);
}

}  // namespace

int Ausfuehren(const std::vector<std::string>& Argumente) {
    // Stands outside the try block, so that the handler can still log the end.
    TProtokoll Protokoll(Argumente);
    try {
        // FuehreAus has returned before Ende is entered, so its last note is the one logged.
        return Protokoll.Ende(FuehreAus(Argumente, Protokoll));
    } catch (...) {
        // What the run does not catch itself (memory for the hints' text,
        // say) still ends in a message, not in the runtime's abort.
        const std::string Meldung = MeldungDesFehlers();
        const bool Gesagt = plattform::SchreibeFehlerausgabe(Meldung + "\n");
        Protokoll.Weg(std::string("Ausnahme außerhalb des Laufs, ") + (Gesagt ? "gemeldet" : "stderr nahm die Meldung nicht") +
                      ": " + Meldung.substr(0, Meldung.find('\n')));
        return Protokoll.Ende(1);
    }
}

}  // namespace tardex::cli
