#include "win32/TArbeitsfaden.h"

#include <process.h>

namespace tardex {

TArbeitsfaden::TBote::TBote(TArbeitsfaden& Faden) : TStandAnzeige(LebenszeichenAbstand / 4), Faden_(Faden) {}

void TArbeitsfaden::TBote::Geaendert(TAenderung Aenderung) {
    // The course export's name goes over at once: if the file does not
    // open, the window shows it beside the error all the same.
    if (Aenderung == TAenderung::ImportDatei) {
        Zeige(Stand());
        return;
    }
    TStandAnzeige::Geaendert(Aenderung);
}

void TArbeitsfaden::TBote::Zeige(const TStand& Stand) { Faden_.Reiche(Stand, NimmAenderungen(), false); }

void TArbeitsfaden::TBote::FensterZeichnen() { Faden_.Reiche(Stand(), NimmAenderungen(), true); }

void TArbeitsfaden::Reiche(const TStand& Stand, unsigned Aenderungen, bool Zeichnen) {
    {
        const std::lock_guard<std::mutex> Gesperrt(Sperre_);
        Stand_ = Stand;
        Aenderungen_ |= Aenderungen;
        Zeichnen_ = Zeichnen_ || Zeichnen;
    }
    SetEvent(Neu_);
}

TArbeitsfaden::TArbeitsfaden(TStandAnzeige& Anzeige)
    : Anzeige_(Anzeige), Bote_(*this), Neu_(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {}

TArbeitsfaden::~TArbeitsfaden() {
    if (Neu_ != nullptr) CloseHandle(Neu_);
}

unsigned __stdcall TArbeitsfaden::Arbeite(void* Faden) {
    auto& F = *static_cast<TArbeitsfaden*>(Faden);
    try {
        (*F.Schritt_)();
    } catch (...) {
        F.Fehler_ = std::current_exception();
    }
    return 0;
}

void TArbeitsfaden::Fuehre(const std::function<void()>& Schritt) {
    Schritt_ = &Schritt;
    Fehler_ = nullptr;
    const auto Griff = Neu_ == nullptr ? 0 : _beginthreadex(nullptr, 0, &Arbeite, this, 0, nullptr);
    if (Griff == 0) {
        // No thread to be had: the step runs here, and the window shows
        // where it got when it is done.
        Arbeite(this);
    } else {
        Faden_ = reinterpret_cast<HANDLE>(Griff);
        const HANDLE Warten[] = {Faden_, Neu_};
        DWORD Grund;
        do {
            Grund = MsgWaitForMultipleObjectsEx(2, Warten, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
            if (Grund == WAIT_OBJECT_0 + 1) ZeigeStand();
            if (Grund == WAIT_OBJECT_0 + 2) BearbeiteNachrichten();
        } while (Grund == WAIT_OBJECT_0 + 1 || Grund == WAIT_OBJECT_0 + 2);
        // The step has returned (or, should the wait fail, is waited for).
        WaitForSingleObject(Faden_, INFINITE);
        CloseHandle(Faden_);
        Faden_ = nullptr;
    }
    // The step is over: its last snapshot, whole, without the clock's gaps;
    // a wake-up for an older one that is still set shows this one.
    {
        const std::lock_guard<std::mutex> Gesperrt(Sperre_);
        Stand_ = Bote_.Stand();
        Aenderungen_ |= Bote_.NimmAenderungen();
    }
    ZeigeStand();
    if (Fehler_) std::rethrow_exception(Fehler_);
}

void TArbeitsfaden::ZeigeStand() {
    TStand Stand;
    unsigned Aenderungen;
    bool Zeichnen;
    {
        const std::lock_guard<std::mutex> Gesperrt(Sperre_);
        Stand = Stand_;
        Aenderungen = Aenderungen_;
        Zeichnen = Zeichnen_;
        Aenderungen_ = 0;
        Zeichnen_ = false;
    }
    Anzeige_.Uebernimm(Stand, Aenderungen);
    if (Zeichnen) Anzeige_.FensterZeichnen();
}

void TArbeitsfaden::BearbeiteNachrichten() {
    MSG Nachricht;
    while (PeekMessageW(&Nachricht, nullptr, 0, 0, PM_REMOVE)) {
        if (Nachricht.message == WM_QUIT) {
            // For the message loop of the program, which ends on it.
            PostQuitMessage(int(Nachricht.wParam));
            return;
        }
        // Keys and clicks in the window answer nothing while the run works;
        // the frame's (moving the window, its buttons) go through.
        const UINT N = Nachricht.message;
        if ((N >= WM_KEYFIRST && N <= WM_KEYLAST) || (N >= WM_MOUSEFIRST && N <= WM_MOUSELAST)) continue;
        DispatchMessageW(&Nachricht);
    }
}

}  // namespace tardex
