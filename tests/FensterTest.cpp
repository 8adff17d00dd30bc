// The converter window with its dialogs answered in advance: whole runs,
// cancelled dialogs, errors, and how the progress of a run reaches the
// labels and bars, drawn at once while the run holds the event loop.
#include <QAbstractButton>
#include <QComboBox>
#include <QApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QImage>
#include <QKeyEvent>
#include <QProgressBar>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <cstring>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/FensterHilfe.h"
#include "qt/TVorgaben.h"
#include "qt/TTardexForm.h"
#include "qt/Uebersetzung.h"
#include "tests/TestHilfe.h"

namespace tardex {
namespace {

using test::LiesDatei;
using test::OffeneDeskriptoren;
using test::TTempOrdner;
using test::Warte;
using Z = TTardexForm::TZustand;

// What a bar or label showed each time it was painted while the run held
// the window, with repeats of the same value folded.
class TMaler : public QObject {
public:
    TMaler(TTardexForm& Form, QWidget* Ziel) : Form_(Form) { Ziel->installEventFilter(this); }
    std::vector<QString> Gemalt;
    int Anzahl = 0;

    bool eventFilter(QObject* Objekt, QEvent* Ereignis) override {
        if (Ereignis->type() == QEvent::Paint && Form_.Zustand() == Z::Laeuft) {
            QString Wert;
            if (auto* B = dynamic_cast<TBalken*>(Objekt)) Wert = QString::number(B->Position());
            if (auto* L = dynamic_cast<QLabel*>(Objekt)) Wert = L->text();
            ++Anzahl;
            if (Gemalt.empty() || Gemalt.back() != Wert) Gemalt.push_back(Wert);
        }
        return false;
    }

private:
    TTardexForm& Form_;
};

// The filters a file dialog lists, as the person sees them.
QStringList Filterliste(QFileDialog& Dialog) {
    QStringList Liste;
    if (auto* Auswahl = Dialog.findChild<QComboBox*>("fileTypeCombo")) {
        for (int I = 0; I < Auswahl->count(); ++I) Liste << Auswahl->itemText(I);
    }
    return Liste;
}

// How a bar like Vorlage looks at a position.
QImage BalkenBild(const TBalken& Vorlage, int Position) {
    QProgressBar Bar;
    Bar.setTextVisible(false);
    Bar.resize(Vorlage.size());
    Bar.setRange(Vorlage.minimum(), Vorlage.maximum());
    Bar.setValue(Position);
    return Bar.grab().toImage();
}

// A course export of n courses, each with one time slot and no group, so
// that splitting and merging leave n courses.
std::string Kursexport(int Kurse) {
    std::string Text;
    for (int I = 0; I < Kurse; ++I) {
        Text += test::Zeile({{0, std::to_string(1000 + I)}, {4, "T" + std::to_string(I % 7)}, {6, "Ma"},
                             {8, "K" + std::to_string(I % 5)}, {13, std::to_string(1 + I % 5)}, {14, "1"}});
    }
    return Text;
}

class Fenster : public ::testing::Test {
protected:
    void SetUp() override {
        Vorher_ = QDir::currentPath();
        // The dialogs start in the current folder.
        QDir::setCurrent(QString::fromStdString(Ordner.Pfad()));
    }
    void TearDown() override { QDir::setCurrent(Vorher_); }

    QString Pfad(const std::string& Name) const { return QString::fromStdString(Ordner / Name); }
    void Lege(const std::string& Name, const std::string& Bytes) const { test::SchreibeDatei(Ordner / Name, Bytes); }

    // Creates the window; Starte shows it, and its activation runs it.
    TTardexForm& Neu(bool EchteDialoge = false) {
        Form = std::make_unique<TTardexForm>(EchteDialoge ? nullptr : &Dialoge);
        return *Form;
    }
    void Starte() {
        if (!Form) Neu();
        Form->show();
        ASSERT_TRUE(Warte([this] { return Form->Zustand() == Z::Beendet || Form->Zustand() == Z::Leerlauf; }));
    }
    // After an error: the window is idle, shown again, and Escape closes it;
    // then it goes, and with it what the run still held.
    void SchliesseMitEscape() {
        EXPECT_EQ(Form->Zustand(), Z::Leerlauf);
        ASSERT_TRUE(Warte([this] { return Form->isVisible(); }));
        QTest::keyClick(Form.get(), Qt::Key_Escape);
        EXPECT_FALSE(Form->isVisible());
        Form.reset();
    }

    TTempOrdner Ordner;
    TVorgaben Dialoge;
    std::unique_ptr<TTardexForm> Form;

private:
    QString Vorher_;
};

TEST_F(Fenster, FullRunWritesTheImportFileAndCloses) {
    Lege("Kurse.TXT", LiesDatei(TARDEX_BEISPIELE "/Kurse.TXT"));
    Dialoge.Antworten = {Pfad("Kurse.TXT"), Pfad("Extern.MPL")};
    Neu();
    TMaler Anzahl(*Form, Form->WandMaxFeld);
    Starte();

    EXPECT_EQ(Form->Zustand(), Z::Beendet);
    EXPECT_FALSE(Form->isVisible());
    EXPECT_TRUE(Dialoge.Fehlermeldungen.empty());
    const std::string Import = LiesDatei(Ordner / "Extern.MPL");
    EXPECT_EQ(Import.size(), 390u);
    EXPECT_EQ(Import, LiesDatei(TARDEX_BEISPIELE "/Kurse.MPL"));
    EXPECT_EQ(Ordner.Inhalt(), (std::vector<std::string>{"Extern.MPL", "Kurse.TXT"}));
    EXPECT_EQ(OffeneDeskriptoren(Ordner / "Kurse.TXT"), 0);
    EXPECT_EQ(OffeneDeskriptoren(Ordner / "Extern.MPL"), 0);

    // What the window shows at the end.
    EXPECT_EQ(Form->ImpFeld->text(), "Kurse.TXT");
    EXPECT_EQ(Form->ImpMaxFeld->text(), "0");
    EXPECT_EQ(Form->WandMaxFeld->text(), "3");  // courses counted before the last row
    EXPECT_EQ(Form->ExpMaxFeld->text(), "3");
    EXPECT_EQ(Form->ExpFeld->text(), "Extern.MPL");
    EXPECT_EQ(Form->WandBar->Maximum(), 3);     // after splitting and merging
    EXPECT_EQ(Form->ExpBar->Maximum(), 3);
    // The course count reached the screen while the run held it ("0" was
    // drawn before): at most once a screen frame, and the last count before
    // conversion began.
    ASSERT_FALSE(Anzahl.Gemalt.empty());
    EXPECT_EQ(Anzahl.Gemalt.back(), "3");
    for (std::size_t I = 1; I < Anzahl.Gemalt.size(); ++I) {
        EXPECT_LT(Anzahl.Gemalt[I - 1].toInt(), Anzahl.Gemalt[I].toInt());
    }

    // How the two dialogs were set up when they were shown.
    ASSERT_EQ(Dialoge.Gefragt.size(), 2u);
    const auto& Auf = Dialoge.Gefragt[0];
    EXPECT_EQ(Auf.Dialog, Form->OpenDialog);
    // The filters as the dialog lists them, the layout's first.
    EXPECT_EQ(Filterliste(Form->OpenDialog->Fenster()), (QStringList{"Textdateien (*.TXT)", "Alle Dateien (*.*)"}));
    EXPECT_EQ(Auf.Filter, (QStringList{"Textdateien (*.TXT) (*.TXT)", "Alle Dateien (*.*) (*)"}));
    EXPECT_EQ(Auf.Endung, "TXT");
    EXPECT_EQ(Auf.Ordner, QDir::currentPath());
    EXPECT_EQ(Form->OpenDialog->Fenster().acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(Form->OpenDialog->Fenster().fileMode(), QFileDialog::AnyFile);
    const auto& Zu = Dialoge.Gefragt[1];
    EXPECT_EQ(Zu.Dialog, Form->SaveDialog);
    EXPECT_EQ(Filterliste(Form->SaveDialog->Fenster()), QStringList{"Tardex-Import-Dateien (*.MPL)"});
    EXPECT_EQ(Zu.Endung, "MPL");
    EXPECT_EQ(Zu.Vorschlag, QStringList{QDir::current().filePath("Extern..mpl")});
    EXPECT_EQ(Zu.Ordner, QDir::currentPath());
    EXPECT_EQ(Form->SaveDialog->Fenster().acceptMode(), QFileDialog::AcceptSave);
    EXPECT_FALSE(Form->SaveDialog->Fenster().testOption(QFileDialog::DontConfirmOverwrite));
}

TEST_F(Fenster, CancelledOpenDialogEndsWithoutOpeningAnything) {
    Dialoge.Antworten = {std::nullopt};
    Starte();
    EXPECT_EQ(Form->Zustand(), Z::Beendet);
    EXPECT_FALSE(Form->isVisible());
    EXPECT_EQ(Dialoge.Gefragt.size(), 1u);  // no save dialog
    // A dialog is built when it is shown, not with the window: a built one
    // lists its folder in the background.
    EXPECT_FALSE(Form->SaveDialog->Gebaut());
    EXPECT_TRUE(Dialoge.Fehlermeldungen.empty());
    EXPECT_TRUE(Ordner.Inhalt().empty());
    // Reading starts by naming the file; it never started.
    EXPECT_EQ(Form->ImpFeld->text(), "ImpFeld");
}

TEST_F(Fenster, CancelledSaveDialogWritesNothingAndTheCourseExportIsClosedBeforeIt) {
    Lege("Kurse.TXT", LiesDatei(TARDEX_BEISPIELE "/Kurse.TXT"));
    Lege("Extern..mpl", "alt");
    Dialoge.Antworten = {Pfad("Kurse.TXT"), std::nullopt};
    int OffenBeimSpeichern = -1;
    Dialoge.BeimDialog = [&](TDateiDialog& D) {
        if (&D == Form->SaveDialog) OffenBeimSpeichern = OffeneDeskriptoren(Ordner / "Kurse.TXT");
    };
    Starte();
    EXPECT_EQ(Form->Zustand(), Z::Beendet);
    EXPECT_FALSE(Form->isVisible());
    EXPECT_EQ(OffenBeimSpeichern, 0);
    EXPECT_EQ(OffeneDeskriptoren(Ordner / "Kurse.TXT"), 0);
    EXPECT_EQ(LiesDatei(Ordner / "Extern..mpl"), "alt");
    EXPECT_EQ(Ordner.Inhalt(), (std::vector<std::string>{"Extern..mpl", "Kurse.TXT"}));
    EXPECT_EQ(Form->ExpFeld->text(), "");
}

// The save dialog starts in the course export's folder, not in the current
// one.
TEST_F(Fenster, TheSaveDialogStartsInTheCourseExportsFolder) {
    test::ErstelleOrdner(Ordner / "Stick");
    Lege("Stick/Kurse.TXT", LiesDatei(TARDEX_BEISPIELE "/Kurse.TXT"));
    Dialoge.Antworten = {Pfad("Stick/Kurse.TXT"), std::nullopt};
    QString Start;
    Dialoge.BeimDialog = [&](TDateiDialog& D) {
        if (&D == Form->SaveDialog) Start = D.Ordner();
    };
    Starte();
    EXPECT_EQ(Start, Pfad("Stick/"));
}

TEST_F(Fenster, MissingInputShowsTheErrorAndLeavesTheWindowIdle) {
    Dialoge.Antworten = {Pfad("fehlt.TXT"), Pfad("Extern.MPL")};
    QString FeldBeimFehler;
    bool SichtbarBeimFehler = false;
    Dialoge.BeimFehler = [&] {
        FeldBeimFehler = Form->ImpFeld->text();
        SichtbarBeimFehler = Form->isVisible();
    };
    Starte();
    EXPECT_EQ(Dialoge.Fehlermeldungen,
              std::vector<QString>{"Datei " + Pfad("fehlt.TXT") +
                                   " kann nicht geöffnet werden.\nDie Datei wurde nicht gefunden."});
    EXPECT_EQ(FeldBeimFehler, "fehlt.TXT");
    EXPECT_TRUE(SichtbarBeimFehler);
    EXPECT_EQ(Form->Zustand(), Z::Leerlauf);
    EXPECT_EQ(Form->ImpMaxFeld->text(), "0");
    EXPECT_TRUE(Ordner.Inhalt().empty());

    // Idle, and shown again with a close button.
    ASSERT_TRUE(Warte([this] { return Form->isVisible(); }));
    EXPECT_TRUE(Form->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(Form->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    // Activating the window again starts no second run.
    QEvent Aktivierung(QEvent::WindowActivate);
    QCoreApplication::sendEvent(Form.get(), &Aktivierung);
    Form->activateWindow();
    QTest::qWait(50);
    EXPECT_EQ(Dialoge.Gefragt.size(), 1u);
    EXPECT_EQ(Dialoge.Fehlermeldungen.size(), 1u);
    EXPECT_EQ(Form->Zustand(), Z::Leerlauf);

    // Escape closes the idle window.
    QTest::keyClick(Form.get(), Qt::Key_Escape);
    EXPECT_FALSE(Form->isVisible());
}

// The course export is let go before the error box shows, not when the
// window goes: another program may take it at once.
TEST_F(Fenster, ConversionErrorReleasesTheCourseExportBeforeTheErrorBox) {
    Lege("schlecht.TXT", "1\t\t\t\tT\t\tF\t\tK\t\t\t\t\tx\r");
    Dialoge.Antworten = {Pfad("schlecht.TXT"), Pfad("Extern.MPL")};
    int OffenBeimFehler = -1;
    Dialoge.BeimFehler = [&] { OffenBeimFehler = OffeneDeskriptoren(Ordner / "schlecht.TXT"); };
    Starte();
    EXPECT_EQ(Dialoge.Fehlermeldungen, std::vector<QString>{"'x' ist kein gültiger Integerwert.\nZeile 1, Spalte Tage."});
    EXPECT_EQ(Dialoge.Gefragt.size(), 1u);
    EXPECT_EQ(Form->Zustand(), Z::Leerlauf);
    EXPECT_EQ(Form->WandBar->Maximum(), 100);  // no conversion
    EXPECT_EQ(OffenBeimFehler, 0);
    EXPECT_EQ(Ordner.Inhalt(), std::vector<std::string>{"schlecht.TXT"});
}

TEST_F(Fenster, CreateErrorShowsTheFullPath) {
    Lege("Kurse.TXT", LiesDatei(TARDEX_BEISPIELE "/Kurse.TXT"));
    Dialoge.Antworten = {Pfad("Kurse.TXT"), Pfad("fehlt/Extern.MPL")};
    Starte();
    EXPECT_EQ(Dialoge.Fehlermeldungen,
              std::vector<QString>{"Datei " + Pfad("fehlt/Extern.MPL") + " kann nicht erstellt werden.\n" +
                                   "Der Ordner wurde nicht gefunden."});
    EXPECT_EQ(Form->Zustand(), Z::Leerlauf);
    EXPECT_EQ(Form->ExpFeld->text(), "Extern.MPL");
    EXPECT_EQ(OffeneDeskriptoren(Ordner / "Kurse.TXT"), 0);
    EXPECT_EQ(Ordner.Inhalt(), std::vector<std::string>{"Kurse.TXT"});
}

// Every kind of error a run can meet: the error box says what happened, the
// window is idle and Escape closes it, and no file of the user's changed.
TEST_F(Fenster, EveryKindOfErrorLeavesTheWindowIdleAndTheFilesAlone) {
    Lege("Kurse.TXT", LiesDatei(TARDEX_BEISPIELE "/Kurse.TXT"));
    Lege("Extern.MPL", "altes Stundenplanmaterial");
    Lege("datei", "x");
    ::mkdir((Ordner / "ordner").c_str(), 0755);

    const struct {
        const char* Name;
        QString Eingabe, Ausgabe, Meldung;
    } Faelle[] = {
        {"input is a folder", Pfad("ordner"), Pfad("Extern.MPL"),
         "Datei " + Pfad("ordner") + " kann nicht geöffnet werden.\nDas ist ein Ordner, keine Datei."},
        {"output below a regular file", Pfad("Kurse.TXT"), Pfad("datei/Extern.MPL"),
         "Datei " + Pfad("datei/Extern.MPL") + " kann nicht erstellt werden.\n" +
             "Der Ordner wurde nicht gefunden."},
        {"output name is a folder", Pfad("Kurse.TXT"), Pfad("ordner"),
         "Datei " + Pfad("ordner") + " kann nicht erstellt werden.\nDas ist ein Ordner, keine Datei."},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        Dialoge.Fehlermeldungen.clear();
        Dialoge.Antworten = {F.Eingabe, F.Ausgabe};
        Neu();
        Starte();
        EXPECT_EQ(Dialoge.Fehlermeldungen, std::vector<QString>{F.Meldung});
        SchliesseMitEscape();
        EXPECT_EQ(Ordner.Inhalt(), (std::vector<std::string>{"Extern.MPL", "Kurse.TXT", "datei", "ordner"}));
        EXPECT_EQ(LiesDatei(Ordner / "Extern.MPL"), "altes Stundenplanmaterial");
        EXPECT_EQ(LiesDatei(Ordner / "Kurse.TXT"), LiesDatei(TARDEX_BEISPIELE "/Kurse.TXT"));
    }
}

// Root reads any file: as root the test is skipped (CI runs it as another
// user).
TEST_F(Fenster, AnUnreadableCourseExportShowsTheOpenError) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may read any file";
    Lege("gesperrt.TXT", "x");
    ::chmod((Ordner / "gesperrt.TXT").c_str(), 0);
    Dialoge.Antworten = {Pfad("gesperrt.TXT"), Pfad("Extern.MPL")};
    Starte();
    ::chmod((Ordner / "gesperrt.TXT").c_str(), 0644);
    EXPECT_EQ(Dialoge.Fehlermeldungen,
              std::vector<QString>{"Datei " + Pfad("gesperrt.TXT") + " kann nicht geöffnet werden.\nZugriff verweigert."});
    SchliesseMitEscape();
    EXPECT_EQ(Ordner.Inhalt(), std::vector<std::string>{"gesperrt.TXT"});
    EXPECT_EQ(LiesDatei(Ordner / "gesperrt.TXT"), "x");
}

// A small tmpfs stands for a full disk.  Mounting needs root (or the right
// to mount); elsewhere the test is skipped and says so.
TEST_F(Fenster, FullDiskLeavesTheWindowIdleAndTheOldFileAlone) {
    TTempOrdner Platte;
    if (::mount("tardex-test", Platte.Pfad().c_str(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "cannot mount a tmpfs here (" << std::strerror(errno) << "), so no disk can be full";
    }
    struct TAushaengen {
        const std::string& Pfad;
        ~TAushaengen() { ::umount2(Pfad.c_str(), MNT_DETACH); }
    } Aushaengen{Platte.Pfad()};
    std::string Gross;  // an import file far larger than 64 KiB
    for (int I = 0; I < 20000; ++I) {
        Gross += test::Zeile({{0, std::to_string(I)}, {4, "T"}, {6, "F"}, {8, "K"}, {13, "1"}});
    }
    Lege("Gross.TXT", Gross);
    test::SchreibeDatei(Platte / "Extern.MPL", "altes Stundenplanmaterial");

    Dialoge.Antworten = {Pfad("Gross.TXT"), QString::fromStdString(Platte / "Extern.MPL")};
    // While the error box is open, the partial file is gone already, and
    // the full disk has its room back.
    std::vector<std::string> InhaltBeimFehler;
    int OffenBeimFehler = -1;
    Dialoge.BeimFehler = [&] {
        InhaltBeimFehler = Platte.Inhalt();
        OffenBeimFehler = OffeneDeskriptoren(Ordner / "Gross.TXT");
    };
    Starte();
    EXPECT_EQ(Dialoge.Fehlermeldungen, std::vector<QString>{"Stream-Write-Fehler.\nDer Datenträger ist voll."});
    EXPECT_EQ(InhaltBeimFehler, std::vector<std::string>{"Extern.MPL"});
    EXPECT_EQ(OffenBeimFehler, 0);
    SchliesseMitEscape();
    EXPECT_EQ(Platte.Inhalt(), std::vector<std::string>{"Extern.MPL"});
    EXPECT_EQ(LiesDatei(Platte / "Extern.MPL"), "altes Stundenplanmaterial");
    EXPECT_EQ(Ordner.Inhalt(), std::vector<std::string>{"Gross.TXT"});
}

TEST_F(Fenster, KilobytesOfTheCourseExport) {
    // Once read, the bar is full, though the last hundredth byte set it
    // short of that.
    const struct { std::size_t Bytes; int Kilobytes; } Faelle[] = {
        {0, 0}, {1023, 0}, {1024, 1}, {2047, 1}, {2048, 2}, {1048576, 1024},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Bytes);
        Lege("Kurse.TXT", std::string(F.Bytes, 'x'));
        Dialoge.Antworten = {Pfad("Kurse.TXT"), std::nullopt};
        Neu();
        TMaler Bar(*Form, Form->ImpBar);
        Starte();
        EXPECT_EQ(Form->ImpMaxFeld->text(), QString::number(F.Kilobytes));
        EXPECT_EQ(Form->ImpBar->Maximum(), F.Kilobytes);
        EXPECT_EQ(Form->ImpBar->Position(), F.Kilobytes);
        // An empty file is an empty bar, not a busy indicator.
        EXPECT_GT(Form->ImpBar->maximum(), Form->ImpBar->minimum());
        // What was last drawn looks like the final position.
        ASSERT_FALSE(Bar.Gemalt.empty());
        EXPECT_EQ(BalkenBild(*Form->ImpBar, Bar.Gemalt.back().toInt()), BalkenBild(*Form->ImpBar, F.Kilobytes));
    }
}

// The passes set the bars before every tenth course, and the window, whose
// run works on another thread, draws a snapshot of them by the clock: what
// it draws is some of those positions, in their order, and the bar is full
// when the pass has ended.
TEST_F(Fenster, ConversionAndExportBarsBeforeEveryTenthCourseAndFullAtTheEnd) {
    const auto Passt = [](const std::vector<QString>& Gemalt, int Kurse) {
        std::vector<int> Positionen;
        for (const QString& G : Gemalt) Positionen.push_back(G.toInt());
        const bool Zehntel = std::all_of(Positionen.begin(), Positionen.end(), [&](int P) { return P % 10 == 0 || P == Kurse; });
        return !Positionen.empty() && Positionen.back() == Kurse && Zehntel &&
               std::is_sorted(Positionen.begin(), Positionen.end());
    };
    for (const int Kurse : {0, 10, 11, 25}) {
        SCOPED_TRACE(Kurse);
        Lege("Kurse.TXT", Kursexport(Kurse));
        Dialoge.Antworten = {Pfad("Kurse.TXT"), Pfad("Extern.MPL")};
        Neu();
        TMaler Wand(*Form, Form->WandBar);
        TMaler Exp(*Form, Form->ExpBar);
        Starte();
        ASSERT_EQ(Form->Zustand(), Z::Beendet);
        EXPECT_EQ(Form->WandBar->Maximum(), Kurse);
        EXPECT_EQ(Form->ExpBar->Maximum(), Kurse);
        EXPECT_EQ(Form->WandBar->Position(), Kurse);
        EXPECT_EQ(Form->ExpBar->Position(), Kurse);
        EXPECT_TRUE(Passt(Wand.Gemalt, Kurse)) << Wand.Gemalt.size() << " drawn";
        EXPECT_TRUE(Passt(Exp.Gemalt, Kurse)) << Exp.Gemalt.size() << " drawn";
    }
}

TEST_F(Fenster, LargeExportDrawsTheBarOnlyWhenItsFillChanges) {
    constexpr int Kurse = 30000;
    Lege("Kurse.TXT", Kursexport(Kurse));
    Dialoge.Antworten = {Pfad("Kurse.TXT"), Pfad("Extern.MPL")};
    Neu();
    TMaler Exp(*Form, Form->ExpBar);
    Starte();
    ASSERT_EQ(Form->Zustand(), Z::Beendet);
    EXPECT_EQ(Form->ExpBar->Position(), Kurse);
    // 3000 positions, but the bar has fewer pixel columns than that.
    EXPECT_LE(Exp.Anzahl, Form->ExpBar->width() + 2);
    EXPECT_GE(Exp.Anzahl, 1);
    EXPECT_EQ(BalkenBild(*Form->ExpBar, Exp.Gemalt.back().toInt()), BalkenBild(*Form->ExpBar, Kurse));
}

// A write that a network share holds up for ten seconds holds up nothing
// of the window: its thread answers a timer every few milliseconds
// throughout, never more than a quarter of a second apart, while the
// temporary file is there.  Run offscreen and on a virtual X server
// (xvfb_haenger).
TEST_F(Fenster, AWriteThatStallsLeavesTheWindowAnswering) {
    using TUhr = std::chrono::steady_clock;
    Lege("Kurse.TXT", LiesDatei(TARDEX_BEISPIELE "/Kurse.TXT"));
    Dialoge.Antworten = {Pfad("Kurse.TXT"), Pfad("Extern.MPL")};
    const auto Schreibt = [this] {
        for (const auto& Eintrag : std::filesystem::directory_iterator(Ordner.Pfad())) {
            if (Eintrag.path().filename().string().rfind(".tardex-", 0) == 0) return true;
        }
        return false;
    };
    TUhr::time_point Beginn{}, Zuletzt{};
    TUhr::duration Laengste{};
    QTimer Takt;
    QObject::connect(&Takt, &QTimer::timeout, [&] {
        const auto Jetzt = TUhr::now();
        if (!Schreibt()) return;
        if (Beginn == TUhr::time_point{}) Beginn = Jetzt;
        if (Zuletzt != TUhr::time_point{}) Laengste = std::max(Laengste, Jetzt - Zuletzt);
        Zuletzt = Jetzt;
    });
    Takt.start(5);
    qputenv("TARDEX_HALTE_SCHREIBEN", "10000");
    Starte();
    qunsetenv("TARDEX_HALTE_SCHREIBEN");
    ASSERT_EQ(Form->Zustand(), Z::Beendet);
    EXPECT_GE(Zuletzt - Beginn, std::chrono::seconds(9)) << "the write was not held up";
    EXPECT_LE(Laengste, std::chrono::milliseconds(250));
    EXPECT_EQ(LiesDatei(Ordner / "Extern.MPL"), LiesDatei(TARDEX_BEISPIELE "/Kurse.MPL"));
}

// Works the real modal dialogs as a person would: each step waits until its
// kind of dialog is the active modal widget, then acts on it.
class TBediener : public QObject {
public:
    struct TSchritt {
        std::function<bool(QWidget*)> Passt;
        std::function<void(QWidget*)> Tue;
    };

    explicit TBediener(std::deque<TSchritt> S) : Schritte(std::move(S)) {
        connect(&Uhr_, &QTimer::timeout, this, [this] { Pruefe(); });
        Uhr_.start(20);
    }
    std::deque<TSchritt> Schritte;

private:
    void Pruefe() {
        QWidget* Modal = QApplication::activeModalWidget();
        if (Modal == nullptr || !Modal->isVisible()) return;
        if (Frist_.hasExpired()) {
            // Something went wrong; close what is open so the test ends.
            if (auto* D = qobject_cast<QDialog*>(Modal)) D->reject();
            return;
        }
        if (Schritte.empty() || !Schritte.front().Passt(Modal)) return;
        const TSchritt S = Schritte.front();
        Schritte.pop_front();
        // Acted on from the event loop: a dialog that the step opens runs its
        // own loop, in which this timer has to go on.
        QPointer<QWidget> Ziel(Modal);
        QMetaObject::invokeMethod(this, [S, Ziel] { if (Ziel) S.Tue(Ziel); }, Qt::QueuedConnection);
    }

    QTimer Uhr_;
    QDeadlineTimer Frist_{20000};
};

bool IstDateiDialog(QWidget* W, QFileDialog::AcceptMode Modus) {
    auto* D = qobject_cast<QFileDialog*>(W);
    return D != nullptr && D->acceptMode() == Modus;
}

// Types a name into the file dialog's name field and presses Return.
void Tippe(QWidget* Dialog, const QString& Name, QString* Vorher = nullptr) {
    auto* Feld = Dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(Feld, nullptr);
    if (Vorher != nullptr) *Vorher = Feld->text();
    Feld->clear();
    QTest::keyClicks(Feld, Name);
    QTest::keyClick(Feld, Qt::Key_Return);
}

// A message box as the person saw it, confirmed with OK.
struct TBox {
    QString Titel, Text;
    QMessageBox::Icon Symbol = QMessageBox::NoIcon;
    QMessageBox::StandardButtons Knoepfe;
};

bool IstBox(QWidget* W) { return qobject_cast<QMessageBox*>(W) != nullptr; }
bool IstHinweisFenster(QWidget* W) { return qobject_cast<THinweisFenster*>(W) != nullptr; }

TBox BestaetigeBox(QWidget* W) {
    auto* Box = static_cast<QMessageBox*>(W);
    TBox Gesehen{Box->windowTitle(), Box->text(), Box->icon(), Box->standardButtons()};
    Box->button(QMessageBox::Ok)->click();
    return Gesehen;
}

TEST_F(Fenster, RealDialogsConvertTheExampleOverAnExistingFile) {
    Lege("Kurse.TXT", LiesDatei(TARDEX_BEISPIELE "/Kurse.TXT"));
    Lege("Extern.MPL", "alt");
    QString OrdnerBeimOeffnen, VorschlagBeimSpeichern;
    QString Rueckfrage, Ueberschrift;
    TBediener Person({
        {[](QWidget* W) { return IstDateiDialog(W, QFileDialog::AcceptOpen); },
         [&](QWidget* W) {
             OrdnerBeimOeffnen = static_cast<QFileDialog*>(W)->directory().absolutePath();
             Tippe(W, "Kurse.TXT");
         }},
        // The example's fifth row has no subject: the hint window comes
        // first, and Enter goes on.
        {IstHinweisFenster, [&](QWidget* W) {
             Ueberschrift = static_cast<THinweisFenster*>(W)->Ueberschrift->text();
             QTest::keyClick(W, Qt::Key_Return);
         }},
        // Typed without extension: the dialog appends MPL, finds the file
        // and asks before it replaces it.
        {[](QWidget* W) { return IstDateiDialog(W, QFileDialog::AcceptSave); },
         [&](QWidget* W) { Tippe(W, "Extern", &VorschlagBeimSpeichern); }},
        {[](QWidget* W) { return qobject_cast<QMessageBox*>(W) != nullptr; },
         [&](QWidget* W) {
             auto* Box = static_cast<QMessageBox*>(W);
             Rueckfrage = Box->text();
             Box->button(QMessageBox::Yes)->click();
         }},
    });
    Neu(true);
    Starte();
    EXPECT_EQ(Form->Zustand(), Z::Beendet);
    EXPECT_TRUE(Person.Schritte.empty());
    EXPECT_EQ(OrdnerBeimOeffnen, QDir::currentPath());
    EXPECT_EQ(VorschlagBeimSpeichern, "Extern..mpl");
    EXPECT_TRUE(Rueckfrage.contains("Extern.MPL")) << Rueckfrage.toStdString();
    EXPECT_EQ(Ueberschrift, "Die Umwandlung hat einen Hinweis.");
    EXPECT_EQ(LiesDatei(Ordner / "Extern.MPL"), LiesDatei(TARDEX_BEISPIELE "/Kurse.MPL"));
    EXPECT_EQ(Ordner.Inhalt(), (std::vector<std::string>{"Extern.MPL", "Kurse.TXT"}));
    EXPECT_EQ(Form->ExpFeld->text(), "Extern.MPL");
}

// An export without extension, as one copied from a Macintosh: the person
// lists every file and picks it by its name; the dialog does not add the
// extension to a file that exists as it is.
TEST_F(Fenster, RealDialogOpensAnExportWithoutExtension) {
    Lege("Kurse", LiesDatei(TARDEX_BEISPIELE "/Kurse.TXT"));
    TBediener Person({
        {[](QWidget* W) { return IstDateiDialog(W, QFileDialog::AcceptOpen); },
         [&](QWidget* W) {
             static_cast<QFileDialog*>(W)->selectNameFilter("Alle Dateien (*.*) (*)");
             Tippe(W, "Kurse");
         }},
        {IstHinweisFenster, [&](QWidget* W) { QTest::keyClick(W, Qt::Key_Return); }},
        {[](QWidget* W) { return IstDateiDialog(W, QFileDialog::AcceptSave); },
         [&](QWidget* W) { Tippe(W, "Extern"); }},
    });
    Neu(true);
    Starte();
    EXPECT_EQ(Form->Zustand(), Z::Beendet);
    EXPECT_TRUE(Person.Schritte.empty());
    EXPECT_EQ(Form->ImpFeld->text(), "Kurse");
    EXPECT_EQ(LiesDatei(Ordner / "Extern.MPL"), LiesDatei(TARDEX_BEISPIELE "/Kurse.MPL"));
}

TEST_F(Fenster, RealErrorBoxForATypedNameThatDoesNotExist) {
    TBox Fehler;
    TBediener Person({
        {[](QWidget* W) { return IstDateiDialog(W, QFileDialog::AcceptOpen); },
         [&](QWidget* W) { Tippe(W, "fehlt"); }},
        {IstBox, [&](QWidget* W) { Fehler = BestaetigeBox(W); }},
    });
    Neu(true);
    Starte();
    EXPECT_TRUE(Person.Schritte.empty());
    EXPECT_EQ(Form->Zustand(), Z::Leerlauf);
    EXPECT_EQ(Fehler.Titel, "Tardex-Wandler");
    EXPECT_EQ(Fehler.Symbol, QMessageBox::Critical);
    EXPECT_EQ(Fehler.Knoepfe, QMessageBox::Ok);
    EXPECT_EQ(Fehler.Text, "Datei " + Pfad("fehlt.TXT") + " kann nicht geöffnet werden.\nDie Datei wurde nicht gefunden.");
    EXPECT_EQ(Form->ImpFeld->text(), "fehlt.TXT");
    EXPECT_TRUE(Ordner.Inhalt().empty());
}

// Qt's dialogs take Qt's German texts from where Qt keeps its translations;
// without the file they stay English, and nothing fails.
TEST(QtTexte, GermanWhereInstalledEnglishWithoutTheFile) {
    QFileDialog Dialog;
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    const auto Titel = [] { return QCoreApplication::translate("QFileDialog", "Save As"); };
    TTempOrdner Leer;
    EXPECT_EQ(DeutscheQtTexte(QString::fromStdString(Leer.Pfad())), nullptr);
    EXPECT_EQ(Titel(), "Save As");
    {
        const auto Texte = DeutscheQtTexte();
        ASSERT_NE(Texte, nullptr) << "no qtbase_de.qm in "
                                  << QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString()
                                  << " (scripts/setup.sh installs qt6-translations-l10n)";
        EXPECT_EQ(Titel(), "Speichern unter");
    }
    EXPECT_EQ(Titel(), "Save As");
}

}  // namespace
}  // namespace tardex
