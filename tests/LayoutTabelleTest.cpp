// The window's layout as data, and where a label goes for a new caption.
#include <climits>
#include <ostream>
#include <set>
#include <string>

#include "core/Layout.h"
#include "gtest/gtest.h"

namespace tardex::layout {

// How GoogleTest shows a rectangle that differs.
static void PrintTo(const TRechteck& R, std::ostream* Aus) {
    *Aus << "{" << R.Links << ", " << R.Oben << ", " << R.Breite << ", " << R.Hoehe << "}";
}

namespace {

TEST(LayoutTabelle, LabelsKeepTheirEdgeAndAreCutAtTheWindowsEdge) {
    const struct {
        const char* Name;
        int Textbreite;
        TRechteck Erwartet;
    } Faelle[] = {
        // Left-aligned: the left edge stays, the label grows to the right.
        {"ImpFeld", 40, {64, 128, 40, 13}},
        {"ImpFeld", 0, {64, 128, 0, 13}},
        {"ExpFeld", 253, {64, 272, 253, 13}},      // just fits
        {"ExpFeld", 254, {64, 272, 253, 13}},      // one column cut off
        {"ImpFeld", INT_MAX, {64, 128, 253, 13}},
        {"Label1", 400, {8, 16, 309, 37}},
        // Right-aligned: the right edge stays, at 301, or 302 for ExpMaxFeld.
        {"ImpMaxFeld", 24, {277, 160, 24, 13}},
        {"WandMaxFeld", 6, {295, 232, 6, 13}},
        {"ExpMaxFeld", 24, {278, 304, 24, 13}},
        {"ImpMaxFeld", -3, {301, 160, 0, 13}},
        {"ExpMaxFeld", 400, {0, 304, 302, 13}},    // the window's left edge cuts too
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(std::string(F.Name) + " " + std::to_string(F.Textbreite));
        const TKomponente* K = Komponente(F.Name);
        ASSERT_NE(K, nullptr);
        EXPECT_EQ(BeschriftungsFlaeche(*K, F.Textbreite), F.Erwartet);
    }
}

// The widths in the table are those of the captions at start: given them,
// the rule puts every label where the table does, inside the window.
TEST(LayoutTabelle, EveryLabelFitsTheRuleAtStart) {
    std::set<std::string> Namen;
    for (const TKomponente& K : Komponenten) {
        SCOPED_TRACE(K.Name);
        EXPECT_TRUE(Namen.insert(K.Name).second) << "twice";
        EXPECT_EQ(Komponente(K.Name), &K);
        EXPECT_LE(K.Links + K.Breite, Fenster.Breite);
        EXPECT_LE(K.Oben + K.Hoehe, Fenster.Hoehe);
        if (K.Art == TArt::Balken) {
            EXPECT_EQ(K.Text, nullptr);
            EXPECT_EQ(K.Ausrichtung, TAusrichtung::Keine);
            continue;
        }
        ASSERT_NE(K.Text, nullptr);
        EXPECT_NE(K.Ausrichtung, TAusrichtung::Keine);
        EXPECT_EQ(BeschriftungsFlaeche(K, K.Breite), (TRechteck{K.Links, K.Oben, K.Breite, K.Hoehe}));
    }
    EXPECT_EQ(Komponente("OpenDialog"), nullptr);  // no visible part of the window
}

// Qt takes a filter's pattern from the brackets of its description, the
// Windows dialog from the pattern itself: both must name the same files, and
// a name typed without extension gets the one the filter lists.
TEST(LayoutTabelle, EachFileDialogsFilterAgreesWithItself) {
    for (const TDateiDialog* D : {&OpenDialog, &SaveDialog}) {
        SCOPED_TRACE(D->Name);
        const std::string Beschreibung = D->Beschreibung;
        const std::string Muster = D->Muster;
        ASSERT_GE(Beschreibung.size(), Muster.size() + 2);
        EXPECT_EQ(Beschreibung.substr(Beschreibung.size() - Muster.size() - 2), "(" + Muster + ")");
        EXPECT_EQ(Muster, std::string("*.") + D->Endung);
    }
    EXPECT_FALSE(OpenDialog.Speichern);
    EXPECT_TRUE(SaveDialog.Speichern);
}

}  // namespace
}  // namespace tardex::layout
