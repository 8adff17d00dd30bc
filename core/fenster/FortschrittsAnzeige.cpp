#include "core/fenster/FortschrittsAnzeige.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace tardex {

namespace {

// A bar counts in int: larger numbers stop at its largest.
int AlsInt(std::int64_t Wert) {
    return int(std::clamp<std::int64_t>(Wert, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int AlsInt(std::size_t Wert) {
    return Wert > std::size_t(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : int(Wert);
}

}  // namespace

TFortschrittsAnzeige::TFortschrittsAnzeige(std::function<void()> ZeichneFenster)
    : ZeichneFenster_(std::move(ZeichneFenster)) {}

void TFortschrittsAnzeige::Verbinde(const TAnzeigeTeile& Teile) {
    Teile_ = Teile;
    Verbunden_ = true;
}

void TFortschrittsAnzeige::Trenne() {
    Teile_ = {};
    Verbunden_ = false;
}

void TFortschrittsAnzeige::ImportDatei(const std::string& Name) {
    if (Verbunden_) Teile_.ImpFeld->ZeigeText(Name);
}

void TFortschrittsAnzeige::ImportGroesse(std::int64_t Kilobytes) {
    if (!Verbunden_) return;
    Teile_.ImpMaxFeld->ZeigeText(std::to_string(Kilobytes));
    Teile_.ImpBar->SetzeMaximum(AlsInt(Kilobytes));
}

void TFortschrittsAnzeige::ImportPosition(std::int64_t Kilobytes) {
    if (!Verbunden_) return;
    Teile_.ImpBar->SetzePosition(AlsInt(Kilobytes));
    Teile_.ImpBar->ZeichneSofort();
}

void TFortschrittsAnzeige::KursZahl(std::size_t Anzahl) {
    if (KursZahlTakt_.Neu(Anzahl)) ZeigeKursZahl();
}

void TFortschrittsAnzeige::ZeigeKursZahl() {
    if (!Verbunden_) return;
    const std::optional<std::size_t> Anzahl = KursZahlTakt_.Abholen();
    if (!Anzahl) return;
    const std::string Text = std::to_string(*Anzahl);
    Teile_.WandMaxFeld->ZeigeText(Text);
    Teile_.WandMaxFeld->ZeichneSofort();
    Teile_.ExpMaxFeld->ZeigeText(Text);
    Teile_.ExpMaxFeld->ZeichneSofort();
}

void TFortschrittsAnzeige::KursMaximum(std::size_t Anzahl) {
    ZeigeKursZahl();
    if (!Verbunden_) return;
    Teile_.WandBar->SetzeMaximum(AlsInt(Anzahl));
    Teile_.ExpBar->SetzeMaximum(AlsInt(Anzahl));
}

void TFortschrittsAnzeige::WandPosition(std::size_t Kurse) {
    if (!Verbunden_) return;
    Teile_.WandBar->SetzePosition(AlsInt(Kurse));
    Teile_.WandBar->ZeichneSofort();
}

void TFortschrittsAnzeige::ExportDatei(const std::string& Name) {
    if (Verbunden_) Teile_.ExpFeld->ZeigeText(Name);
}

void TFortschrittsAnzeige::ExpPosition(std::size_t Kurse) {
    if (!Verbunden_) return;
    Teile_.ExpBar->SetzePosition(AlsInt(Kurse));
    Teile_.ExpBar->ZeichneSofort();
}

void TFortschrittsAnzeige::FensterZeichnen() {
    ZeigeKursZahl();
    if (Verbunden_ && ZeichneFenster_) ZeichneFenster_();
}

}  // namespace tardex
