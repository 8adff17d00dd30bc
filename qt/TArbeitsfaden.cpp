#include "qt/TArbeitsfaden.h"

#include <QEventLoop>
#include <QThread>

#include <exception>
#include <memory>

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
    const std::lock_guard<std::mutex> Gesperrt(Sperre_);
    Stand_ = Stand;
    Aenderungen_ |= Aenderungen;
    Zeichnen_ = Zeichnen_ || Zeichnen;
    if (Gerufen_) return;
    Gerufen_ = true;
    QMetaObject::invokeMethod(this, [this] { ZeigeStand(); }, Qt::QueuedConnection);
}

TArbeitsfaden::TArbeitsfaden(TStandAnzeige& Anzeige) : Anzeige_(Anzeige), Bote_(*this) {}

void TArbeitsfaden::Fuehre(const std::function<void()>& Schritt) {
    std::exception_ptr Fehler;
    const std::unique_ptr<QThread> Faden(QThread::create([&] {
        try {
            Schritt();
        } catch (...) {
            Fehler = std::current_exception();
        }
    }));
    QEventLoop Schleife;
    connect(Faden.get(), &QThread::finished, &Schleife, &QEventLoop::quit);
    Arbeitet_ = true;
    Faden->start();
    Schleife.exec(QEventLoop::ExcludeUserInputEvents);
    Faden->wait();
    Arbeitet_ = false;
    // The step is over: its last snapshot, whole, without the clock's gaps;
    // a call for an older one that is still on its way finds nothing new.
    {
        const std::lock_guard<std::mutex> Gesperrt(Sperre_);
        Stand_ = Bote_.Stand();
        Aenderungen_ |= Bote_.NimmAenderungen();
    }
    ZeigeStand();
    if (Fehler) std::rethrow_exception(Fehler);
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
        Gerufen_ = false;
    }
    Anzeige_.Uebernimm(Stand, Aenderungen);
    if (Zeichnen) Anzeige_.FensterZeichnen();
}

}  // namespace tardex
