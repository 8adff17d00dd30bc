// The converter window's run, written once for every window system: what
// the window does when it first becomes active.
//
//   paint (pending events) - open dialog - read - convert - the hint
//   window, if there are hints - save dialog - write - release - close
//
// A cancelled dialog skips the rest: the run releases what it holds and the
// window closes without anything written.  An error ends the run where it
// arises: the run lets go of its files at once (the course export, the
// import file and its temporary file), the error box shows its message,
// and the window stays open and idle with the values it had reached; the
// courses are released when the window goes.  Before each dialog and box,
// the input that came while the run worked is dropped, so that no key
// typed ahead answers it.  The run starts on the first activation only.
//
// The window system is reached through TFensterDienste; the run's progress
// goes to the TFortschritt the window gives.  Reading, converting and
// writing go through TFensterDienste::Arbeite, which lets a window keep
// answering while they wait for a disk or a network that stalls; the run
// itself stays one sequence of steps.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace tardex {

class TTardexLauf;
class TFortschritt;
class THinweise;

// What the run needs of the window and its window system.
class TFensterDienste {
public:
    virtual ~TFensterDienste() = default;

    // Processes the pending events, so that the window is painted before
    // the first dialog opens over it.
    virtual void VerarbeiteEreignisse() = 0;
    // Drops the keyboard and mouse input that is queued for the program:
    // called right before each dialog and box opens, so that a key typed
    // while the run worked does not answer it.
    virtual void VerwirfEingaben() = 0;
    // The open dialog for the course export (OpenDialog) and the save dialog
    // for the import file (SaveDialog), each shown modally: the full path of
    // the chosen file, or nothing when the user cancelled.  Paths are the
    // bytes the file layer opens.  The open dialog starts where the window
    // system chooses (its last folder); the save dialog starts in Ordner,
    // the course export's folder.  Neither leaves the program's current
    // folder on the chosen one.
    virtual std::optional<std::string> ZeigeOpenDialog() = 0;
    virtual std::optional<std::string> ZeigeSaveDialog(const std::string& Ordner) = 0;
    // The modal error box with the message (UTF-8), caption
    // "Tardex-Wandler", a stop icon and one OK button.
    virtual void ZeigeFehler(const std::string& Meldung) = 0;
    // The hint window over the run's hints (see core/fenster/HinweisFenster.h),
    // modal, its save dialog and error box opened from inside it; returns
    // when the user goes on.  Exportpfad is the course export's path, as
    // the open dialog gave it.
    virtual void ZeigeHinweise(const THinweise& Hinweise, const std::string& Exportpfad) = 0;
    // Does one step of the run that may wait long for the disk or the
    // network (reading, converting, writing) and returns when it is done,
    // with its error.  A window runs it on a thread of its own and answers
    // its messages meanwhile; the step's progress then reaches the window
    // as snapshots.  Where that is not wanted, the step runs right here.
    virtual void Arbeite(const std::function<void()>& Schritt) { Schritt(); }
    // Closes the window, which ends the program.
    virtual void Schliesse() = 0;
    // After an error: the window stays open as it is, and the user may now
    // close it (a close button, Escape).
    virtual void SchalteLeerlauf() = 0;
};

class TAblauf {
public:
    enum class TZustand {
        Bereit,    // the run has not started
        Laeuft,    // the run holds the window
        Beendet,   // the run went through, or a dialog was cancelled; the window was closed
        Leerlauf,  // an error ended the run; the window waits to be closed
    };

    // The three must outlive the flow.
    TAblauf(TTardexLauf& Lauf, TFensterDienste& Fenster, TFortschritt& Anzeige);

    // The window became active.  The first call runs the whole conversion;
    // every later one, also one that comes while the run is in a dialog,
    // does nothing.
    void FormActivate();

    TZustand Zustand() const { return Zustand_; }
    // Whether the user cancelled one of the file dialogs.
    bool Abbruch() const { return Abbruch_; }

private:
    void Lauf();
    void Fehler();

    TTardexLauf& Lauf_;
    TFensterDienste& Fenster_;
    TFortschritt& Anzeige_;
    TZustand Zustand_ = TZustand::Bereit;
    bool Abbruch_ = false;
};

}  // namespace tardex
