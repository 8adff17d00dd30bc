// When a window draws the course count.  The count changes with nearly
// every row, so it is drawn at once at most once a screen frame; a count
// that came in between is drawn with the next one, when conversion starts,
// or with the error box.  The clock is read with every 64th count only: a
// million rows pass in well under a second.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>

namespace tardex {

template <class TUhr>
class TKursZahlTaktMit {
public:
    static constexpr std::chrono::milliseconds BildDauer{16};  // one frame of a 60 Hz screen

    // Notes the count at the start of a row; whether to draw it now.
    bool Neu(std::size_t Anzahl) {
        Anzahl_ = Anzahl;
        Offen_ = true;
        return !Gezeigt_ || ((++Aufrufe_ & 63u) == 0 && TUhr::now() - Zeit_ >= BildDauer);
    }

    // The count not drawn yet, if any; it counts as drawn from now on.
    std::optional<std::size_t> Abholen() {
        if (!Offen_) return std::nullopt;
        Offen_ = false;
        Gezeigt_ = true;
        Zeit_ = TUhr::now();
        return Anzahl_;
    }

private:
    std::size_t Anzahl_ = 0;
    bool Offen_ = false;
    bool Gezeigt_ = false;
    typename TUhr::time_point Zeit_{};
    unsigned Aufrufe_ = 0;
};

using TKursZahlTakt = TKursZahlTaktMit<std::chrono::steady_clock>;

}  // namespace tardex
