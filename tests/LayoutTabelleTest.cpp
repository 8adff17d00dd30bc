// The window's layout as data, and where a label goes for a new caption.
#include <climits>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/fenster/Layout.h"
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

// A caption's room ends Abstand before the next component in its row, or
// before the window's edge; a right-aligned one's before the component to
// its left.  The captions at start fit it as the layout draws them.
TEST(LayoutTabelle, EachCaptionsRoomEndsBeforeItsNeighbourOrTheWindowsEdge) {
    const struct {
        const char* Name;
        int Raum;
    } Faelle[] = {
        {"Label1", 306},       // to the window's edge: 317 - 3 - 8, the title's width
        {"Label2", 202},
        {"Label3", 53},        // to ImpFeld at 64
        {"ImpFeld", 250},
        {"Label4", 117},       // to "Kilobytes" at 128
        {"Label5", 164},       // to where ImpMaxFeld starts, at 295
        {"ImpMaxFeld", 128},   // right-aligned: back to the end of "Kilobytes", at 170
        {"Label6", 306},
        {"Label9", 53},        // to ExpFeld at 64
        {"ExpMaxFeld", 136},   // back to the end of "Kurse", at 163
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        ASSERT_NE(Komponente(F.Name), nullptr);
        EXPECT_EQ(Raum(*Komponente(F.Name)), F.Raum);
    }
    for (const TKomponente& K : Komponenten) {
        SCOPED_TRACE(K.Name);
        if (K.Art == TArt::Beschriftung) {
            EXPECT_LE(K.Breite, Raum(K));
        }
    }
}

// The layout's size while the caption fits; otherwise the largest point
// size below it at which it does, tried point by point.
TEST(LayoutTabelle, AFontShrinksPointByPointUntilTheCaptionFits) {
    // A face whose captions are Breite pixels wide at the layout's height,
    // and proportionally narrower below it.
    const auto Gesicht = [](const TKomponente& K, int Breite, std::vector<int>* Versucht = nullptr) {
        const int Hoehe = K.EigeneSchrift ? K.Schrift.Pixel : Fenster.Schrift.Pixel;
        return [=](int Pixel) {
            if (Versucht != nullptr) Versucht->push_back(Pixel);
            return Breite * Pixel / Hoehe;
        };
    };
    const struct {
        const char* Name;
        int Breite;    // at the layout's height
        int Pixel;     // the height taken
    } Faelle[] = {
        {"Label1", 290, 32},   // narrower than the room: unchanged
        {"Label1", 306, 32},   // just fits
        {"Label1", 307, 31},   // 23 points
        {"Label1", 338, 29},   // 22 points: 306 pixels
        {"Label2", 148, 19},
        {"Label2", 250, 15},   // 11 points: 197 pixels; 12 points, 16 pixels, give 210
        {"Label3", 53, 11},    // the window's font: 8 points
        {"Label3", 63, 9},     // 7 points: 51 pixels
        {"Label9", 60, 9},
        {"Label6", 195, 11},
        {"ExpFeld", 0, 11},    // empty at start
        {"Label3", 100000, 1}, // fits nowhere: 1 point
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(std::string(F.Name) + " " + std::to_string(F.Breite));
        const TKomponente& K = *Komponente(F.Name);
        EXPECT_EQ(Schrifthoehe(K, Gesicht(K, F.Breite)), F.Pixel);
    }
    // Point by point from the layout's 24 points down, never above it.
    std::vector<int> Versucht;
    const TKomponente& Titel = *Komponente("Label1");
    EXPECT_EQ(Schrifthoehe(Titel, Gesicht(Titel, 100000, &Versucht)), 1);
    ASSERT_EQ(Versucht.size(), 24u);
    EXPECT_EQ(std::vector<int>(Versucht.begin(), Versucht.begin() + 6), (std::vector<int>{32, 31, 29, 28, 27, 25}));
    EXPECT_EQ(Versucht.back(), 1);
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
