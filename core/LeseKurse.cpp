#include "core/LeseKurse.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "core/Fehler.h"
#include "core/Ganzzahl.h"
#include "core/Spalten.h"
#include "core/Werte.h"

namespace tardex {
namespace {

constexpr char Cr = '\r';
constexpr std::size_t KeinLeitkurs = static_cast<std::size_t>(-1);
// The key a row is compared with at the start and after a rejected lead row.
constexpr std::string_view KeinSchluessel = "-1";

// Raises Maximum to the largest value of a value list; every value must be
// an integer.  A value that is none is an error that says where it stands.
void ErhoeheMaximum(std::int32_t& Maximum, std::string_view Liste, std::uint32_t Zeile, TSpalte Spalte) {
    for (TWertLeser Werte(Liste); !Werte.Leer();) {
        const std::string_view Wert = Werte.Naechster();
        std::int32_t Zahl = 0;
        if (!IstGanzzahl(Wert, Zahl)) {
            throw EKonvertierungsFehler(std::string(Wert),
                                        "Zeile " + std::to_string(Zeile) + ", Spalte " + SpaltenName(Spalte));
        }
        Maximum = std::max(Maximum, Zahl);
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
        const std::uint32_t Eintrag = Raeume.Aufnehmen(TFuenfZeichen(Code).Text(), Name, Code, Zeile);
        if (Hinweise != nullptr) Hinweise->Code(TKatalogArt::Raum, Raeume, Eintrag, Zeile, Code, {});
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
            Fortschritt_.Puls();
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
    std::string_view Spalte(TSpalte Welche) const { return Text(Feld_[SpaltenNummer(Welche)]); }

    // The current column has been closed.
    void SchliesseSpalte(TFeld Feld) {
        if (Spalte_ == SpaltenNummer(TSpalte::Schluessel)) {
            BeginneZeile(Text(Feld));
        } else if (Spalte_ < GeleseneSpalten) {
            Feld_[Spalte_] = Feld;
            if (Spalte_ == SpaltenNummer(TSpalte::Tage)) ErhoeheMaximum(MaxTag_, Text(Feld), Zeile_, TSpalte::Tage);
            if (Spalte_ == SpaltenNummer(TSpalte::Stunden)) {
                ErhoeheMaximum(MaxStunde_, Text(Feld), Zeile_, TSpalte::Stunden);
            }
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
        for (std::size_t Leer = Spalte_ + 1; Leer < GeleseneSpalten; ++Leer) Feld_[Leer] = {};
        const std::string_view Lehrer = Spalte(TSpalte::Lehrer), Klasse = Spalte(TSpalte::Klasse);
        const TFuenfZeichen LehrerCode(Lehrer), KlassenCode(Klasse);
        const bool MitLehrer = !Lehrer.empty(), MitKlasse = !Klasse.empty();
        if (MitLehrer) {
            const std::string_view Name = Spalte(TSpalte::Lehrername);
            const std::uint32_t Eintrag = Lehrer_.Aufnehmen(LehrerCode.Text(), Name, Lehrer, Zeile_);
            if (Hinweise_ != nullptr) Hinweise_->Code(TKatalogArt::Lehrer, Lehrer_, Eintrag, Zeile_, Lehrer, Name);
        }
        if (MitKlasse) {
            const std::string_view Name = Spalte(TSpalte::Klassenname);
            const std::uint32_t Eintrag = Klassen_.Aufnehmen(KlassenCode.Text(), Name, Klasse, Zeile_);
            if (Hinweise_ != nullptr) Hinweise_->Code(TKatalogArt::Klasse, Klassen_, Eintrag, Zeile_, Klasse, Name);
        }
        NimmRaeumeAuf(Raeume_, Spalte(TSpalte::Raeume), Spalte(TSpalte::Raumnamen), Hinweise_, Zeile_);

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
        TSpalten Fehlt;
        for (const TSpalte Noetig : {TSpalte::Lehrer, TSpalte::Klasse, TSpalte::Fach, TSpalte::Tage}) {
            if (Spalte(Noetig).empty()) Fehlt.Mit(Noetig);
        }
        if (!Fehlt.Leer()) {
            // A row with nothing, or only an LF, before its CR was meant as none.
            const std::size_t Laenge = Stelle_ - Zeilenanfang_;
            const bool Leer = Laenge == 0 || (Laenge == 1 && Fenster_[Zeilenanfang_] == '\n');
            if (Hinweise_ != nullptr && !Leer) Hinweise_->Uebergangen(Zeile_, Fehlt);
            Merkschluessel_ = KeinSchluessel;
            Leitkurs_ = KeinLeitkurs;
            return;
        }
        if (Hinweise_ != nullptr) {
            const std::size_t Tage = Werte(Spalte(TSpalte::Tage)), Stunden = Werte(Spalte(TSpalte::Stunden));
            if (Tage != Stunden) Hinweise_->Termine(Zeile_, Tage, Stunden);
            Leitlehrer_.assign(Lehrer);
        }
        TKurs& Kurs = Kurse_.emplace_back();
        Kurs.SetQuellzeile(Zeile_);
        Kurs.SetLehrer(Texte.Kopie(LehrerCode.Text()));
        Kurs.SetFach(Texte.Kopie(Spalte(TSpalte::Fach)));
        Kurs.SetGruppe(Texte.Kopie(Spalte(TSpalte::Gruppe)));
        Kurs.SetTage(Texte.Kopie(Spalte(TSpalte::Tage)));
        Kurs.SetStunden(Texte.Kopie(Spalte(TSpalte::Stunden)));
        Kurs.SetRaeume(Texte.Kopie(Spalte(TSpalte::Raeume)));
        // The class comes last, so that the classes of the rows that continue
        // the course grow where it lies.
        Kurs.SetKlasse(Texte.Kopie(KlassenCode.Text()));
        Leitkurs_ = Kurse_.size() - 1;
    }

    // A continuation row's columns that are not empty and differ from its
    // lead row's, which the lead course holds as read, but for its teacher.
    void SageFolgezeile(const TKurs& Leit) {
        TSpalten Anders;
        const auto Vergleiche = [&](TSpalte Welche, std::string_view Leitwert) {
            if (!Spalte(Welche).empty() && Spalte(Welche) != Leitwert) Anders.Mit(Welche);
        };
        Vergleiche(TSpalte::Lehrer, Leitlehrer_);
        Vergleiche(TSpalte::Fach, Kurse_.Text(Leit.Fach));
        Vergleiche(TSpalte::Tage, Kurse_.Text(Leit.Tage));
        Vergleiche(TSpalte::Stunden, Kurse_.Text(Leit.Stunden));
        Vergleiche(TSpalte::Raeume, Kurse_.Text(Leit.Raeume));
        if (!Anders.Leer()) Hinweise_->Folgezeile(Zeile_, Leit.Quellzeile, Anders);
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
    std::array<TFeld, GeleseneSpalten> Feld_{};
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
