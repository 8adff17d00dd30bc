// The course export reader: bytes of the course export into courses, the
// three catalogues and the largest day and period numbers.
//
// A row's texts are gathered in one buffer as the fields close; a course is
// made from them once, at the end of the row, and only when the row enters
// the course list.  A course that would be released with its row is never
// made: nothing reads it but the end of its row.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "../app/TardexLauf.h"
#include "Ganzzahl.h"
#include "Werte.h"

namespace tardex {
namespace {

constexpr unsigned char Tab = 0x09;
constexpr unsigned char Cr = 0x0D;
constexpr unsigned Keins = TKurs::FeldAnzahl;

// The course text that each column of the course export goes into.
constexpr std::array<unsigned, 17> TextDerSpalte = {
    TKurs::FKennung, Keins,          TKurs::FSpalte2, TKurs::FSpalte3, TKurs::FLehrer,   TKurs::FLehrerName,
    TKurs::FFach,    TKurs::FSpalte7, TKurs::FKlasse, TKurs::FKlassenName, TKurs::FGruppe, Keins,
    Keins,           TKurs::FTage,   TKurs::FStunden, TKurs::FRaeume,  TKurs::FRaumNamen};

// The texts of the row being read: where each ends in the read buffer.
class TZeilenTexte {
public:
    explicit TZeilenTexte(const TLesePuffer& Puffer) : Puffer_(Puffer) {}

    void Beginne() {
        Naechstes_ = 0;
        FeldAnfang_ = 0;
    }
    std::size_t FeldAnfang() const { return FeldAnfang_; }
    std::string_view Feld() const { return Puffer_.Text(FeldAnfang_, Puffer_.Laenge()); }

    // The field just read is the text F; the texts between stay empty.
    void Schliesse(unsigned F) {
        for (; Naechstes_ < F; ++Naechstes_) Ende_[Naechstes_] = FeldAnfang_;
        Ende_[F] = Puffer_.Laenge();
        Naechstes_ = F + 1;
        FeldAnfang_ = Puffer_.Laenge();
    }
    // The row has ended: texts not read stay empty.
    void Beende() {
        for (; Naechstes_ < TKurs::FeldAnzahl; ++Naechstes_) Ende_[Naechstes_] = FeldAnfang_;
    }
    std::string_view Text(unsigned F) const { return Puffer_.Text(F == 0 ? 0 : Ende_[F - 1], Ende_[F]); }

private:
    const TLesePuffer& Puffer_;
    std::array<std::size_t, TKurs::FeldAnzahl> Ende_{};
    unsigned Naechstes_ = 0;
    std::size_t FeldAnfang_ = 0;
};

// Raises Maximum to the largest value of the value list Text; every value
// must be an integer.
void ErhoeheMaximum(std::int32_t& Maximum, std::string_view Text) {
    TWertLeser Werte(Text);
    while (!Werte.Leer()) {
        const std::int32_t Wert = TextZuGanzzahl(Werte.Naechster());
        if (Wert > Maximum) Maximum = Wert;
    }
}

// Room codes, each with its name.  Once the names run out of separators,
// every further code gets the last name.
void NimmRaeumeAuf(TKatalog& Raeume, std::string_view RaumCodes, std::string_view Namen) {
    TWertLeser Codes(RaumCodes);
    // Set once the names have no separator left: the last name then stays
    // for good and is not searched again (a million codes beside a long
    // last name would otherwise cost the square).
    bool LetzterName = false;
    std::string_view Name;
    while (!Codes.Leer()) {
        const std::string_view Code = Codes.Naechster();
        if (!LetzterName) {
            const auto Trenner = Namen.find(WertTrenner);
            if (Trenner == std::string_view::npos) {
                Name = Namen;
                LetzterName = true;
            } else {
                Name = Namen.substr(0, Trenner);
                Namen.remove_prefix(Trenner + 1);
            }
        }
        Raeume.Aufnehmen(TFuenfZeichen(Code), Name);
    }
}

}  // namespace

void TTardexLauf::LeseKurse() {
    TBuffer& Eingabe = *Datei;
    Eingabe.AnfangSetzen();
    ZeigeImport();
    Fortschritt_->FensterZeichnen();

    std::string Schluessel = "-1";
    MaxTag = 0;
    MaxStunde = 0;
    TLesePuffer Puffer;
    TZeilenTexte Zeile(Puffer);
    std::size_t Spalte = 0;
    bool Folgezeile = false;
    TKurs* Leitkurs = nullptr;

    const std::int64_t Groesse = Eingabe.Groesse();
    std::int64_t Gelesen = 0;
    // Progress before bytes 100, 200, 300 ..., that is after 99, 199, 299.
    std::int64_t NaechsteAnzeige = 99;

    // Takes the field just read: TAB or CR in Zeichen.
    auto SchliesseFeld = [&](const unsigned char Zeichen) {
        const unsigned Text = Spalte < TextDerSpalte.size() ? TextDerSpalte[Spalte] : Keins;
        if (Text == Keins) {
            Puffer.Kuerzen(Zeile.FeldAnfang());
        } else {
            if (Spalte == 0) {
                // Start of a row: lead row, or continuation of the remembered key.
                Folgezeile = Zeile.Feld() == Schluessel;
                if (!Folgezeile) Schluessel.assign(Zeile.Feld());
                Fortschritt_->KursZahl(Kurse->size());
            } else if (Spalte == 13) {
                ErhoeheMaximum(MaxTag, Zeile.Feld());
            } else if (Spalte == 14) {
                ErhoeheMaximum(MaxStunde, Zeile.Feld());
            }
            Zeile.Schliesse(Text);
        }

        if (Zeichen == Tab) {
            ++Spalte;
            return;
        }

        // End of the row.  Its teacher, class and rooms enter the
        // catalogues whether or not the row becomes a course.
        Zeile.Beende();
        Spalte = 0;
        // The class code with a separator in front, for a continuation row.
        const TFuenfZeichen LehrerCode(Zeile.Text(TKurs::FLehrer));
        char Klasse[6] = {WertTrenner};
        const bool MitLehrer = !Zeile.Text(TKurs::FLehrer).empty();
        const bool MitKlasse = !Zeile.Text(TKurs::FKlasse).empty();
        if (MitLehrer) LehrerListe->Aufnehmen(LehrerCode, Zeile.Text(TKurs::FLehrerName));
        if (MitKlasse) {
            const TFuenfZeichen KlassenCode(Zeile.Text(TKurs::FKlasse));
            std::memcpy(Klasse + 1, KlassenCode.Text().data(), 5);
            KlassenListe->Aufnehmen(KlassenCode, Zeile.Text(TKurs::FKlassenName));
        }
        const std::string_view KlassenCode(Klasse + 1, MitKlasse ? 5 : 0);
        NimmRaeumeAuf(*RaumListe, Zeile.Text(TKurs::FRaeume), Zeile.Text(TKurs::FRaumNamen));

        if (!Folgezeile) {
            if (MitLehrer && MitKlasse && !Zeile.Text(TKurs::FFach).empty() && !Zeile.Text(TKurs::FTage).empty()) {
                std::array<std::string_view, TKurs::FeldAnzahl> Texte;
                for (unsigned F = 0; F < TKurs::FeldAnzahl; ++F) Texte[F] = Zeile.Text(F);
                Texte[TKurs::FLehrer] = LehrerCode;
                Texte[TKurs::FKlasse] = KlassenCode;
                auto Kurs = std::make_unique<TKurs>();
                Kurs->Fuelle(Texte);
                Kurs->SetFolgezeile(false);
                Leitkurs = Kurs.get();
                Kurse->push_back(std::move(Kurs));
            } else {
                Schluessel = "-1";
                Leitkurs = nullptr;
            }
        } else if (Leitkurs != nullptr) {
            // A continuation row adds its class to the course of its lead row.
            Leitkurs->HaengeAn(TKurs::FKlasse, std::string_view(Klasse, 1 + KlassenCode.size()));
        }
        Puffer.Kuerzen(0);
        Zeile.Beginne();
    };

    while (Gelesen < Groesse) {
        if (Gelesen == NaechsteAnzeige) {
            ZeigeImport();
            NaechsteAnzeige += 100;
        }
        // The bytes up to the next progress point, as LiesZeichen would give
        // them one by one; each TAB or CR closes a field.
        const std::string_view Vorrat =
            Eingabe.Vorrat(static_cast<std::size_t>(std::min(Groesse, NaechsteAnzeige) - Gelesen));
        const auto* Stelle = reinterpret_cast<const unsigned char*>(Vorrat.data());
        const auto* const Ende = Stelle + Vorrat.size();
        while (Stelle != Ende) {
            char* Ziel = Puffer.Anhaengen(static_cast<std::size_t>(Ende - Stelle));
            const auto* Feldende = Stelle;
            for (; Feldende != Ende && *Feldende != Tab && *Feldende != Cr; ++Feldende) {
                *Ziel++ = static_cast<char>(TBuffer::WandleZeichen(*Feldende));
            }
            Puffer.Kuerzen(Puffer.Laenge() - static_cast<std::size_t>(Ende - Feldende));
            if (Feldende == Ende) break;
            Stelle = Feldende + 1;
            SchliesseFeld(*Feldende);
        }
        Eingabe.Verbrauche(Vorrat.size());
        Gelesen += static_cast<std::int64_t>(Vorrat.size());
    }
    // The fields of an unterminated last row are dropped.

    TeileKurse();
    VerbindeKurse();
}

}  // namespace tardex
