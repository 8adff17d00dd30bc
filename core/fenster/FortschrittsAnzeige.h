// How a window shows a run's progress, the same for every window: which
// label and which bar each progress call writes, when the course count is
// drawn, and which of them draw at once.  Each window's labels and bars
// implement the small interfaces below with their own toolkit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "core/fenster/KursZahlTakt.h"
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

class TFortschrittsAnzeige : public TFortschritt {
public:
    // ZeichneFenster repaints the whole window at once.
    explicit TFortschrittsAnzeige(std::function<void()> ZeichneFenster);

    // The window's parts, once it has made them; until then, and after
    // Trenne, the progress calls show nothing.
    void Verbinde(const TAnzeigeTeile& Teile);
    void Trenne();

    // Draws the course count that came in since it was last drawn, if any:
    // before the error box, so that the window shows what the run reached.
    void ZeigeKursZahl();

    void ImportDatei(const std::string& Name) override;
    void ImportGroesse(std::int64_t Kilobytes) override;
    void ImportPosition(std::int64_t Kilobytes) override;
    void KursZahl(std::size_t Anzahl) override;
    void KursMaximum(std::size_t Anzahl) override;
    void WandPosition(std::size_t Kurse) override;
    void ExportDatei(const std::string& Name) override;
    void ExpPosition(std::size_t Kurse) override;
    void FensterZeichnen() override;

private:
    std::function<void()> ZeichneFenster_;
    TAnzeigeTeile Teile_{};
    bool Verbunden_ = false;
    TKursZahlTakt KursZahlTakt_;
};

}  // namespace tardex
