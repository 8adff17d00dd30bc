// The converter window: three progress rows for reading (in kilobytes),
// converting and writing (in courses).  Its first activation runs the whole
// conversion, with the two file dialogs in front of reading and writing,
// and closes the window when the run is through.
//
// The window is the run (TTardexLauf) and shows its progress (TFortschritt).
// Between the dialogs no event loop runs: what changes reaches the screen
// through the immediate repaints that the progress calls ask for, and only
// when it changes what is shown.
#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <memory>

#include "qt/Steuerelemente.h"
#include "qt/TDateiDialog.h"
#include "qt/TDialoge.h"
#include "core/TFortschritt.h"
#include "core/TardexLauf.h"

namespace tardex {

class TTardexForm : public QWidget, public TTardexLauf, public TFortschritt {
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

    // The run: ask for the course export, read it, convert, ask for the
    // import file, write it, release, close.  An error ends it where it
    // arises and is shown in the error box; the window then stays idle.
    void FormActivate();
    // The open dialog, then reading; Abbruch when the dialog is cancelled.
    void Importiere();
    // The save dialog, then writing; Abbruch when the dialog is cancelled.
    void Speichere();

    enum class TZustand {
        Bereit,    // shown, the run has not started
        Laeuft,    // the run holds the window
        Beendet,   // the run went through, or a dialog was cancelled
        Leerlauf,  // an error ended the run; the window waits to be closed
    };
    TZustand Zustand() const { return Zustand_; }

    // Progress of the run.
    void ImportDatei(const std::string& Name) override;
    void ImportGroesse(std::int64_t Kilobytes) override;
    void ImportPosition(std::int64_t Kilobytes) override;
    void KursZahl(std::size_t Anzahl) override;
    void KursMaximum(std::size_t Anzahl) override;
    void WandPosition(std::size_t Kurse) override;
    void ExportDatei(const std::string& Name) override;
    void ExpPosition(std::size_t Kurse) override;
    void FensterZeichnen() override;

protected:
    bool event(QEvent* Ereignis) override;
    void showEvent(QShowEvent* Ereignis) override;
    void keyPressEvent(QKeyEvent* Ereignis) override;

private:
    void ZeigeFehler(const QString& Meldung);
    // Draws the course count that KursZahl last gave, if not drawn yet.
    void ZeigeKursZahl();

    static constexpr qint64 BildDauerMs = 16;  // one frame of a 60 Hz screen
    std::size_t KursZahl_ = 0;
    bool KursZahlOffen_ = false;
    QElapsedTimer KursZahlGezeigt_;
    unsigned KursZahlAufrufe_ = 0;

    std::unique_ptr<TDialoge> EigeneDialoge_;
    TDialoge* Dialoge_;
    bool Aktiviert_ = false;
    TZustand Zustand_ = TZustand::Bereit;
};

// The one converter window of the program, while it exists.
extern TTardexForm* TardexForm;

}  // namespace tardex
