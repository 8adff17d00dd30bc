// The converter window's layout as data, for every window system that
// draws it: the window itself and its labels and progress bars, from top to
// bottom, in pixels of the client area at 96 dots per inch.  The two file
// dialogs are no visible part of the window: their settings follow apart.
//
// Labels size themselves to their captions; BeschriftungsFlaeche says where
// a label goes for a caption of a measured width, and Schrifthoehe how large
// a label's font is where a stand-in face would draw its caption at start
// wider than its room.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace tardex::layout {

struct TFarbe {
    std::uint8_t Rot, Gruen, Blau;
};
inline constexpr TFarbe Silber{192, 192, 192};
inline constexpr TFarbe Maroon{128, 0, 0};

// The colour of a text: the system's window-text colour, or maroon.
enum class TTextFarbe { Fenstertext, Maroon };

// A font: its face, its character height in pixels, its colour; default
// character set, no style.  Where the face is missing, the nearest
// sans-serif face of the same height takes its place.
struct TSchrift {
    const char* Name;
    int Pixel;
    TTextFarbe Farbe;
};

struct TFenster {
    const char* Name;     // the object's name
    const char* Titel;    // the caption
    int Breite, Hoehe;    // the client area; the window cannot be resized
    TFarbe Farbe;
    bool Randsymbole;     // system menu, minimise, maximise and close button
    TSchrift Schrift;     // the window font
};

enum class TArt { Beschriftung, Balken };
enum class TAusrichtung { Keine, Links, Rechts };

struct TKomponente {
    const char* Name;
    TArt Art;
    int Links, Oben, Breite, Hoehe;  // as designed, for the caption at start
    const char* Text;                // the caption at start; null for a bar
    bool EigeneSchrift;              // false: the window font
    TSchrift Schrift;                // a bar's is empty
    TAusrichtung Ausrichtung;        // a bar's is Keine
};

extern const TFenster Fenster;
// In the order the window declares them.
extern const std::array<TKomponente, 19> Komponenten;

// The component of that name, or null.
const TKomponente* Komponente(std::string_view Name);

struct TRechteck {
    int Links, Oben, Breite, Hoehe;

    friend bool operator==(const TRechteck& A, const TRechteck& B) {
        return A.Links == B.Links && A.Oben == B.Oben && A.Breite == B.Breite && A.Hoehe == B.Hoehe;
    }
};

// One of the window's two file dialogs, the system's own: its filter entry,
// for the open dialog a second one for every file, the extension added to a
// name typed without one, the file name offered at start.  Options not
// listed are off: the read-only check box is shown, the dialog is not
// resized, the chosen file need not exist, one file only, the system's own
// title.  Where it starts is the window's run's (TFensterDienste).
struct TDateiDialog {
    const char* Name;            // the object's name
    bool Speichern;              // a save dialog; otherwise an open dialog
    const char* Beschreibung;    // the filter as listed, naming its pattern in brackets
    const char* Muster;          // the filter's pattern
    const char* Endung;          // the default extension, without its dot
    const char* Dateiname;       // the file name at start; empty for none
    bool NurLesen;               // the read-only check box is ticked when it opens
    bool UeberschreibenFragen;   // an existing file is replaced only when confirmed
    bool MitAllenDateien;        // AlleDateien is listed after the filter
};

// The filter an open dialog lists after its own: every file, for a course
// export without the extension, as one copied from a Macintosh often is.
// "*.*" is Windows' pattern for every file, one without a dot included.
inline constexpr const char* AlleDateien = "Alle Dateien (*.*)";
inline constexpr const char* AlleDateienMuster = "*.*";
extern const TDateiDialog OpenDialog;  // for the course export
extern const TDateiDialog SaveDialog;  // for the import file

// The application's title: its task-bar entry and the caption of every
// error box.
inline constexpr const char* Anwendungstitel = "Tardex-Wandler";

// Where a label goes whose caption is Textbreite pixels wide: a left-aligned
// label keeps its left edge, a right-aligned one its right edge, both their
// top and height.  What passes an edge of the window is cut off there.
TRechteck BeschriftungsFlaeche(const TKomponente& Beschriftung, int Textbreite);

// The least gap the layout leaves between a caption and what follows it:
// the title's to the window's right edge.
inline constexpr int Abstand = 3;

// The pixels a label's caption at start may take: from the label's edge
// that stays (the left one, the right one for a right-aligned label) to the
// nearest edge of another component in its row, or to the window's edge,
// less Abstand.  Taken from the table alone, so that it is the same for
// every window and every font.
int Raum(const TKomponente& Beschriftung);

// Font sizes in points at the layout's 96 dots per inch, rounded.
constexpr int Punkte(int Pixel) { return (Pixel * 72 + 48) / 96; }
constexpr int PixelBei(int Punkte) { return (Punkte * 96 + 36) / 72; }

// The character height, in pixels, of the font that a label draws in.  The
// layout's, when its caption at start fits its room in it, which it does in
// the layout's face; otherwise, where a wider face stands in, that of the
// largest point size below the layout's at which the caption fits, and at
// worst 1 point.  Textbreite(Pixel) measures the caption at start in the
// label's face at that character height, as the window system draws it.
int Schrifthoehe(const TKomponente& Beschriftung, const std::function<int(int Pixel)>& Textbreite);

}  // namespace tardex::layout
