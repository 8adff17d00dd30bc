// The two kinds of control the converter window shows: a label that sizes
// itself to its caption, and a progress bar.  Both remember whether what
// they show has changed since they were last drawn, so that the run can
// skip repaints that would put the same pixels on the screen.
#pragma once

#include <QLabel>
#include <QProgressBar>

#include "core/fenster/FortschrittsAnzeige.h"
#include "core/fenster/Layout.h"

namespace tardex {

// A font of the layout: its face first, then the nearest sans-serif faces of
// the same pixel height where it is missing.
QFont Schrift(const layout::TSchrift& Schrift);
QColor Farbe(layout::TFarbe Farbe);

class TBeschriftung : public QLabel, public TAnzeigeFeld {
public:
    // The label as the layout gives it, with its caption at start and, if
    // it has one, its own font and colour; otherwise it takes the window's.
    // Where a stand-in face draws the caption at start wider than its room,
    // the font shrinks by the layout's rule until it fits.  The label sizes
    // itself by the layout's rule: a left-aligned label keeps its left edge,
    // a right-aligned one its right edge, and the window's edge cuts it off.
    TBeschriftung(QWidget* Eltern, const layout::TKomponente& Eintrag);

    // Sets the caption and sizes the label to it.  Returns false when the
    // caption is the one shown already.
    bool SetzeText(const QString& Text);
    // The same for a run's text: a file name as the bytes of its path, or
    // a number.
    void ZeigeText(const std::string& Text) override;
    // Draws the label at once, together with what it uncovered when it
    // shrank or moved, if anything changed since it was last drawn.
    void ZeichneSofort() override;
    // The whole window was drawn: nothing is pending.
    void Gezeichnet();

protected:
    void changeEvent(QEvent* Ereignis) override;

private:
    void Anpassen();
    void SetzeSchrifthoehe(int Pixel);
    // The label's width for its caption in its face at a character height,
    // which it then has.
    int Breite(int Pixel);

    const layout::TKomponente& Eintrag_;
    QRect Alt_;             // where the label was when it was last drawn
    bool Veraendert_ = false;
};

// A progress bar whose maximum may be 0.  Qt shows a busy indicator for the
// range 0..0; a bar with nothing to count is shown empty instead.
class TBalken : public QProgressBar, public TAnzeigeBalken {
public:
    // The bar where the layout puts it.
    TBalken(QWidget* Eltern, const layout::TKomponente& Eintrag);

    int Maximum() const { return Maximum_; }
    int Position() const { return Position_; }
    void SetzeMaximum(int Wert) override;
    void SetzePosition(int Wert) override;
    // Draws the bar at once if what it shows changed since it was last drawn.
    void ZeichneSofort() override;
    void Gezeichnet() { Veraendert_ = false; }

protected:
    void paintEvent(QPaintEvent* Ereignis) override;

private:
    // Hands maximum and position to QProgressBar.
    void Uebernehmen();
    // The width of the frame's inside.
    int Breite() const;
    // How many pixel columns of the inside the fill covers.
    qint64 Fuellung(int Position, int Maximum) const;
    // The frame's inside, where the fill goes.
    QRect Inhalt() const;

    int Maximum_ = 100;
    int Position_ = 0;
    qint64 GezeigteFuellung_ = 0;
    qint64 GemalteFuellung_ = 0;  // the fill as last painted
    bool WertOffen_ = false;  // a position Qt has not been given yet
    bool Veraendert_ = false;
};

}  // namespace tardex
