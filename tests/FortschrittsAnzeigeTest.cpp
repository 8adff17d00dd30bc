// How every window maps a run's progress onto its labels and bars.
#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/fenster/FortschrittsAnzeige.h"
#include "gtest/gtest.h"

namespace tardex {
namespace {

using TProtokoll = std::vector<std::string>;

// A label or bar that writes down what it is told.
class TFeld : public TAnzeigeFeld {
public:
    TFeld(const char* Name, TProtokoll& P) : Name_(Name), P_(P) {}
    void ZeigeText(const std::string& Text) override { P_.push_back(Name_ + " " + Text); }
    void ZeichneSofort() override { P_.push_back(Name_ + " drawn"); }

private:
    std::string Name_;
    TProtokoll& P_;
};

class TBar : public TAnzeigeBalken {
public:
    TBar(const char* Name, TProtokoll& P) : Name_(Name), P_(P) {}
    void SetzeMaximum(int Wert) override { P_.push_back(Name_ + " max " + std::to_string(Wert)); }
    void SetzePosition(int Wert) override { P_.push_back(Name_ + " at " + std::to_string(Wert)); }
    void ZeichneSofort() override { P_.push_back(Name_ + " drawn"); }

private:
    std::string Name_;
    TProtokoll& P_;
};

struct TFenster {
    TProtokoll P;
    TFeld ImpFeld{"ImpFeld", P}, ImpMaxFeld{"ImpMaxFeld", P}, WandMaxFeld{"WandMaxFeld", P}, ExpFeld{"ExpFeld", P},
        ExpMaxFeld{"ExpMaxFeld", P};
    TBar ImpBar{"ImpBar", P}, WandBar{"WandBar", P}, ExpBar{"ExpBar", P};
    TFortschrittsAnzeige Anzeige{[this] { P.push_back("window drawn"); }};
    TFenster() { Anzeige.Verbinde({&ImpFeld, &ImpMaxFeld, &ImpBar, &WandMaxFeld, &WandBar, &ExpFeld, &ExpMaxFeld, &ExpBar}); }
};

TEST(FortschrittsAnzeige, EachCallWritesItsLabelsAndBars) {
    const std::uint64_t Gross = std::uint64_t(INT_MAX) + 5;
    const std::string Grenze = std::to_string(INT_MAX);
    const struct {
        const char* Name;
        void (*Ruf)(TFortschritt&);
        TProtokoll Erwartet;
    } Faelle[] = {
        {"ImportDatei", [](TFortschritt& A) { A.ImportDatei("Kurse.TXT"); }, {"ImpFeld Kurse.TXT"}},
        {"ImportGroesse", [](TFortschritt& A) { A.ImportGroesse(50); }, {"ImpMaxFeld 50", "ImpBar max 50"}},
        {"ImportGroesse, beyond a bar's count",
         [](TFortschritt& A) { A.ImportGroesse(std::int64_t(std::uint64_t(INT_MAX) + 5)); },
         {"ImpMaxFeld " + std::to_string(Gross), "ImpBar max " + Grenze}},
        {"ImportPosition", [](TFortschritt& A) { A.ImportPosition(7); }, {"ImpBar at 7", "ImpBar drawn"}},
        {"KursZahl", [](TFortschritt& A) { A.KursZahl(3); },
         {"WandMaxFeld 3", "WandMaxFeld drawn", "ExpMaxFeld 3", "ExpMaxFeld drawn"}},
        {"KursMaximum", [](TFortschritt& A) { A.KursMaximum(std::size_t(INT_MAX) + 5); },
         {"WandBar max " + Grenze, "ExpBar max " + Grenze}},
        {"WandPosition", [](TFortschritt& A) { A.WandPosition(10); }, {"WandBar at 10", "WandBar drawn"}},
        {"ExportDatei", [](TFortschritt& A) { A.ExportDatei("Extern.MPL"); }, {"ExpFeld Extern.MPL"}},
        {"ExpPosition", [](TFortschritt& A) { A.ExpPosition(20); }, {"ExpBar at 20", "ExpBar drawn"}},
        {"FensterZeichnen", [](TFortschritt& A) { A.FensterZeichnen(); }, {"window drawn"}},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        TFenster Fenster;
        F.Ruf(Fenster.Anzeige);
        EXPECT_EQ(Fenster.P, F.Erwartet);
    }
}

// A course count that comes within a screen frame of the last one drawn
// waits for the next drawing: of the count, of the maxima, of the window,
// or before the error box.
TEST(FortschrittsAnzeige, ACountNotDrawnYetComesWithTheNextDrawing) {
    const TProtokoll Zahl4{"WandMaxFeld 4", "WandMaxFeld drawn", "ExpMaxFeld 4", "ExpMaxFeld drawn"};
    const struct {
        const char* Name;
        void (*Ruf)(TFortschrittsAnzeige&);
        TProtokoll Danach;
    } Faelle[] = {
        {"KursMaximum", [](TFortschrittsAnzeige& A) { A.KursMaximum(9); }, {"WandBar max 9", "ExpBar max 9"}},
        {"FensterZeichnen", [](TFortschrittsAnzeige& A) { A.FensterZeichnen(); }, {"window drawn"}},
        {"ZeigeKursZahl", [](TFortschrittsAnzeige& A) { A.ZeigeKursZahl(); }, {}},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        TFenster Fenster;
        Fenster.Anzeige.KursZahl(3);
        Fenster.P.clear();
        Fenster.Anzeige.KursZahl(4);
        EXPECT_TRUE(Fenster.P.empty());
        F.Ruf(Fenster.Anzeige);
        TProtokoll Erwartet = Zahl4;
        Erwartet.insert(Erwartet.end(), F.Danach.begin(), F.Danach.end());
        EXPECT_EQ(Fenster.P, Erwartet);
        // Drawn once only.
        Fenster.P.clear();
        Fenster.Anzeige.ZeigeKursZahl();
        EXPECT_TRUE(Fenster.P.empty());
    }
}

// When a pass ends, its bar is full, and only its bar, though the pass's
// own calls left it at the last tenth.
TEST(FortschrittsAnzeige, EachBarIsFullWhenItsPassEnds) {
    TFenster Fenster;
    TFortschritt& A = Fenster.Anzeige;
    A.ImportGroesse(5);
    A.ImportPosition(4);
    Fenster.P.clear();
    A.PhaseFertig(TPhase::Lesen);
    EXPECT_EQ(Fenster.P, (TProtokoll{"ImpBar at 5", "ImpBar drawn"}));

    A.KursMaximum(25);
    A.WandPosition(20);
    Fenster.P.clear();
    A.PhaseFertig(TPhase::Wandeln);
    EXPECT_EQ(Fenster.P, (TProtokoll{"WandBar at 25", "WandBar drawn"}));

    A.ExportDatei("Extern.MPL");
    A.ExpPosition(20);
    Fenster.P.clear();
    A.PhaseFertig(TPhase::Schreiben);
    EXPECT_EQ(Fenster.P, (TProtokoll{"ExpBar at 25", "ExpBar drawn"}));
}

// What the window's parts show in the end: each label's last text, each
// bar's last maximum and position.
std::map<std::string, std::string> Endstand(const TProtokoll& P) {
    std::map<std::string, std::string> Stand;
    for (const std::string& Eintrag : P) {
        const auto Leer = Eintrag.rfind(' ');
        if (Eintrag.substr(Leer + 1) != "drawn") Stand[Eintrag.substr(0, Leer)] = Eintrag.substr(Leer + 1);
    }
    return Stand;
}

// A window whose run works on another thread takes up the run's snapshots
// there: taken after every call or only at the end, it shows what the
// calls themselves would have shown.
TEST(FortschrittsAnzeige, TakingUpSnapshotsShowsWhatTheCallsShow) {
    struct TLauf : TStandAnzeige {
        TLauf() : TStandAnzeige(TTakt::TDauer{0}) {}
    };
    const std::vector<void (*)(TFortschritt&)> Rufe{
        // An export under a kilobyte: its size is the 0 that a snapshot
        // starts with, and must be shown all the same.
        [](TFortschritt& A) { A.ImportDatei("Kurse.TXT"); },  [](TFortschritt& A) { A.ImportGroesse(0); },
        [](TFortschritt& A) { A.ImportPosition(0); },         [](TFortschritt& A) { A.KursZahl(2); },
        [](TFortschritt& A) { A.KursZahl(3); },               [](TFortschritt& A) { A.PhaseFertig(TPhase::Lesen); },
        [](TFortschritt& A) { A.KursMaximum(3); },            [](TFortschritt& A) { A.WandPosition(0); },
        [](TFortschritt& A) { A.PhaseFertig(TPhase::Wandeln); }, [](TFortschritt& A) { A.ExportDatei("Extern.MPL"); },
        [](TFortschritt& A) { A.ExpPosition(0); },            [](TFortschritt& A) { A.PhaseFertig(TPhase::Schreiben); },
    };
    TFenster Direkt;
    for (const auto& Ruf : Rufe) Ruf(Direkt.Anzeige);
    for (const bool NachJedemRuf : {true, false}) {
        SCOPED_TRACE(NachJedemRuf);
        TLauf Lauf;
        TFenster Fenster;
        for (const auto& Ruf : Rufe) {
            Ruf(Lauf);
            if (NachJedemRuf) Fenster.Anzeige.Uebernimm(Lauf.Stand(), Lauf.NimmAenderungen());
        }
        Fenster.Anzeige.Uebernimm(Lauf.Stand(), Lauf.NimmAenderungen());
        EXPECT_EQ(Endstand(Fenster.P), Endstand(Direkt.P));
        EXPECT_EQ(Fenster.Anzeige.Stand().Phase, TPhase::Fertig);
    }
}

// Before the window has made its parts, and after they are gone, the calls
// show nothing.
TEST(FortschrittsAnzeige, WithoutPartsNothingIsShown) {
    TFenster Fenster;
    Fenster.Anzeige.Trenne();
    TFortschritt& A = Fenster.Anzeige;
    A.ImportDatei("Kurse.TXT");
    A.ImportGroesse(1);
    A.ImportPosition(1);
    A.KursZahl(1);
    A.KursMaximum(1);
    A.WandPosition(1);
    A.ExportDatei("Extern.MPL");
    A.ExpPosition(1);
    A.FensterZeichnen();
    Fenster.Anzeige.ZeigeKursZahl();
    EXPECT_TRUE(Fenster.P.empty());
}

}  // namespace
}  // namespace tardex
