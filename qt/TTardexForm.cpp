#include "qt/TTardexForm.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QScreen>
#include <limits>

#include "core/Fehler.h"
#include "qt/tardex-wandler.xpm"

namespace tardex {

TTardexForm* TardexForm = nullptr;

namespace {

const QColor Silber(192, 192, 192);
const QColor Maroon(128, 0, 0);

// The faces the window was drawn for come first; where they are missing,
// the nearest sans-serif faces of the same pixel height take their place
// (Liberation Sans has Arial's metrics).
QFont Schrift(const QStringList& Familien, int Pixel) {
    QFont F;
    F.setFamilies(Familien);
    F.setStyleHint(QFont::SansSerif);
    F.setPixelSize(Pixel);
    F.setWeight(QFont::Normal);
    F.setItalic(false);
    return F;
}

QFont MsSansSerif(int Pixel) {
    return Schrift({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans"}, Pixel);
}

QFont Arial(int Pixel) { return Schrift({"Arial", "Liberation Sans", "DejaVu Sans"}, Pixel); }

int AlsInt(std::size_t Wert) {
    return Wert > std::size_t(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : int(Wert);
}

QString ZahlText(std::int64_t Wert) { return QString::number(Wert); }

}  // namespace

TTardexForm::TTardexForm(TDialoge* Dialoge)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      EigeneDialoge_(Dialoge != nullptr ? nullptr : std::make_unique<TDialoge>()),
      Dialoge_(Dialoge != nullptr ? Dialoge : EigeneDialoge_.get()) {
    setObjectName(QStringLiteral("TardexForm"));
    setWindowTitle(QStringLiteral("Tardex-Wandler"));
    setWindowIcon(QIcon(QPixmap(tardex_wandler_xpm)));
    setFixedSize(317, 328);
    setFont(MsSansSerif(11));
    QPalette Farben = palette();
    Farben.setColor(QPalette::Window, Silber);
    setPalette(Farben);
    setAutoFillBackground(true);

    using A = TBeschriftung::Ausrichtung;
    const auto Beschriftung = [this](const char* Name, const QString& Text, int X, int Y, A Ausrichtung,
                                     const QFont* EigeneSchrift = nullptr) {
        auto* L = new TBeschriftung(this, Text, X, Y, Ausrichtung);
        L->setObjectName(QString::fromLatin1(Name));
        if (EigeneSchrift != nullptr) {
            L->setFont(*EigeneSchrift);
            QPalette P = L->palette();
            P.setColor(QPalette::WindowText, Maroon);
            L->setPalette(P);
            L->Gezeichnet();
        }
        return L;
    };
    const auto Balken = [this](const char* Name, int Y) {
        auto* B = new TBalken(this, 8, Y);
        B->setObjectName(QString::fromLatin1(Name));
        return B;
    };
    const QFont Titel = MsSansSerif(32);
    const QFont Hersteller = Arial(19);
    const QFont Feld = MsSansSerif(11);

    Label1 = Beschriftung("Label1", QStringLiteral("Tardex-Wandler 2002"), 8, 16, A::Links, &Titel);
    Label2 = Beschriftung("Label2", QStringLiteral("Vorka-Software"), 112, 64, A::Links, &Hersteller);

    OpenDialog = new TDateiDialog(this, QStringLiteral("OpenDialog"), QFileDialog::AcceptOpen,
                                  QStringLiteral("Textdateien (*.TXT)"), QStringLiteral("TXT"));
    SaveDialog = new TDateiDialog(this, QStringLiteral("SaveDialog"), QFileDialog::AcceptSave,
                                  QStringLiteral("Tardex-Import-Dateien (*.MPL)"), QStringLiteral("MPL"));
    SaveDialog->SetzeVorschlag(QStringLiteral("Extern..mpl"));

    Label3 = Beschriftung("Label3", QStringLiteral("Importiere:"), 8, 128, A::Links);
    ImpFeld = Beschriftung("ImpFeld", QStringLiteral("ImpFeld"), 64, 128, A::Links, &Feld);
    ImpBar = Balken("ImpBar", 144);
    Label4 = Beschriftung("Label4", QStringLiteral("0"), 8, 160, A::Links);
    Label5 = Beschriftung("Label5", QStringLiteral("Kilobytes"), 128, 160, A::Links);
    ImpMaxFeld = Beschriftung("ImpMaxFeld", QStringLiteral("0"), 301, 160, A::Rechts);
    Label6 = Beschriftung("Label6", QStringLiteral("Wandle die Kursinformationen um:"), 8, 200, A::Links);
    WandBar = Balken("WandBar", 216);
    Label7 = Beschriftung("Label7", QStringLiteral("0"), 8, 232, A::Links);
    Label8 = Beschriftung("Label8", QStringLiteral("Kurse"), 136, 232, A::Links);
    WandMaxFeld = Beschriftung("WandMaxFeld", QStringLiteral("0"), 301, 232, A::Rechts);
    Label9 = Beschriftung("Label9", QStringLiteral("Speichern:"), 8, 272, A::Links);
    ExpFeld = Beschriftung("ExpFeld", QString(), 64, 272, A::Links, &Feld);
    ExpBar = Balken("ExpBar", 288);
    Label10 = Beschriftung("Label10", QStringLiteral("0"), 8, 304, A::Links);
    Label11 = Beschriftung("Label11", QStringLiteral("Kurse"), 136, 304, A::Links);
    ExpMaxFeld = Beschriftung("ExpMaxFeld", QStringLiteral("0"), 302, 304, A::Rechts);
    setTabOrder(ImpBar, WandBar);
    setTabOrder(WandBar, ExpBar);

    if (const QScreen* Bildschirm = QGuiApplication::primaryScreen()) {
        QRect Rahmen(QPoint(0, 0), size());
        Rahmen.moveCenter(Bildschirm->availableGeometry().center());
        move(Rahmen.topLeft());
    }

    SetzeFortschritt(this);
}

TTardexForm::~TTardexForm() {
    SetzeFortschritt(nullptr);
    if (TardexForm == this) TardexForm = nullptr;
}

bool TTardexForm::event(QEvent* Ereignis) {
    // The run starts on the first activation and never again: activations
    // after a dialog, an error box or a switch to another program are
    // ordinary ones.  It runs from the event loop, not inside the delivery
    // of the activation, so that the window is fully active when the first
    // dialog opens over it.
    if (Ereignis->type() == QEvent::WindowActivate && !Aktiviert_) {
        Aktiviert_ = true;
        QMetaObject::invokeMethod(this, &TTardexForm::FormActivate, Qt::QueuedConnection);
    }
    return QWidget::event(Ereignis);
}

void TTardexForm::showEvent(QShowEvent* Ereignis) {
    QWidget::showEvent(Ereignis);
    // Without a window manager nobody else activates the window.
    activateWindow();
}

void TTardexForm::keyPressEvent(QKeyEvent* Ereignis) {
    if (Zustand_ == TZustand::Leerlauf && Ereignis->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(Ereignis);
}

void TTardexForm::FormActivate() {
    if (Zustand_ != TZustand::Bereit) return;
    Zustand_ = TZustand::Laeuft;
    // The only handler of the run's errors: none of the passes catches.
    try {
        QCoreApplication::processEvents();  // the window is painted before any dialog opens
        Abbruch = false;
        Importiere();
        if (!Abbruch) Wandle();
        if (!Abbruch) Speichere();
        Freigeben();
    } catch (...) {
        ZeigeFehler(QString::fromUtf8(MeldungDesFehlers().c_str()));
        return;
    }
    Zustand_ = TZustand::Beendet;
    close();
}

void TTardexForm::ZeigeFehler(const QString& Meldung) {
    Zustand_ = TZustand::Leerlauf;
    ZeigeKursZahl();
    Dialoge_->Fehler(this, Meldung);
    // The run is over and left what it held; the window stays as it was.
    // It gets a close button now, and Escape closes it too.  Changing the
    // flags of a shown window hides it, so it is shown again; its second
    // activation starts nothing.
    const bool Sichtbar = isVisible();
    setWindowFlag(Qt::WindowCloseButtonHint, true);
    setWindowFlag(Qt::WindowSystemMenuHint, true);
    if (Sichtbar) show();
}

void TTardexForm::Importiere() {
    OpenDialog->SetzeEndung(QStringLiteral("TXT"));
    const std::optional<QString> Pfad = Dialoge_->Datei(*OpenDialog);
    if (!Pfad) {
        Abbruch = true;
        return;
    }
    TTardexLauf::Importiere(QFile::encodeName(*Pfad).toStdString());
}

void TTardexForm::Speichere() {
    SaveDialog->SetzeEndung(QStringLiteral("MPL"));
    const std::optional<QString> Pfad = Dialoge_->Datei(*SaveDialog);
    if (!Pfad) {
        Abbruch = true;
        return;
    }
    TTardexLauf::Speichere(QFile::encodeName(*Pfad).toStdString());
}

void TTardexForm::ImportDatei(const std::string& Name) {
    ImpFeld->SetzeText(QFile::decodeName(QByteArray::fromStdString(Name)));
}

void TTardexForm::ImportGroesse(std::int64_t Kilobytes) {
    ImpMaxFeld->SetzeText(ZahlText(Kilobytes));
    ImpBar->SetzeMaximum(int(Kilobytes));
}

void TTardexForm::ImportPosition(std::int64_t Kilobytes) {
    ImpBar->SetzePosition(int(Kilobytes));
    ImpBar->ZeichneSofort();
}

void TTardexForm::KursZahl(std::size_t Anzahl) {
    // The count changes with nearly every row.  It is drawn at once at most
    // once a screen frame; a count that came in between is drawn with the
    // next one, when conversion starts, or with the error box.
    // The clock is read with every 64th row only: a million rows pass in
    // well under a second.
    KursZahl_ = Anzahl;
    KursZahlOffen_ = true;
    if (!KursZahlGezeigt_.isValid() || ((++KursZahlAufrufe_ & 63u) == 0 && KursZahlGezeigt_.elapsed() >= BildDauerMs)) {
        ZeigeKursZahl();
    }
}

void TTardexForm::ZeigeKursZahl() {
    if (!KursZahlOffen_) return;
    KursZahlOffen_ = false;
    KursZahlGezeigt_.start();
    const QString Text = ZahlText(std::int64_t(KursZahl_));
    WandMaxFeld->SetzeText(Text);
    WandMaxFeld->ZeichneSofort();
    ExpMaxFeld->SetzeText(Text);
    ExpMaxFeld->ZeichneSofort();
}

void TTardexForm::KursMaximum(std::size_t Anzahl) {
    ZeigeKursZahl();
    WandBar->SetzeMaximum(AlsInt(Anzahl));
    ExpBar->SetzeMaximum(AlsInt(Anzahl));
}

void TTardexForm::WandPosition(std::size_t Kurse) {
    WandBar->SetzePosition(AlsInt(Kurse));
    WandBar->ZeichneSofort();
}

void TTardexForm::ExportDatei(const std::string& Name) {
    ExpFeld->SetzeText(QFile::decodeName(QByteArray::fromStdString(Name)));
}

void TTardexForm::ExpPosition(std::size_t Kurse) {
    ExpBar->SetzePosition(AlsInt(Kurse));
    ExpBar->ZeichneSofort();
}

void TTardexForm::FensterZeichnen() {
    ZeigeKursZahl();
    repaint();
    for (auto* L : findChildren<TBeschriftung*>(Qt::FindDirectChildrenOnly)) L->Gezeichnet();
    for (auto* B : findChildren<TBalken*>(Qt::FindDirectChildrenOnly)) B->Gezeichnet();
}

}  // namespace tardex
