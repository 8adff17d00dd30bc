// The window's run without a window: the dialogs answered in advance, every
// call to the window and every progress call noted in one list, in order.
#include <chrono>
#include <deque>
#include <optional>
#include <set>

#include "core/fenster/Ablauf.h"
#include "core/Fehler.h"
#include "core/fenster/FortschrittsAnzeige.h"
#include "platform/Plattform.h"
#include "tests/FensterProtokoll.h"
#include "tests/TestHilfe.h"

namespace tardex {
namespace {

using test::LiesDatei;
using test::OffeneDeskriptoren;
using test::TTempOrdner;
using test::TFensterProtokoll;
using Z = TAblauf::TZustand;

// The calls that mark the steps of a run: the window's own, and the first
// progress call of reading, of converting and of writing.
std::vector<std::string> Schritte(const std::vector<std::string>& Aufrufe) {
    static const std::set<std::string> Marken{"Ereignisse", "Verwirf",     "OpenDialog", "ImportDatei",
                                              "KursMaximum", "Hinweise",   "SaveDialog", "ExportDatei",
                                              "Fehler",      "Leerlauf",   "Schliesse"};
    std::vector<std::string> Auswahl;
    for (const std::string& A : Aufrufe) {
        if (Marken.count(A.substr(0, A.find(' '))) != 0) Auswahl.push_back(A);
    }
    return Auswahl;
}

// One window's run over real files.
struct TProbe {
    TTardexLauf Lauf;
    TFensterProtokoll Fenster;
    TAblauf Ablauf{Lauf, Fenster, Fenster};
};

// The hint window of the example's run: its fifth row has no subject.
const std::string Hinweis = "Hinweise 1 Kurse.TXT";

class Ablauf : public ::testing::Test {
protected:
    std::string Pfad(const std::string& Name) const { return Ordner / Name; }
    void LegeBeispiel() const { test::SchreibeDatei(Pfad("Kurse.TXT"), LiesDatei(TARDEX_BEISPIELE "/Kurse.TXT")); }

    TTempOrdner Ordner;
    TProbe P;
};

TEST_F(Ablauf, FullRunPaintsFirstWritesTheImportFileReleasesAndCloses) {
    LegeBeispiel();
    P.Fenster.Antworten = {Pfad("Kurse.TXT"), Pfad("Extern.MPL")};
    int OffenBeimSchliessen = -1;
    P.Fenster.Danach = [&](const std::string& Aufruf) {
        if (Aufruf == "Schliesse") {
            OffenBeimSchliessen = OffeneDeskriptoren(Pfad("Kurse.TXT")) + OffeneDeskriptoren(Pfad("Extern.MPL"));
        }
    };
    P.Ablauf.FormActivate();

    // The input queued while the run worked is dropped before each dialog
    // and box.
    EXPECT_EQ(Schritte(P.Fenster.Aufrufe),
              (std::vector<std::string>{"Ereignisse", "Verwirf", "OpenDialog", "ImportDatei Kurse.TXT",
                                        "KursMaximum 3", "Verwirf", Hinweis, "Verwirf", "SaveDialog",
                                        "ExportDatei Extern.MPL", "Schliesse"}));
    EXPECT_EQ(P.Ablauf.Zustand(), Z::Beendet);
    // Reading, converting and writing, each a step the window may run
    // elsewhere, without a call of the window in it.
    EXPECT_EQ(P.Fenster.Arbeitsschritte, 3);
    EXPECT_EQ(OffenBeimSchliessen, 0);
    // The save dialog starts in the course export's folder.
    EXPECT_EQ(P.Fenster.Speicherordner, std::vector<std::string>{Ordner.Pfad() + test::Trenner});
    EXPECT_EQ(LiesDatei(Pfad("Extern.MPL")), LiesDatei(TARDEX_BEISPIELE "/Kurse.MPL"));
    EXPECT_EQ(Ordner.Inhalt(), (std::vector<std::string>{"Extern.MPL", "Kurse.TXT"}));
}

TEST_F(Ablauf, CancelledOpenDialogClosesAtOnce) {
    P.Fenster.Antworten = {std::nullopt};
    P.Ablauf.FormActivate();
    // Not even a progress call: nothing was opened, nothing shown.
    EXPECT_EQ(P.Fenster.Aufrufe, (std::vector<std::string>{"Ereignisse", "Verwirf", "OpenDialog", "Schliesse"}));
    EXPECT_EQ(P.Ablauf.Zustand(), Z::Beendet);
    EXPECT_TRUE(P.Ablauf.Abbruch());
    EXPECT_TRUE(Ordner.Inhalt().empty());
}

// The course export is closed once it is read: its stick can be removed
// while the hint window and the save dialog are open.
TEST_F(Ablauf, CancelledSaveDialogWritesNothingAndTheCourseExportIsClosedBeforeTheHints) {
    LegeBeispiel();
    P.Fenster.Antworten = {Pfad("Kurse.TXT"), std::nullopt};
    std::vector<int> Offen;
    P.Fenster.Danach = [&](const std::string& Aufruf) {
        if (Aufruf == Hinweis || Aufruf == "SaveDialog" || Aufruf == "Schliesse") {
            Offen.push_back(OffeneDeskriptoren(Pfad("Kurse.TXT")));
        }
    };
    P.Ablauf.FormActivate();

    EXPECT_EQ(Schritte(P.Fenster.Aufrufe),
              (std::vector<std::string>{"Ereignisse", "Verwirf", "OpenDialog", "ImportDatei Kurse.TXT",
                                        "KursMaximum 3", "Verwirf", Hinweis, "Verwirf", "SaveDialog", "Schliesse"}));
    EXPECT_EQ(Offen, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(P.Ablauf.Zustand(), Z::Beendet);
    EXPECT_TRUE(P.Ablauf.Abbruch());
    EXPECT_EQ(Ordner.Inhalt(), std::vector<std::string>{"Kurse.TXT"});
}

// Every way a run can fail ends in the error box, with its message and the
// full stop rule, and leaves the window idle: not closed, and no second run
// when it becomes active again.  Before the box shows, the run has let go
// of its files: neither the course export nor the import file is open, and
// no temporary file is left.
TEST(AblaufFehler, EveryFailureLetsGoOfTheFilesAndEndsInItsMessageAndAnIdleWindow) {
    TTempOrdner Ordner;
    const std::string Kurse = Ordner / "Kurse.TXT";
    test::SchreibeDatei(Kurse, LiesDatei(TARDEX_BEISPIELE "/Kurse.TXT"));
    test::SchreibeDatei(Ordner / "schlecht.TXT", "1\t\t\t\tT\t\tF\t\tK\t\t\t\t\tx\r");
    const std::vector<std::string> Gelesen{"Ereignisse", "Verwirf", "OpenDialog", "ImportDatei Kurse.TXT"};
    std::vector<std::string> Gewandelt = Gelesen;
    Gewandelt.push_back("KursMaximum 3");
    std::vector<std::string> Hingewiesen = Gewandelt;
    Hingewiesen.insert(Hingewiesen.end(), {"Verwirf", Hinweis});
    std::vector<std::string> Geschrieben = Hingewiesen;
    Geschrieben.insert(Geschrieben.end(), {"Verwirf", "SaveDialog", "ExportDatei Extern.MPL"});

    const struct {
        const char* Name;
        std::string Eingabe, Ausgabe;
        const char* WirfBei;  // the call after which Wirf throws; null: the files fail
        void (*Wirf)();
        std::string Meldung;
        std::vector<std::string> Davor;  // the steps before the error
    } Faelle[] = {
        {"course export missing", Ordner / "fehlt.TXT", Ordner / "Extern.MPL", nullptr, nullptr,
         "Datei " + (Ordner / "fehlt.TXT") + " kann nicht geöffnet werden.\nDie Datei wurde nicht gefunden.",
         {"Ereignisse", "Verwirf", "OpenDialog", "ImportDatei fehlt.TXT"}},
        {"day is no integer", Ordner / "schlecht.TXT", Ordner / "Extern.MPL", nullptr, nullptr,
         "'x' ist kein gültiger Integerwert.\nZeile 1, Spalte Tage.",
         {"Ereignisse", "Verwirf", "OpenDialog", "ImportDatei schlecht.TXT"}},
        {"read error", Kurse, Ordner / "Extern.MPL", "ImportPosition", [] { throw ELeseFehler(); },
         "Stream-Read-Fehler.", Gelesen},
        {"import file cannot be created", Kurse, Ordner / "fehlt/Extern.MPL", nullptr, nullptr,
         "Datei " + (Ordner / "fehlt/Extern.MPL") + " kann nicht erstellt werden.\nDer Ordner wurde nicht gefunden.",
         Geschrieben},
        {"write error", Kurse, Ordner / "Extern.MPL", "ExpPosition", [] { throw ESchreibFehler(); },
         "Stream-Write-Fehler.", Geschrieben},
        {"out of memory", Kurse, Ordner / "Extern.MPL", "WandPosition", [] { throw std::bad_alloc(); },
         "Zu wenig Arbeitsspeicher.", Gewandelt},
        {"another std::exception", Kurse, Ordner / "Extern.MPL", "KursMaximum",
         [] { throw std::runtime_error("Platte weg"); }, "Platte weg.", Gewandelt},
        {"no std::exception at all", Kurse, Ordner / "Extern.MPL", "KursMaximum", [] { throw 42; },
         "Unbekannter Fehler.", Gewandelt},
        {"the hint window fails", Kurse, Ordner / "Extern.MPL", "Hinweise", [] { throw std::bad_alloc(); },
         "Zu wenig Arbeitsspeicher.", Hingewiesen},
        {"the open dialog fails", Kurse, Ordner / "Extern.MPL", "OpenDialog", [] { throw std::bad_alloc(); },
         "Zu wenig Arbeitsspeicher.", {"Ereignisse", "Verwirf", "OpenDialog"}},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        TProbe P;
        P.Fenster.Antworten = {F.Eingabe, F.Ausgabe};
        int OffenBeimFehler = -1;
        std::vector<std::string> InhaltBeimFehler;
        P.Fenster.Danach = [&](const std::string& Aufruf) {
            if (Aufruf.rfind("Fehler ", 0) == 0) {
                OffenBeimFehler = OffeneDeskriptoren(F.Eingabe) + OffeneDeskriptoren(F.Ausgabe);
                InhaltBeimFehler = Ordner.Inhalt();
            }
            if (F.WirfBei != nullptr && Aufruf.rfind(F.WirfBei, 0) == 0) F.Wirf();
        };
        P.Ablauf.FormActivate();

        std::vector<std::string> Erwartet = F.Davor;
        Erwartet.insert(Erwartet.end(), {"Verwirf", "Fehler " + F.Meldung, "Leerlauf"});
        EXPECT_EQ(Schritte(P.Fenster.Aufrufe), Erwartet);
        EXPECT_EQ(P.Ablauf.Zustand(), Z::Leerlauf);
        EXPECT_EQ(OffenBeimFehler, 0);
        EXPECT_EQ(InhaltBeimFehler, (std::vector<std::string>{"Kurse.TXT", "schlecht.TXT"}));

        const std::size_t Bisher = P.Fenster.Aufrufe.size();
        P.Ablauf.FormActivate();
        EXPECT_EQ(P.Fenster.Aufrufe.size(), Bisher);
        EXPECT_EQ(P.Ablauf.Zustand(), Z::Leerlauf);
    }
}

// The hint window comes between converting and the save dialog with every
// hint, in order, and the course export's path as the open dialog gave it;
// a run without hints shows none.
TEST_F(Ablauf, TheHintWindowGetsEveryHintAndTheExportsPath) {
    std::string Kursexport = "1\t\t\t\tT\t\tF\t\tK\t\t\t\t\t1\t1\r";
    test::SchreibeDatei(Pfad("Sauber.TXT"), Kursexport);
    for (int I = 2; I <= 18; ++I) Kursexport += std::to_string(I) + "\t\t\t\tT\r";
    test::SchreibeDatei(Pfad("Kurse.TXT"), Kursexport);
    P.Fenster.Antworten = {Pfad("Kurse.TXT"), std::nullopt};
    std::vector<std::uint32_t> Zeilen;
    P.Fenster.Danach = [&](const std::string& Aufruf) {
        if (Aufruf.rfind("Hinweise ", 0) != 0) return;
        for (std::size_t I = 0; I < P.Lauf.Hinweise->Anzahl(); ++I) Zeilen.push_back(P.Lauf.Hinweise->Zeile(I));
    };
    P.Ablauf.FormActivate();
    EXPECT_EQ(Schritte(P.Fenster.Aufrufe),
              (std::vector<std::string>{"Ereignisse", "Verwirf", "OpenDialog", "ImportDatei Kurse.TXT", "KursMaximum 1",
                                        "Verwirf", "Hinweise 17 Kurse.TXT", "Verwirf", "SaveDialog", "Schliesse"}));
    EXPECT_EQ(P.Fenster.Hinweispfade, std::vector<std::string>{Pfad("Kurse.TXT")});
    std::vector<std::uint32_t> Erwartet;
    for (std::uint32_t I = 2; I <= 18; ++I) Erwartet.push_back(I);
    EXPECT_EQ(Zeilen, Erwartet);

    TProbe Sauber;
    Sauber.Fenster.Antworten = {Pfad("Sauber.TXT"), std::nullopt};
    Sauber.Ablauf.FormActivate();
    EXPECT_TRUE(Sauber.Fenster.Nur("Hinweise").empty());
    EXPECT_EQ(Sauber.Ablauf.Zustand(), Z::Beendet);
}

TEST_F(Ablauf, AnActivationDuringTheRunOrAfterItStartsNothing) {
    P.Fenster.Antworten = {std::nullopt};
    P.Fenster.Danach = [this](const std::string& Aufruf) {
        if (Aufruf == "OpenDialog") P.Ablauf.FormActivate();  // the window became active behind the dialog
    };
    P.Ablauf.FormActivate();
    P.Ablauf.FormActivate();
    EXPECT_EQ(P.Fenster.Aufrufe, (std::vector<std::string>{"Ereignisse", "Verwirf", "OpenDialog", "Schliesse"}));
    EXPECT_EQ(P.Ablauf.Zustand(), Z::Beendet);
}

TEST_F(Ablauf, AnErrorBoxThatFailsStillLeavesTheWindowIdle) {
    P.Fenster.Antworten = {Pfad("fehlt.TXT")};
    P.Fenster.Danach = [](const std::string& Aufruf) {
        if (Aufruf.rfind("Fehler ", 0) == 0) throw 42;
    };
    EXPECT_NO_THROW(P.Ablauf.FormActivate());
    EXPECT_EQ(Schritte(P.Fenster.Aufrufe).back(), "Leerlauf");
    EXPECT_EQ(P.Ablauf.Zustand(), Z::Leerlauf);
}

// A clock the test sets, which counts how often it is read.
struct TTestUhr {
    using duration = std::chrono::milliseconds;
    using time_point = std::chrono::time_point<TTestUhr, duration>;
    static inline time_point Jetzt{};
    static inline int Gelesen = 0;
    static time_point now() {
        ++Gelesen;
        return Jetzt;
    }
};

// The course count goes to the screen at once the first time, then at most
// once a frame (the count in between waits for the next drawing, see
// FortschrittsAnzeigeTest).
TEST(KursZahlTakt, AtOnceFirstThenOnceAFrame) {
    TTaktMit<TTestUhr> Takt{TFortschrittsAnzeige::BildDauer};
    ASSERT_TRUE(Takt.Faellig());

    // Within the frame: nothing is due, and the clock is read with every
    // 64th count only.
    TTestUhr::Gelesen = 0;
    for (std::size_t I = 1; I <= 640; ++I) ASSERT_FALSE(Takt.Faellig()) << I;
    EXPECT_EQ(TTestUhr::Gelesen, 10);

    // A frame later, one of the next 64 counts is drawn at once.
    TTestUhr::Jetzt += std::chrono::milliseconds(16);
    int Sofort = 0;
    for (std::size_t I = 641; I <= 704; ++I) Sofort += Takt.Faellig() ? 1 : 0;
    EXPECT_EQ(Sofort, 1);
}

}  // namespace
}  // namespace tardex
