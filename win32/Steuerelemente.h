// The two kinds of control the converter window shows, both the system's
// own: a static label that sizes itself to its caption, and the classic
// progress bar, drawn in segments.  Both remember whether what they show
// has changed since it was last drawn, so that the run can skip repaints
// that would put the same pixels on the screen; each repaint at once also
// shows Windows that the program is alive.
#pragma once

#include <windows.h>

#include <string>

#include "core/fenster/FortschrittsAnzeige.h"
#include "core/fenster/Layout.h"

namespace tardex {

// A font of the layout, by its character height in pixels; where its face
// is missing, the system takes the nearest sans-serif face of that height.
HFONT ErzeugeSchrift(const layout::TSchrift& Schrift);
// The face of text that comes from outside the layout: file names, and the
// hints, which quote the export.  The layout's MS Sans Serif is a bitmap
// face that knows the characters of Windows-1252 alone and draws "?" for
// any other (Kurse-Łódź.TXT); Microsoft Sans Serif is the TrueType face
// made to match it at its sizes, with far more characters, faces linked to
// it by Windows for the rest (font linking), and smooth at 125 or 150 %.
constexpr const char* Namensgesicht = "Microsoft Sans Serif";
COLORREF Farbe(layout::TFarbe Farbe);
// How wide Text is in Schrift on the device of the window Bezug.  An empty
// caption is measured as one blank, so that an empty label is as wide as
// the layout has it.
int Textbreite(HWND Bezug, HFONT Schrift, const std::wstring& Text);

class TBeschriftung : public TAnzeigeFeld {
public:
    // The label in Fenster, where the layout puts it for its caption at
    // start, in Schrift (not owned; it must outlive the label).
    TBeschriftung(HWND Fenster, const layout::TKomponente& Eintrag, HFONT Schrift, int Id);

    const layout::TKomponente& Eintrag() const { return *Eintrag_; }
    HWND Griff() const { return Griff_; }

    // Sets the caption and sizes the label to it by the layout's rule.
    // Returns false when the caption is the one shown already.
    bool SetzeText(const std::wstring& Text);
    // The same for a run's text in UTF-8: a file name, or a number.
    void ZeigeText(const std::string& Text) override;
    // Draws the label at once, together with what it uncovered when it
    // shrank or moved, if anything changed since it was last drawn.
    void ZeichneSofort() override;
    // The whole window was drawn: nothing is pending.
    void Gezeichnet();

private:
    RECT Flaeche() const;  // where the label is, in the window's client area

    const layout::TKomponente* Eintrag_;
    HWND Griff_;
    HFONT Schrift_;
    std::wstring Text_;
    RECT Alt_{};  // where the label was when it was last drawn
    bool Veraendert_ = false;
};

class TBalken : public TAnzeigeBalken {
public:
    // The bar in Fenster where the layout puts it: range 0 to 100, position 0.
    TBalken(HWND Fenster, const layout::TKomponente& Eintrag, int Id);

    HWND Griff() const { return Griff_; }

    // A maximum of 0 (nothing to count) shows an empty bar.
    void SetzeMaximum(int Wert) override;
    // A position that does not move the fill by a pixel is kept here and
    // handed to the control only with the next one that does, or with
    // Abgleichen.
    void SetzePosition(int Wert) override;
    // Draws the bar at once if its fill changed since it was last drawn.
    void ZeichneSofort() override;
    // Hands a kept position to the control, to be drawn with the next paint.
    void Abgleichen();
    void Gezeichnet() { Veraendert_ = false; }

private:
    int Begrenzt(int Position) const;
    // How many pixel columns of the inside the fill covers.
    int Fuellung(int Position) const;
    void Senden();

    HWND Griff_;
    int Breite_ = 0;  // the bar's inside
    int Maximum_ = 100;
    int Position_ = 0;
    int Gesendet_ = 0;  // the position the control holds
    bool Veraendert_ = false;
};

}  // namespace tardex
