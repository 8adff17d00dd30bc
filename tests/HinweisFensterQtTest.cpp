// The hint window of Qt: every hint in its list, the summary above it, its
// buttons and keys, the hint file's save dialog with its cancel and its
// failures, and captions that are never cut, whatever face stands in.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/fenster/HinweisFenster.h"
#include "core/fenster/HinweisIndex.h"
#include "qt/THinweisFenster.h"
#include "qt/TTardexForm.h"
#include "qt/TVorgaben.h"
#include "tests/FensterHilfe.h"
#include "tests/TestHilfe.h"

namespace tardex {
namespace {

namespace hf = hinweisfenster;
using test::LiesDatei;
using test::Zeile;

// One control byte, put between the parts of a single field, as in "1" + S + "2". The sorting test
// below gives the same name to a column type within its own body.
const std::string S = "\x1D";

// A course export with hints of every kind, some of them long.
std::string AlleArten() {
    std::string Text =
        Zeile({{0, "1"}, {4, "SCHMIDT"}, {5, "Schmidt"}, {6, "Ma"}, {8, "7a"}, {10, "G"}, {13, "1" + S + "2"}, {14, "1"}}) +
        Zeile({{0, "1"}, {4, "X"}, {6, "De"}, {8, "7b"}, {13, "3"}, {14, "4"}, {15, "R3"}}) +
        Zeile({{0, "2"}, {4, "SCHMITZ"}, {6, "De"}, {8, "8a"}, {10, "G"}, {13, "2"}, {14, "1"}}) +
        Zeile({{0, "3"}, {4, "SCHMIDT"}, {5, "Schulz"}, {6, "Ma"}, {8, "7a"}, {13, "1"}, {14, "1"}}) + "\n";
    // Numbers 4 to 39, so 36 further rows. The first test's heading names 43 hints as a literal,
    // so a change to this text means counting anew there.
    for (int I = 4; I < 40; ++I) Text += Zeile({{0, std::to_string(I)}, {4, "A"}, {8, "7a"}, {13, "1"}});
    // The text ends in a lone x with no line break after it.
    return Text + "x";
}

// Gives each test a course export in a temporary folder, already imported, so that a window can be
// opened on its hints without running the main window.
class HinweisFenster : public ::testing::Test {
protected:
    void SetUp() override {
        Vorher_ = QDir::currentPath();
        // The current folder is another than the course export's.
        test::ErstelleOrdner(Ordner / "Export");
        test::ErstelleOrdner(Ordner / "Anderswo");
        // The current folder belongs to the whole process. With it set elsewhere, a save dialog
        // that took its folder from there, and not from the course export's path, would fail the
        // check on the folder proposed.
        QDir::setCurrent(QString::fromStdString(Ordner / "Anderswo"));
        Pfad = Ordner / "Export" + test::Trenner + "Kurse.TXT";
        test::SchreibeDatei(Pfad, AlleArten());
        Lauf.Importiere(Pfad);
        // The hints are read after this call in every test of the fixture, so they have to outlast
        // it.
        Lauf.Freigeben();
    }
    // Runs before the fixture's members are destroyed, so the process has left the temporary
    // folder by the time Ordner goes. Windows will not remove a folder that is some process's
    // current one.
    void TearDown() override { QDir::setCurrent(Vorher_); }

    // Dereferences without a check, so it may be called only once SetUp has imported the file.
    const THinweise& Hinweise() const { return *Lauf.Hinweise; }
    // The caller owns the window. It has no Qt parent that would delete it a second time, and as a
    // local of the test body it goes before the hints and dialogs handed to it here.
    std::unique_ptr<THinweisFenster> Neu() {
        return std::make_unique<THinweisFenster>(nullptr, Hinweise(), Pfad, Dialoge);
    }

    test::TTempOrdner Ordner;
    TTardexLauf Lauf;
    std::string Pfad;
    // Answers the file dialogs in the user's place: Antworten is used up in order, with nullopt
    // for a cancel, while Gefragt and Fehlermeldungen record what was asked and reported.
    TVorgaben Dialoge;

private:
    QString Vorher_;
};

// Reads the text as UTF-8, so umlauts in hints and paths come through whole.
QString Q(const std::string& Text) { return QString::fromStdString(Text); }

TEST_F(HinweisFenster, EveryHintInTheListWithTheSummaryAbove) {
    const auto F = Neu();
    EXPECT_EQ(F->windowTitle(), "Tardex-Wandler");
    EXPECT_TRUE(F->isModal());
    EXPECT_FALSE(F->Symbol->pixmap().isNull());
    EXPECT_EQ(F->Ueberschrift->text(), "Die Umwandlung hat 43 Hinweise.");
    EXPECT_TRUE(F->Ueberschrift->font().bold());
    std::vector<std::string> Zusammenfassung;
    for (QLabel* L : F->Zusammenfassung) Zusammenfassung.push_back(L->text().toStdString());
    // The expected words come from the core, so this checks that the window passes them on
    // unchanged and in order, not how they are worded.
    EXPECT_EQ(Zusammenfassung, hf::Zusammenfassung(Hinweise()));
    ASSERT_EQ(F->Erklaerung.size(), hf::Erklaerung.size());
    EXPECT_EQ(F->Erklaerung[0]->text(), QString::fromUtf8(hf::Erklaerung[0]));

    const QAbstractItemModel& M = *F->Liste->model();
    ASSERT_EQ(M.rowCount(), int(Hinweise().Anzahl()));
    ASSERT_EQ(M.columnCount(), 3);
    EXPECT_EQ(M.headerData(0, Qt::Horizontal).toString(), "Zeile");
    EXPECT_EQ(M.headerData(1, Qt::Horizontal).toString(), "Art");
    EXPECT_EQ(M.headerData(2, Qt::Horizontal).toString(), "Hinweis");
    for (int I = 0; I < M.rowCount(); ++I) {
        for (int Spalte = 0; Spalte < 3; ++Spalte) {
            // ASSERT leaves the test at the first wrong cell. With 43 hints and 3 columns, a
            // shifted list would otherwise report up to 129 failures.
            ASSERT_EQ(M.data(M.index(I, Spalte)).toString(), Q(hf::Zelle(Hinweise(), std::size_t(I), hf::THinweisSpalte(Spalte))))
                << I << " " << Spalte;
        }
    }
    EXPECT_EQ(M.data(M.index(0, 0)).toString(), "");  // the file's own hint has no row
    EXPECT_EQ(M.data(M.index(1, 0)).toString(), "1");
    // A variant of an unfitting type would yield an empty alignment here, and the check would
    // fail.
    EXPECT_TRUE(M.data(M.index(1, 0), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
    // The tool tip repeats the whole cell, so a hint longer than its column can still be read.
    EXPECT_EQ(M.data(M.index(1, 2), Qt::ToolTipRole).toString(), M.data(M.index(1, 2)).toString());
    // Interactive lets the user drag the column's width, which a stretched section would not.
    EXPECT_EQ(F->Liste->horizontalHeader()->sectionResizeMode(2), QHeaderView::Interactive);

    EXPECT_EQ(F->SpeichernKnopf->text(), "&Speichern…");
    EXPECT_EQ(F->WeiterKnopf->text(), "&Weiter");
    // The default button is what Enter presses when the focus is on a part that does not use the
    // key itself, such as the list.
    EXPECT_TRUE(F->WeiterKnopf->isDefault());
    EXPECT_FALSE(F->SpeichernKnopf->isDefault());
}

TEST_F(HinweisFenster, TheListGrowsWithTheWindowWhichKeepsItsLeastSize) {
    const auto F = Neu();
    F->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(F.get()));
    const QRect Liste = F->Liste->geometry();
    EXPECT_GE(F->width(), std::max(hf::StartBreite, F->minimumWidth()));
    EXPECT_EQ(F->height(), std::max(hf::StartHoehe, F->minimumHeight()));
    F->resize(F->width() + 200, F->height() + 100);
    // The size change may reach the layout only with later events, hence the wait. All of the
    // added width must go to the list: 200 pixels more for the window, 200 more for the list.
    ASSERT_TRUE(test::Warte([&] { return F->Liste->width() == Liste.width() + 200; }));
    EXPECT_EQ(F->Liste->height(), Liste.height() + 100);
    // QRect::bottomRight() is the last pixel inside, left + width - 1. In a window 600 wide the
    // button's last column is therefore 588, which leaves 589 to 599, 11 pixels, free.
    EXPECT_EQ(F->WeiterKnopf->geometry().bottomRight() + QPoint(12, 12), QPoint(F->width(), F->height()));
    // Far below the minimum, so Qt holds the window at minimumSize().
    F->resize(10, 10);
    ASSERT_TRUE(test::Warte([&] { return F->size() == F->minimumSize(); }));
    EXPECT_GE(F->Liste->height(), 120);
}

// "Speichern…" asks where, proposing Hinweise.txt beside the course
// export; a cancel and a failure return to the window, which stays open.
TEST_F(HinweisFenster, SaveDialogCancelFailureAndSave) {
    const QString Export = Q(Ordner / "Export");
    const QString Ziel = Export + "/Hinweise.txt";
    // Old content in the target shows whether a cancel or a failed save has touched the file.
    test::SchreibeDatei(Ordner / "Export" + test::Trenner + "Hinweise.txt", "alt");
    // One answer for each press of the button: a cancel, a path in a folder that was never
    // created, and the proposed file.
    Dialoge.Antworten = {std::nullopt, Q(Ordner / "fehlt" + test::Trenner + "Hinweise.txt"), Ziel};
    const auto F = Neu();
    F->show();
    // Access keys work only in the active window, so being exposed would not be enough here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(F.get()));

    // The button's access key clicks it as a person would, a moment later.
    QTest::keyClick(F.get(), Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(test::Warte([&] { return !Dialoge.Gefragt.empty(); }));
    ASSERT_EQ(Dialoge.Gefragt.size(), 1u);
    EXPECT_EQ(Dialoge.Gefragt[0].Dialog, F->Dialog);
    // As the main window's: the description as shown, then the pattern.
    EXPECT_EQ(Dialoge.Gefragt[0].Filter, QStringList{"Textdateien (*.txt) (*.txt)"});
    EXPECT_EQ(Dialoge.Gefragt[0].Endung, "txt");
    EXPECT_EQ(Dialoge.Gefragt[0].Ordner, Export);
    EXPECT_EQ(Dialoge.Gefragt[0].Vorschlag, QStringList{Ziel});
    EXPECT_EQ(F->Dialog->Fenster().acceptMode(), QFileDialog::AcceptSave);
    // Dialoge gives its answer without a person seeing a question about overwriting, so the
    // dialog's option is what is checked.
    EXPECT_FALSE(F->Dialog->Fenster().testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(LiesDatei(Ordner / "Export" + test::Trenner + "Hinweise.txt"), "alt");
    EXPECT_TRUE(F->isVisible());

    // Enter on the button that has the focus presses it.
    F->SpeichernKnopf->setFocus();
    // Return on a focused push button clicks it at once, unlike the access key, so the results can
    // be checked without waiting.
    QTest::keyClick(F->SpeichernKnopf, Qt::Key_Return);
    // Comparing the whole list also shows that the cancel before it reported nothing.
    EXPECT_EQ(Dialoge.Fehlermeldungen,
              std::vector<QString>{"Datei " + Q(Ordner / "fehlt" + test::Trenner + "Hinweise.txt") +
                                   " kann nicht erstellt werden.\n" + QString::fromUtf8("Der Ordner wurde nicht gefunden.")});
    EXPECT_EQ(LiesDatei(Ordner / "Export" + test::Trenner + "Hinweise.txt"), "alt");
    EXPECT_TRUE(F->isVisible());

    F->SpeichernKnopf->click();
    // The third answer replaces the old content. The expected text is built with the bare file
    // name, not with the path.
    EXPECT_EQ(LiesDatei(Ordner / "Export" + test::Trenner + "Hinweise.txt"), hf::Inhalt(Hinweise(), "Kurse.TXT"));
    EXPECT_EQ(Dialoge.Gefragt.size(), 3u);
    EXPECT_TRUE(F->isVisible());
    // Nothing else may be left beside the course export, such as a partly written file.
    EXPECT_EQ(test::Inhalt(Ordner / "Export"), (std::vector<std::string>{"Hinweise.txt", "Kurse.TXT"}));
}

// Enter, Escape and "Weiter" each end the window.
TEST_F(HinweisFenster, EnterEscapeAndWeiterGoOn) {
    const struct {
        const char* Name;
        std::function<void(THinweisFenster&)> Tue;
    } Faelle[] = {
        {"Enter in the list", [](THinweisFenster& F) { QTest::keyClick(F.Liste, Qt::Key_Return); }},
        {"Enter on Weiter", [](THinweisFenster& F) {
             F.WeiterKnopf->setFocus();
             QTest::keyClick(F.WeiterKnopf, Qt::Key_Return);
         }},
        {"Escape", [](THinweisFenster& F) { QTest::keyClick(F.Liste, Qt::Key_Escape); }},
        {"Alt+W", [](THinweisFenster& F) { QTest::keyClick(&F, Qt::Key_W, Qt::AltModifier); }},
        {"Weiter", [](THinweisFenster& F) { F.WeiterKnopf->click(); }},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Name);
        // Each case ends its window, so each needs a new one.
        const auto F = Neu();
        F->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(F.get()));
        Fall.Tue(*F);
        // Alt+W clicks its button a moment later, so hiding is waited for in every case.
        EXPECT_TRUE(test::Warte([&] { return !F->isVisible(); }));
        // Enter in the list must not land on the save button.
        EXPECT_TRUE(Dialoge.Gefragt.empty());
    }
}

// The list's cells, row by row.
std::vector<std::vector<std::string>> Zellen(const QAbstractItemModel& M) {
    std::vector<std::vector<std::string>> Zeilen;
    // Reads through the model's own index, so the rows come in the order shown, after sorting and
    // filtering.
    for (int I = 0; I < M.rowCount(); ++I) {
        Zeilen.emplace_back();
        for (int Spalte = 0; Spalte < M.columnCount(); ++Spalte) {
            Zeilen.back().push_back(M.data(M.index(I, Spalte)).toString().toStdString());
        }
    }
    return Zeilen;
}

// The cells of the core's list sorted and filtered so.
std::vector<std::vector<std::string>> Zellen(const THinweise& H, std::optional<hf::THinweisSpalte> Spalte,
                                             bool Absteigend, std::optional<THinweisArt> Art) {
    // A new index for each call, so no order or filter carries over from an earlier expectation.
    hf::THinweisIndex Liste(H);
    Liste.Sortiere(Spalte, Absteigend);
    Liste.Filtere(Art);
    std::vector<std::vector<std::string>> Zeilen;
    for (std::size_t I = 0; I < Liste.Anzahl(); ++I) {
        Zeilen.emplace_back();
        // Liste[I] turns a position in the sorted and filtered list into the hint's number in H,
        // which is what Zelle takes.
        for (std::size_t K = 0; K < hf::Spaltenzahl; ++K) Zeilen.back().push_back(hf::Zelle(H, Liste[I], hf::THinweisSpalte(K)));
    }
    return Zeilen;
}

// A click on a column's head sorts by it, a second click the other way;
// "Zeigen" chooses a kind, and the order stays.
TEST_F(HinweisFenster, AClickOnAHeadSortsAndZeigenFilters) {
    const auto F = Neu();
    F->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(F.get()));
    const QAbstractItemModel& M = *F->Liste->model();
    QHeaderView& Kopf = *F->Liste->horizontalHeader();
    const auto Klicke = [&](int Spalte) {
        // Mouse events of a header go to its viewport. The middle of the section is hit because a
        // press near its edge would drag the column's width: a section at 100 that is 60 wide is
        // clicked at 130.
        QTest::mouseClick(Kopf.viewport(), Qt::LeftButton, {},
                          QPoint(Kopf.sectionViewportPosition(Spalte) + Kopf.sectionSize(Spalte) / 2, Kopf.height() / 2));
    };
    using S = hf::THinweisSpalte;
    EXPECT_EQ(Zellen(M), Zellen(Hinweise(), std::nullopt, false, std::nullopt));
    for (const S Spalte : {S::Zeile, S::Art, S::Hinweis}) {
        SCOPED_TRACE(int(Spalte));
        Klicke(int(Spalte));
        EXPECT_EQ(Kopf.sortIndicatorSection(), int(Spalte));
        // A first click on a column starts ascending, even though the loop left the column before
        // it descending.
        EXPECT_EQ(Kopf.sortIndicatorOrder(), Qt::AscendingOrder);
        EXPECT_EQ(Zellen(M), Zellen(Hinweise(), Spalte, false, std::nullopt));
        Klicke(int(Spalte));
        EXPECT_EQ(Kopf.sortIndicatorOrder(), Qt::DescendingOrder);
        EXPECT_EQ(Zellen(M), Zellen(Hinweise(), Spalte, true, std::nullopt));
    }
    // If both orders gave the same rows, the comparisons above would hold for a list that ignores
    // the direction.
    ASSERT_NE(Zellen(Hinweise(), S::Hinweis, true, std::nullopt), Zellen(Hinweise(), S::Hinweis, false, std::nullopt));

    // The choices as the core words them; Alt+Z and the arrow keys choose.
    std::vector<std::string> Wahl;
    for (int I = 0; I < F->Artenwahl->count(); ++I) Wahl.push_back(F->Artenwahl->itemText(I).toStdString());
    std::vector<std::string> Erwartet;
    for (const hf::TArtenWahl& W : hf::Artenwahl(Hinweise())) Erwartet.push_back(W.Text);
    EXPECT_EQ(Wahl, Erwartet);
    EXPECT_EQ(F->Zeigen->text(), "&Zeigen:");
    QTest::keyClick(F.get(), Qt::Key_Z, Qt::AltModifier);
    // The access key belongs to the label, which hands the focus on to the choice beside it.
    ASSERT_TRUE(test::Warte([&] { return F->Artenwahl->hasFocus(); }));
    QTest::keyClick(F->Artenwahl, Qt::Key_Down);
    EXPECT_EQ(F->Artenwahl->currentText().toStdString(), Erwartet[1]);
    // Entry 0 shows every kind and entry 1 the Uebergangen hints. The order is still that of the
    // loop's last click, Hinweis descending.
    EXPECT_EQ(Zellen(M), Zellen(Hinweise(), S::Hinweis, true, THinweisArt::Uebergangen));
    EXPECT_EQ(M.rowCount(), int(Hinweise().Anzahl(THinweisArt::Uebergangen)));
    Klicke(int(S::Zeile));
    EXPECT_EQ(Zellen(M), Zellen(Hinweise(), S::Zeile, false, THinweisArt::Uebergangen));
    QTest::keyClick(F->Artenwahl, Qt::Key_Up);
    // Going back to entry 0 lifts the filter but keeps the order clicked while it was on.
    EXPECT_EQ(Zellen(M), Zellen(Hinweise(), S::Zeile, false, std::nullopt));
}

// Ctrl+C copies the selected rows' lines in the order the list shows.
TEST_F(HinweisFenster, CtrlCCopiesTheSelectedHintsLines) {
    const auto F = Neu();
    F->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(F.get()));
    F->Liste->sortByColumn(0, Qt::DescendingOrder);
    F->Liste->selectRow(3);
    // Row 1 is added after row 3, yet has to be copied first: the order shown counts, not the
    // order of selecting.
    F->Liste->selectionModel()->select(F->Liste->model()->index(1, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyClick(F->Liste, Qt::Key_C, Qt::ControlModifier);
    const std::size_t N = Hinweise().Anzahl();
    // Descending puts the last hint, N - 1, in row 0. With 43 hints, row 1 is hint 41 and row 3 is
    // hint 39. Each line, the last one too, ends in a line break.
    EXPECT_EQ(QApplication::clipboard()->text(),
              Q(HinweisZeile("Kurse.TXT", Hinweise(), N - 2) + "\n" + HinweisZeile("Kurse.TXT", Hinweise(), N - 4) + "\n"));
}

// A whole run: the hint window after converting, its hints saved with
// Alt+S, Escape goes on to the import file's save dialog.
TEST_F(HinweisFenster, ARunSavesItsHintsAndGoesOn) {
    const QString Hinweisdatei = Q(Ordner / "Export" + test::Trenner + "Hinweise.txt");
    // In the order the run asks: the course export to open, the hint file, the import file to
    // write.
    Dialoge.Antworten = {Q(Pfad), Hinweisdatei, Q(Ordner / "Extern.MPL")};
    int Gezeigt = 0;
    Dialoge.BeimHinweisFenster = [&](THinweisFenster& F) {
        ++Gezeigt;
        // Whatever happens, the window goes, and the run with it.
        struct TZu {
            // A failed ASSERT returns from this lambda at once. The destructor still closes the
            // window then, so the run does not go on waiting for it. After a normal Escape it runs
            // on a window already closed.
            THinweisFenster& F;
            ~TZu() { F.done(QDialog::Rejected); }
        } Zu{F};
        ASSERT_TRUE(test::Warte([&] { return F.isActiveWindow(); }));
        QTest::keyClick(&F, Qt::Key_S, Qt::AltModifier);
        // The first question was for the course export, so the hint file's is the second.
        ASSERT_TRUE(test::Warte([&] { return Dialoge.Gefragt.size() == 2; }));
        QTest::keyClick(F.Liste, Qt::Key_Escape);
        EXPECT_FALSE(F.isVisible());
    };
    TTardexForm Form(&Dialoge);
    Form.show();
    ASSERT_TRUE(test::Warte([&] { return Form.Zustand() == TTardexForm::TZustand::Beendet; }));
    EXPECT_EQ(Gezeigt, 1);
    ASSERT_EQ(Dialoge.Hinweisfenster.size(), 1u);
    EXPECT_EQ(Dialoge.Hinweisfenster[0].Exportpfad, Pfad);
    EXPECT_EQ(Dialoge.Gefragt.size(), 3u);
    EXPECT_TRUE(Dialoge.Fehlermeldungen.empty());
    const std::string Datei = LiesDatei(Hinweisdatei.toStdString());
    // The hint file starts with the UTF-8 byte order mark.
    EXPECT_EQ(Datei.substr(0, 3), "\xEF\xBB\xBF");
    // The fixture imported the same file on its own in SetUp, so its hints must give the same text
    // as those of the form's run.
    EXPECT_EQ(Datei, hf::Inhalt(Hinweise(), "Kurse.TXT"));
    // Saving the hints along the way must leave the converted file as it would be without it.
    EXPECT_EQ(LiesDatei(Ordner / "Extern.MPL"), test::Wandle(AlleArten()));
}

}  // namespace

// Every caption of the hint window fits its part: labels, buttons, the
// list's headers and its cells.  Run a second time (fenster_nur_dejavu)
// with DejaVu Sans alone, which draws wider.  TARDEX_HINWEISBILD is where
// a picture of the window goes.
TEST(Schrift, TheHintWindowCutsNoCaption) {
    test::TTempOrdner Ordner;
    test::SchreibeDatei(Ordner / "Kurse.TXT", AlleArten());
    TTardexLauf Lauf;
    Lauf.Importiere(Ordner / "Kurse.TXT");
    TVorgaben Dialoge;
    // Declared last, so the window is destroyed before the run and the dialogs it was given.
    THinweisFenster F(nullptr, *Lauf.Hinweise, Ordner / "Kurse.TXT", Dialoge);
    F.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&F));
    const QString Gesicht = qEnvironmentVariable("TARDEX_SCHRIFT");
    const auto Pruefe = [&](const char* Wann) {
        SCOPED_TRACE(Wann);
        std::vector<QLabel*> Beschriftungen{F.Ueberschrift};
        Beschriftungen.insert(Beschriftungen.end(), F.Zusammenfassung.begin(), F.Zusammenfassung.end());
        Beschriftungen.insert(Beschriftungen.end(), F.Erklaerung.begin(), F.Erklaerung.end());
        for (QLabel* L : Beschriftungen) {
            SCOPED_TRACE(L->text().toStdString());
            EXPECT_LE(L->sizeHint().width(), L->width());
            EXPECT_LE(L->sizeHint().height(), L->height());
            if (!Gesicht.isEmpty()) {
                // QFontInfo names the face really drawn with, where QFont would only repeat the
                // one asked for. Without TARDEX_SCHRIFT any face will do.
                EXPECT_EQ(QFontInfo(L->font()).family(), Gesicht);
            }
        }
        for (QWidget* K : std::initializer_list<QWidget*>{F.SpeichernKnopf, F.WeiterKnopf, F.Zeigen, F.Artenwahl}) {
            SCOPED_TRACE(K->objectName().toStdString());
            EXPECT_LE(K->sizeHint().width(), K->width());
            EXPECT_LE(K->sizeHint().height(), K->height());
        }
        for (int Spalte = 0; Spalte < 3; ++Spalte) {
            SCOPED_TRACE(Spalte);
            // sizeHintForColumn is public in QAbstractItemView but protected in the table view, so
            // it is called through the base class.
            const QAbstractItemView* Ansicht = F.Liste;
            EXPECT_LE(F.Liste->horizontalHeader()->sectionSizeHint(Spalte), F.Liste->columnWidth(Spalte));
            EXPECT_LE(Ansicht->sizeHintForColumn(Spalte), F.Liste->columnWidth(Spalte));
        }
        // Nothing runs into another part.
        const QList<QWidget*> Teile = F.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* A : Teile) {
            for (QWidget* B : Teile) {
                // Child dialogs have screen positions of their own, and hidden parts take no room,
                // so neither can collide with a caption.
                if (A == B || A->isWindow() || B->isWindow() || !A->isVisible() || !B->isVisible()) continue;
                if (A->inherits("QSizeGrip") || B->inherits("QSizeGrip")) continue;
                EXPECT_FALSE(A->geometry().intersects(B->geometry()))
                    << A->objectName().toStdString() << " and " << B->objectName().toStdString();
            }
        }
    };
    Pruefe("at start");
    if (const QString Bild = qEnvironmentVariable("TARDEX_HINWEISBILD"); !Bild.isEmpty()) {
        EXPECT_TRUE(F.grab().save(Bild)) << Bild.toStdString();
    }
    // The least size is where captions have the least room, so everything is measured once more
    // there.
    F.resize(F.minimumSize());
    ASSERT_TRUE(test::Warte([&] { return F.size() == F.minimumSize(); }));
    Pruefe("at its least size");
}

}  // namespace tardex
