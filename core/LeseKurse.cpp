#include "core/LeseKurse.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <cstddef>
#include <new>
#include <string_view>

#include "core/Ganzzahl.h"
#include "core/Werte.h"

namespace tardex {
namespace {

constexpr char Cr = '\r';
// Columns 0 to 16 go into a course; the rest are ignored.
constexpr std::size_t Spalten = 17;
constexpr std::size_t KeinLeitkurs = static_cast<std::size_t>(-1);

// Raises Maximum to the largest value of a value list; every value must be
// an integer.
void ErhoeheMaximum(std::int32_t& Maximum, std::string_view Liste) {
    for (TWertLeser Werte(Liste); !Werte.Leer();) {
        Maximum = std::max(Maximum, TextZuGanzzahl(Werte.Naechster()));
    }
}

// Each room code of a row with its name.  Once the names have no separator
// left, every further code gets the last name.
void NimmRaeumeAuf(TKatalog& Raeume, std::string_view Codes, std::string_view Namen) {
    // Set once the names have no separator left: the last name is then not
    // searched again for every further code.
    bool LetzterName = false;
    for (TWertLeser Code(Codes); !Code.Leer();) {
        const TFuenfZeichen Kuerzel(Code.Naechster());
        std::string_view Name = Namen;
        if (!LetzterName) {
            const std::size_t Trenner = StelleDesTrenners(Namen);
            if (Trenner == Namen.size()) {
                LetzterName = true;
            } else {
                Name = Namen.substr(0, Trenner);
                Namen.remove_prefix(Trenner + 1);
            }
        }
        Raeume.Aufnehmen(Kuerzel.Text(), Name);
    }
}

// The reader's state between the fields of the export.
class TLeser {
public:
    TLeser(TKursListe& Kurse, TKatalog& Lehrer, TKatalog& Klassen, TKatalog& Raeume, std::int32_t& MaxTag,
           std::int32_t& MaxStunde, TFortschritt& Fortschritt)
        : Kurse_(Kurse), Lehrer_(Lehrer), Klassen_(Klassen), Raeume_(Raeume), MaxTag_(MaxTag),
          MaxStunde_(MaxStunde), Fortschritt_(Fortschritt) {}

    // Column Spalte of the current row has been closed with Text.
    void SchliesseSpalte(std::size_t Spalte, std::string_view Text) {
        if (Spalte == 0) {
            BeginneZeile(Text);
        } else if (Spalte < Spalten) {
            Feld_[Spalte] = Text;
            if (Spalte == 13) ErhoeheMaximum(MaxTag_, Text);
            if (Spalte == 14) ErhoeheMaximum(MaxStunde_, Text);
        }
    }

    // The current row has been closed by its CR after Spalte further
    // columns; the columns it did not reach are empty.
    void BeendeZeile(std::size_t Spalte) {
        for (std::size_t Leer = Spalte + 1; Leer < Spalten; ++Leer) Feld_[Leer] = {};
        std::string_view LehrerCode, KlassenCode;
        if (!Feld_[4].empty()) LehrerCode = Lehrer_.Aufnehmen(TFuenfZeichen(Feld_[4]).Text(), Feld_[5]);
        if (!Feld_[8].empty()) KlassenCode = Klassen_.Aufnehmen(TFuenfZeichen(Feld_[8]).Text(), Feld_[9]);
        NimmRaeumeAuf(Raeume_, Feld_[15], Feld_[16]);

        if (Folgezeile_) {
            if (Leitkurs_ != KeinLeitkurs) {
                TKurs& Leit = Kurse_[Leitkurs_];
                Leit.SetKlasse(Kurse_.Texte.Verlaengere(Kurse_.Texte.Verlaengere(Leit.Klasse, {&WertTrenner, 1}),
                                                        KlassenCode));
            }
            return;
        }
        if (LehrerCode.empty() || KlassenCode.empty() || Feld_[6].empty() || Feld_[13].empty()) {
            Merkschluessel_ = KeinSchluessel;
            Leitkurs_ = KeinLeitkurs;
            return;
        }
        TKurs& Kurs = Kurse_.emplace_back();
        Kurs.SetKennung(Feld_[0]);
        Kurs.SetFolgezeile(false);
        Kurs.SetSpalte2(Feld_[2]);
        Kurs.SetSpalte3(Feld_[3]);
        Kurs.SetLehrer(LehrerCode);
        Kurs.SetLehrerName(Feld_[5]);
        Kurs.SetFach(Feld_[6]);
        Kurs.SetSpalte7(Feld_[7]);
        Kurs.SetKlasse(KlassenCode);
        Kurs.SetKlassenName(Feld_[9]);
        Kurs.SetGruppe(Feld_[10]);
        Kurs.SetTage(Feld_[13]);
        Kurs.SetStunden(Feld_[14]);
        Kurs.SetRaeume(Feld_[15]);
        Kurs.SetRaumNamen(Feld_[16]);
        Leitkurs_ = Kurse_.size() - 1;
    }

private:
    static constexpr std::string_view KeinSchluessel = "-1";

    void BeginneZeile(std::string_view Schluessel) {
        Feld_[0] = Schluessel;
        Folgezeile_ = GleicheTexte(Schluessel, Merkschluessel_);
        if (!Folgezeile_) Merkschluessel_ = Schluessel;
        Fortschritt_.KursZahl(Kurse_.size());
    }

    TKursListe& Kurse_;
    TKatalog& Lehrer_;
    TKatalog& Klassen_;
    TKatalog& Raeume_;
    std::int32_t& MaxTag_;
    std::int32_t& MaxStunde_;
    TFortschritt& Fortschritt_;

    std::array<std::string_view, Spalten> Feld_{};
    bool Folgezeile_ = false;
    std::string_view Merkschluessel_ = KeinSchluessel;
    std::size_t Leitkurs_ = KeinLeitkurs;
};

}  // namespace

void LeseKurse(TBuffer& Datei, TKursListe& Kurse, TKatalog& LehrerListe, TKatalog& KlassenListe,
               TKatalog& RaumListe, std::int32_t& MaxTag, std::int32_t& MaxStunde, TFortschritt& Fortschritt) {
    Datei.AnfangSetzen();
    Fortschritt.ImportPosition(Datei.Position() / 1024);
    Fortschritt.FensterZeichnen();
    MaxTag = 0;
    MaxStunde = 0;

    const std::int64_t Groesse = Datei.Groesse();
    if (static_cast<std::uint64_t>(Groesse) > static_cast<std::size_t>(-1)) throw std::bad_alloc();
    const auto N = static_cast<std::size_t>(Groesse);
    // The export, translated, lives as long as the course list: the courses
    // and catalogues keep views of it.
    char* const Text = Kurse.Texte.Block(N);
    // Room for every course the export can hold, so that the list is not
    // moved as it grows: an accepted row has at least 18 bytes (thirteen
    // TABs, a CR, a teacher, a subject, a class and a day).  The room is
    // address space until it is used.  Where the system refuses that much,
    // the list grows as it goes.
    try {
        Kurse.reserve(Kurse.size() + N / 18 + 1);
    } catch (const std::bad_alloc&) {
    }
    TLeser Leser(Kurse, LehrerListe, KlassenListe, RaumListe, MaxTag, MaxStunde, Fortschritt);

    // The read position is shown before every hundredth byte, that is after
    // 99, 199, 299 ... bytes; Bis is the number of the byte about to be read.
    std::size_t NaechsteAnzeige = 100;
    auto ZeigeBis = [&](std::size_t Bis) {
        for (; NaechsteAnzeige <= Bis; NaechsteAnzeige += 100) {
            Fortschritt.ImportPosition(static_cast<std::int64_t>((NaechsteAnzeige - 1) / 1024));
        }
    };

    std::size_t Gelesen = 0;      // bytes of the export in Text so far
    std::size_t FeldAnfang = 0;   // where the current field starts
    std::size_t Spalte = 0;       // fields of the current row closed so far
    std::size_t Stelle = 0;       // where the search for the next field end goes on
    for (;;) {
        Stelle = static_cast<std::size_t>(FindeFeldende(Text + Stelle, Text + Gelesen) - Text);
        if (Stelle == Gelesen) {
            if (Gelesen == N) break;
            // A piece of the stream's buffer size at a time: the rows of a
            // piece are handled before the next is read, so that a read
            // error comes where it would come byte by byte.
            Gelesen += Datei.LiesZeichen(Text + Gelesen, std::min(Datei.Puffergroesse(), N - Gelesen));
            continue;
        }
        ZeigeBis(Stelle + 1);
        Leser.SchliesseSpalte(Spalte, std::string_view(Text + FeldAnfang, Stelle - FeldAnfang));
        if (Text[Stelle] == Cr) {
            Leser.BeendeZeile(Spalte);
            Spalte = 0;
        } else {
            ++Spalte;
        }
        FeldAnfang = ++Stelle;
    }
    // Bytes after the last CR make no row.
    ZeigeBis(N);
}

}  // namespace tardex
