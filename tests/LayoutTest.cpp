// The converter window as it is built: positions, fonts, colours, bars,
// the window's frame, and labels that size themselves to their captions.
#include <QFontInfo>
#include <QProgressBar>

#include "core/fenster/Layout.h"
#include "qt/TTardexForm.h"
#include "gtest/gtest.h"

namespace tardex {
namespace {

TEST(Layout, ComponentsWhereTheWindowPlacesThem) {
    TTardexForm Form;
    const struct { const char* Name; int Links; int Oben; } Stellen[] = {
        {"Label1", 8, 16},  {"Label2", 112, 64},  {"Label3", 8, 128},  {"ImpFeld", 64, 128},
        {"ImpBar", 8, 144}, {"Label4", 8, 160},   {"Label5", 128, 160}, {"Label6", 8, 200},
        {"WandBar", 8, 216}, {"Label7", 8, 232},  {"Label8", 136, 232}, {"Label9", 8, 272},
        {"ExpFeld", 64, 272}, {"ExpBar", 8, 288}, {"Label10", 8, 304}, {"Label11", 136, 304},
    };
    for (const auto& S : Stellen) {
        SCOPED_TRACE(S.Name);
        const auto* W = Form.findChild<QWidget*>(S.Name);
        ASSERT_NE(W, nullptr);
        EXPECT_EQ(W->pos(), QPoint(S.Links, S.Oben));
    }
    // Right-aligned numbers end at a fixed column.
    const struct { TBeschriftung* Feld; int Rechts; int Oben; } Zahlen[] = {
        {Form.ImpMaxFeld, 301, 160}, {Form.WandMaxFeld, 301, 232}, {Form.ExpMaxFeld, 302, 304}};
    for (const auto& Z : Zahlen) {
        SCOPED_TRACE(Z.Feld->objectName().toStdString());
        EXPECT_EQ(Z.Feld->text(), "0");
        EXPECT_EQ(Z.Feld->x() + Z.Feld->width(), Z.Rechts);
        EXPECT_EQ(Z.Feld->y(), Z.Oben);
    }
    EXPECT_EQ(Form.ImpFeld->text(), "ImpFeld");
    EXPECT_EQ(Form.ExpFeld->text(), "");
    EXPECT_EQ(Form.Label1->text(), "Tardex-Wandler 2002");
    EXPECT_EQ(Form.Label2->text(), "Vorka-Software");
    EXPECT_EQ(Form.Label6->text(), "Wandle die Kursinformationen um:");
    for (QProgressBar* B : {Form.ImpBar, Form.WandBar, Form.ExpBar}) {
        SCOPED_TRACE(B->objectName().toStdString());
        EXPECT_EQ(B->size(), QSize(297, 16));
        EXPECT_EQ(B->minimum(), 0);
        EXPECT_EQ(B->maximum(), 100);
        EXPECT_EQ(B->value(), 0);
        EXPECT_FALSE(B->isTextVisible());
        EXPECT_EQ(B->focusPolicy(), Qt::NoFocus);
    }
}

// Every entry of the layout becomes its component: a label of its caption,
// font, alignment and height where the label rule puts it, or a bar.
TEST(Layout, TheWindowIsDrawnFromTheLayout) {
    TTardexForm Form;
    EXPECT_EQ(Form.objectName(), "TardexForm");
    for (const layout::TKomponente& K : layout::Komponenten) {
        SCOPED_TRACE(K.Name);
        QWidget* W = Form.findChild<QWidget*>(K.Name, Qt::FindDirectChildrenOnly);
        ASSERT_NE(W, nullptr);
        if (K.Art == layout::TArt::Balken) {
            EXPECT_NE(dynamic_cast<TBalken*>(W), nullptr);
            EXPECT_EQ(W->geometry(), QRect(K.Links, K.Oben, K.Breite, K.Hoehe));
            continue;
        }
        auto* L = dynamic_cast<TBeschriftung*>(W);
        ASSERT_NE(L, nullptr);
        EXPECT_EQ(L->text(), QString::fromUtf8(K.Text));
        const layout::TRechteck R = layout::BeschriftungsFlaeche(K, L->sizeHint().width());
        EXPECT_EQ(L->geometry(), QRect(R.Links, R.Oben, R.Breite, R.Hoehe));
        EXPECT_EQ(bool(L->alignment() & Qt::AlignRight), K.Ausrichtung == layout::TAusrichtung::Rechts);
        const layout::TSchrift& S = K.EigeneSchrift ? K.Schrift : layout::Fenster.Schrift;
        EXPECT_EQ(L->font().pixelSize(), S.Pixel);
        EXPECT_EQ(L->font().families().first(), QString::fromUtf8(S.Name));
        EXPECT_EQ(L->palette().color(QPalette::WindowText) == QColor(128, 0, 0),
                  S.Farbe == layout::TTextFarbe::Maroon);
    }
}

TEST(Layout, FontsAndColours) {
    TTardexForm Form;
    const QColor Maroon(128, 0, 0);
    const struct { TBeschriftung* Feld; int Pixel; bool Rot; } Schriften[] = {
        {Form.Label1, 32, true}, {Form.Label2, 19, true}, {Form.ImpFeld, 11, true},
        {Form.ExpFeld, 11, true}, {Form.Label3, 11, false}, {Form.ImpMaxFeld, 11, false},
    };
    for (const auto& S : Schriften) {
        SCOPED_TRACE(S.Feld->objectName().toStdString());
        EXPECT_EQ(QFontInfo(S.Feld->font()).pixelSize(), S.Pixel);
        EXPECT_FALSE(S.Feld->font().bold());
        EXPECT_EQ(S.Feld->palette().color(QPalette::WindowText) == Maroon, S.Rot);
        EXPECT_EQ(S.Feld->palette().color(QPalette::Window), QColor(192, 192, 192));
        EXPECT_TRUE(S.Feld->autoFillBackground());
    }
    EXPECT_EQ(Form.palette().color(QPalette::Window), QColor(192, 192, 192));
}

TEST(Layout, FixedWindowWithoutButtons) {
    TTardexForm Form;
    EXPECT_EQ(Form.windowTitle(), "Tardex-Wandler");
    EXPECT_EQ(Form.minimumSize(), QSize(317, 328));
    EXPECT_EQ(Form.maximumSize(), QSize(317, 328));
    const Qt::WindowFlags Flaggen = Form.windowFlags();
    EXPECT_TRUE(Flaggen & Qt::CustomizeWindowHint);
    EXPECT_TRUE(Flaggen & Qt::WindowTitleHint);
    EXPECT_FALSE(Flaggen & (Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint));
    const QSize Icon = Form.windowIcon().actualSize(QSize(32, 32));
    EXPECT_EQ(Icon, QSize(32, 32));
}

TEST(Layout, LabelsSizeThemselvesToTheirCaptions) {
    TTardexForm Form;
    // A longer number grows to the left; its right edge stays.
    const struct { TBeschriftung* Feld; int Rechts; } Zahlen[] = {
        {Form.ImpMaxFeld, 301}, {Form.WandMaxFeld, 301}, {Form.ExpMaxFeld, 302}};
    for (const auto& Z : Zahlen) {
        SCOPED_TRACE(Z.Feld->objectName().toStdString());
        const int Breite = Z.Feld->width();
        Z.Feld->SetzeText("1024");
        EXPECT_GT(Z.Feld->width(), Breite);
        EXPECT_EQ(Z.Feld->x() + Z.Feld->width(), Z.Rechts);
        Z.Feld->SetzeText("7");
        EXPECT_EQ(Z.Feld->x() + Z.Feld->width(), Z.Rechts);
    }
    // A long name widens the label to the right, on one line, up to the
    // window's edge, where it is cut off.
    const int Hoehe = Form.ImpFeld->height();
    Form.ImpFeld->SetzeText("Ein sehr langer Name eines Kursexports aus dem Sekretariat.TXT");
    EXPECT_EQ(Form.ImpFeld->pos(), QPoint(64, 128));
    EXPECT_EQ(Form.ImpFeld->height(), Hoehe);
    EXPECT_EQ(Form.ImpFeld->x() + Form.ImpFeld->width(), 317);
    EXPECT_LT(Form.ImpFeld->width(), Form.ImpFeld->sizeHint().width());
    // File names are text, never markup.
    Form.ExpFeld->SetzeText("<b>fett</b>.MPL");
    EXPECT_EQ(Form.ExpFeld->textFormat(), Qt::PlainText);
    // "0" and "Kilobytes" stay where they are.
    EXPECT_EQ(Form.Label4->pos(), QPoint(8, 160));
    EXPECT_EQ(Form.Label5->pos(), QPoint(128, 160));
}

// Every caption at start fits its room, in the largest point size not
// above the layout's at which it does: in Liberation Sans, the window's
// stand-in with Arial's metrics, that is the layout's size everywhere.
// Run a second time (fenster_nur_dejavu) with a font configuration that
// offers DejaVu Sans alone, which draws wider.  TARDEX_SCHRIFT names the
// face the labels must be drawn in; TARDEX_BILD is where a picture of the
// window goes, with names and numbers in its fields.
TEST(Schrift, EveryCaptionFitsItsRoomInTheLargestSizeThatDoes) {
    TTardexForm Form;
    const QString Gesicht = qEnvironmentVariable("TARDEX_SCHRIFT");
    for (const layout::TKomponente& K : layout::Komponenten) {
        if (K.Art != layout::TArt::Beschriftung) continue;
        SCOPED_TRACE(K.Name);
        auto* L = Form.findChild<TBeschriftung*>(K.Name);
        ASSERT_NE(L, nullptr);
        const QString Familie = QFontInfo(L->font()).family();
        if (!Gesicht.isEmpty()) {
            EXPECT_EQ(Familie, Gesicht);
        }
        const int Platz = layout::Raum(K);
        const int Layout = (K.EigeneSchrift ? K.Schrift : layout::Fenster.Schrift).Pixel;
        const int Pixel = L->font().pixelSize();
        EXPECT_LE(L->sizeHint().width(), Platz);
        EXPECT_EQ(L->width(), L->sizeHint().width());
        EXPECT_LE(Pixel, Layout);
        if (Familie == "Liberation Sans") {
            EXPECT_EQ(Pixel, Layout);
        }
        if (Pixel < Layout) {
            // One point larger does not fit.
            QLabel Groesser(L->text());
            QFont F = L->font();
            F.setPixelSize(std::min(layout::PixelBei(layout::Punkte(Pixel) + 1), Layout));
            Groesser.setFont(F);
            EXPECT_GT(Groesser.sizeHint().width(), Platz) << "at " << F.pixelSize() << " pixels";
        }
    }
    // No caption runs into another component.
    const QList<QWidget*> Teile = Form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* A : Teile) {
        for (QWidget* B : Teile) {
            if (A == B || A->isWindow() || B->isWindow()) continue;
            EXPECT_FALSE(A->geometry().intersects(B->geometry()))
                << A->objectName().toStdString() << " and " << B->objectName().toStdString();
        }
    }
    if (const QString Bild = qEnvironmentVariable("TARDEX_BILD"); !Bild.isEmpty()) {
        Form.ImpFeld->SetzeText("Kurse.TXT");
        Form.ImpMaxFeld->SetzeText("1024");
        Form.WandMaxFeld->SetzeText("13750");
        Form.ExpFeld->SetzeText("Extern.MPL");
        Form.ExpMaxFeld->SetzeText("13750");
        EXPECT_TRUE(Form.grab().save(Bild)) << Bild.toStdString();
    }
}

}  // namespace
}  // namespace tardex
