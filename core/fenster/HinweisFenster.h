// The desktop's hint window, as data for both windows that draw it: its
// caption, font, buttons, explanation and save dialog, and where its parts
// go for a size.  Its headline, summary, list and hint file are those of
// every front end (core/fenster/HinweisTexte.h).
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
//   Zeigen: [ Alle Arten (59)  v ]      [ Speichern… ]  [ Weiter ]
//
// A modal dialog that can be resized, its list growing with it.  A click
// on a column's head sorts the list by it, a second click the other way
// round; "Zeigen" chooses every hint or one kind of them (THinweisIndex,
// core/fenster/HinweisIndex.h).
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

#include "core/fenster/HinweisTexte.h"
#include "core/fenster/Layout.h"

namespace tardex::hinweisfenster {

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

// The save dialog of the hint file: a text file, Hinweise.txt proposed,
// an existing file replaced only when confirmed.  It starts in the folder
// of the course export (see Vorschlag), not in the current one.
extern const layout::TDateiDialog Dialog;

// What the window is for and what can be done about the hints, in lines
// under the summary.
extern const std::array<const char*, 2> Erklaerung;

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
    // The width a drop-down list of the window system needs to show a
    // choice, with its frame and arrow.
    std::function<int(const std::string& Text)> Auswahlbreite;
};

struct TAnordnung {
    layout::TRechteck Symbol;  // the information icon
    layout::TRechteck Ueberschrift;
    std::vector<layout::TRechteck> Zusammenfassung;  // one for each line
    std::vector<layout::TRechteck> Erklaerung;      // one for each line
    layout::TRechteck Liste;
    layout::TRechteck Zeigen, Artenwahl;  // the label and its drop-down list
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
int Spaltenbreite(const THinweise& Hinweise, THinweisSpalte Spalte,
                  const std::function<int(const std::string&)>& Textbreite);

}  // namespace tardex::hinweisfenster
