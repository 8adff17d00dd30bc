// The thread on which the converter window runs each step of its run
// (reading, converting, writing), so that a disk or a network share that
// stalls never stalls the window: while the step works, the window's
// thread waits for it in MsgWaitForMultipleObjectsEx, paints, answers what
// is sent to the window (a log-off's question among it) and drops the
// keys and clicks meant for it.
//
// The run itself knows nothing of this: its progress goes to the Bote, on
// the step's thread, which hands each snapshot worth showing over to the
// window's thread; there the window's display takes it up
// (TStandAnzeige::Uebernimm).  One step at a time; the window's thread
// touches the run only when no step works.
#pragma once

#include <windows.h>

#include <exception>
#include <functional>
#include <mutex>

#include "core/TFortschritt.h"

namespace tardex {

class TArbeitsfaden {
public:
    // Anzeige: the window's display, on the window's thread.
    explicit TArbeitsfaden(TStandAnzeige& Anzeige);
    ~TArbeitsfaden();
    TArbeitsfaden(const TArbeitsfaden&) = delete;
    TArbeitsfaden& operator=(const TArbeitsfaden&) = delete;

    // The progress the run reports to, on the step's thread.
    TFortschritt& Bote() { return Bote_; }

    // Runs Schritt on its own thread and returns when it is done, with its
    // error; meanwhile the window's thread handles its messages, as above.
    // Where the system gives no thread, the step runs here.
    void Fuehre(const std::function<void()>& Schritt);

private:
    // Every snapshot worth showing (a pass begun or ended, and by the clock
    // while it works) is kept for the window's thread, which is woken.
    class TBote : public TStandAnzeige {
    public:
        explicit TBote(TArbeitsfaden& Faden);

        // The passes' call to repaint the whole window goes over too.
        void FensterZeichnen() override;

    private:
        void Geaendert(TAenderung Aenderung) override;
        void Zeige(const TStand& Stand) override;

        TArbeitsfaden& Faden_;
    };

    static unsigned __stdcall Arbeite(void* Faden);
    // On the step's thread: hands a snapshot over.
    void Reiche(const TStand& Stand, unsigned Aenderungen, bool Zeichnen);
    // On the window's thread: the messages that came, and the snapshot.
    void BearbeiteNachrichten();
    void ZeigeStand();

    TStandAnzeige& Anzeige_;
    TBote Bote_;
    const std::function<void()>* Schritt_ = nullptr;
    std::exception_ptr Fehler_;
    HANDLE Faden_ = nullptr;
    HANDLE Neu_ = nullptr;  // set when a snapshot waits
    std::mutex Sperre_;
    TStand Stand_;          // the snapshot that waits, under Sperre_
    unsigned Aenderungen_ = 0;  // the calls that made it since the window took one up, under Sperre_
    bool Zeichnen_ = false;     // and whether the whole window is to be repainted, under Sperre_
};

}  // namespace tardex
