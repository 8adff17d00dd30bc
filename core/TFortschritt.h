// What a run shows while it works.  The window maps these calls onto its
// labels and bars, the command line onto one status line; a run without a
// display uses this class as it is and shows nothing.
//
// The passes call it exactly where the window would change: the read bar
// before every hundredth byte, the course counts at the start of every row,
// the conversion and export bars before every tenth course.  Besides, every
// pass gives a sign of life by the clock, not by its progress (Puls).
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tardex {

// When the run gives a sign of life: when Abstand has passed since the last
// one.  The clock is read with every 64th pulse only: a pulse comes with
// every piece of the export read, every course split, merged, converted or
// written, far more often than a clock is worth reading.
template <class TUhr>
class TLebenszeichenTaktMit {
public:
    // A quarter of a second: the system takes a window for hung after five
    // seconds without a look at its messages, and the run looks at least
    // once a second, with room for the slowest pulse.
    static constexpr std::chrono::milliseconds StandardAbstand{250};
    typename TUhr::duration Abstand = StandardAbstand;

    // Whether this pulse gives a sign of life.
    bool Puls() {
        if ((++Pulse_ & 63u) != 0) return false;
        const auto Jetzt = TUhr::now();
        if (Jetzt - Zuletzt_ < Abstand) return false;
        Zuletzt_ = Jetzt;
        return true;
    }

private:
    unsigned Pulse_ = 0;
    typename TUhr::time_point Zuletzt_{};
};

using TLebenszeichenTakt = TLebenszeichenTaktMit<std::chrono::steady_clock>;

class TFortschritt {
public:
    virtual ~TFortschritt() = default;

    // The course export's file name, without its folder (ImpFeld).
    virtual void ImportDatei(const std::string& Name) { (void)Name; }
    // Its size in whole kilobytes (ImpMaxFeld, and the maximum of ImpBar).
    virtual void ImportGroesse(std::int64_t Kilobytes) { (void)Kilobytes; }
    // Whole kilobytes read so far (position of ImpBar, repainted at once).
    virtual void ImportPosition(std::int64_t Kilobytes) { (void)Kilobytes; }
    // Courses in the course list when a row begins (WandMaxFeld and
    // ExpMaxFeld, each repainted at once).
    virtual void KursZahl(std::size_t Anzahl) { (void)Anzahl; }
    // Courses to convert and write (maxima of WandBar and ExpBar).
    virtual void KursMaximum(std::size_t Anzahl) { (void)Anzahl; }
    // Courses converted so far (position of WandBar, repainted at once).
    virtual void WandPosition(std::size_t Kurse) { (void)Kurse; }
    // The import file's file name, without its folder (ExpFeld).
    virtual void ExportDatei(const std::string& Name) { (void)Name; }
    // Courses written so far (position of ExpBar, repainted at once).
    virtual void ExpPosition(std::size_t Kurse) { (void)Kurse; }
    // Repaint the whole window at once.
    virtual void FensterZeichnen() {}

    // The run is at work: called at least once a second in every phase of
    // a run (by Puls), and while a call of the system waits for the disk,
    // the network or before it tries again.  A window looks at its messages
    // here, so that the system does not take it for hung; it handles no
    // input.
    virtual void Lebenszeichen() {}

    // For every piece of work a pass does: gives a sign of life by the
    // clock.
    void Puls() {
        if (Takt.Puls()) Lebenszeichen();
    }
    TLebenszeichenTakt Takt;
};

}  // namespace tardex
