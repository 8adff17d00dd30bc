/*
 * Turns each change of the run's snapshot into writes to the window's labels and bars. Geaendert
 * reads the values from Stand() and sends them to the connected parts. The course count takes a
 * path of its own: it is first marked as open, then drawn by ZeigeKursZahl when the beat allows or
 * a caller forces it. Between Verbinde and Trenne the parts are written; outside that span nothing
 * is drawn.
 */
#include "core/fenster/FortschrittsAnzeige.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace tardex {

namespace {

// A bar counts in int: larger numbers stop at its largest.
int AlsInt(std::int64_t Wert) {
    return int(std::clamp<std::int64_t>(Wert, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Compared as size_t before the cast, so a count of 3000000000 gives 2147483647 and not a negative
// int.
int AlsInt(std::size_t Wert) {
    return Wert > std::size_t(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : int(Wert);
}

}  // namespace

TFortschrittsAnzeige::TFortschrittsAnzeige(std::function<void()> ZeichneFenster)
    : TStandAnzeige(BildDauer), ZeichneFenster_(std::move(ZeichneFenster)) {}

// Only the pointers are copied, and they are used without a null check: each must be set and stay
// alive until Trenne.
void TFortschrittsAnzeige::Verbinde(const TAnzeigeTeile& Teile) {
    Teile_ = Teile;
    Verbunden_ = true;
}

// An open course count stays open here and is drawn after a later Verbinde.
void TFortschrittsAnzeige::Trenne() {
    Teile_ = {};
    Verbunden_ = false;
}

void TFortschrittsAnzeige::Geaendert(TAenderung Aenderung) {
    const TStand& S = Stand();
    const auto Fuelle = [](TAnzeigeBalken* Balken, auto Wert) {
        Balken->SetzePosition(AlsInt(Wert));
        Balken->ZeichneSofort();
    };
    // The count is marked even while no window is connected, so it is not lost.
    if (Aenderung == TAenderung::KursZahl) {
        KursZahlOffen_ = true;
        if (Anzeigetakt.Faellig()) ZeigeKursZahl();
        return;
    }
    // Drawn whatever the beat says, so the labels hold the latest count when the bars get their
    // maximum.
    if (Aenderung == TAenderung::KursMaximum) ZeigeKursZahl();
    if (!Verbunden_) return;
    switch (Aenderung) {
        case TAenderung::ImportDatei: Teile_.ImpFeld->ZeigeText(S.ImportDatei); break;
        case TAenderung::ImportGroesse:
            Teile_.ImpMaxFeld->ZeigeText(std::to_string(S.ImportGroesse));
            Teile_.ImpBar->SetzeMaximum(AlsInt(S.ImportGroesse));
            break;
        case TAenderung::ImportPosition: Fuelle(Teile_.ImpBar, S.ImportPosition); break;
        case TAenderung::KursMaximum:
            Teile_.WandBar->SetzeMaximum(AlsInt(S.KursMaximum));
            Teile_.ExpBar->SetzeMaximum(AlsInt(S.KursMaximum));
            break;
        case TAenderung::WandPosition: Fuelle(Teile_.WandBar, S.WandPosition); break;
        case TAenderung::ExportDatei: Teile_.ExpFeld->ZeigeText(S.ExportDatei); break;
        case TAenderung::ExpPosition: Fuelle(Teile_.ExpBar, S.ExpPosition); break;
        case TAenderung::PhaseFertig:
            // The pass that ended is the phase of the snapshot, and writing's
            // is over once the phase is Fertig.
            if (S.Phase == TPhase::Lesen) Fuelle(Teile_.ImpBar, S.ImportPosition);
            if (S.Phase == TPhase::Wandeln) Fuelle(Teile_.WandBar, S.WandPosition);
            if (S.Phase == TPhase::Fertig) Fuelle(Teile_.ExpBar, S.ExpPosition);
            break;
        case TAenderung::KursZahl: break;
    }
}

void TFortschrittsAnzeige::ZeigeKursZahl() {
    if (!Verbunden_ || !KursZahlOffen_) return;
    // Clearing the mark makes further calls do nothing until a new count comes in.
    KursZahlOffen_ = false;
    Anzeigetakt.Gezeigt();
    const std::string Text = std::to_string(Stand().KursZahl);
    Teile_.WandMaxFeld->ZeigeText(Text);
    Teile_.WandMaxFeld->ZeichneSofort();
    Teile_.ExpMaxFeld->ZeigeText(Text);
    Teile_.ExpMaxFeld->ZeichneSofort();
}

// The count goes first, so that the repaint already includes it. An empty ZeichneFenster_ is
// skipped, as calling it would throw.
void TFortschrittsAnzeige::FensterZeichnen() {
    ZeigeKursZahl();
    if (Verbunden_ && ZeichneFenster_) ZeichneFenster_();
}

}  // namespace tardex
