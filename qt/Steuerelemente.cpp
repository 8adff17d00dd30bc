#include "qt/Steuerelemente.h"

#include <QEvent>
#include <QFile>
#include <QPainter>

#include <algorithm>

namespace tardex {

QFont Schrift(const layout::TSchrift& Schrift) {
    // Microsoft Sans Serif is the TrueType face of MS Sans Serif; Liberation
    // Sans has Arial's metrics.
    QStringList Familien{QString::fromUtf8(Schrift.Name)};
    if (Familien.first() == QLatin1String("MS Sans Serif")) Familien << QStringLiteral("Microsoft Sans Serif");
    Familien << QStringLiteral("Liberation Sans") << QStringLiteral("DejaVu Sans");
    QFont F;
    F.setFamilies(Familien);
    F.setStyleHint(QFont::SansSerif);
    F.setPixelSize(Schrift.Pixel);
    F.setWeight(QFont::Normal);
    F.setItalic(false);
    return F;
}

QColor Farbe(layout::TFarbe Farbe) { return QColor(Farbe.Rot, Farbe.Gruen, Farbe.Blau); }

TBeschriftung::TBeschriftung(QWidget* Eltern, const layout::TKomponente& Eintrag)
    : QLabel(Eltern), Eintrag_(Eintrag) {
    setObjectName(QString::fromUtf8(Eintrag.Name));
    // File names are shown as they are, never as markup.
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAlignment((Eintrag.Ausrichtung == layout::TAusrichtung::Rechts ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    setAutoFillBackground(true);
    if (Eintrag.EigeneSchrift) {
        setFont(Schrift(Eintrag.Schrift));
        if (Eintrag.Schrift.Farbe == layout::TTextFarbe::Maroon) {
            QPalette Farben = palette();
            Farben.setColor(QPalette::WindowText, Farbe(layout::Maroon));
            setPalette(Farben);
        }
    }
    setText(QString::fromUtf8(Eintrag.Text != nullptr ? Eintrag.Text : ""));
    SetzeSchrifthoehe(layout::Schrifthoehe(Eintrag, [this](int Pixel) { return Breite(Pixel); }));
    Anpassen();
    Alt_ = geometry();
}

void TBeschriftung::SetzeSchrifthoehe(int Pixel) {
    // A font the label already has is left alone, so that a label whose
    // caption fits keeps the window's font.
    if (Pixel == font().pixelSize()) return;
    QFont F = font();
    F.setPixelSize(Pixel);
    setFont(F);
}

int TBeschriftung::Breite(int Pixel) {
    // Measured as the label measures itself.
    SetzeSchrifthoehe(Pixel);
    return sizeHint().width();
}

void TBeschriftung::Anpassen() {
    const layout::TRechteck R = layout::BeschriftungsFlaeche(Eintrag_, sizeHint().width());
    setGeometry(R.Links, R.Oben, R.Breite, R.Hoehe);
}

void TBeschriftung::changeEvent(QEvent* Ereignis) {
    QLabel::changeEvent(Ereignis);
    if (Ereignis->type() == QEvent::FontChange) Anpassen();
}

bool TBeschriftung::SetzeText(const QString& Text) {
    if (Text == text()) return false;
    setText(Text);
    Anpassen();
    Veraendert_ = true;
    return true;
}

void TBeschriftung::ZeigeText(const std::string& Text) {
    SetzeText(QFile::decodeName(QByteArray::fromStdString(Text)));
}

void TBeschriftung::ZeichneSofort() {
    if (!Veraendert_) return;
    Veraendert_ = false;
    const QRect Neu = geometry();
    if (Neu == Alt_) {
        repaint();
    } else {
        // The window's silver has to cover what the label no longer covers.
        parentWidget()->repaint(Alt_.united(Neu));
    }
    Alt_ = Neu;
}

void TBeschriftung::Gezeichnet() {
    Veraendert_ = false;
    Alt_ = geometry();
}

TBalken::TBalken(QWidget* Eltern, const layout::TKomponente& Eintrag) : QProgressBar(Eltern) {
    setObjectName(QString::fromUtf8(Eintrag.Name));
    setOrientation(Qt::Horizontal);
    setTextVisible(false);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(Eintrag.Links, Eintrag.Oben, Eintrag.Breite, Eintrag.Hoehe);
    // The bar paints every one of its pixels: nothing behind it need be
    // painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    Uebernehmen();
    Veraendert_ = false;  // the window's first paint shows it
}

void TBalken::SetzeMaximum(int Wert) {
    if (Wert == Maximum_) return;
    Maximum_ = Wert;
    Uebernehmen();
}

void TBalken::SetzePosition(int Wert) {
    if (Wert == Position_) return;
    Position_ = Wert;
    // Most steps do not move the fill by a pixel; Qt then need not hear of
    // them until the bar is painted.
    if (Fuellung(Position_, Maximum_) == GezeigteFuellung_) {
        WertOffen_ = true;
        return;
    }
    Uebernehmen();
}

QRect TBalken::Inhalt() const { return rect().adjusted(1, 1, -1, -1); }

int TBalken::Breite() const { return Inhalt().width(); }

qint64 TBalken::Fuellung(int Position, int Maximum) const {
    if (Maximum <= 0) return 0;
    return qint64(qBound(0, Position, Maximum)) * Breite() / Maximum;
}

void TBalken::Uebernehmen() {
    // QProgressBar repaints or updates itself when it thinks a change
    // large enough; here only a change of the fill counts, drawn when the
    // run asks for it, or with the next paint of the window otherwise.
    const bool Gesperrt = testAttribute(Qt::WA_UpdatesDisabled);
    setAttribute(Qt::WA_UpdatesDisabled, true);
    if (Maximum_ > 0) {
        setRange(0, Maximum_);
        setValue(qBound(0, Position_, Maximum_));
    } else {
        setRange(0, 1);
        setValue(0);
    }
    setAttribute(Qt::WA_UpdatesDisabled, Gesperrt);
    WertOffen_ = false;
    const qint64 Neu = Fuellung(Position_, Maximum_);
    if (Neu != GezeigteFuellung_) {
        GezeigteFuellung_ = Neu;
        Veraendert_ = true;
        update();
    }
}

void TBalken::paintEvent(QPaintEvent*) {
    if (WertOffen_) Uebernehmen();
    // The classic bar: a sunken frame, and the part done filled with the
    // highlight colour, in plain rectangles.  A large run draws each bar a
    // few hundred times; the style's rounded, smoothed bar cost a tenth of
    // a millisecond and more each time, and so did a frame drawn as lines.
    QPainter Maler(this);
    const QPalette& Farben = palette();
    const QBrush& Grund = Farben.button();
    QColor Schatten = Farben.dark().color();
    QColor Licht = Farben.light().color();
    if (Grund.color() == Schatten) Schatten = Farben.shadow().color();
    if (Grund.color() == Licht) Licht = Farben.midlight().color();
    const QRect R = rect();
    Maler.fillRect(QRect(R.left(), R.top(), R.width() - 1, 1), Schatten);        // top
    Maler.fillRect(QRect(R.left(), R.top(), 1, R.height() - 1), Schatten);       // left
    Maler.fillRect(QRect(R.left(), R.bottom(), R.width(), 1), Licht);            // bottom
    Maler.fillRect(QRect(R.right(), R.top(), 1, R.height() - 1), Licht);         // right
    const QRect Innen = Inhalt();
    GemalteFuellung_ = Fuellung(Position_, Maximum_);
    const int Voll = int(GemalteFuellung_);
    Maler.fillRect(QRect(Innen.left(), Innen.top(), Voll, Innen.height()), Farben.highlight());
    Maler.fillRect(QRect(Innen.left() + Voll, Innen.top(), Innen.width() - Voll, Innen.height()), Grund);
}

void TBalken::ZeichneSofort() {
    if (!Veraendert_) return;
    Veraendert_ = false;
    // Only the columns between the fill drawn last and the fill now.
    const QRect Innen = Inhalt();
    const qint64 Neu = Fuellung(Position_, Maximum_);
    const int Von = int(std::min(Neu, GemalteFuellung_));
    const int Bis = int(std::max(Neu, GemalteFuellung_));
    if (Von == Bis) return;
    repaint(QRect(Innen.left() + Von, Innen.top(), Bis - Von, Innen.height()));
}

}  // namespace tardex
