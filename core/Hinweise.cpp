#include "core/Hinweise.h"

#include <algorithm>

#include "core/Fehler.h"
#include "core/Werte.h"

namespace tardex {
namespace {

std::string_view OhneEndblanks(std::string_view Text) {
    while (!Text.empty() && Text.back() == ' ') Text.remove_suffix(1);
    return Text;
}

// A value of the export in quotes, in UTF-8.
std::string Zitat(std::string_view Bytes) { return "\u201E" + AnsiAlsText(std::string(Bytes)) + "\u201C"; }

// "a", "a und b", "a, b und c".
std::string Aufzaehlung(const std::vector<std::string>& Teile) {
    std::string Text;
    for (std::size_t I = 0; I < Teile.size(); ++I) {
        if (I > 0) Text += I + 1 == Teile.size() ? " und " : ", ";
        Text += Teile[I];
    }
    return Text;
}

// The names of the columns of Spalten, in the order of Reihe.
template <std::size_t N>
std::vector<std::string> SpaltenNamen(TSpalten Spalten, const TSpalte (&Reihe)[N]) {
    std::vector<std::string> Namen;
    for (const TSpalte Spalte : Reihe) {
        if (Spalten.Hat(Spalte)) Namen.emplace_back(SpaltenName(Spalte));
    }
    return Namen;
}

// N and the noun in singular or plural.
std::string Stueck(std::size_t N, const char* Einzahl, const char* Mehrzahl) {
    return std::to_string(N) + " " + (N == 1 ? Einzahl : Mehrzahl);
}

const char* KatalogName(std::uint8_t Katalog) {
    switch (static_cast<TKatalogArt>(Katalog)) {
        case TKatalogArt::Lehrer: return "Lehrer";
        case TKatalogArt::Klasse: return "Klasse";
        case TKatalogArt::Raum: return "Raum";
    }
    return "";
}

}  // namespace

const char* Stichwort(THinweisArt Art) {
    switch (Art) {
        case THinweisArt::Zeilenende: return "Zeilenende";
        case THinweisArt::Uebergangen: return "\u00DCbergangen";
        case THinweisArt::Folgezeile: return "Folgezeile";
        case THinweisArt::Kuerzel: return "K\u00FCrzel";
        case THinweisArt::Name: return "Name";
        case THinweisArt::Zusammengelegt: return "Zusammengelegt";
        case THinweisArt::Zeitstunden: return "Zeitstunden";
        case THinweisArt::Unvollstaendig: return "Unvollst\u00E4ndig";
    }
    return "";
}

THinweise::THinweis THinweise::Hinweis(THinweisArt Art, std::uint32_t Zeile) {
    THinweis H;
    H.Art = Art;
    H.Zeile = Zeile;
    return H;
}

void THinweise::Neu(THinweis Hinweis) {
    Hinweis.Folge = static_cast<std::uint32_t>(std::min<std::size_t>(Liste_.size(), UINT32_MAX));
    Liste_.push_back(Hinweis);
    ++ProArt_[static_cast<std::size_t>(Hinweis.Art)];
}

void THinweise::Zeilenende() {
    if (Zeilenende_) return;
    Zeilenende_ = true;
    Neu(Hinweis(THinweisArt::Zeilenende, 0));
}

void THinweise::Uebergangen(std::uint32_t Zeile, TSpalten Fehlt) {
    THinweis H = Hinweis(THinweisArt::Uebergangen, Zeile);
    H.Spalten = Fehlt;
    Neu(H);
}

void THinweise::Folgezeile(std::uint32_t Zeile, std::uint32_t Leitzeile, TSpalten Anders) {
    THinweis H = Hinweis(THinweisArt::Folgezeile, Zeile);
    H.Bezug = Leitzeile;
    H.Spalten = Anders;
    Neu(H);
}

void THinweise::Zeitstunden(std::uint32_t Zeile, std::size_t Tage, std::size_t Stunden) {
    THinweis H = Hinweis(THinweisArt::Zeitstunden, Zeile);
    H.Bezug = static_cast<std::uint32_t>(std::min<std::size_t>(Tage, UINT32_MAX));
    H.Zahl = static_cast<std::uint32_t>(std::min<std::size_t>(Stunden, UINT32_MAX));
    Neu(H);
}

void THinweise::Unvollstaendig(std::uint32_t Zeile, std::size_t Bytes) {
    THinweis H = Hinweis(THinweisArt::Unvollstaendig, Zeile);
    H.Bezug = static_cast<std::uint32_t>(std::min<std::size_t>(Bytes, UINT32_MAX));
    Neu(H);
}

void THinweise::Zusammengelegt(std::uint32_t Zeile, std::uint32_t Basiszeile, std::string_view Klassen) {
    THinweis H = Hinweis(THinweisArt::Zusammengelegt, Zeile);
    H.Bezug = Basiszeile;
    H.Wert = Texte_.Kopie(Klassen);
    Neu(H);
}

void THinweise::PruefeCode(TKatalogArt Katalog, std::uint32_t Zeile, std::uint32_t Eintrag, std::string_view Code,
                           std::string_view Name) {
    const auto K = static_cast<std::uint8_t>(Katalog);
    std::vector<TErster>& Erste = Erste_[K];
    if (Eintrag == Erste.size()) {
        const TText Eigener = Texte_.Kopie(OhneEndblanks(Code));
        Erste.push_back({Eigener, Katalog == TKatalogArt::Raum ? TText() : Texte_.Kopie(Name), Zeile});
        return;
    }
    // Two codes of at most five characters that make one entry differ in
    // trailing blanks at most: only a longer code needs comparing.
    const TErster& Erster = Erste[Eintrag];
    if (Code.size() > 5 || Erster.Code.Laenge > 5) {
        const std::string_view Eigener = OhneEndblanks(Code);
        if (Texte_[Erster.Code] != Eigener) {
            if (!ZumErstenMal(static_cast<std::uint8_t>(2 * K), Eintrag, Eigener)) return;
            THinweis H = Hinweis(THinweisArt::Kuerzel, Zeile);
            H.Welche = K;
            H.Bezug = Eintrag;
            H.Wert = Texte_.Kopie(Eigener);
            Neu(H);
            return;
        }
    }
    if (Katalog != TKatalogArt::Raum && !Name.empty() && Name != Texte_[Erster.Name]) {
        if (!ZumErstenMal(static_cast<std::uint8_t>(2 * K + 1), Eintrag, Name)) return;
        THinweis H = Hinweis(THinweisArt::Name, Zeile);
        H.Welche = K;
        H.Bezug = Eintrag;
        H.Wert = Texte_.Kopie(Name);
        Neu(H);
    }
}

bool THinweise::ZumErstenMal(std::uint8_t Art, std::uint32_t Eintrag, std::string_view Text) {
    const std::uint64_t Hash = Streuwert(Text, (std::uint64_t{Art} << 32) | Eintrag);
    const auto Gleich = [&](std::uint32_t I) {
        return Gesagt_[I].Art == Art && Gesagt_[I].Eintrag == Eintrag && Texte_[Gesagt_[I].Text] == Text;
    };
    if (GesagtIndex_.Finde(Hash, Gleich) != TStreuTabelle::Keiner) return false;
    GesagtIndex_.NimmAuf(Hash, static_cast<std::uint32_t>(Gesagt_.size()));
    Gesagt_.push_back({Art, Eintrag, Texte_.Kopie(Text)});
    return true;
}

void THinweise::Ordne() {
    // Sorted in place: by row, by kind, joined courses by their base's row,
    // and as they were met.  A joined course and its base are then told
    // once, whichever of the course's time slots met the base.
    const auto Vor = [](const THinweis& A, const THinweis& B) {
        if (A.Zeile != B.Zeile) return A.Zeile < B.Zeile;
        if (A.Art != B.Art) return A.Art < B.Art;
        if (A.Art == THinweisArt::Zusammengelegt && A.Bezug != B.Bezug) return A.Bezug < B.Bezug;
        return A.Folge < B.Folge;
    };
    std::sort(Liste_.begin(), Liste_.end(), Vor);
    const auto Doppelt = [](const THinweis& A, const THinweis& B) {
        return A.Art == THinweisArt::Zusammengelegt && B.Art == THinweisArt::Zusammengelegt && A.Zeile == B.Zeile &&
               A.Bezug == B.Bezug;
    };
    const std::size_t Vorher = Liste_.size();
    Liste_.erase(std::unique(Liste_.begin(), Liste_.end(), Doppelt), Liste_.end());
    ProArt_[static_cast<std::size_t>(THinweisArt::Zusammengelegt)] -= Vorher - Liste_.size();
}

std::string THinweise::Text(std::size_t I) const {
    const THinweis& H = Liste_[I];
    std::string Text = std::string(Stichwort(H.Art)) + ": ";
    switch (H.Art) {
        case THinweisArt::Zeilenende:
            return Text + "Die Zeilen enden mit CR LF statt mit CR; jedes LF wird Teil des Schl\u00FCssels der "
                          "n\u00E4chsten Zeile.";
        case THinweisArt::Uebergangen: {
            const TSpalte Reihe[] = {TSpalte::Lehrer, TSpalte::Klasse, TSpalte::Fach, TSpalte::Tage};
            return Text + "Zeile ohne " + Aufzaehlung(SpaltenNamen(H.Spalten, Reihe)) + " wird nicht \u00FCbernommen.";
        }
        case THinweisArt::Folgezeile: {
            const TSpalte Reihe[] = {TSpalte::Lehrer, TSpalte::Fach, TSpalte::Tage, TSpalte::Stunden,
                                     TSpalte::Raeume};
            const std::vector<std::string> Anders = SpaltenNamen(H.Spalten, Reihe);
            return Text + "setzt den Kurs aus Zeile " + std::to_string(H.Bezug) +
                   " fort und gibt ihm nur ihre Klasse; ihre abweichenden Angaben zu " + Aufzaehlung(Anders) +
                   " gehen verloren.";
        }
        case THinweisArt::Kuerzel: {
            const TErster& Erster = Erste_[H.Welche][H.Bezug];
            const std::string_view Ersterer = Texte_[Erster.Code];
            const std::string Fuenf(OhneEndblanks(TFuenfZeichen(Ersterer).Text()));
            return Text + KatalogName(H.Welche) + " " + Zitat(Texte_[H.Wert]) + " wird wie " + Zitat(Ersterer) +
                   " aus Zeile " + std::to_string(Erster.Zeile) + " zu " + Zitat(Fuenf) + "; beide sind ein Eintrag.";
        }
        case THinweisArt::Name: {
            const TErster& Erster = Erste_[H.Welche][H.Bezug];
            const std::string_view Behalten = Texte_[Erster.Name];
            return Text + KatalogName(H.Welche) + " " + Zitat(Texte_[Erster.Code]) + " kommt hier als " +
                   Zitat(Texte_[H.Wert]) + ", beh\u00E4lt aber " +
                   (Behalten.empty() ? std::string("den leeren Namen") : "den Namen " + Zitat(Behalten)) +
                   " aus Zeile " + std::to_string(Erster.Zeile) + ".";
        }
        case THinweisArt::Zusammengelegt: {
            std::vector<std::string> Klassen;
            for (TWertLeser Werte(Texte_[H.Wert]); !Werte.Leer();) {
                const std::string_view Klasse = OhneEndblanks(Werte.Naechster());
                if (!Klasse.empty()) Klassen.push_back(AnsiAlsText(std::string(Klasse)));
            }
            std::string Liste;
            for (const std::string& Klasse : Klassen) Liste += (Liste.empty() ? "" : ", ") + Klasse;
            return Text + "mit dem Kurs aus Zeile " + std::to_string(H.Bezug) + " zusammengelegt; es gelten dessen " +
                   "Klassen, " + (Klassen.size() == 1 ? "die Klasse " : "die Klassen ") + "\u201E" + Liste +
                   "\u201C dieses Kurses " + (Klassen.size() == 1 ? "geht" : "gehen") + " verloren.";
        }
        case THinweisArt::Zeitstunden: {
            Text += Stueck(H.Bezug, "Tag", "Tage") + ", aber " + Stueck(H.Zahl, "Stunde", "Stunden") + "; ";
            if (H.Bezug > H.Zahl) {
                const std::size_t Ohne = H.Bezug - H.Zahl;
                return Text + Stueck(Ohne, "Termin bleibt", "Termine bleiben") + " ohne Stunde.";
            }
            const std::size_t Zuviel = H.Zahl - H.Bezug;
            return Text + Stueck(Zuviel, "Stunde entf\u00E4llt", "Stunden entfallen") + ".";
        }
        case THinweisArt::Unvollstaendig:
            return Text + "Die letzten " + Stueck(H.Bezug, "Byte", "Bytes") +
                   " enden nicht mit CR; diese Zeile wird nicht \u00FCbernommen.";
    }
    return Text;
}

}  // namespace tardex
