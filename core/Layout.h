// The converter window's layout as data, for every window system that
// draws it: the window itself and its labels and progress bars, from top to
// bottom, in pixels of the client area at 96 dots per inch.  The two file
// dialogs are no visible part of the window and are not listed.
//
// Labels size themselves to their captions; BeschriftungsFlaeche says where
// a label goes for a caption of a measured width.
#pragma once

#include <array>
#include <cstdint>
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

// Where a label goes whose caption is Textbreite pixels wide: a left-aligned
// label keeps its left edge, a right-aligned one its right edge, both their
// top and height.  What passes an edge of the window is cut off there.
TRechteck BeschriftungsFlaeche(const TKomponente& Beschriftung, int Textbreite);

}  // namespace tardex::layout
