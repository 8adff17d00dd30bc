/*
 * Computes the geometry of the hint window and holds its fixed captions; it draws nothing itself.
 * Anordnung stacks the icon and text lines from the top and sets the button row from the bottom,
 * and the list gets what lies between. Text widths come from the functions the front end passes
 * in, so the same arithmetic serves different toolkits. Spaltenbreite and Startbreite give the
 * sizes the window opens with.
 */
#include "core/fenster/HinweisFenster.h"

#include <algorithm>

#include "core/Hinweise.h"

namespace tardex::hinweisfenster {
namespace {

// The margin of the window, the gap between its parts, and between
// buttons.
constexpr int Rand = 11;
constexpr int Luecke = 11;
constexpr int KnopfLuecke = 6;
constexpr int SymbolSeite = 32;
// Buttons are at least as wide as the system's usual ones.
constexpr int KnopfHoehe = 23;
constexpr int KnopfMindestBreite = 75;
// The list shows a few rows at least.
constexpr int ListeMindestHoehe = 120;
// Room a list cell leaves around its text.
constexpr int ZellenPolster = 16;
// Rows whose cells are measured for a column's width at start.
constexpr std::size_t GemesseneZeilen = 1000;

}  // namespace

const TKnopf Speichern{"Speichern", "&Speichern\u2026"};
const TKnopf Weiter{"Weiter", "&Weiter"};

// std::remove only moves the kept characters forward, and erase then cuts the leftover tail:
// "&Weiter" becomes "Weiter". Text must not be null.
std::string OhneKuerzel(const char* Text) {
    std::string Ohne(Text);
    Ohne.erase(std::remove(Ohne.begin(), Ohne.end(), '&'), Ohne.end());
    return Ohne;
}

const layout::TDateiDialog Dialog{"HinweisDialog", true, "Textdateien (*.txt)", "*.txt", "txt", Dateiname, false, true,
                                  false};

const std::array<const char*, 2> Erklaerung{
    "Mit \u201EWeiter\u201C geht es zum Speichern der Importdatei; an ihr \u00E4ndern die Hinweise nichts.",
    "Die genannten Zeilen lassen sich im Kursexport am Macintosh berichtigen.",
};

TAnordnung Anordnung(const THinweise& Hinweise, int Breite, int Hoehe, const TMasse& Masse) {
    TAnordnung A;
    const int H = Masse.Zeilenhoehe;
    A.Symbol = {Rand, Rand, SymbolSeite, SymbolSeite};
    const int Links = Rand + SymbolSeite + Luecke;
    int Textbreite = 0;
    // Besides placing a line, this raises Textbreite, so every line has to pass through here
    // before MindestBreite is computed.
    const auto Zeile = [&](const std::string& Text, bool Fett, int Oben) {
        const int W = std::max(Masse.Textbreite(Text, Fett), 0);
        Textbreite = std::max(Textbreite, W);
        return layout::TRechteck{Links, Oben, W, H};
    };
    A.Ueberschrift = Zeile(Ueberschrift(Hinweise), true, Rand);
    int Oben = Rand + H + KnopfLuecke;
    for (const std::string& Text : Zusammenfassung(Hinweise)) {
        A.Zusammenfassung.push_back(Zeile(Text, false, Oben));
        Oben += H;
    }
    Oben += KnopfLuecke;
    for (const char* Text : Erklaerung) {
        A.Erklaerung.push_back(Zeile(Text, false, Oben));
        Oben += H;
    }
    const int ListeOben = std::max(Oben, Rand + SymbolSeite) + Luecke;

    const auto Knopfbreite = [&](const TKnopf& K) {
        return std::max(KnopfMindestBreite, Masse.Knopfbreite(OhneKuerzel(K.Text)));
    };
    const int BreiteSpeichern = Knopfbreite(Speichern), BreiteWeiter = Knopfbreite(Weiter);
    const int BreiteZeigen = std::max(Masse.Textbreite(OhneKuerzel(ArtenwahlBeschriftung), false), 0);
    int BreiteWahl = 0;
    // Room for the widest choice, so that the layout does not depend on the one selected.
    for (const TArtenWahl& W : Artenwahl(Hinweise)) BreiteWahl = std::max(BreiteWahl, Masse.Auswahlbreite(W.Text));
    const int Knopfzeile =
        Rand + BreiteZeigen + KnopfLuecke + BreiteWahl + Luecke + BreiteSpeichern + KnopfLuecke + BreiteWeiter + Rand;

    // The widest of three needs wins: the text beside the icon, the button row, and a list of 200
    // pixels.
    A.MindestBreite = std::max({Links + Textbreite + Rand, Knopfzeile, Rand + 200 + Rand});
    A.MindestHoehe = ListeOben + ListeMindestHoehe + Luecke + KnopfHoehe + Rand;
    // A smaller size is laid out as the minimum, which keeps the list at least ListeMindestHoehe
    // high.
    Breite = std::max(Breite, A.MindestBreite);
    Hoehe = std::max(Hoehe, A.MindestHoehe);

    const int KnopfOben = Hoehe - Rand - KnopfHoehe;
    // Placed from the right edge inwards: Speichern needs the left edge of Weiter.
    A.Weiter = {Breite - Rand - BreiteWeiter, KnopfOben, BreiteWeiter, KnopfHoehe};
    A.Speichern = {A.Weiter.Links - KnopfLuecke - BreiteSpeichern, KnopfOben, BreiteSpeichern, KnopfHoehe};
    A.Zeigen = {Rand, KnopfOben + (KnopfHoehe - H) / 2, BreiteZeigen, H};
    A.Artenwahl = {Rand + BreiteZeigen + KnopfLuecke, KnopfOben, BreiteWahl, KnopfHoehe};
    // With the list starting at 124 and a height of 460, the buttons stand at 426 and the list is
    // 291 high.
    A.Liste = {Rand, ListeOben, Breite - 2 * Rand, KnopfOben - Luecke - ListeOben};
    return A;
}

// On a screen 1920 wide the limit is 1728: a list of 900 gives 922, one of 2000 gives 1728. On a
// screen 700 wide StartBreite wins over the limit of 630.
int Startbreite(int Listenbreite, int Bildschirm) {
    return std::max(StartBreite, std::min(Listenbreite + 2 * Rand, Bildschirm * 9 / 10));
}

int Spaltenbreite(const THinweise& Hinweise, THinweisSpalte Spalte, const std::function<int(const std::string&)>& Textbreite) {
    int Breiteste = Textbreite(Spalten[static_cast<std::size_t>(Spalte)].Kopf);
    const auto Miss = [&](const std::string& Text) { Breiteste = std::max(Breiteste, Textbreite(Text)); };
    // This column is measured over all kinds, not over the rows, so its width is the same
    // whichever hints there are.
    if (Spalte == THinweisSpalte::Art) {
        for (std::size_t Art = 0; Art < HinweisArten; ++Art) Miss(Stichwort(static_cast<THinweisArt>(Art)));
    } else {
        const std::size_t N = Hinweise.Anzahl();
        for (std::size_t I = 0; I < std::min(N, GemesseneZeilen); ++I) Miss(Zelle(Hinweise, I, Spalte));
        // With 1500 hints, rows 0 to 999 and row 1499 are measured. The condition also keeps N - 1
        // from wrapping round when there are no hints.
        if (N > GemesseneZeilen) Miss(Zelle(Hinweise, N - 1, Spalte));
    }
    return Breiteste + ZellenPolster;
}

}  // namespace tardex::hinweisfenster
