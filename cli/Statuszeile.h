// Progress of a command-line run on one updating line of standard error,
// a terminal or a console window.
#pragma once

#include <chrono>

#include "core/TFortschritt.h"

namespace tardex::cli {

class TStatuszeile : public TFortschritt {
public:
    TStatuszeile() = default;

    void ImportGroesse(std::int64_t Kilobytes) override;
    void ImportPosition(std::int64_t Kilobytes) override;
    void KursMaximum(std::size_t Anzahl) override;
    void WandPosition(std::size_t Kurse) override;
    void ExpPosition(std::size_t Kurse) override;

    // A pass has finished: its row shows its total.
    void ImportFertig();
    void WandelnFertig();
    void SpeichernFertig();
    // Ends the line, so that what follows starts on a line of its own.
    void Abschliessen();

private:
    void Zeige(bool Sofort);

    std::int64_t ImportKb_ = 0, ImportMax_ = 0;
    std::size_t Gewandelt_ = 0, Geschrieben_ = 0, Kurse_ = 0;
    bool Gezeigt_ = false;
    std::chrono::steady_clock::time_point Zuletzt_{};
};

}  // namespace tardex::cli
