// The converter window: three progress rows for reading (in kilobytes),
// converting and writing (in courses), drawn from the layout of core/.  Its
// first activation runs the whole conversion (TAblauf), with the two file
// dialogs in front of reading and writing, and closes the window when the
// run is through.
//
// The window owns its run (TTardexLauf), gives the flow its dialogs, error
// box and events (TFensterDienste) and shows the run's progress on its
// labels and bars (TFortschrittsAnzeige).  Reading, converting and writing
// each work on a thread of their own (TArbeitsfaden), since NFS and SMB
// block in the system, while the window's thread paints, answers the
// window system and shows the snapshots of the progress that the step
// hands over: what changes reaches the screen through immediate repaints,
// and only when it changes what is shown.  The window cannot be closed
// while a step works.
#pragma once

#include <QWidget>
#include <memory>

#include "qt/Steuerelemente.h"
#include "qt/TArbeitsfaden.h"
#include "qt/TDateiDialog.h"
#include "qt/TDialoge.h"
#include "core/fenster/Ablauf.h"
#include "core/fenster/FortschrittsAnzeige.h"
#include "core/TardexLauf.h"

namespace tardex {

class TTardexForm : public QWidget, private TFensterDienste {
    Q_OBJECT

public:
    // Dialoge: where the dialogs and the error box go; null for the real ones.
    // Not owned.
    explicit TTardexForm(TDialoge* Dialoge = nullptr);
    ~TTardexForm() override;

    TBeschriftung* Label1;
    TBeschriftung* Label2;
    TDateiDialog* OpenDialog;
    TDateiDialog* SaveDialog;
    TBeschriftung* Label3;
    TBeschriftung* ImpFeld;
    TBalken* ImpBar;
    TBeschriftung* Label4;
    TBeschriftung* Label5;
    TBeschriftung* ImpMaxFeld;
    TBeschriftung* Label6;
    TBalken* WandBar;
    TBeschriftung* Label7;
    TBeschriftung* Label8;
    TBeschriftung* WandMaxFeld;
    TBeschriftung* Label9;
    TBeschriftung* ExpFeld;
    TBalken* ExpBar;
    TBeschriftung* Label10;
    TBeschriftung* Label11;
    TBeschriftung* ExpMaxFeld;

    // The activation handler: the first call runs the conversion (see
    // TAblauf), every later one does nothing.
    void FormActivate();

    using TZustand = TAblauf::TZustand;
    TZustand Zustand() const { return Ablauf_.Zustand(); }

protected:
    bool event(QEvent* Ereignis) override;
    void showEvent(QShowEvent* Ereignis) override;
    void keyPressEvent(QKeyEvent* Ereignis) override;
    void closeEvent(QCloseEvent* Ereignis) override;

private:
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

    // The file dialog's answer as the bytes of a path.
    std::optional<std::string> Frage(TDateiDialog& Dialog, const QString& Endung);

    TFortschrittsAnzeige Anzeige_;
    TArbeitsfaden Faden_{Anzeige_};
    std::unique_ptr<TDialoge> EigeneDialoge_;
    TDialoge* Dialoge_;
    bool Aktiviert_ = false;
    TTardexLauf Lauf_;
    TAblauf Ablauf_;
};

}  // namespace tardex
