// What a run shows while it works.
//
// The passes call TFortschritt exactly where the window would change: the
// read bar before every hundredth byte, the course counts at the start of
// every row, the conversion and export bars before every tenth course; and
// the run says when each pass has finished (PhaseFertig).  Besides, every
// pass gives a sign of life by the clock, not by its progress (Puls).  A
// run without a display uses TFortschritt as it is and shows nothing.
//
// Every front end shows progress through TStandAnzeige, which keeps the
// calls as one snapshot of all rows (TStand).  The windows map each change
// onto their labels and bars; the command line's status line and the page
// draw the whole snapshot, at once when a pass begins or ends, and by the
// clock (TTakt) while it works.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tardex {

// When something is due by the clock: the first time it is asked, and then
// whenever Abstand has passed since it was last due or shown.  It is asked
// with every piece of the export read, every course split, merged,
// converted or written, far more often than a clock is worth reading: the
// clock is read with every 64th call only.
template <class TUhr>
class TTaktMit {
public:
    using TDauer = typename TUhr::duration;

    explicit TTaktMit(TDauer Abstand) : Abstand(Abstand) {}

    TDauer Abstand;

    bool Faellig() {
        if ((++Aufrufe_ & 63u) != 0) return false;
        const auto Jetzt = TUhr::now();
        if (Gewesen_ && Jetzt - Zuletzt_ < Abstand) return false;
        Zuletzt_ = Jetzt;
        Gewesen_ = true;
        return true;
    }

    // It was shown for another reason: the next time is due Abstand from
    // now.
    void Gezeigt() {
        Zuletzt_ = TUhr::now();
        Gewesen_ = true;
    }

private:
    unsigned Aufrufe_ = 63;  // so that the first call reads the clock
    bool Gewesen_ = false;
    typename TUhr::time_point Zuletzt_{};
};

using TTakt = TTaktMit<std::chrono::steady_clock>;

// The passes of a run, in their order, and the end.
enum class TPhase { Lesen, Wandeln, Schreiben, Fertig };

// How far a run has got, all rows at once.
struct TStand {
    // The pass begun last: reading from the start, converting once its
    // maximum is known, writing once the import file is named; Fertig once
    // the import file is written.
    TPhase Phase = TPhase::Lesen;
    std::string ImportDatei;          // the course export's name, without its folder
    std::int64_t ImportGroesse = 0;   // its size in whole kilobytes
    std::int64_t ImportPosition = 0;  // whole kilobytes read
    std::size_t KursZahl = 0;         // courses in the course list when the last row began
    std::size_t KursMaximum = 0;      // courses to convert and write
    std::size_t WandPosition = 0;     // courses converted
    std::string ExportDatei;          // the import file's name, without its folder
    std::size_t ExpPosition = 0;      // courses written
};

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
    // A pass has finished without an error: reading (with splitting and
    // merging), converting, or writing (the import file in its place).
    virtual void PhaseFertig(TPhase Phase) { (void)Phase; }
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
        if (Takt.Faellig()) Lebenszeichen();
    }
    // A quarter of a second: the system takes a window for hung after five
    // seconds without a look at its messages, and the run looks at least
    // once a second, with room for the slowest pulse.
    static constexpr std::chrono::milliseconds LebenszeichenAbstand{250};
    TTakt Takt{LebenszeichenAbstand};
};

// Which call changed the snapshot.
enum class TAenderung {
    ImportDatei,
    ImportGroesse,
    ImportPosition,
    KursZahl,
    KursMaximum,   // and the phase: converting
    WandPosition,
    ExportDatei,   // and the phase: writing
    ExpPosition,
    PhaseFertig,   // the pass's position is its maximum; after writing, the phase is Fertig
};

// The one place that keeps the snapshot up to date from the passes' calls.
// Every front end derives from it: the windows map each change onto their
// labels and bars (Geaendert), the status line and the page show the whole
// snapshot (Zeige).
class TStandAnzeige : public TFortschritt {
public:
    const TStand& Stand() const { return Stand_; }

    void ImportDatei(const std::string& Name) final;
    void ImportGroesse(std::int64_t Kilobytes) final;
    void ImportPosition(std::int64_t Kilobytes) final;
    void KursZahl(std::size_t Anzahl) final;
    void KursMaximum(std::size_t Anzahl) final;
    void WandPosition(std::size_t Kurse) final;
    void ExportDatei(const std::string& Name) final;
    void ExpPosition(std::size_t Kurse) final;
    void PhaseFertig(TPhase Phase) final;

    // The calls that changed the snapshot since this was last asked, one
    // bit per TAenderung (Bit), and none after it.
    unsigned NimmAenderungen() {
        const unsigned A = Aenderungen_;
        Aenderungen_ = 0;
        return A;
    }
    static constexpr unsigned Bit(TAenderung A) { return 1u << unsigned(A); }

    // Brings the snapshot up to Neu, a later snapshot of the same run taken
    // by another TStandAnzeige, through the calls that made it (Aenderungen,
    // as that one's NimmAenderungen gave them), in the passes' order: a
    // window whose run works elsewhere shows it so.
    void Uebernimm(const TStand& Neu, unsigned Aenderungen);

protected:
    // Abstand: how often at most the snapshot is shown while a pass works.
    explicit TStandAnzeige(TTakt::TDauer Abstand) : Anzeigetakt(Abstand) {}

    // A call has changed the snapshot.  Unless a front end maps the calls
    // itself, the whole snapshot is shown (Zeige): at once when a pass
    // begins (the course export's size, the course maximum, the import
    // file's name) or finishes, and as the passes read, count, convert and
    // write, when the clock says so.  The course export's name waits for
    // its size: the file may not open.
    virtual void Geaendert(TAenderung Aenderung);
    // Shows the whole snapshot.
    virtual void Zeige(const TStand& Stand) { (void)Stand; }

    TTakt Anzeigetakt;

private:
    template <class T>
    void Setze(T& Feld, const T& Wert, TAenderung Aenderung) {
        Feld = Wert;
        Aenderungen_ |= Bit(Aenderung);
        Geaendert(Aenderung);
    }

    TStand Stand_;
    unsigned Aenderungen_ = 0;
};

}  // namespace tardex
