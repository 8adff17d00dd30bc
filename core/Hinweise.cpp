/*
 * Collects the places where rows, classes, codes or names of the export are dropped or changed,
 * and words them as German sentences. The adding methods end in Neu, which stores a small record
 * and ties it to its row's course through KursVon; texts lie in one shared buffer. After the
 * reader, the rows from ZeilenOhneKurs get their course through Ergaenze, and Ordne sorts the
 * list. Sentences are not stored: Satz, KursText and HinweisZeile build them on request from the
 * records, without going back to the export or the catalogues.
 */
#include "core/Hinweise.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <unordered_set>

#include "core/Fehler.h"
#include "core/TKatalog.h"
#include "core/Werte.h"

namespace tardex {
namespace {

// Clamps instead of wrapping: 2^32 + 1 is kept as 4294967295, not as 1.
std::uint32_t Begrenzt(std::size_t Zahl) { return static_cast<std::uint32_t>(std::min<std::size_t>(Zahl, UINT32_MAX)); }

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

// N and the noun in singular or plural.
std::string Stueck(std::size_t N, const char* Einzahl, const char* Mehrzahl) {
    return std::to_string(N) + " " + (N == 1 ? Einzahl : Mehrzahl);
}

// A column's name after "zu" (dative): "zu Lehrer und Tagen".
const char* NachZu(TSpalte Spalte) {
    switch (Spalte) {
        case TSpalte::Tage: return "Tagen";
        case TSpalte::Raeume: return "R\u00E4umen";
        default: return SpaltenName(Spalte);
    }
}

// The names of the columns of Spalten, in the order of Reihe.
template <std::size_t N>
std::vector<std::string> SpaltenNamen(TSpalten Spalten, const TSpalte (&Reihe)[N], const char* (*Form)(TSpalte)) {
    std::vector<std::string> Namen;
    for (const TSpalte Spalte : Reihe) {
        if (Spalten.Hat(Spalte)) Namen.emplace_back(Form(Spalte));
    }
    return Namen;
}

// How a catalogue's entries are named in a sentence.
struct TKatalogWorte {
    const char* Kuerzel;   // "Das Lehrerkürzel"
    const char* Eintrag;   // "Der Lehrer"
    const char* Derselbe;  // "derselbe Lehrer"
};

TKatalogWorte Worte(TKatalogArt Katalog) {
    switch (Katalog) {
        case TKatalogArt::Lehrer: return {"Das Lehrerk\u00FCrzel", "Der Lehrer", "derselbe Lehrer"};
        case TKatalogArt::Klasse: return {"Das Klassenk\u00FCrzel", "Die Klasse", "dieselbe Klasse"};
        case TKatalogArt::Raum: return {"Das Raumk\u00FCrzel", "Der Raum", "derselbe Raum"};
    }
    return {"", "", ""};
}

// "Zeile 12", or "dieser Zeile" for the hint's own row, after "aus" or "in".
std::string DieZeile(std::uint32_t Zeile, std::uint32_t Eigene) {
    return Zeile == Eigene ? "dieser Zeile" : "Zeile " + std::to_string(Zeile);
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
        case THinweisArt::Termine: return "Termine";
        case THinweisArt::Unvollstaendig: return "Unvollst\u00E4ndig";
    }
    return "";
}

template <class TInhalt>
void THinweise::Neu(std::uint32_t Zeile, const TInhalt& Was) {
    // KursVon may add a course with its texts, and may throw. It comes first, so that a failure
    // there leaves count and list as they were.
    const std::uint32_t Kurs = KursVon(Zeile);
    ++ProArt_[static_cast<std::size_t>(TInhalt::Art)];
    Liste_.push_back({Was, Zeile, Kurs});
}

std::uint32_t THinweise::NeuerKurs(std::uint32_t Zeile, const TKursAngaben& Angaben) {
    // Course numbers stay below Offen, which marks a hint whose course is still to be filled in.
    // MeldungDesFehlers words a length_error as too little memory.
    if (Kurse_.size() >= Offen) throw std::length_error("too many courses with hints");
    // With CR LF line ends each key starts with the LF, which the key the
    // office knows does not have; the file's own hint tells of it.
    std::string_view Schluessel = Angaben.Schluessel;
    if (!Schluessel.empty() && Schluessel[0] == '\n') Schluessel.remove_prefix(1);
    Kurse_.push_back({Lagere(Schluessel), Lagere(Angaben.Lehrer), Lagere(Angaben.Lehrername), Lagere(Angaben.Fach),
                      Lagere(Angaben.Klasse)});
    // Kurse_ and KursZeilen_ grow together: one index gives a course and its row.
    KursZeilen_.push_back(Zeile);
    return static_cast<std::uint32_t>(Kurse_.size() - 1);
}

// Finds the course of a row, or makes it if the reader still holds that row, so courses are stored
// only for rows with hints. An earlier row is looked up among the courses made so far; if it is
// not there, the hint is marked Offen until Ergaenze supplies the course.
std::uint32_t THinweise::KursVon(std::uint32_t Zeile) {
    if (Zeile == 0) return KeinKurs;
    // Most hints are about the row the reader holds, often several of one row.
    if (!KursZeilen_.empty() && KursZeilen_.back() == Zeile) return static_cast<std::uint32_t>(Kurse_.size() - 1);
    if (Quelle_ != nullptr && Quelle_->Zeile() == Zeile) return NeuerKurs(Zeile, Quelle_->Angaben());
    // The binary search needs KursZeilen_ in ascending order, which holds while courses are made
    // row by row during reading. Ergaenze may break that order, so hints have to be added before
    // it.
    const auto Stelle = std::lower_bound(KursZeilen_.begin(), KursZeilen_.end(), Zeile);
    if (Stelle != KursZeilen_.end() && *Stelle == Zeile) return static_cast<std::uint32_t>(Stelle - KursZeilen_.begin());
    return Offen;
}

// A row with several open hints is listed once, so that Ergaenze makes one course for it.
std::vector<std::uint32_t> THinweise::ZeilenOhneKurs() const {
    std::vector<std::uint32_t> Zeilen;
    for (const THinweis& H : Liste_) {
        if (H.Kurs == Offen) Zeilen.push_back(H.Zeile);
    }
    std::sort(Zeilen.begin(), Zeilen.end());
    Zeilen.erase(std::unique(Zeilen.begin(), Zeilen.end()), Zeilen.end());
    return Zeilen;
}

void THinweise::Ergaenze(std::uint32_t Zeile, const TKursAngaben& Angaben) {
    // Called once for each row of ZeilenOhneKurs, after the reader: its
    // courses are all made, so the rows need not stay in order.
    const std::uint32_t Kurs = NeuerKurs(Zeile, Angaben);
    for (THinweis& H : Liste_) {
        if (H.Kurs == Offen && H.Zeile == Zeile) H.Kurs = Kurs;
    }
}

THinweisText THinweise::Lagere(std::string_view Text) {
    // Texts are named in 32 bits: a store that would pass that is full.
    if (Text.size() > UINT32_MAX - Texte_.size()) throw std::bad_alloc();
    // An offset and a length, not a view: a later append may move the buffer and leave views into
    // it dangling.
    const THinweisText Neu{static_cast<std::uint32_t>(Texte_.size()), static_cast<std::uint32_t>(Text.size())};
    Texte_.append(Text);
    return Neu;
}

void THinweise::Zeilenende() {
    // This concerns the whole file, so it is told once and under row 0, for which KursVon gives no
    // course.
    if (Zeilenende_) return;
    Zeilenende_ = true;
    Neu(0, hinweis::TZeilenende{});
}

void THinweise::Uebergangen(std::uint32_t Zeile, TSpalten Fehlt) { Neu(Zeile, hinweis::TUebergangen{Fehlt, false}); }

void THinweise::OhneLeitkurs(std::uint32_t Zeile) { Neu(Zeile, hinweis::TUebergangen{TSpalten(), true}); }

void THinweise::Folgezeile(std::uint32_t Zeile, std::uint32_t Leitzeile, TSpalten Anders) {
    Neu(Zeile, hinweis::TFolgezeile{Leitzeile, Anders});
}

void THinweise::Termine(std::uint32_t Zeile, std::size_t Tage, std::size_t Stunden) {
    Neu(Zeile, hinweis::TTermine{Begrenzt(Tage), Begrenzt(Stunden)});
}

void THinweise::Unvollstaendig(std::uint32_t Zeile, std::size_t Bytes) {
    Neu(Zeile, hinweis::TUnvollstaendig{Begrenzt(Bytes)});
}

// Tells which classes are lost when the course of Zeile is joined to that of Basiszeile: those in
// Klassen that BasisKlassen lacks, compared without trailing blanks. If the base has 5a and 5b and
// the course 5b, 6c and 6c, the hint names 6c once; if the base has them all, no hint is made.
void THinweise::Zusammengelegt(std::uint32_t Zeile, std::uint32_t Basiszeile, std::string_view Klassen,
                               std::string_view BasisKlassen) {
    // Each two rows once: the time slots of one course all have its
    // classes, and those of the base its own.
    const std::uint64_t Hash = (std::uint64_t{Zeile} << 32 | Basiszeile) * 0x9E3779B97F4A7C15ull;
    // The hash only narrows the search; comparing both rows decides, so equal hashes do no harm.
    const auto Gleich = [&](std::uint32_t I) { return Paare_[I].first == Zeile && Paare_[I].second == Basiszeile; };
    if (PaarIndex_.Finde(Hash, Gleich) != TStreuTabelle::Keiner) return;
    // Keiner is what Finde returns for no match, so no pair may get it as its index.
    if (Paare_.size() >= TStreuTabelle::Keiner) throw std::length_error("too many joined courses");
    // Noted before the classes are compared, so a pair that loses nothing is not compared again
    // for its other time slots.
    Paare_.emplace_back(Zeile, Basiszeile);
    PaarIndex_.NimmAuf(Hash, static_cast<std::uint32_t>(Paare_.size() - 1));

    // The course's classes that the base lacks, each once, in their order.
    // Lists are short, but a course over many rows has a long one: beyond
    // a few values they are looked up in sets.
    std::vector<std::string_view>& Basis = Basis_;
    // Basis_ and Verloren_ are members so that their memory is reused from call to call. The views
    // in them point into the arguments and must not be used once the call is over.
    Basis.clear();
    for (TWertLeser Werte(BasisKlassen); !Werte.Leer();) Basis.push_back(OhneEndblanks(Werte.Naechster()));
    constexpr std::size_t Wenige = 16;
    std::unordered_set<std::string_view> BasisMenge, Genannt;
    if (Basis.size() > Wenige) BasisMenge.insert(Basis.begin(), Basis.end());
    std::vector<std::string_view>& Verloren = Verloren_;
    Verloren.clear();
    for (TWertLeser Werte(Klassen); !Werte.Leer();) {
        const std::string_view Klasse = OhneEndblanks(Werte.Naechster());
        if (Klasse.empty()) continue;
        if (Basis.size() > Wenige ? BasisMenge.count(Klasse) != 0
                                  : std::find(Basis.begin(), Basis.end(), Klasse) != Basis.end()) {
            continue;
        }
        // At the step from list to set the first 16 lost classes go into Genannt; from then on
        // insert both looks a class up and notes it. If the next class is a repeat, the size stays
        // 16 and the fill runs again, which changes nothing.
        if (Verloren.size() == Wenige) Genannt.insert(Verloren.begin(), Verloren.end());
        if (Verloren.size() >= Wenige ? !Genannt.insert(Klasse).second
                                      : std::find(Verloren.begin(), Verloren.end(), Klasse) != Verloren.end()) {
            continue;
        }
        Verloren.push_back(Klasse);
    }
    if (Verloren.empty()) return;
    // One separator between each two values: 5a, 5b and 6 need 2 + 5 = 7 bytes. Verloren is not
    // empty here, so the subtraction cannot wrap.
    std::size_t Laenge = Verloren.size() - 1;
    for (const std::string_view Klasse : Verloren) Laenge += Klasse.size();
    std::string Liste;
    Liste.reserve(Laenge);
    for (const std::string_view Klasse : Verloren) {
        if (!Liste.empty()) Liste += WertTrenner;
        Liste.append(Klasse);
    }
    Neu(Zeile, hinweis::TZusammengelegt{Basiszeile, Lagere(Liste)});
}

// Gives the number of the stored copy of a catalogue entry, made at its first use. The copy holds
// the entry's first code, name and row, so that Satz can word the hint without the catalogue. One
// entry has one number, which lets ZumErstenMal take it as the entry's identity.
std::uint32_t THinweise::KopieVon(TKatalogArt Katalog, const TKatalog& Liste, std::uint32_t Eintrag) {
    const std::uint64_t Schluessel = std::uint64_t{static_cast<std::uint8_t>(Katalog)} << 32 | Eintrag;
    const auto Gefunden = KopieNach_.find(Schluessel);
    if (Gefunden != KopieNach_.end()) return Gefunden->second;
    const hinweis::TEintragsKopie Neue{Katalog, Lagere(Liste.ErsterCode(Eintrag)),
                                       Lagere(Katalog == TKatalogArt::Raum ? std::string_view() : Liste[Eintrag].Name),
                                       Liste.ErsteZeile(Eintrag)};
    const auto Kopie = static_cast<std::uint32_t>(Kopien_.size());
    Kopien_.push_back(Neue);
    KopieNach_.emplace(Schluessel, Kopie);
    return Kopie;
}

// Compares a code and name met in row Zeile with the entry they belong to, and adds at most one
// hint. A differing code goes first; the name is then not looked at, even if that code was told
// before.
void THinweise::SageCode(TKatalogArt Katalog, const TKatalog& Liste, std::uint32_t Eintrag, std::uint32_t Zeile,
                         std::string_view Code, std::string_view Name) {
    // Two codes of at most five characters that make one entry differ in
    // trailing blanks at most: only a longer code needs comparing.
    const std::string_view Erster = Liste.ErsterCode(Eintrag);
    if (Code.size() > 5 || Erster.size() > 5) {
        const std::string_view Eigener = OhneEndblanks(Code);
        if (OhneEndblanks(Erster) != Eigener) {
            const std::uint32_t Kopie = KopieVon(Katalog, Liste, Eintrag);
            if (ZumErstenMal(THinweisArt::Kuerzel, Kopie, Eigener)) {
                Neu(Zeile, hinweis::TKuerzel{Kopie, Lagere(Eigener)});
            }
            return;
        }
    }
    if (Katalog != TKatalogArt::Raum && !Name.empty() && Name != Liste[Eintrag].Name) {
        const std::uint32_t Kopie = KopieVon(Katalog, Liste, Eintrag);
        if (ZumErstenMal(THinweisArt::Name, Kopie, Name)) Neu(Zeile, hinweis::TName{Kopie, Lagere(Name)});
    }
}

// Tests and records in one step: true for the first call with this kind, entry and text, false
// afterwards. A deviation repeated over many rows is thus told once, for the row that brought it
// first. The kind belongs to the key, because the same text may turn up as a code and as a name.
bool THinweise::ZumErstenMal(THinweisArt Art, std::uint32_t Kopie, std::string_view Text) {
    const std::uint64_t Hash = Streuwert(Text, (std::uint64_t{static_cast<std::uint8_t>(Art)} << 32) | Kopie);
    const auto Gleich = [&](std::uint32_t I) {
        return Gesagt_[I].Art == Art && Gesagt_[I].Kopie == Kopie && Wert(Gesagt_[I].Text) == Text;
    };
    if (GesagtIndex_.Finde(Hash, Gleich) != TStreuTabelle::Keiner) return false;
    GesagtIndex_.NimmAuf(Hash, static_cast<std::uint32_t>(Gesagt_.size()));
    Gesagt_.push_back({Art, Kopie, Lagere(Text)});
    return true;
}

void THinweise::Ordne() {
    // Hints of one row and kind keep the order they were met in.
    std::stable_sort(Liste_.begin(), Liste_.end(), [](const THinweis& A, const THinweis& B) {
        if (A.Zeile != B.Zeile) return A.Zeile < B.Zeile;
        if (A.Was.index() != B.Was.index()) return A.Was.index() < B.Was.index();
        // The indexes are equal here, so both hints are TZusammengelegt or neither is. Those of
        // one row go by their base row; for other kinds the result is false both ways, which means
        // equal, and stable_sort keeps their order.
        const auto* VonA = std::get_if<hinweis::TZusammengelegt>(&A.Was);
        const auto* VonB = std::get_if<hinweis::TZusammengelegt>(&B.Was);
        return VonA != nullptr && VonB != nullptr && VonA->Basiszeile < VonB->Basiszeile;
    });
}

std::string THinweise::Satz(std::size_t I) const {
    const std::uint32_t Eigene = Zeile(I);
    switch (Art(I)) {
        case THinweisArt::Zeilenende:
            return "Die Zeilen enden mit CR LF statt mit CR; jedes LF wird Teil des Schl\u00FCssels der n\u00E4chsten "
                   "Zeile.";
        case THinweisArt::Uebergangen: {
            if (Als<hinweis::TUebergangen>(I).OhneLeitkurs) {
                return "Der Kurs mit dem Schl\u00FCssel \u201E-1\u201C wird nicht \u00FCbernommen: Am Anfang der "
                       "Datei und nach einer nicht \u00FCbernommenen Zeile gilt er als Fortsetzung eines Kurses, den "
                       "es nicht gibt. Mit einem anderen Schl\u00FCssel wird er \u00FCbernommen.";
            }
            const TSpalte Reihe[] = {TSpalte::Lehrer, TSpalte::Klasse, TSpalte::Fach, TSpalte::Tage};
            return "Zeile ohne " + Aufzaehlung(SpaltenNamen(Als<hinweis::TUebergangen>(I).Fehlt, Reihe, SpaltenName)) +
                   " wird nicht \u00FCbernommen.";
        }
        case THinweisArt::Folgezeile: {
            const auto& H = Als<hinweis::TFolgezeile>(I);
            // Klasse is not in this order, because the class is the one thing the row passes on to
            // the course.
            const TSpalte Reihe[] = {TSpalte::Lehrer, TSpalte::Fach, TSpalte::Tage, TSpalte::Stunden,
                                     TSpalte::Raeume};
            return "Die Zeile setzt den Kurs aus Zeile " + std::to_string(H.Leitzeile) +
                   " fort und gibt ihm nur ihre Klasse; ihre abweichenden Angaben zu " +
                   Aufzaehlung(SpaltenNamen(H.Anders, Reihe, NachZu)) + " gehen verloren.";
        }
        case THinweisArt::Kuerzel: {
            const auto& H = Als<hinweis::TKuerzel>(I);
            const hinweis::TEintragsKopie& E = EintragsKopie(H.Kopie);
            const TKatalogWorte W = Worte(E.Katalog);
            const std::string_view Erster = Wert(E.Code);
            // Shows the row's own code, the entry's first code and the five-character form they
            // share, without trailing blanks.
            return std::string(W.Kuerzel) + " " + Zitat(Wert(H.Code)) + " wird wie " + Zitat(Erster) + " aus " +
                   DieZeile(E.Zeile, Eigene) + " zu " + Zitat(OhneEndblanks(TFuenfZeichen(Erster).Text())) +
                   "; beide gelten als " + W.Derselbe + ".";
        }
        case THinweisArt::Name: {
            const auto& H = Als<hinweis::TName>(I);
            const hinweis::TEintragsKopie& E = EintragsKopie(H.Kopie);
            const std::string Anfang = std::string(Worte(E.Katalog).Eintrag) + " " + Zitat(Wert(E.Code)) +
                                       " hei\u00DFt hier " + Zitat(Wert(H.Name));
            const std::string Erste = DieZeile(E.Zeile, Eigene);
            if (E.Name.Laenge == 0) return Anfang + ", bleibt aber wie in " + Erste + " ohne Namen.";
            return Anfang + ", beh\u00E4lt aber den Namen " + Zitat(Wert(E.Name)) + " aus " + Erste + ".";
        }
        case THinweisArt::Zusammengelegt: {
            const auto& H = Als<hinweis::TZusammengelegt>(I);
            std::vector<std::string> Klassen;
            // Zusammengelegt joined this list and it is split again here. It holds at least one
            // class, so the sentence has its subject.
            for (TWertLeser Werte(Wert(H.Klassen)); !Werte.Leer();) Klassen.push_back(Zitat(Werte.Naechster()));
            // What is lost first: the list cuts long sentences at its edge.
            const std::string Basis = std::to_string(H.Basiszeile);
            const bool Eine = Klassen.size() == 1;
            return (Eine ? "Die Klasse " : "Die Klassen ") + Aufzaehlung(Klassen) + (Eine ? " f\u00E4llt" : " fallen") +
                   " weg: Der Kurs dieser Zeile geht im Kurs aus Zeile " + Basis +
                   " auf (gleiche Gruppe, gleiche Zeit), und es gelten nur die Klassen aus Zeile " + Basis + ".";
        }
        case THinweisArt::Termine: {
            const auto& H = Als<hinweis::TTermine>(I);
            const std::string Anfang = "Die Zeile nennt " + Stueck(H.Tage, "Tag", "Tage") + ", aber ";
            // Three days and one period read "3 Tage, aber nur 1 Stunde; 2 Termine bleiben ohne
            // Stunde". The comparison also keeps the unsigned subtraction from wrapping.
            if (H.Tage > H.Stunden) {
                const std::string Stunden =
                    H.Stunden == 0 ? "keine Stunde" : "nur " + Stueck(H.Stunden, "Stunde", "Stunden");
                return Anfang + Stunden + "; " + Stueck(H.Tage - H.Stunden, "Termin bleibt", "Termine bleiben") +
                       " ohne Stunde.";
            }
            // One day and three periods leave 2 over. Equal counts would be worded as 0 left over,
            // so Termine is meant for counts that differ.
            const std::size_t Zuviel = H.Stunden - H.Tage;
            return Anfang + Stueck(H.Stunden, "Stunde", "Stunden") + "; " +
                   Stueck(Zuviel, "Stunde bleibt ohne Tag und wird", "Stunden bleiben ohne Tag und werden") +
                   " nicht \u00FCbernommen.";
        }
        case THinweisArt::Unvollstaendig: {
            const std::uint32_t Bytes = Als<hinweis::TUnvollstaendig>(I).Bytes;
            return std::string("Die Datei endet ohne CR; ") +
                   (Bytes == 1 ? "das letzte Byte wird" : "die letzten " + std::to_string(Bytes) + " Bytes werden") +
                   " nicht als Zeile \u00FCbernommen.";
        }
    }
    return {};
}

std::string THinweise::Text(std::size_t I) const { return std::string(Stichwort(Art(I))) + ": " + Satz(I); }

// The course's texts are kept as the export's raw bytes and become UTF-8 only here. A hint without
// a course gives five empty cells.
TKursZellen THinweise::KursZellen(std::size_t I) const {
    const hinweis::TKursTexte* K = Kurs(I);
    if (K == nullptr) return {};
    const auto Zelle = [&](THinweisText T) { return AnsiAlsText(std::string(Wert(T))); };
    return {Zelle(K->Schluessel), Zelle(K->Lehrer), Zelle(K->Lehrername), Zelle(K->Fach), Zelle(K->Klasse)};
}

// Leaves out what is empty, so no separator stands alone. With all values present it reads "Ab
// (Name) · Fach · 5a · Schlüssel 12"; a name without a code stands in its brackets alone.
std::string THinweise::KursText(std::size_t I) const {
    const TKursZellen Z = KursZellen(I);
    std::vector<std::string> Teile;
    if (!Z.Lehrer.empty() && !Z.Lehrername.empty()) {
        Teile.push_back(Z.Lehrer + " (" + Z.Lehrername + ")");
    } else if (!Z.Lehrer.empty() || !Z.Lehrername.empty()) {
        Teile.push_back(Z.Lehrer.empty() ? "(" + Z.Lehrername + ")" : Z.Lehrer);
    }
    if (!Z.Fach.empty()) Teile.push_back(Z.Fach);
    if (!Z.Klasse.empty()) Teile.push_back(Z.Klasse);
    if (!Z.Schluessel.empty()) Teile.push_back("Schl\u00FCssel " + Z.Schluessel);
    std::string Text;
    for (const std::string& Teil : Teile) {
        if (!Text.empty()) Text += " \u00B7 ";
        Text += Teil;
    }
    return Text;
}

// Gives one line of the form path:row: keyword: sentence, followed by the course where one is
// known. Row 0 drops the number and its colon. PfadAlsText masks control characters, so a line end
// in a file name cannot split the line.
std::string HinweisZeile(const std::string& Pfad, const THinweise& Hinweise, std::size_t I) {
    const std::uint32_t Zeile = Hinweise.Zeile(I);
    std::string Text = PfadAlsText(Pfad) + (Zeile == 0 ? "" : ":" + std::to_string(Zeile)) + ": " + Hinweise.Text(I);
    const std::string Kurs = Hinweise.KursText(I);
    if (!Kurs.empty()) Text += " Kurs: " + Kurs;
    return Text;
}

}  // namespace tardex
