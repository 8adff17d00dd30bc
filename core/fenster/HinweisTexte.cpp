/*
 * Makes the German words and numbers that show the hints, searches the list by row number, and
 * builds the hint file and the clipboard text. File and clipboard both take their lines from
 * HinweisZeile, so a hint reads the same in either. FindeZeile and Kopie take a THinweisIndex and
 * work in the rows of the list as sorted and filtered; the functions that take THinweise go by the
 * hints' own numbers.
 */
#include "core/fenster/HinweisTexte.h"

#include <algorithm>

#include "core/Hinweise.h"
#include "core/TDateiStrom.h"
#include "core/fenster/HinweisIndex.h"
#include "platform/Plattform.h"

namespace tardex::hinweisfenster {
namespace {

// A summary line: the kind, and its phrase for one and for more.
struct TPosten {
    THinweisArt Art;
    const char* Einzahl;
    const char* Mehrzahl;
};
// Zusammenfassung finds the count by an entry's Art, not by its place, so the order here is just
// the order of the lines. The array is sized by HinweisArten: a kind added there without an entry
// here would leave one with null phrases.
constexpr TPosten Posten[HinweisArten] = {
    {THinweisArt::Uebergangen, "Zeile nicht \u00FCbernommen", "Zeilen nicht \u00FCbernommen"},
    {THinweisArt::Folgezeile, "Folgezeile mit verlorenen Angaben", "Folgezeilen mit verlorenen Angaben"},
    {THinweisArt::Kuerzel, "K\u00FCrzel, gek\u00FCrzt gleich einem anderen",
     "K\u00FCrzel, gek\u00FCrzt gleich einem anderen"},
    {THinweisArt::Name, "abweichender Name, der erste gilt", "abweichende Namen, der erste gilt"},
    {THinweisArt::Zusammengelegt, "Kurs zusammengelegt, Klassen verloren", "Kurse zusammengelegt, Klassen verloren"},
    {THinweisArt::Termine, "Zeile mit ungleich vielen Tagen und Stunden",
     "Zeilen mit ungleich vielen Tagen und Stunden"},
    {THinweisArt::Zeilenende, "Datei mit Zeilenenden CR LF statt CR", "Dateien mit Zeilenenden CR LF statt CR"},
    {THinweisArt::Unvollstaendig, "letzte Zeile ohne CR, nicht \u00FCbernommen",
     "letzte Zeilen ohne CR, nicht \u00FCbernommen"},
};

}  // namespace

const std::array<TListenSpalte, Spaltenzahl> Spalten{
    {{"Zeile", true}, {"Kurs", false}, {"Art", false}, {"Hinweis", false}}};

std::string Zahl(std::size_t N) {
    std::string Ziffern = std::to_string(N);
    // From the right, so that a new dot does not shift the places still to come: 1234567 becomes
    // 1234.567, then 1.234.567.
    for (std::size_t Stelle = Ziffern.size(); Stelle > 3; Stelle -= 3) Ziffern.insert(Stelle - 3, ".");
    return Ziffern;
}

std::string Ueberschrift(const THinweise& Hinweise) {
    const std::size_t N = Hinweise.Anzahl();
    return N == 1 ? "Die Umwandlung hat einen Hinweis." : "Die Umwandlung hat " + Zahl(N) + " Hinweise.";
}

std::vector<std::string> Zusammenfassung(const THinweise& Hinweise) {
    std::vector<std::string> Zeilen;
    for (const TPosten& P : Posten) {
        const std::size_t N = Hinweise.Anzahl(P.Art);
        if (N > 0) Zeilen.push_back(Zahl(N) + " " + (N == 1 ? P.Einzahl : P.Mehrzahl));
    }
    return Zeilen;
}

std::string Zelle(const THinweise& Hinweise, std::size_t I, THinweisSpalte Spalte) {
    switch (Spalte) {
        // Without the dots that Zahl puts in, so that FindeZeile can compare the cell with typed
        // digits.
        case THinweisSpalte::Zeile: return Hinweise.Zeile(I) == 0 ? std::string() : std::to_string(Hinweise.Zeile(I));
        case THinweisSpalte::Kurs: return Hinweise.KursText(I);
        case THinweisSpalte::Art: return Stichwort(Hinweise.Art(I));
        case THinweisSpalte::Hinweis: return Hinweise.Satz(I);
    }
    return {};
}

// Returns a row of the list, not a hint number, or -1 if none matches. With Anfang the row number
// need only begin with Getippt: "12" also finds 120.
long FindeZeile(const THinweisIndex& Liste, const std::string& Getippt, std::size_t Ab, bool Anfang, bool Umlaufend) {
    const std::size_t N = Liste.Anzahl();
    // An empty Getippt would match every row under Anfang, and the remainder by N below needs N
    // above 0.
    if (Getippt.empty() || N == 0) return -1;
    const std::size_t Start = Ab < N ? Ab : 0;
    // Tries each row at most once: with N = 5 and Ab = 3 the rows 3, 4, 0, 1, 2 when Umlaufend,
    // otherwise 3 and 4. An Ab past the end starts at row 0.
    const std::size_t Bis = Umlaufend ? N : N - Start;
    for (std::size_t K = 0; K < Bis; ++K) {
        const std::size_t I = (Start + K) % N;
        const std::string Zahl = Zelle(Liste.Hinweise(), Liste[I], THinweisSpalte::Zeile);
        if (Anfang ? Zahl.compare(0, Getippt.size(), Getippt) == 0 : Zahl == Getippt) return long(I);
    }
    return -1;
}

std::string Ordner(const std::string& Exportpfad) {
    // Cuts as many bytes off the end as the file name has, so that Vorschlag can append its own
    // name to what is left.
    return Exportpfad.substr(0, Exportpfad.size() - plattform::DateiNameOhneOrdner(Exportpfad).size());
}

std::string Vorschlag(const std::string& Exportpfad) { return Ordner(Exportpfad) + Dateiname; }

namespace {

// Appends the lines of hints Von to Bis.
void Zeilen(std::string& Ziel, const THinweise& Hinweise, const std::string& Exportname, std::size_t Von,
            std::size_t Bis) {
    for (std::size_t I = Von; I < Bis; ++I) {
        Ziel += HinweisZeile(Exportname, Hinweise, I);
        Ziel += "\r\n";
    }
}

constexpr char Bom[] = "\xEF\xBB\xBF";

}  // namespace

std::string Inhalt(const THinweise& Hinweise, const std::string& Exportname) {
    std::string Bytes(Bom);
    Zeilen(Bytes, Hinweise, Exportname, 0, Hinweise.Anzahl());
    return Bytes;
}

std::string Kopie(const THinweisIndex& Liste, const std::string& Exportname, std::vector<std::size_t> Auswahl,
                  const char* Zeilenende) {
    // Auswahl is the function's own copy, so the caller's selection keeps its order. Sorting
    // brings the rows into list order and puts duplicates side by side, which std::unique needs.
    std::sort(Auswahl.begin(), Auswahl.end());
    Auswahl.erase(std::unique(Auswahl.begin(), Auswahl.end()), Auswahl.end());
    std::string Text;
    for (const std::size_t Zeile : Auswahl) {
        // The rows ascend, so all that follow are past the end too.
        if (Zeile >= Liste.Anzahl()) break;
        Text += HinweisZeile(Exportname, Liste.Hinweise(), Liste[Zeile]);
        Text += Zeilenende;
    }
    return Text;
}

void Speichere(const THinweise& Hinweise, const std::string& Exportname, const std::string& Ziel,
               const plattform::TWarten& Lebenszeichen) {
    TDateiStrom Datei(Ziel, TDateiStrom::Modus::Erstellen, TDateiStrom::StandardPuffer, Lebenszeichen);
    // The lines of some hundred thousand hints take tens of megabytes:
    // they are made and written a few hundred at a time.
    std::string Stueck(Bom);
    constexpr std::size_t Auf = 512;
    for (std::size_t Von = 0; Von < Hinweise.Anzahl(); Von += Auf) {
        // With 1000 hints the pieces are 0 to 511 and 512 to 999; the first also carries the byte
        // order mark.
        Zeilen(Stueck, Hinweise, Exportname, Von, std::min(Hinweise.Anzahl(), Von + Auf));
        Datei.Schreibe(Stueck.data(), Stueck.size());
        Stueck.clear();
        if (Lebenszeichen) Lebenszeichen();
    }
    // Without hints the loop does not run, and the mark still waiting in Stueck is the whole file.
    if (!Stueck.empty()) Datei.Schreibe(Stueck.data(), Stueck.size());
    // Must come last: an exception from a write above skips it, so that an unfinished file is not
    // taken over.
    Datei.Uebernehmen();
}

}  // namespace tardex::hinweisfenster
