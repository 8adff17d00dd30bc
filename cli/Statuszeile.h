// Progress of a command-line run on one updating line of standard error,
// a terminal or a console window.
#pragma once

#include <chrono>

#include "core/TFortschritt.h"

namespace tardex::cli {

class TStatuszeile : public TStandAnzeige {
public:
    // A terminal redrawn for every kilobyte would slow the run down.
    static constexpr std::chrono::milliseconds Abstand{100};

    TStatuszeile() : TStandAnzeige(Abstand) {}

    // Ends the line, so that what follows starts on a line of its own.
    void Abschliessen();

private:
    void Zeige(const TStand& Stand) override;

    bool Gezeigt_ = false;
};

}  // namespace tardex::cli
