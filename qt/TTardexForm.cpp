#include "qt/TTardexForm.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QScreen>

#include "qt/tardex-wandler.xpm"

namespace tardex {

namespace {

// The component of that name that the window made from the layout.
template <class T>
T* Teil(QWidget& Fenster, const char* Name) {
    T* Gefunden = Fenster.findChild<T*>(QString::fromLatin1(Name), Qt::FindDirectChildrenOnly);
    Q_ASSERT(Gefunden != nullptr);
    return Gefunden;
}

// One of the two file dialogs, with the settings of the layout.  A Qt save
// dialog asks before it replaces a file, an open dialog never does.  Each
// filter is its description, as shown, and its pattern; Qt's pattern for
// every file is "*" (its "*.*" would want a dot in the name).
TDateiDialog* Dateidialog(QWidget* Fenster, const layout::TDateiDialog& Einstellung) {
    QStringList Filter{QString::fromUtf8(Einstellung.Beschreibung) + " (" + QString::fromUtf8(Einstellung.Muster) + ")"};
    if (Einstellung.MitAllenDateien) Filter << QString::fromUtf8(layout::AlleDateien) + " (*)";
    auto* Dialog = new TDateiDialog(Fenster, QString::fromUtf8(Einstellung.Name),
                                    Einstellung.Speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen, Filter,
                                    QString::fromUtf8(Einstellung.Endung));
    if (*Einstellung.Dateiname != '\0') Dialog->SetzeVorschlag(QString::fromUtf8(Einstellung.Dateiname));
    return Dialog;
}

Qt::WindowFlags Rahmen() {
    Qt::WindowFlags Flaggen = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (layout::Fenster.Randsymbole) {
        Flaggen |= Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    }
    return Flaggen;
}

}  // namespace

TTardexForm::TTardexForm(TDialoge* Dialoge)
    : QWidget(nullptr, Rahmen()),
      Anzeige_([this] { ZeichneFenster(); }),
      EigeneDialoge_(Dialoge != nullptr ? nullptr : std::make_unique<TDialoge>()),
      Dialoge_(Dialoge != nullptr ? Dialoge : EigeneDialoge_.get()),
      Ablauf_(Lauf_, *this, Faden_.Bote()) {
    const layout::TFenster& F = layout::Fenster;
    setObjectName(QString::fromUtf8(F.Name));
    setWindowTitle(QString::fromUtf8(F.Titel));
    setWindowIcon(QIcon(QPixmap(tardex_wandler_xpm)));
    setFixedSize(F.Breite, F.Hoehe);
    // Font and colour first: the labels take them over when they are made.
    setFont(Schrift(F.Schrift));
    QPalette Farben = palette();
    Farben.setColor(QPalette::Window, Farbe(F.Farbe));
    setPalette(Farben);
    setAutoFillBackground(true);

    QWidget* Vorige = nullptr;
    for (const layout::TKomponente& K : layout::Komponenten) {
        if (K.Art == layout::TArt::Beschriftung) {
            new TBeschriftung(this, K);
        } else {
            auto* Bar = new TBalken(this, K);
            if (Vorige != nullptr) setTabOrder(Vorige, Bar);
            Vorige = Bar;
        }
    }
    Label1 = Teil<TBeschriftung>(*this, "Label1");
    Label2 = Teil<TBeschriftung>(*this, "Label2");
    OpenDialog = Dateidialog(this, layout::OpenDialog);
    SaveDialog = Dateidialog(this, layout::SaveDialog);
    Label3 = Teil<TBeschriftung>(*this, "Label3");
    ImpFeld = Teil<TBeschriftung>(*this, "ImpFeld");
    ImpBar = Teil<TBalken>(*this, "ImpBar");
    Label4 = Teil<TBeschriftung>(*this, "Label4");
    Label5 = Teil<TBeschriftung>(*this, "Label5");
    ImpMaxFeld = Teil<TBeschriftung>(*this, "ImpMaxFeld");
    Label6 = Teil<TBeschriftung>(*this, "Label6");
    WandBar = Teil<TBalken>(*this, "WandBar");
    Label7 = Teil<TBeschriftung>(*this, "Label7");
    Label8 = Teil<TBeschriftung>(*this, "Label8");
    WandMaxFeld = Teil<TBeschriftung>(*this, "WandMaxFeld");
    Label9 = Teil<TBeschriftung>(*this, "Label9");
    ExpFeld = Teil<TBeschriftung>(*this, "ExpFeld");
    ExpBar = Teil<TBalken>(*this, "ExpBar");
    Label10 = Teil<TBeschriftung>(*this, "Label10");
    Label11 = Teil<TBeschriftung>(*this, "Label11");
    ExpMaxFeld = Teil<TBeschriftung>(*this, "ExpMaxFeld");
    Anzeige_.Verbinde({ImpFeld, ImpMaxFeld, ImpBar, WandMaxFeld, WandBar, ExpFeld, ExpMaxFeld, ExpBar});

    if (const QScreen* Bildschirm = QGuiApplication::primaryScreen()) {
        QRect Flaeche(QPoint(0, 0), size());
        Flaeche.moveCenter(Bildschirm->availableGeometry().center());
        move(Flaeche.topLeft());
    }
}

TTardexForm::~TTardexForm() = default;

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
    if (Zustand() == TZustand::Leerlauf && Ereignis->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(Ereignis);
}

void TTardexForm::closeEvent(QCloseEvent* Ereignis) {
    // A step works on: the window goes when the run lets it.
    if (Faden_.Arbeitet()) {
        Ereignis->ignore();
        return;
    }
    QWidget::closeEvent(Ereignis);
}

void TTardexForm::FormActivate() { Ablauf_.FormActivate(); }

void TTardexForm::Arbeite(const std::function<void()>& Schritt) { Faden_.Fuehre(Schritt); }

void TTardexForm::VerarbeiteEreignisse() { QCoreApplication::processEvents(); }

void TTardexForm::VerwirfEingaben() { tardex::VerwirfEingaben(); }

std::optional<std::string> TTardexForm::Frage(TDateiDialog& Dialog, const QString& Endung) {
    Dialog.SetzeEndung(Endung);
    const std::optional<QString> Pfad = Dialoge_->Datei(Dialog);
    if (!Pfad) return std::nullopt;
    return QFile::encodeName(*Pfad).toStdString();
}

std::optional<std::string> TTardexForm::ZeigeOpenDialog() {
    return Frage(*OpenDialog, QString::fromUtf8(layout::OpenDialog.Endung));
}

std::optional<std::string> TTardexForm::ZeigeSaveDialog(const std::string& Ordner) {
    SaveDialog->SetzeOrdner(QFile::decodeName(QByteArray::fromStdString(Ordner)));
    return Frage(*SaveDialog, QString::fromUtf8(layout::SaveDialog.Endung));
}

void TTardexForm::ZeigeFehler(const std::string& Meldung) {
    Anzeige_.ZeigeKursZahl();
    Dialoge_->Fehler(this, QString::fromUtf8(Meldung.data(), qsizetype(Meldung.size())));
}

void TTardexForm::ZeigeHinweise(const THinweise& Hinweise, const std::string& Exportpfad) {
    // The window comes after converting: the main window shows the courses done.
    Anzeige_.ZeigeKursZahl();
    Dialoge_->Hinweise(this, Hinweise, Exportpfad);
}

void TTardexForm::Schliesse() { close(); }

void TTardexForm::SchalteLeerlauf() {
    // The window stays as it was.  It gets a close button now, and Escape
    // closes it too.  Changing the flags of a shown window hides it, so it
    // is shown again; its second activation starts nothing.
    const bool Sichtbar = isVisible();
    setWindowFlag(Qt::WindowCloseButtonHint, true);
    setWindowFlag(Qt::WindowSystemMenuHint, true);
    if (Sichtbar) show();
}

void TTardexForm::ZeichneFenster() {
    repaint();
    for (auto* L : findChildren<TBeschriftung*>(Qt::FindDirectChildrenOnly)) L->Gezeichnet();
    for (auto* B : findChildren<TBalken*>(Qt::FindDirectChildrenOnly)) B->Gezeichnet();
}

}  // namespace tardex
