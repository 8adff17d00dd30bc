/*
 * Puts the run's hints on the screen and lets the user sort, filter, copy and save them. The model
 * turns a row number into a hint through its index, so sorting and filtering change only the
 * index, inside a model reset, and leave the hints untouched. The window builds its parts once,
 * with the font first because later measurements rest on it. It has the core compute their places
 * and repeats that on each resize. Copying goes by the index as the list shows it, while saving
 * takes the hints themselves.
 */
#include "qt/THinweisFenster.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

#include "core/Fehler.h"
#include "core/Hinweise.h"
#include "core/fenster/HinweisFenster.h"
#include "platform/Plattform.h"
#include "qt/Steuerelemente.h"
#include "qt/TDateiDialog.h"
#include "qt/TDialoge.h"

namespace tardex {

namespace hf = hinweisfenster;

namespace {

// Data and size are passed together, so a zero byte inside the text does not end it early.
QString Text(const std::string& Utf8) { return QString::fromUtf8(Utf8.data(), qsizetype(Utf8.size())); }

// Spalte indexes the column table unchecked: callers pass 0 up to Spaltenzahl - 1.
Qt::Alignment Ausrichtung(int Spalte) {
    return (hf::Spalten[std::size_t(Spalte)].Rechts ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

QRect Flaeche(const layout::TRechteck& R) { return QRect(R.Links, R.Oben, R.Breite, R.Hoehe); }

}  // namespace

THinweisModell::THinweisModell(const THinweise& Hinweise, QObject* Eltern)
    : QAbstractTableModel(Eltern), Index_(Hinweise) {}

int THinweisModell::rowCount(const QModelIndex& Eltern) const {
    // A valid parent is a cell, and the cells of a table have no rows beneath them.
    if (Eltern.isValid()) return 0;
    // Qt counts rows in int. The minimum is taken in std::size_t before the cast, so a larger
    // count stops at INT32_MAX instead of turning negative.
    return int(std::min<std::size_t>(Index_.Anzahl(), std::size_t(INT32_MAX)));
}

int THinweisModell::columnCount(const QModelIndex& Eltern) const { return Eltern.isValid() ? 0 : int(hf::Spaltenzahl); }

QVariant THinweisModell::data(const QModelIndex& Index, int Rolle) const {
    if (!Index.isValid()) return {};
    const auto Spalte = static_cast<hf::THinweisSpalte>(Index.column());
    // A long hint may be cut at the column's edge: its tool tip shows it whole.
    if (Rolle == Qt::DisplayRole || (Rolle == Qt::ToolTipRole && Spalte == hf::THinweisSpalte::Hinweis)) {
        // The row is a place in the sorted and filtered index, not in the hints: the index says
        // which hint stands there now.
        return Text(hf::Zelle(Index_.Hinweise(), Index_[std::size_t(Index.row())], Spalte));
    }
    if (Rolle == Qt::TextAlignmentRole) return QVariant::fromValue(Ausrichtung(Index.column()));
    return {};
}

QVariant THinweisModell::headerData(int Abschnitt, Qt::Orientation Richtung, int Rolle) const {
    // Only the horizontal head has captions. The range check must come before the table is indexed
    // below, since Qt uses -1 for no section.
    if (Richtung != Qt::Horizontal || Abschnitt < 0 || Abschnitt >= int(hf::Spaltenzahl)) return {};
    if (Rolle == Qt::DisplayRole) return QString::fromUtf8(hf::Spalten[std::size_t(Abschnitt)].Kopf);
    if (Rolle == Qt::TextAlignmentRole) return QVariant::fromValue(Ausrichtung(Abschnitt));
    // A first click on a column's head sorts from the least key.
    if (Rolle == Qt::InitialSortOrderRole) return int(Qt::AscendingOrder);
    return {};
}

void THinweisModell::sort(int Spalte, Qt::SortOrder Richtung) {
    // The rows change wholesale: the view forgets its selection and asks
    // for the rows it shows anew.
    beginResetModel();
    // Column -1 is Qt's sign for no sort column. It takes the other branch, which gives the hints
    // their own order back, whatever Richtung says.
    if (Spalte >= 0 && Spalte < int(hf::Spaltenzahl)) {
        Index_.Sortiere(hf::THinweisSpalte(Spalte), Richtung == Qt::DescendingOrder);
    } else {
        Index_.Sortiere(std::nullopt);
    }
    endResetModel();
}

// No kind lets every hint through. The number of rows can change and a row can come to stand for
// another hint, so the index may change only between the begin and the end of the reset; otherwise
// the view would keep row numbers that no longer fit.
void THinweisModell::Filtere(std::optional<THinweisArt> Art) {
    beginResetModel();
    Index_.Filtere(Art);
    endResetModel();
}

// The model is a child of the list and goes with it. It works on the caller's hints, which must
// outlive the list.
THinweisListe::THinweisListe(QWidget* Eltern, const THinweise& Hinweise, std::string Exportname)
    : QTableView(Eltern), Modell_(new THinweisModell(Hinweise, this)), Exportname_(std::move(Exportname)) {
    setModel(Modell_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setShowGrid(false);
    setAlternatingRowColors(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Every row one line high, fixed: the view then never measures rows.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Measured once, from the font the list has now: a font 15 pixels high gives rows of 19. A
    // font set later would not change the row height.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    // In the hints' own order until a column's head is clicked.
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Switching sorting on sorts at once by the head's current indicator. The indicator is
    // therefore set to -1 before this; the other way round, the list would start sorted by a
    // column.
    setSortingEnabled(true);
}

void THinweisListe::keyPressEvent(QKeyEvent* Ereignis) {
    if (Ereignis->matches(QKeySequence::Copy)) {
        // The view's row numbers are collected and read against the same index that the list
        // shows. selectedRows() counts only rows selected in all their columns, which selecting by
        // rows ensures.
        std::vector<std::size_t> Auswahl;
        for (const QModelIndex& Index : selectionModel()->selectedRows()) Auswahl.push_back(std::size_t(Index.row()));
        if (!Auswahl.empty()) {
            QApplication::clipboard()->setText(Text(hf::Kopie(Modell_->Index(), Exportname_, Auswahl, "\n")));
        }
        // The key is used up even when nothing is selected, and the clipboard then keeps its
        // content. Passed on, it would reach the base view's own copy, which takes only the
        // current cell.
        return;
    }
    QTableView::keyPressEvent(Ereignis);
}

THinweisFenster::THinweisFenster(QWidget* Eltern, const THinweise& Hinweise, const std::string& Exportpfad,
                                 TDialoge& Dialoge)
    : QDialog(Eltern), Hinweise_(Hinweise), Exportpfad_(Exportpfad), Dialoge_(Dialoge) {
    setObjectName(QStringLiteral("HinweisFenster"));
    setWindowTitle(QString::fromUtf8(hf::Titel));
    setModal(true);
    setSizeGripEnabled(true);
    // The font comes before the children, which inherit it as they are made; the list's row height
    // and column widths are measured from it. Fett_ is derived from it and kept, because Anordnen
    // measures bold captions with it again.
    setFont(Schrift(hf::Schrift()));
    Fett_ = font();
    Fett_.setBold(true);

    Symbol = new QLabel(this);
    Symbol->setObjectName(QStringLiteral("Symbol"));
    Symbol->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(32, 32));
    const auto Beschriftung = [this](const QString& Name, const std::string& Inhalt) {
        auto* L = new QLabel(this);
        L->setObjectName(Name);
        // Plain text keeps characters such as < and & in a caption from being read as markup.
        L->setTextFormat(Qt::PlainText);
        L->setWordWrap(false);
        L->setText(Text(Inhalt));
        return L;
    };
    Ueberschrift = Beschriftung(QStringLiteral("Ueberschrift"), hf::Ueberschrift(Hinweise));
    Ueberschrift->setFont(Fett_);
    for (const std::string& Zeile : hf::Zusammenfassung(Hinweise)) {
        // The label's number is the count before it is added, so the names run Zusammenfassung0,
        // Zusammenfassung1 and so on.
        Zusammenfassung.push_back(Beschriftung(QStringLiteral("Zusammenfassung%1").arg(Zusammenfassung.size()), Zeile));
    }
    for (const char* Zeile : hf::Erklaerung) {
        Erklaerung.push_back(Beschriftung(QStringLiteral("Erklaerung%1").arg(Erklaerung.size()), Zeile));
    }

    Liste = new THinweisListe(this, Hinweise, plattform::DateiNameOhneOrdner(Exportpfad));
    Liste->setObjectName(QStringLiteral("Liste"));
    const QFontMetrics Masse(Liste->font());
    // The width at which all columns fit without scrolling sideways: a frame of 1 pixel on both
    // sides, a scroll bar of 16 and columns adding up to 580 make 598.
    int Listenbreite =
        2 * Liste->frameWidth() + Liste->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Liste);
    for (std::size_t Spalte = 0; Spalte < hf::Spaltenzahl; ++Spalte) {
        // The head has room for the sort arrow of its style too.
        const int Breite = std::max(hf::Spaltenbreite(Hinweise, hf::THinweisSpalte(Spalte),
                                                      [&](const std::string& T) { return Masse.horizontalAdvance(Text(T)); }),
                                    Liste->horizontalHeader()->sectionSizeHint(int(Spalte)));
        Liste->setColumnWidth(int(Spalte), Breite);
        Listenbreite += Breite;
    }

    Zeigen = Beschriftung(QStringLiteral("Zeigen"), hf::ArtenwahlBeschriftung);
    Artenwahl = new QComboBox(this);
    Artenwahl->setObjectName(QStringLiteral("Artenwahl"));
    for (const hf::TArtenWahl& W : hf::Artenwahl(Hinweise)) {
        // A kind is stored as its number and the choice of all hints as an invalid QVariant, so a
        // kind with the number 0 stays distinct from no kind.
        Artenwahl->addItem(Text(W.Text), W.Art ? QVariant(int(*W.Art)) : QVariant());
    }
    Zeigen->setBuddy(Artenwahl);
    // Connected only after the list is filled: the first item added becomes the current one and
    // would already trigger the filter.
    connect(Artenwahl, &QComboBox::currentIndexChanged, this, [this](int Wahl) {
        const QVariant Art = Artenwahl->itemData(Wahl);
        Liste->Modell().Filtere(Art.isValid() ? std::optional(THinweisArt(Art.toInt())) : std::nullopt);
    });

    // Enter presses "Weiter", or, as in every dialog, the button that has
    // the focus.
    SpeichernKnopf = new QPushButton(QString::fromUtf8(hf::Speichern.Text), this);
    SpeichernKnopf->setObjectName(QString::fromUtf8(hf::Speichern.Name));
    WeiterKnopf = new QPushButton(QString::fromUtf8(hf::Weiter.Text), this);
    WeiterKnopf->setObjectName(QString::fromUtf8(hf::Weiter.Name));
    WeiterKnopf->setDefault(true);
    connect(SpeichernKnopf, &QPushButton::clicked, this, &THinweisFenster::Speichere);
    connect(WeiterKnopf, &QPushButton::clicked, this, &QDialog::accept);

    const layout::TDateiDialog& D = hf::Dialog;
    // As the main window's dialogs: the description as shown, then the pattern.
    Dialog = new TDateiDialog(this, QString::fromUtf8(D.Name), QFileDialog::AcceptSave,
                              {QString::fromUtf8(D.Beschreibung) + " (" + QString::fromUtf8(D.Muster) + ")"},
                              QString::fromUtf8(D.Endung));
    // The path is held as the file system's bytes; decodeName makes text of them for the dialog,
    // and Speichere turns the chosen name back with encodeName.
    Dialog->SetzeOrdner(QFile::decodeName(QByteArray::fromStdString(hf::Ordner(Exportpfad))));
    Dialog->SetzeVorschlag(QString::fromUtf8(D.Dateiname));

    // Needs every part above to exist. It also sets the minimum size, which the resize below
    // reads: with a minimum width of 640, a start width of 600 becomes 640.
    Anordnen();
    const QScreen* Bildschirm = Eltern != nullptr ? Eltern->screen() : QGuiApplication::primaryScreen();
    const int Breite =
        hf::Startbreite(Listenbreite, Bildschirm != nullptr ? Bildschirm->availableGeometry().width() : 1024);
    resize(std::max(minimumWidth(), Breite), std::max(minimumHeight(), hf::StartHoehe));
    // The list has the focus: the arrow keys scroll it at once.
    Liste->setFocus();
}

THinweisFenster::~THinweisFenster() = default;

void THinweisFenster::Anordnen() {
    // Captions are measured as the labels and buttons measure themselves.
    const auto Beschriftung = [this](const std::string& Inhalt, bool Fett) {
        QLabel Probe;
        Probe.setTextFormat(Qt::PlainText);
        Probe.setFont(Fett ? Fett_ : font());
        Probe.setText(Text(Inhalt));
        return Probe.sizeHint().width();
    };
    // Finds the button by its caption without the mnemonic mark, so "&Weiter" answers to "Weiter";
    // text() returns a copy, and the button keeps its mark. A caption that fits neither button
    // measures 0.
    const auto Knopf = [this](const std::string& Inhalt) {
        for (QPushButton* K : {SpeichernKnopf, WeiterKnopf}) {
            if (K->text().remove(QLatin1Char('&')) == Text(Inhalt)) return K->sizeHint().width();
        }
        return 0;
    };
    const int Zeilenhoehe = std::max(Ueberschrift->sizeHint().height(), QFontMetrics(font()).height());
    // A drop-down list as wide as its style makes it for the text.
    const auto Auswahl = [this](const std::string& Inhalt) {
        QStyleOptionComboBox Option;
        Option.initFrom(Artenwahl);
        const QSize Inhaltsgroesse(Artenwahl->fontMetrics().horizontalAdvance(Text(Inhalt)),
                                   Artenwahl->fontMetrics().height());
        return Artenwahl->style()->sizeFromContents(QStyle::CT_ComboBox, &Option, Inhaltsgroesse, Artenwahl).width();
    };
    const hf::TAnordnung A = hf::Anordnung(Hinweise_, width(), height(), {Beschriftung, Knopf, Zeilenhoehe, Auswahl});
    setMinimumSize(A.MindestBreite, A.MindestHoehe);
    Symbol->setGeometry(Flaeche(A.Symbol));
    Ueberschrift->setGeometry(Flaeche(A.Ueberschrift));
    // Labels and rectangles are matched by position, so the arrangement must hold a rectangle for
    // each label, in the same order.
    for (std::size_t I = 0; I < Zusammenfassung.size(); ++I) {
        Zusammenfassung[I]->setGeometry(Flaeche(A.Zusammenfassung[I]));
    }
    for (std::size_t I = 0; I < Erklaerung.size(); ++I) Erklaerung[I]->setGeometry(Flaeche(A.Erklaerung[I]));
    Liste->setGeometry(Flaeche(A.Liste));
    Zeigen->setGeometry(Flaeche(A.Zeigen));
    Artenwahl->setGeometry(Flaeche(A.Artenwahl));
    SpeichernKnopf->setGeometry(Flaeche(A.Speichern));
    WeiterKnopf->setGeometry(Flaeche(A.Weiter));
}

void THinweisFenster::resizeEvent(QResizeEvent* Ereignis) {
    QDialog::resizeEvent(Ereignis);
    // No Qt layout manages the parts, so without this call they would stay where they were when
    // the size changes.
    Anordnen();
}

// The queued call has the window as its receiver, so Qt drops it if the window is destroyed first.
void THinweisFenster::showEvent(QShowEvent* Ereignis) {
    QDialog::showEvent(Ereignis);
    // Without a window manager nobody else gives the window the keyboard;
    // asked once it is on the screen.
    QMetaObject::invokeMethod(this, [this] { activateWindow(); }, Qt::QueuedConnection);
}

void THinweisFenster::Speichere() {
    const std::optional<QString> Pfad = Dialoge_.Datei(*Dialog);
    if (!Pfad) return;
    try {
        // The hints are passed, not the list's index: the chosen kind and the sort order do not
        // affect what is handed over for writing.
        hf::Speichere(Hinweise_, plattform::DateiNameOhneOrdner(Exportpfad_), QFile::encodeName(*Pfad).toStdString());
    } catch (...) {
        // Called inside the handler, while the exception is still the current one, since the
        // message function gets no argument. Every exception ends here, because none may pass from
        // a slot into Qt's event loop.
        Dialoge_.Fehler(this, Text(MeldungDesFehlers()));
    }
}

}  // namespace tardex
