#include "core/fenster/HinweisFenster.h"

#include <algorithm>

#include "core/Hinweise.h"
#include "core/TDateiStrom.h"
#include "platform/Plattform.h"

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

// A summary line: the kind, and its phrase for one and for more.
struct TPosten {
    THinweisArt Art;
    const char* Einzahl;
    const char* Mehrzahl;
};
constexpr TPosten Posten[HinweisArten] = {
    {THinweisArt::Uebergangen, "Zeile nicht \u00FCbernommen", "Zeilen nicht \u00FCbernommen"},
    {THinweisArt::Folgezeile, "Folgezeile mit verlorenen Angaben", "Folgezeilen mit verlorenen Angaben"},
    {THinweisArt::Kuerzel, "K\u00FCrzel, gek\u00FCrzt gleich einem anderen",
     "K\u00FCrzel, gek\u00FCrzt gleich einem anderen"},
    {THinweisArt::Name, "abweichender Name, der erste gilt", "abweichende Namen, der erste gilt"},
    {THinweisArt::Zusammengelegt, "Kurs zusammengelegt, Klassen verloren", "Kurse zusammengelegt, Klassen verloren"},
    {THinweisArt::Termine, "Zeile mit ungleich vielen Tagen und Stunden",
     "Zeilen mit ungleich vielen Tagen und Stunden"},
    {THinweisArt::Zeilenende, "Datei mit Zeilenenden CR LF statt CR", "Dateien mit Zeilenenden CR LF statt CR"},
    {THinweisArt::Unvollstaendig, "letzte Zeile ohne CR, nicht \u00FCbernommen",
     "letzte Zeilen ohne CR, nicht \u00FCbernommen"},
};

}  // namespace

const TKnopf Speichern{"Speichern", "&Speichern\u2026"};
const TKnopf Weiter{"Weiter", "&Weiter"};

std::string OhneKuerzel(const char* Text) {
    std::string Ohne(Text);
    Ohne.erase(std::remove(Ohne.begin(), Ohne.end(), '&'), Ohne.end());
    return Ohne;
}

const std::array<TListenSpalte, Spaltenzahl> Spalten{{{"Zeile", true}, {"Art", false}, {"Hinweis", false}}};

const layout::TDateiDialog Dialog{"HinweisDialog", true, "Textdateien (*.txt)", "*.txt", "txt", Dateiname, false, true,
                                  false};

const std::array<const char*, 2> Erklaerung{
    "Mit \u201EWeiter\u201C geht es zum Speichern der Importdatei; an ihr \u00E4ndern die Hinweise nichts.",
    "Die genannten Zeilen lassen sich im Kursexport am Macintosh berichtigen.",
};

std::string Zahl(std::size_t N) {
    std::string Ziffern = std::to_string(N);
    for (std::size_t Stelle = Ziffern.size(); Stelle > 3; Stelle -= 3) Ziffern.insert(Stelle - 3, ".");
    return Ziffern;
}

std::string Ueberschrift(const THinweise& Hinweise) {
    const std::size_t N = Hinweise.Anzahl();
    return N == 1 ? "Die Umwandlung hat einen Hinweis." : "Die Umwandlung hat " + Zahl(N) + " Hinweise.";
}

std::vector<std::string> Zusammenfassung(const THinweise& Hinweise) {
    std::vector<std::string> Zeilen;
    for (const TPosten& P : Posten) {
        const std::size_t N = Hinweise.Anzahl(P.Art);
        if (N > 0) Zeilen.push_back(Zahl(N) + " " + (N == 1 ? P.Einzahl : P.Mehrzahl));
    }
    return Zeilen;
}

std::string Zelle(const THinweise& Hinweise, std::size_t I, TSpalte Spalte) {
    switch (Spalte) {
        case TSpalte::Zeile: return Hinweise.Zeile(I) == 0 ? std::string() : std::to_string(Hinweise.Zeile(I));
        case TSpalte::Art: return Stichwort(Hinweise.Art(I));
        case TSpalte::Hinweis: return Hinweise.Satz(I);
    }
    return {};
}

std::string Ordner(const std::string& Exportpfad) {
    return Exportpfad.substr(0, Exportpfad.size() - plattform::DateiNameOhneOrdner(Exportpfad).size());
}

std::string Vorschlag(const std::string& Exportpfad) { return Ordner(Exportpfad) + Dateiname; }

namespace {

// Appends the lines of hints Von to Bis.
void Zeilen(std::string& Ziel, const THinweise& Hinweise, const std::string& Exportname, std::size_t Von,
            std::size_t Bis) {
    for (std::size_t I = Von; I < Bis; ++I) {
        Ziel += HinweisZeile(Exportname, Hinweise, I);
        Ziel += "\r\n";
    }
}

constexpr char Bom[] = "\xEF\xBB\xBF";

}  // namespace

std::string Inhalt(const THinweise& Hinweise, const std::string& Exportname) {
    std::string Bytes(Bom);
    Zeilen(Bytes, Hinweise, Exportname, 0, Hinweise.Anzahl());
    return Bytes;
}

std::string Kopie(const THinweise& Hinweise, const std::string& Exportname, std::vector<std::size_t> Auswahl,
                  const char* Zeilenende) {
    std::sort(Auswahl.begin(), Auswahl.end());
    Auswahl.erase(std::unique(Auswahl.begin(), Auswahl.end()), Auswahl.end());
    std::string Text;
    for (const std::size_t I : Auswahl) {
        if (I >= Hinweise.Anzahl()) break;
        Text += HinweisZeile(Exportname, Hinweise, I);
        Text += Zeilenende;
    }
    return Text;
}

void Speichere(const THinweise& Hinweise, const std::string& Exportname, const std::string& Ziel) {
    TDateiStrom Datei(Ziel, TDateiStrom::Modus::Erstellen);
    // The lines of some hundred thousand hints take tens of megabytes:
    // they are made and written a few hundred at a time.
    std::string Stueck(Bom);
    constexpr std::size_t Auf = 512;
    for (std::size_t Von = 0; Von < Hinweise.Anzahl(); Von += Auf) {
        Zeilen(Stueck, Hinweise, Exportname, Von, std::min(Hinweise.Anzahl(), Von + Auf));
        Datei.Schreibe(Stueck.data(), Stueck.size());
        Stueck.clear();
    }
    if (!Stueck.empty()) Datei.Schreibe(Stueck.data(), Stueck.size());
    Datei.Uebernehmen();
}

TAnordnung Anordnung(const THinweise& Hinweise, int Breite, int Hoehe, const TMasse& Masse) {
    TAnordnung A;
    const int H = Masse.Zeilenhoehe;
    A.Symbol = {Rand, Rand, SymbolSeite, SymbolSeite};
    const int Links = Rand + SymbolSeite + Luecke;
    int Textbreite = 0;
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

    A.MindestBreite = std::max({Links + Textbreite + Rand, Rand + BreiteSpeichern + KnopfLuecke + BreiteWeiter + Rand,
                                Rand + 200 + Rand});
    A.MindestHoehe = ListeOben + ListeMindestHoehe + Luecke + KnopfHoehe + Rand;
    Breite = std::max(Breite, A.MindestBreite);
    Hoehe = std::max(Hoehe, A.MindestHoehe);

    const int KnopfOben = Hoehe - Rand - KnopfHoehe;
    A.Weiter = {Breite - Rand - BreiteWeiter, KnopfOben, BreiteWeiter, KnopfHoehe};
    A.Speichern = {A.Weiter.Links - KnopfLuecke - BreiteSpeichern, KnopfOben, BreiteSpeichern, KnopfHoehe};
    A.Liste = {Rand, ListeOben, Breite - 2 * Rand, KnopfOben - Luecke - ListeOben};
    return A;
}

int Startbreite(int Listenbreite, int Bildschirm) {
    return std::max(StartBreite, std::min(Listenbreite + 2 * Rand, Bildschirm * 9 / 10));
}

int Spaltenbreite(const THinweise& Hinweise, TSpalte Spalte, const std::function<int(const std::string&)>& Textbreite) {
    int Breiteste = Textbreite(Spalten[static_cast<std::size_t>(Spalte)].Kopf);
    const auto Miss = [&](const std::string& Text) { Breiteste = std::max(Breiteste, Textbreite(Text)); };
    if (Spalte == TSpalte::Art) {
        for (std::size_t Art = 0; Art < HinweisArten; ++Art) Miss(Stichwort(static_cast<THinweisArt>(Art)));
    } else {
        const std::size_t N = Hinweise.Anzahl();
        for (std::size_t I = 0; I < std::min(N, GemesseneZeilen); ++I) Miss(Zelle(Hinweise, I, Spalte));
        if (N > GemesseneZeilen) Miss(Zelle(Hinweise, N - 1, Spalte));
    }
    return Breiteste + ZellenPolster;
}

}  // namespace tardex::hinweisfenster
