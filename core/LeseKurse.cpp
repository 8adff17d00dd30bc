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
void NimmRaeumeAuf(TKatalog& Raeume, std::string_view Codes, std::string_view Namen, THinweise* Hinweise,
                   std::uint32_t Zeile) {
    // Set once the names have no separator left: the last name is then not
    // searched again for every further code.
    bool LetzterName = false;
    for (TWertLeser Codeleser(Codes); !Codeleser.Leer();) {
        const std::string_view Code = Codeleser.Naechster();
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
        const std::uint32_t Eintrag = Raeume.Aufnehmen(TFuenfZeichen(Code).Text(), Name);
        if (Hinweise != nullptr) Hinweise->Code(TKatalogArt::Raum, Zeile, Eintrag, Code, {});
    }
}

// The number of values in a value list: none when it is empty, else one
// more than its separators.
std::size_t Werte(std::string_view Liste) {
    return Liste.empty() ? 0 : 1 + static_cast<std::size_t>(std::count(Liste.begin(), Liste.end(), WertTrenner));
}

// The reader's state between the fields of the export.  The export goes
// through a window that holds the current row from its start and the bytes
// read after it; a row longer than the window makes it grow.  Only the
// fields the passes use are copied, when an accepted row ends, into the
// course list's store.
class TLeser {
public:
    TLeser(TKursListe& Kurse, TKatalog& Lehrer, TKatalog& Klassen, TKatalog& Raeume, std::int32_t& MaxTag,
           std::int32_t& MaxStunde, TFortschritt& Fortschritt, THinweise* Hinweise)
        : Kurse_(Kurse), Lehrer_(Lehrer), Klassen_(Klassen), Raeume_(Raeume), MaxTag_(MaxTag),
          MaxStunde_(MaxStunde), Fortschritt_(Fortschritt), Hinweise_(Hinweise), Merkschluessel_(KeinSchluessel) {}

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
        if (Hinweise_ != nullptr) {
            const std::string_view Rest(Fenster_.data() + Zeilenanfang_, Ende_ - Zeilenanfang_);
            if (Zeile_ > 1 && !Rest.empty() && Rest[0] == '\n') Hinweise_->Zeilenende();
            if (!Rest.empty() && Rest != "\n") Hinweise_->Unvollstaendig(Zeile_, Rest.size());
        }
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
        // A row after a CR that begins with LF: the export has CR LF line ends.
        if (Hinweise_ != nullptr && Zeile_ > 1 && !Schluessel.empty() && Schluessel[0] == '\n') {
            Hinweise_->Zeilenende();
        }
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
        if (MitLehrer) {
            const std::uint32_t Eintrag = Lehrer_.Aufnehmen(LehrerCode.Text(), Spalte(5));
            if (Hinweise_ != nullptr) {
                Hinweise_->Code(TKatalogArt::Lehrer, Zeile_, Eintrag, Spalte(4), Spalte(5));
            }
        }
        if (MitKlasse) {
            const std::uint32_t Eintrag = Klassen_.Aufnehmen(KlassenCode.Text(), Spalte(9));
            if (Hinweise_ != nullptr) {
                Hinweise_->Code(TKatalogArt::Klasse, Zeile_, Eintrag, Spalte(8), Spalte(9));
            }
        }
        NimmRaeumeAuf(Raeume_, Spalte(15), Spalte(16), Hinweise_, Zeile_);

        TTextLager& Texte = Kurse_.Texte;
        if (Folgezeile_) {
            if (Leitkurs_ != KeinLeitkurs) {
                TKurs& Leit = Kurse_[Leitkurs_];
                if (Hinweise_ != nullptr) SageFolgezeile(Leit);
                Leit.SetKlasse(Texte.Verlaengere(Texte.Verlaengere(Leit.Klasse, {&WertTrenner, 1}),
                                                 MitKlasse ? KlassenCode.Text() : std::string_view()));
            }
            return;
        }
        if (!MitLehrer || !MitKlasse || Spalte(6).empty() || Spalte(13).empty()) {
            // A row with nothing, or only an LF, before its CR was meant as none.
            const std::size_t Laenge = Stelle_ - Zeilenanfang_;
            const bool Leer = Laenge == 0 || (Laenge == 1 && Fenster_[Zeilenanfang_] == '\n');
            if (Hinweise_ != nullptr && !Leer) {
                Hinweise_->Uebergangen(Zeile_, !MitLehrer, !MitKlasse, Spalte(6).empty(), Spalte(13).empty());
            }
            Merkschluessel_ = KeinSchluessel;
            Leitkurs_ = KeinLeitkurs;
            return;
        }
        if (Hinweise_ != nullptr) {
            const std::size_t Tage = Werte(Spalte(13)), Stunden = Werte(Spalte(14));
            if (Tage != Stunden) Hinweise_->Zeitstunden(Zeile_, Tage, Stunden);
            Leitlehrer_.assign(Spalte(4));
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

    // A continuation row's columns that are not empty and differ from its
    // lead row's, which the lead course holds as read, but for its teacher.
    void SageFolgezeile(const TKurs& Leit) {
        unsigned Anders = 0;
        const auto Vergleiche = [&](std::size_t Nummer, std::string_view Leitwert, unsigned Bit) {
            if (!Spalte(Nummer).empty() && Spalte(Nummer) != Leitwert) Anders |= Bit;
        };
        Vergleiche(4, Leitlehrer_, SpalteLehrer);
        Vergleiche(6, Kurse_.Text(Leit.Fach), SpalteFach);
        Vergleiche(13, Kurse_.Text(Leit.Tage), SpalteTage);
        Vergleiche(14, Kurse_.Text(Leit.Stunden), SpalteStunden);
        Vergleiche(15, Kurse_.Text(Leit.Raeume), SpalteRaeume);
        if (Anders != 0) Hinweise_->Folgezeile(Zeile_, Leit.Quellzeile, Anders);
    }

    TKursListe& Kurse_;
    TKatalog& Lehrer_;
    TKatalog& Klassen_;
    TKatalog& Raeume_;
    std::int32_t& MaxTag_;
    std::int32_t& MaxStunde_;
    TFortschritt& Fortschritt_;
    THinweise* const Hinweise_;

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
    std::string Leitlehrer_;       // the teacher column of the lead course's row, as read
};

}  // namespace

void LeseKurse(TBuffer& Datei, TKursListe& Kurse, TKatalog& LehrerListe, TKatalog& KlassenListe,
               TKatalog& RaumListe, std::int32_t& MaxTag, std::int32_t& MaxStunde, TFortschritt& Fortschritt,
               THinweise* Hinweise) {
    Datei.AnfangSetzen();
    Fortschritt.ImportPosition(Datei.Position() / 1024);
    Fortschritt.FensterZeichnen();
    MaxTag = 0;
    MaxStunde = 0;

    const std::int64_t Groesse = Datei.Groesse();
    if (static_cast<std::uint64_t>(Groesse) > static_cast<std::size_t>(-1)) throw std::bad_alloc();
    TLeser Leser(Kurse, LehrerListe, KlassenListe, RaumListe, MaxTag, MaxStunde, Fortschritt, Hinweise);
    Leser.Lies(Datei, static_cast<std::size_t>(Groesse));
}

}  // namespace tardex
