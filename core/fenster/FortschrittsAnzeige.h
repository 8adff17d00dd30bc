// How a window shows a run's progress, the same for every window: which
// label and which bar each change of the run's snapshot writes, when the
// course count is drawn, and which of them draw at once.  Each window's
// labels and bars implement the small interfaces below with their own
// toolkit.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "core/TFortschritt.h"

namespace tardex {

// A label that the run writes.
class TAnzeigeFeld {
public:
    virtual ~TAnzeigeFeld() = default;
    // Text: a file name as the run has it (the bytes of its path), or a
    // number in digits.
    virtual void ZeigeText(const std::string& Text) = 0;
    // Draws the label at once if its caption changed since it was drawn.
    virtual void ZeichneSofort() = 0;
};

// A progress bar that the run writes.
class TAnzeigeBalken {
public:
    virtual ~TAnzeigeBalken() = default;
    virtual void SetzeMaximum(int Wert) = 0;
    virtual void SetzePosition(int Wert) = 0;
    // Draws the bar at once if its fill changed since it was drawn.
    virtual void ZeichneSofort() = 0;
};

// The parts of the window that a run writes; the others keep their
// captions at start.
struct TAnzeigeTeile {
    TAnzeigeFeld* ImpFeld;
    TAnzeigeFeld* ImpMaxFeld;
    TAnzeigeBalken* ImpBar;
    TAnzeigeFeld* WandMaxFeld;
    TAnzeigeBalken* WandBar;
    TAnzeigeFeld* ExpFeld;
    TAnzeigeFeld* ExpMaxFeld;
    TAnzeigeBalken* ExpBar;
};

// The bars follow the passes' calls, which come where the window's rule
// sets them: before every hundredth byte read and every tenth course.  When
// a pass ends, its bar is full: the rule alone would leave it at the last
// tenth, for a small export empty, and a bar that stays short after its
// pass says that not all was done.  This is the one place where the window
// departs from that rule; the page fills its bars the same way.  The
// course count changes with nearly every row: it is drawn at once the first
// time, then at most once a screen frame, and a count that came in between
// is drawn with the next one, when conversion starts, with the window, or
// before the error box.
class TFortschrittsAnzeige : public TStandAnzeige {
public:
    static constexpr std::chrono::milliseconds BildDauer{16};  // one frame of a 60 Hz screen

    // ZeichneFenster repaints the whole window at once.
    explicit TFortschrittsAnzeige(std::function<void()> ZeichneFenster);

    // The window's parts, once it has made them; until then, and after
    // Trenne, the progress calls show nothing.
    void Verbinde(const TAnzeigeTeile& Teile);
    void Trenne();

    // Draws the course count that came in since it was last drawn, if any:
    // before the error box, so that the window shows what the run reached.
    void ZeigeKursZahl();

    void FensterZeichnen() override;

protected:
    // Writes what the change touched.  A window that does more on a change
    // calls this first.
    void Geaendert(TAenderung Aenderung) override;

private:
    std::function<void()> ZeichneFenster_;
    TAnzeigeTeile Teile_{};
    bool Verbunden_ = false;
    bool KursZahlOffen_ = false;  // a count not drawn yet
};

}  // namespace tardex
