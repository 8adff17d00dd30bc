// The hints as every front end lists them, the desktop's hint window and the
// page alike: the headline, a line for each kind, the list's columns and the
// words of each of its cells, and the hint file that both save.  Where the
// desktop's window puts them is core/fenster/HinweisFenster.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tardex {

class THinweise;
enum class THinweisArt : std::uint8_t;

namespace hinweisfenster {

class THinweisIndex;

// A count with a dot between each three digits: "363.376".
std::string Zahl(std::size_t N);
// "Die Umwandlung hat 59 Hinweise." ("einen Hinweis").
std::string Ueberschrift(const THinweise& Hinweise);
// One line for each kind that occurs, in the order of the README's table
// (Übergangen, Folgezeile, Kürzel, Name, Zusammengelegt, Termine,
// Zeilenende, Unvollständig): its count and a plain phrase.
std::vector<std::string> Zusammenfassung(const THinweise& Hinweise);

// The choice of what the list shows: every hint ("Alle Arten (59)"), or
// one kind of them ("Übergangen (49)"), for each kind that occurs in the
// summary's order; and its label, "&" before the letter Alt chooses it by.
struct TArtenWahl {
    std::optional<THinweisArt> Art;  // none for every hint
    std::string Text;
};
std::vector<TArtenWahl> Artenwahl(const THinweise& Hinweise);
inline constexpr const char* ArtenwahlBeschriftung = "&Zeigen:";

// The list's columns, left to right.
enum class THinweisSpalte { Zeile, Art, Hinweis };
inline constexpr std::size_t Spaltenzahl = 3;
struct TListenSpalte {
    const char* Kopf;
    bool Rechts;  // right-aligned (the row numbers)
};
extern const std::array<TListenSpalte, Spaltenzahl> Spalten;
// The text of row I's cell in the column Spalte: the row number (empty for
// the file's own hint), the keyword, or the hint as a sentence.
std::string Zelle(const THinweise& Hinweise, std::size_t I, THinweisSpalte Spalte);

// ---- The hint file ----

// The file's name as it is proposed, and its full path: in the folder of
// the course export at Exportpfad.
inline constexpr const char* Dateiname = "Hinweise.txt";
std::string Ordner(const std::string& Exportpfad);
std::string Vorschlag(const std::string& Exportpfad);
// The hint file's bytes: UTF-8 with a byte order mark, a line for each
// hint as --pruefen prints it, with Exportname (the course export's file
// name, no folder) as its path, each ended by CR LF.
std::string Inhalt(const THinweise& Hinweise, const std::string& Exportname);
// Writes those bytes to Ziel with the import file's atomic save, a piece at
// a time: an existing file of that name is replaced only once the new one
// is complete.  Raises the import file's errors (EErstellenFehler,
// ESchreibFehler) with their reasons.
void Speichere(const THinweise& Hinweise, const std::string& Exportname, const std::string& Ziel);
// The same lines of the list's rows Auswahl (in any order), for the
// clipboard: in the order the list shows them, each ended by Zeilenende.
std::string Kopie(const THinweisIndex& Liste, const std::string& Exportname, std::vector<std::size_t> Auswahl,
                  const char* Zeilenende);

}  // namespace hinweisfenster
}  // namespace tardex
