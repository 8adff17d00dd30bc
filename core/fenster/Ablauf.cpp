#include "core/fenster/Ablauf.h"

#include "core/Fehler.h"
#include "core/Hinweise.h"
#include "core/TFortschritt.h"
#include "core/TardexLauf.h"
#include "core/fenster/HinweisFenster.h"

namespace tardex {

TAblauf::TAblauf(TTardexLauf& Lauf, TFensterDienste& Fenster, TFortschritt& Anzeige)
    : Lauf_(Lauf), Fenster_(Fenster), Anzeige_(Anzeige) {}

void TAblauf::FormActivate() {
    if (Zustand_ != TZustand::Bereit) return;
    Zustand_ = TZustand::Laeuft;
    // The only handler of the run's errors: none of the passes catches.
    try {
        Lauf();
    } catch (...) {
        Fehler();
        return;
    }
    Zustand_ = TZustand::Beendet;
    Fenster_.Schliesse();
}

void TAblauf::Lauf() {
    Fenster_.VerarbeiteEreignisse();
    Lauf_.SetzeFortschritt(&Anzeige_);
    Fenster_.VerwirfEingaben();
    const std::optional<std::string> Eingabe = Fenster_.ZeigeOpenDialog();
    if (Eingabe) {
        Fenster_.Arbeite([&] { Lauf_.Importiere(*Eingabe); });
    } else {
        Abbruch_ = true;
    }
    if (!Abbruch_) Fenster_.Arbeite([&] { Lauf_.Wandle(); });
    if (!Abbruch_) {
        if (Lauf_.Hinweise != nullptr && Lauf_.Hinweise->Anzahl() > 0) {
            Fenster_.VerwirfEingaben();
            Fenster_.ZeigeHinweise(*Lauf_.Hinweise, *Eingabe);
        }
        Fenster_.VerwirfEingaben();
        if (const std::optional<std::string> Ausgabe = Fenster_.ZeigeSaveDialog(hinweisfenster::Ordner(*Eingabe))) {
            Fenster_.Arbeite([&] { Lauf_.Speichere(*Ausgabe); });
        } else {
            Abbruch_ = true;
        }
    }
    Lauf_.Freigeben();
}

void TAblauf::Fehler() {
    // The window shows what the run had reached; the files are let go before
    // the box shows, so that none stays held, or half written, while it is
    // open and after.
    Zustand_ = TZustand::Leerlauf;
    const std::string Meldung = MeldungDesFehlers();
    Lauf_.GibDateiFrei();
    try {
        Fenster_.VerwirfEingaben();
        Fenster_.ZeigeFehler(Meldung);
    } catch (...) {
        // An error box that cannot be shown has nowhere to report to; the
        // window still becomes one that can be closed.
    }
    Fenster_.SchalteLeerlauf();
}

}  // namespace tardex
