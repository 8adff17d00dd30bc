// The converter window of the Windows API: three progress rows for reading
// (in kilobytes), converting and writing (in courses), made of static
// labels and progress bars from the layout of core/.  Its first activation
// runs the whole conversion (TAblauf), with the two file dialogs in front
// of reading and writing, and destroys the window when the run is through,
// which ends the program.
//
// The window owns its run (TTardexLauf), gives the flow its dialogs, error
// box and events (TFensterDienste) and shows the run's progress on its
// labels and bars (TFortschrittsAnzeige).  Reading, converting and writing
// each work on a thread of their own (TArbeitsfaden), while the window's
// thread answers its messages, paints, drops the keys and clicks meant for
// it, and shows the snapshots of the progress that the step hands over:
// what changes reaches the screen through immediate repaints, and only
// when it changes what is shown.  So a disk or a share that stalls never
// makes Windows take the window for hung.  While the import file is
// written, the window holds up a log-off with its reason, and if the
// session ends all the same, its temporary file goes with the program.
#pragma once

#include <windows.h>

#include <optional>
#include <vector>

#include "core/fenster/Ablauf.h"
#include "core/fenster/FortschrittsAnzeige.h"
#include "core/fenster/Layout.h"
#include "core/TardexLauf.h"
#include "win32/TArbeitsfaden.h"
#include "win32/Steuerelemente.h"

namespace tardex {

class TTardexForm : private TFensterDienste {
public:
    explicit TTardexForm(HINSTANCE Programm);
    ~TTardexForm() override;
    TTardexForm(const TTardexForm&) = delete;
    TTardexForm& operator=(const TTardexForm&) = delete;

    // Registers the window class and creates the window, centred on the
    // screen and not yet shown.  False when the system refuses.
    bool Erstelle();
    HWND Griff() const { return Fenster_; }
    // The control of the layout's component of that name; null for none.
    HWND Steuerelement(const char* Name) const;

    // The activation handler: the first call runs the conversion (see
    // TAblauf), every later one does nothing.
    void FormActivate();

    using TZustand = TAblauf::TZustand;
    TZustand Zustand() const { return Ablauf_.Zustand(); }

    // The components that the run writes; the others show their captions
    // at start throughout.  Null until the window is created.
    const layout::TDateiDialog& OpenDialog = layout::OpenDialog;
    const layout::TDateiDialog& SaveDialog = layout::SaveDialog;
    TBeschriftung* ImpFeld = nullptr;
    TBalken* ImpBar = nullptr;
    TBeschriftung* ImpMaxFeld = nullptr;
    TBalken* WandBar = nullptr;
    TBeschriftung* WandMaxFeld = nullptr;
    TBeschriftung* ExpFeld = nullptr;
    TBalken* ExpBar = nullptr;
    TBeschriftung* ExpMaxFeld = nullptr;

private:
    static LRESULT CALLBACK Fensterprozedur(HWND Fenster, UINT Nachricht, WPARAM W, LPARAM L);
    LRESULT Bearbeite(UINT Nachricht, WPARAM W, LPARAM L);

    // The run's progress on the window's labels and bars; naming the import
    // file begins the writing.
    class TAnzeige : public TFortschrittsAnzeige {
    public:
        explicit TAnzeige(TTardexForm& Form);

    private:
        void Geaendert(TAenderung Aenderung) override;

        TTardexForm& Form_;
    };

    // The window's messages.
    void BeiErstellung();
    void BeiAktivierung(WPARAM W);
    void BeiHintergrund(HDC Geraet);
    LRESULT BeiTextfarbe(HDC Geraet, HWND Steuerelement);
    void BeiTaste(WPARAM Taste);
    void BeiSchliessen();
    LRESULT BeiAbmeldeFrage();
    void BeiAbmeldung(WPARAM Endet);
    void BeiZerstoerung();

    // What the run needs of the window.
    void VerarbeiteEreignisse() override;
    void VerwirfEingaben() override;
    std::optional<std::string> ZeigeOpenDialog() override;
    std::optional<std::string> ZeigeSaveDialog(const std::string& Ordner) override;
    void ZeigeFehler(const std::string& Meldung) override;
    void ZeigeHinweise(const THinweise& Hinweise, const std::string& Exportpfad) override;
    void Schliesse() override;
    void SchalteLeerlauf() override;
    void Arbeite(const std::function<void()>& Schritt) override;

    // Repaints the whole window at once; nothing is pending after it.
    void ZeichneFenster();
    // From the moment the import file is named until the run ends, a
    // log-off waits, with the reason shown.
    void BeginneSchreiben();
    void BeendeSchreiben();

    // The file dialog's answer as the bytes of a path; it starts in Ordner
    // (UTF-8), or where Windows chooses for none.
    std::optional<std::string> Frage(const layout::TDateiDialog& Dialog, const std::string& Ordner = {});
    // Hands every bar the position it was last given.
    void BalkenAbgleichen();
    TBeschriftung* Beschriftung(const char* Name);
    TBalken* Balken(const char* Name);
    // The font of that face and character height, made on first use.
    HFONT Schrift(const char* Name, int Pixel);

    TAnzeige Anzeige_;
    TArbeitsfaden Faden_{Anzeige_};
    HINSTANCE Programm_;
    HWND Fenster_ = nullptr;
    HBRUSH Silber_ = nullptr;
    struct TSchriftEintrag {
        const char* Name;
        int Pixel;
        HFONT Griff;
    };
    std::vector<TSchriftEintrag> Schriften_;  // each face and height a label was measured in
    std::vector<TBeschriftung> Beschriftungen_;
    std::vector<TBalken> Balken_;
    bool Aktiviert_ = false;
    bool Schreibt_ = false;
    TTardexLauf Lauf_;
    TAblauf Ablauf_;
};

}  // namespace tardex
