// The hint window, as data for every front end that shows it: its caption,
// texts, buttons and list columns, where its parts go for a size, the words
// of every row of its list, and the hint file it saves.
//
// After converting, before the import file's save dialog, and only when
// there are hints, the window shows them all:
//
//   [i]  Die Umwandlung hat 59 Hinweise.
//        49 Zeilen nicht übernommen
//        2 Kurse zusammengelegt, Klassen verloren
//        ...
//        (what the hints are and what to do with them)
//   +-------+------------+-------------------------------------------+
//   | Zeile | Art        | Hinweis                                   |
//   |     5 | Übergangen | Zeile ohne Fach wird nicht übernommen.    |
//   |  ...  (every hint, a virtual list: a row is put into words      |
//   |        only when it is drawn)                                   |
//   +-------+------------+-------------------------------------------+
//                                       [ Speichern… ]  [ Weiter ]
//
// A modal dialog that can be resized, its list growing with it.
// "Speichern…" asks for a file (proposing Hinweise.txt beside the course
// export) and saves the hints there; cancelling it, or a failure after its
// error box, returns to the window.  "Weiter", Enter and Escape close it:
// the run goes on to the import file's save dialog.
//
// Sizes are pixels at 96 dots per inch.  Captions are never cut: the parts
// are placed for the widths of their captions as the front end measures
// them, and the window is never smaller than they need.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/fenster/Layout.h"

namespace tardex {

class THinweise;

namespace hinweisfenster {

// The caption: the application's title.
inline constexpr const char* Titel = layout::Anwendungstitel;
// The font of every caption, the list's and the buttons': the window font
// of the converter window.  The headline is drawn in its bold face.
inline const layout::TSchrift& Schrift() { return layout::Fenster.Schrift; }

// A button: its object's name, and its caption with "&" before the letter
// that Alt presses it with.
struct TKnopf {
    const char* Name;
    const char* Text;
};
extern const TKnopf Speichern;  // "&Speichern…", Alt+S
extern const TKnopf Weiter;     // "&Weiter", Alt+W; the default button, and what Enter and Escape do
// A caption without its "&".
std::string OhneKuerzel(const char* Text);

// The list's columns, left to right.
enum class TSpalte { Zeile, Art, Hinweis };
inline constexpr std::size_t Spaltenzahl = 3;
struct TListenSpalte {
    const char* Kopf;
    bool Rechts;  // right-aligned (the row numbers)
};
extern const std::array<TListenSpalte, Spaltenzahl> Spalten;

// The save dialog of the hint file: a text file, Hinweise.txt proposed,
// an existing file replaced only when confirmed.  It starts in the folder
// of the course export (see Vorschlag), not in the current one.
extern const layout::TDateiDialog Dialog;

// ---- The texts ----

// A count with a dot between each three digits: "363.376".
std::string Zahl(std::size_t N);
// "Die Umwandlung hat 59 Hinweise." ("einen Hinweis").
std::string Ueberschrift(const THinweise& Hinweise);
// One line for each kind that occurs, in the order of the README's table
// (Übergangen, Folgezeile, Kürzel, Name, Zusammengelegt, Termine,
// Zeilenende, Unvollständig): its count and a plain phrase.
std::vector<std::string> Zusammenfassung(const THinweise& Hinweise);
// What the window is for and what can be done about the hints, in lines
// under the summary.
extern const std::array<const char*, 2> Erklaerung;
// The text of row I's cell in the column Spalte: the row number (empty for
// the file's own hint), the keyword, or the hint as a sentence.
std::string Zelle(const THinweise& Hinweise, std::size_t I, TSpalte Spalte);

// ---- The hint file ----

// The file's name as the dialog proposes it, and its full path: in the
// folder of the course export at Exportpfad.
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
// The same lines of the hints Auswahl (indexes, in any order), for the
// clipboard: in the order of the list, each ended by Zeilenende.
std::string Kopie(const THinweise& Hinweise, const std::string& Exportname, std::vector<std::size_t> Auswahl,
                  const char* Zeilenende);

// ---- Where the parts go ----

struct TMasse {
    // The width of a caption (UTF-8) in the window font, or in its bold
    // face, as the front end draws it.
    std::function<int(const std::string& Text, bool Fett)> Textbreite;
    // The width a button of the window system needs for a caption (without
    // its "&"), with the button's frame and margins.
    std::function<int(const std::string& Text)> Knopfbreite;
    // The height of a line of text in that font.
    int Zeilenhoehe;
};

struct TAnordnung {
    layout::TRechteck Symbol;  // the information icon
    layout::TRechteck Ueberschrift;
    std::vector<layout::TRechteck> Zusammenfassung;  // one for each line
    std::vector<layout::TRechteck> Erklaerung;      // one for each line
    layout::TRechteck Liste;
    layout::TRechteck Speichern, Weiter;
    int MindestBreite, MindestHoehe;  // of the client area
};

// The client area the window opens with: wide enough for the list's
// columns, Listenbreite pixels with its frame and scroll bar, but not for
// more than nine tenths of a screen Bildschirm pixels wide, and never less
// than StartBreite.
inline constexpr int StartBreite = 680;
inline constexpr int StartHoehe = 460;
int Startbreite(int Listenbreite, int Bildschirm);

// Where each part goes in a client area of Breite x Hoehe (at least the
// minimum), for the headline and summary lines of Hinweise.
TAnordnung Anordnung(const THinweise& Hinweise, int Breite, int Hoehe, const TMasse& Masse);

// A column's width at start: its header's and its cells' widest caption
// (of the first thousand rows, and of the last, whose row number is the
// largest), with room for the list's own margins.
int Spaltenbreite(const THinweise& Hinweise, TSpalte Spalte, const std::function<int(const std::string&)>& Textbreite);

}  // namespace hinweisfenster
}  // namespace tardex
