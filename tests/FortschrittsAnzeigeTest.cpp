// How every window maps a run's progress onto its labels and bars.
#include <climits>
#include <cstdint>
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

// A finished pass writes nothing: the bars stay where the pass's own calls,
// which come where the window's rule sets them, put them.
TEST(FortschrittsAnzeige, AFinishedPassWritesNothing) {
    for (const TPhase Phase : {TPhase::Lesen, TPhase::Wandeln, TPhase::Schreiben}) {
        SCOPED_TRACE(static_cast<int>(Phase));
        TFenster Fenster;
        Fenster.Anzeige.ImportGroesse(5);
        Fenster.Anzeige.ImportPosition(4);
        Fenster.Anzeige.KursMaximum(25);
        Fenster.Anzeige.WandPosition(20);
        Fenster.Anzeige.ExpPosition(20);
        Fenster.P.clear();
        Fenster.Anzeige.PhaseFertig(Phase);
        EXPECT_TRUE(Fenster.P.empty());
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
