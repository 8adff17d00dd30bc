// What a run shows while it works.  The window maps these calls onto its
// labels and bars, the command line onto one status line; a run without a
// display uses this class as it is and shows nothing.
//
// The passes call it exactly where the window would change: the read bar
// before every hundredth byte, the course counts at the start of every row,
// the conversion and export bars before every tenth course.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tardex {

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
};

}  // namespace tardex
