#include "core/LeseKurse.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "core/Ganzzahl.h"
#include "core/Werte.h"

namespace tardex {
namespace {

constexpr char Cr = '\r';
// Columns 0 to 16 go into a course; the rest are ignored.
constexpr std::size_t Spalten = 17;
constexpr std::size_t KeinLeitkurs = static_cast<std::size_t>(-1);
// The key a row is compared with at the start and after a rejected lead row.
constexpr std::string_view KeinSchluessel = "-1";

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

// The reader's state between the fields of the export.  The export goes
// through a window that holds the current row from its start and the bytes
// read after it; a row longer than the window makes it grow.  Only the
// fields the passes use are copied, when an accepted row ends, into the
// course list's store.
class TLeser {
public:
    TLeser(TKursListe& Kurse, TKatalog& Lehrer, TKatalog& Klassen, TKatalog& Raeume, std::int32_t& MaxTag,
           std::int32_t& MaxStunde, TFortschritt& Fortschritt)
        : Kurse_(Kurse), Lehrer_(Lehrer), Klassen_(Klassen), Raeume_(Raeume), MaxTag_(MaxTag),
          MaxStunde_(MaxStunde), Fortschritt_(Fortschritt), Merkschluessel_(KeinSchluessel) {}

    // Reads N bytes of Datei, a piece of the stream's buffer size at a time,
    // and handles every field as it is closed: when a read fails, the rows
    // before it have been handled, as they would be byte by byte.
    void Lies(TBuffer& Datei, std::size_t N) {
        Fenster_.resize(std::max<std::size_t>(2 * Datei.Puffergroesse(), 64 * 1024));
        std::size_t Gelesen = 0;
        while (Gelesen < N) {
            if (Ende_ == Fenster_.size()) MachePlatz();
            const std::size_t Stueck = std::min({Datei.Puffergroesse(), Fenster_.size() - Ende_, N - Gelesen});
            const std::size_t Neu = Datei.LiesZeichen(Fenster_.data() + Ende_, Stueck);
            Ende_ += Neu;
            Gelesen += Neu;
            Zerlege();
        }
        // Bytes after the last CR make no row.
        ZeigeBis(N);
    }

private:
    // A field of the current row: where it starts in the row, and its length.
    struct TFeld {
        std::size_t Von = 0;
        std::size_t Laenge = 0;
    };

    // Handles every field that ends in the bytes read so far.
    void Zerlege() {
        for (;;) {
            const char* Fund = FindeFeldende(Fenster_.data() + Stelle_, Fenster_.data() + Ende_);
            Stelle_ = static_cast<std::size_t>(Fund - Fenster_.data());
            if (Stelle_ == Ende_) return;
            ZeigeBis(Basis_ + Stelle_ + 1);
            SchliesseSpalte({FeldAnfang_ - Zeilenanfang_, Stelle_ - FeldAnfang_});
            if (*Fund == Cr) {
                BeendeZeile();
                Spalte_ = 0;
                Zeilenanfang_ = Stelle_ + 1;
                ++Zeile_;
            } else {
                ++Spalte_;
            }
            FeldAnfang_ = ++Stelle_;
        }
    }

    // The window is full: the current row moves to its start, or, when it
    // starts there already, the window grows.
    void MachePlatz() {
        if (Zeilenanfang_ == 0) {
            Fenster_.resize(2 * Fenster_.size());
            return;
        }
        const std::size_t Weg = Zeilenanfang_;
        std::memmove(Fenster_.data(), Fenster_.data() + Weg, Ende_ - Weg);
        Basis_ += Weg;
        Ende_ -= Weg;
        Stelle_ -= Weg;
        FeldAnfang_ -= Weg;
        Zeilenanfang_ = 0;
    }

    // The read position is shown before every hundredth byte, that is after
    // 99, 199, 299 ... bytes; Bis is the number of the byte about to be read.
    void ZeigeBis(std::size_t Bis) {
        for (; NaechsteAnzeige_ <= Bis; NaechsteAnzeige_ += 100) {
            Fortschritt_.ImportPosition(static_cast<std::int64_t>((NaechsteAnzeige_ - 1) / 1024));
        }
    }

    std::string_view Text(TFeld Feld) const {
        return std::string_view(Fenster_.data() + Zeilenanfang_ + Feld.Von, Feld.Laenge);
    }
    std::string_view Spalte(std::size_t Nummer) const { return Text(Feld_[Nummer]); }

    // The current column has been closed.
    void SchliesseSpalte(TFeld Feld) {
        if (Spalte_ == 0) {
            BeginneZeile(Text(Feld));
        } else if (Spalte_ < Spalten) {
            Feld_[Spalte_] = Feld;
            if (Spalte_ == 13) ErhoeheMaximum(MaxTag_, Text(Feld));
            if (Spalte_ == 14) ErhoeheMaximum(MaxStunde_, Text(Feld));
        }
    }

    void BeginneZeile(std::string_view Schluessel) {
        Folgezeile_ = Schluessel == Merkschluessel_;
        if (!Folgezeile_) Merkschluessel_.assign(Schluessel);
        Fortschritt_.KursZahl(Kurse_.size());
    }

    // The current row has been closed by its CR; the columns it did not
    // reach are empty.
    void BeendeZeile() {
        for (std::size_t Leer = Spalte_ + 1; Leer < Spalten; ++Leer) Feld_[Leer] = {};
        const TFuenfZeichen LehrerCode(Spalte(4)), KlassenCode(Spalte(8));
        const bool MitLehrer = !Spalte(4).empty(), MitKlasse = !Spalte(8).empty();
        if (MitLehrer) Lehrer_.Aufnehmen(LehrerCode.Text(), Spalte(5));
        if (MitKlasse) Klassen_.Aufnehmen(KlassenCode.Text(), Spalte(9));
        NimmRaeumeAuf(Raeume_, Spalte(15), Spalte(16));

        TTextLager& Texte = Kurse_.Texte;
        if (Folgezeile_) {
            if (Leitkurs_ != KeinLeitkurs) {
                TKurs& Leit = Kurse_[Leitkurs_];
                Leit.SetKlasse(Texte.Verlaengere(Texte.Verlaengere(Leit.Klasse, {&WertTrenner, 1}),
                                                 MitKlasse ? KlassenCode.Text() : std::string_view()));
            }
            return;
        }
        if (!MitLehrer || !MitKlasse || Spalte(6).empty() || Spalte(13).empty()) {
            Merkschluessel_ = KeinSchluessel;
            Leitkurs_ = KeinLeitkurs;
            return;
        }
        TKurs& Kurs = Kurse_.emplace_back();
        Kurs.SetQuellzeile(Zeile_);
        Kurs.SetLehrer(Texte.Kopie(LehrerCode.Text()));
        Kurs.SetFach(Texte.Kopie(Spalte(6)));
        Kurs.SetGruppe(Texte.Kopie(Spalte(10)));
        Kurs.SetTage(Texte.Kopie(Spalte(13)));
        Kurs.SetStunden(Texte.Kopie(Spalte(14)));
        Kurs.SetRaeume(Texte.Kopie(Spalte(15)));
        // The class comes last, so that the classes of the rows that continue
        // the course grow where it lies.
        Kurs.SetKlasse(Texte.Kopie(KlassenCode.Text()));
        Leitkurs_ = Kurse_.size() - 1;
    }

    TKursListe& Kurse_;
    TKatalog& Lehrer_;
    TKatalog& Klassen_;
    TKatalog& Raeume_;
    std::int32_t& MaxTag_;
    std::int32_t& MaxStunde_;
    TFortschritt& Fortschritt_;

    std::vector<char> Fenster_;
    std::size_t Basis_ = 0;        // the export's byte at the start of the window
    std::size_t Ende_ = 0;         // bytes in the window
    std::size_t Zeilenanfang_ = 0; // where the current row starts in the window
    std::size_t FeldAnfang_ = 0;   // where the current field starts
    std::size_t Stelle_ = 0;       // where the search for the next field end goes on

    std::uint32_t Zeile_ = 1;      // the current row's number
    std::size_t Spalte_ = 0;       // fields of the current row closed so far
    std::size_t NaechsteAnzeige_ = 100;  // the next byte number before which the position is shown
    std::array<TFeld, Spalten> Feld_{};
    bool Folgezeile_ = false;
    std::string Merkschluessel_;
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
    TLeser Leser(Kurse, LehrerListe, KlassenListe, RaumListe, MaxTag, MaxStunde, Fortschritt);
    Leser.Lies(Datei, static_cast<std::size_t>(Groesse));
}

}  // namespace tardex
