// The window as the run flow sees it, without a window: the dialogs answered
// in advance, every call to the window and every progress call noted in one
// list, in order.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/fenster/Ablauf.h"
#include "core/TardexLauf.h"
#include "platform/Plattform.h"
#include "tests/TestHilfe.h"

namespace tardex::test {

// The window as the run sees it.  Danach (of TAufzeichnung) runs after the
// window's calls too, so a test may throw from a dialog or the error box.
class TFensterProtokoll : public TFensterDienste, public TAufzeichnung {
public:
    // The file dialogs' answers: a path, or nothing for Cancel.
    std::deque<std::optional<std::string>> Antworten;

    void VerarbeiteEreignisse() override { Fensterruf("Ereignisse"); }
    void VerwirfEingaben() override { Fensterruf("Verwirf"); }
    std::optional<std::string> ZeigeOpenDialog() override { return Antwort("OpenDialog"); }
    std::optional<std::string> ZeigeSaveDialog(const std::string& Ordner) override {
        Speicherordner.push_back(Ordner);
        return Antwort("SaveDialog");
    }
    // The folder each save dialog was to start in.
    std::vector<std::string> Speicherordner;
    void ZeigeFehler(const std::string& Meldung) override { Fensterruf("Fehler " + Meldung); }
    // The hint window: how many hints it is given, and the course export's
    // file name, whose path is kept.
    void ZeigeHinweise(const THinweise& Hinweise, const std::string& Exportpfad) override {
        Hinweispfade.push_back(Exportpfad);
        Fensterruf("Hinweise " + std::to_string(Hinweise.Anzahl()) + " " + plattform::DateiNameOhneOrdner(Exportpfad));
    }
    std::vector<std::string> Hinweispfade;
    void Schliesse() override { Fensterruf("Schliesse"); }
    void SchalteLeerlauf() override { Fensterruf("Leerlauf"); }
    // A step of the run, as a window runs it on a thread of its own: the
    // window itself is not called during it.
    void Arbeite(const std::function<void()>& Schritt) override {
        ++Arbeitsschritte;
        ImSchritt_ = true;
        struct TEnde {
            bool& ImSchritt;
            ~TEnde() { ImSchritt = false; }
        } Ende{ImSchritt_};
        Schritt();
    }
    int Arbeitsschritte = 0;

private:
    void Fensterruf(const std::string& Aufruf) {
        EXPECT_FALSE(ImSchritt_) << Aufruf << " during a step of the run";
        Notiere(Aufruf);
    }
    bool ImSchritt_ = false;

    std::optional<std::string> Antwort(const std::string& Dialog) {
        Fensterruf(Dialog);
        if (Antworten.empty()) return std::nullopt;
        auto A = Antworten.front();
        Antworten.pop_front();
        return A;
    }
};

// What the window's run of the example into Ordner/Extern.MPL left while its
// error box was open: the box's text, the names in Ordner, and how many
// descriptors of this process were open on the course export and on the
// import file.  For a run that the test makes fail.
struct TBeimFehler {
    std::string Meldung;
    std::vector<std::string> Inhalt;
    int Offen = -1;
};

inline TBeimFehler FensterlaufBisZumFehler(const TTempOrdner& Ordner) {
    SchreibeDatei(Ordner / "Kurse.TXT", LiesDatei(TARDEX_BEISPIELE "/Kurse.TXT"));
    TTardexLauf Lauf;
    TFensterProtokoll Fenster;
    TAblauf Ablauf(Lauf, Fenster, Fenster);
    Fenster.Antworten = {Ordner / "Kurse.TXT", Ordner / "Extern.MPL"};
    TBeimFehler Befund;
    Fenster.Danach = [&](const std::string& Aufruf) {
        if (Aufruf.rfind("Fehler ", 0) != 0) return;
        Befund.Meldung = Aufruf.substr(7);
        Befund.Inhalt = Ordner.Inhalt();
        Befund.Offen = OffeneDeskriptoren(Ordner / "Kurse.TXT") + OffeneDeskriptoren(Ordner / "Extern.MPL");
    };
    Ablauf.FormActivate();
    return Befund;
}

// A write that fails in the window's run as on a full disk (Stoere(true)
// makes the system's writes fail so, Stoere(false) ends it): before the
// error box shows, the run has let go of its files, the partial file is
// gone, and the old import file is as it was.
inline void PruefeLoslassenBeimVollenDatentraeger(const std::function<void(bool)>& Stoere) {
    TTempOrdner Ordner;
    SchreibeDatei(Ordner / "Extern.MPL", "alt");
    Stoere(true);
    const TBeimFehler Befund = FensterlaufBisZumFehler(Ordner);
    Stoere(false);
    EXPECT_EQ(Befund.Meldung, "Stream-Write-Fehler.\nDer Datenträger ist voll.");
    EXPECT_EQ(Befund.Inhalt, (std::vector<std::string>{"Extern.MPL", "Kurse.TXT"}));
    EXPECT_EQ(Befund.Offen, 0);
    EXPECT_EQ(LiesDatei(Ordner / "Extern.MPL"), "alt");
}

}  // namespace tardex::test
