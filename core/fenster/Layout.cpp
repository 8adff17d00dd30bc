/*
 * Holds the converter window and its file dialogs as constant tables, and works out from them
 * where a caption goes and how large it may be drawn. Schrifthoehe asks Raum for the free width
 * and tries smaller fonts until the measured caption fits; BeschriftungsFlaeche places a caption
 * once its width is known. Since Raum reads the neighbours from Komponenten, moving or widening
 * one entry can change the font height of others in its row.
 */
#include "core/fenster/Layout.h"

#include <algorithm>

namespace tardex::layout {

namespace {

constexpr TSchrift Fensterschrift{"MS Sans Serif", 11, TTextFarbe::Fenstertext};
constexpr TSchrift KeineSchrift{nullptr, 0, TTextFarbe::Fenstertext};

// The last argument chooses the overload: an alignment, or nothing, keeps the window font, while a
// TSchrift gives the label its own font and aligns it left.
constexpr TKomponente Beschriftung(const char* Name, int Links, int Oben, int Breite, int Hoehe, const char* Text,
                                   TAusrichtung Ausrichtung = TAusrichtung::Links) {
    return {Name, TArt::Beschriftung, Links, Oben, Breite, Hoehe, Text, false, Fensterschrift, Ausrichtung};
}

constexpr TKomponente Beschriftung(const char* Name, int Links, int Oben, int Breite, int Hoehe, const char* Text,
                                   TSchrift Schrift) {
    return {Name, TArt::Beschriftung, Links, Oben, Breite, Hoehe, Text, true, Schrift, TAusrichtung::Links};
}

constexpr TKomponente Balken(const char* Name, int Oben) {
    return {Name, TArt::Balken, 8, Oben, 297, 16, nullptr, false, KeineSchrift, TAusrichtung::Keine};
}

constexpr TAusrichtung Rechts = TAusrichtung::Rechts;

}  // namespace

const TFenster Fenster{"TardexForm", "Tardex-Wandler", 317, 328, Silber, false, Fensterschrift};

const std::array<TKomponente, 19> Komponenten{{
    Beschriftung("Label1", 8, 16, 306, 37, "Tardex-Wandler 2002", {"MS Sans Serif", 32, TTextFarbe::Maroon}),
    Beschriftung("Label2", 112, 64, 106, 22, "Vorka-Software", {"Arial", 19, TTextFarbe::Maroon}),
    Beschriftung("Label3", 8, 128, 49, 13, "Importiere:"),
    Beschriftung("ImpFeld", 64, 128, 37, 13, "ImpFeld", {"MS Sans Serif", 11, TTextFarbe::Maroon}),
    Balken("ImpBar", 144),
    Beschriftung("Label4", 8, 160, 6, 13, "0"),
    Beschriftung("Label5", 128, 160, 42, 13, "Kilobytes"),
    Beschriftung("ImpMaxFeld", 295, 160, 6, 13, "0", Rechts),
    Beschriftung("Label6", 8, 200, 161, 13, "Wandle die Kursinformationen um:"),
    Balken("WandBar", 216),
    Beschriftung("Label7", 8, 232, 6, 13, "0"),
    Beschriftung("Label8", 136, 232, 27, 13, "Kurse"),
    Beschriftung("WandMaxFeld", 295, 232, 6, 13, "0", Rechts),
    Beschriftung("Label9", 8, 272, 51, 13, "Speichern:"),
    Beschriftung("ExpFeld", 64, 272, 3, 13, "", {"MS Sans Serif", 11, TTextFarbe::Maroon}),
    Balken("ExpBar", 288),
    Beschriftung("Label10", 8, 304, 6, 13, "0"),
    Beschriftung("Label11", 136, 304, 27, 13, "Kurse"),
    Beschriftung("ExpMaxFeld", 296, 304, 6, 13, "0", Rechts),
}};

const TDateiDialog OpenDialog{"OpenDialog", false, "Textdateien (*.TXT)", "*.TXT", "TXT", "", true, false, true};
const TDateiDialog SaveDialog{"SaveDialog", true, "Tardex-Import-Dateien (*.MPL)", "*.MPL", "MPL", "Extern..mpl", false, true,
                              false};

// Names must match exactly, case included. The pointer leads into Komponenten itself, which Raum
// depends on.
const TKomponente* Komponente(std::string_view Name) {
    for (const TKomponente& K : Komponenten) {
        if (Name == K.Name) return &K;
    }
    return nullptr;
}

TRechteck BeschriftungsFlaeche(const TKomponente& Beschriftung, int Textbreite) {
    // In 64 bits: a caption may be measured wider than any window.
    const std::int64_t Breite = std::max(Textbreite, 0);
    std::int64_t Links = Beschriftung.Links;
    if (Beschriftung.Ausrichtung == TAusrichtung::Rechts) Links += Beschriftung.Breite - Breite;
    // Taken before Links is cut to 0, so that the right edge stays put: ImpMaxFeld, whose edge is
    // 295 + 6 = 301, starts at -99 with a caption of 400 pixels and comes out as 0 to 301.
    const std::int64_t Rechts = std::min<std::int64_t>(Links + Breite, Fenster.Breite);
    Links = std::max<std::int64_t>(Links, 0);
    return {int(Links), Beschriftung.Oben, int(std::max<std::int64_t>(Rechts - Links, 0)), Beschriftung.Hoehe};
}

int Raum(const TKomponente& Beschriftung) {
    const bool NachLinks = Beschriftung.Ausrichtung == TAusrichtung::Rechts;
    const int Kante = NachLinks ? Beschriftung.Links + Beschriftung.Breite : Beschriftung.Links;
    // The window's edge, or the nearest edge of a component that shares a
    // pixel row with the label and lies on the side the caption grows to.
    int Grenze = NachLinks ? 0 : Fenster.Breite;
    for (const TKomponente& K : Komponenten) {
        // Compared by address, so the label must be the entry in Komponenten, not a copy: a copy
        // would meet its own entry as a neighbour right at its edge and get a room of 0.
        if (&K == &Beschriftung) continue;
        // Touching is not sharing: ImpBar ends at 144 + 16 = 160, where Label4 begins, so the bar
        // takes no room from it.
        const bool InDerZeile = K.Oben < Beschriftung.Oben + Beschriftung.Hoehe && Beschriftung.Oben < K.Oben + K.Hoehe;
        if (!InDerZeile) continue;
        if (NachLinks && K.Links + K.Breite <= Kante) Grenze = std::max(Grenze, K.Links + K.Breite);
        if (!NachLinks && K.Links >= Kante) Grenze = std::min(Grenze, K.Links);
    }
    // Label3 starts at 8 and ImpFeld at 64, which leaves 64 - 8 - 3 = 53 pixels. ImpMaxFeld grows
    // left from 301 towards the end of Label5 at 170, which leaves 128.
    return std::max((NachLinks ? Kante - Grenze : Grenze - Kante) - Abstand, 0);
}

int Schrifthoehe(const TKomponente& Beschriftung, const std::function<int(int Pixel)>& Textbreite) {
    const int Pixel = Beschriftung.EigeneSchrift ? Beschriftung.Schrift.Pixel : Fenster.Schrift.Pixel;
    const int Platz = Raum(Beschriftung);
    if (Textbreite(Pixel) <= Platz) return Pixel;
    // Stays the result only when the layout's font is so small that the loop has no point size to
    // try.
    int Kleiner = PixelBei(1);
    // 11 pixels are 8 points, so the first try is 7 points or 9 pixels, the next 6 points or 8
    // pixels. If none fits, the loop ends with the height of 1 point.
    for (int P = Punkte(Pixel) - 1; P >= 1; --P) {
        Kleiner = PixelBei(P);
        if (Kleiner < Pixel && Textbreite(Kleiner) <= Platz) break;
    }
    return Kleiner;
}

}  // namespace tardex::layout
