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
#include "core/Feldsuche.h"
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
[[gnu::noinline]] void ErhoeheMaximumGenau(std::int32_t& Maximum, std::string_view Liste, std::uint32_t Zeile, TSpalte Spalte) {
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

// The same, in one walk over the list for the values that an export has:
// up to nine digits, each value ended by a separator or the list's end.
// Anything else (a blank, a sign, an empty value, a longer number, an
// error) goes the exact way above, which reads the whole list again.
inline void ErhoeheMaximum(std::int32_t& Maximum, std::string_view Liste, std::uint32_t Zeile, TSpalte Spalte) {
    std::int32_t Groesster = Maximum;
    std::int32_t Wert = 0;
    int Ziffern = 0;
    for (const char Zeichen : Liste) {
        const unsigned Ziffer = static_cast<unsigned char>(Zeichen) - unsigned{'0'};
        if (Ziffer < 10 && Ziffern < 9) {
            Wert = Wert * 10 + static_cast<std::int32_t>(Ziffer);
            ++Ziffern;
        } else if (Zeichen == WertTrenner && Ziffern > 0) {
            Groesster = std::max(Groesster, Wert);
            Wert = 0;
            Ziffern = 0;
        } else {
            return ErhoeheMaximumGenau(Maximum, Liste, Zeile, Spalte);
        }
    }
    // A list that ends in a separator has no empty last value.
    if (Ziffern > 0) Groesster = std::max(Groesster, Wert);
    Maximum = Groesster;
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
class TLeser final : public TZeilenQuelle {
public:
    TLeser(TKursListe& Kurse, TKatalog& Lehrer, TKatalog& Klassen, TKatalog& Raeume, std::int32_t& MaxTag,
           std::int32_t& MaxStunde, TFortschritt& Fortschritt, THinweise* Hinweise, TFeldsuche Suche)
        : Kurse_(Kurse), Lehrer_(Lehrer), Klassen_(Klassen), Raeume_(Raeume), MaxTag_(MaxTag),
          MaxStunde_(MaxStunde), Fortschritt_(Fortschritt), Hinweise_(Hinweise), Suche_(Suche),
          Merkschluessel_(KeinSchluessel) {
        if (Hinweise_ != nullptr) Hinweise_->SetzeQuelle(this);
    }
    ~TLeser() {
        if (Hinweise_ != nullptr) Hinweise_->SetzeQuelle(nullptr);
    }
    TLeser(const TLeser&) = delete;
    TLeser& operator=(const TLeser&) = delete;

    // The row the hints are told about: the current one, or the bytes after
    // the last CR once the export has been read, with what they have.
    std::uint32_t Zeile() const override { return Zeile_; }
    TKursAngaben Angaben() const override {
        const auto Angabe = [this](TSpalte Welche) {
            const std::size_t Nummer = SpaltenNummer(Welche);
            if (!AmEnde_ || Nummer != Spalte_) return Spalte(Welche);
            return std::string_view(Fenster_.data() + Zeilenanfang_ + Grenze_[Nummer],
                                    Ende_ - Zeilenanfang_ - Grenze_[Nummer]);
        };
        return {Angabe(TSpalte::Schluessel), Angabe(TSpalte::Lehrer), Angabe(TSpalte::Lehrername),
                Angabe(TSpalte::Fach), Angabe(TSpalte::Klasse)};
    }

    // Reads N bytes of Datei, a piece of the stream's buffer size at a time,
    // and handles every field as it is closed: when a read fails, the rows
    // before it have been handled, as they would be byte by byte.
    void Lies(TBuffer& Datei, std::size_t N) {
        Platz_ = std::max<std::size_t>(2 * Datei.Puffergroesse(), 64 * 1024);
        Fenster_.resize(Platz_ + BlockBreite);
        std::size_t Gelesen = 0;
        while (Gelesen < N) {
            if (Ende_ == Platz_) MachePlatz();
            const std::size_t Stueck = std::min({Datei.Puffergroesse(), Platz_ - Ende_, N - Gelesen});
            const std::size_t Neu = LiesStueck(Datei, Stueck);
            Ende_ += Neu;
            Gelesen += Neu;
            Zerlege();
            Fortschritt_.Puls();
        }
        // Bytes after the last CR make no row.
        ZeigeBis(N);
        AmEnde_ = true;
        if (Hinweise_ != nullptr) {
            const std::string_view Rest(Fenster_.data() + Zeilenanfang_, Ende_ - Zeilenanfang_);
            if (Zeile_ > 1 && !Rest.empty() && Rest[0] == '\n') Hinweise_->Zeilenende();
            if (!Rest.empty() && Rest != "\n") Hinweise_->Unvollstaendig(Zeile_, Rest.size());
        }
    }

private:
    // The columns handled as soon as they are closed: the key, whose row's
    // count is shown at once, and the days and periods, whose first value
    // that is no integer stops the reader there.  The other columns wait
    // for their row's CR.
    static constexpr std::uint32_t SofortSpalten = 1u << SpaltenNummer(TSpalte::Schluessel) |
                                                   1u << SpaltenNummer(TSpalte::Tage) |
                                                   1u << SpaltenNummer(TSpalte::Stunden);

    // Up to N bytes of Datei after the window's bytes, untranslated.  When
    // the read fails, the read position is shown as it stood after the last
    // field closed, as a reader that showed it at every field would have.
    std::size_t LiesStueck(TBuffer& Datei, std::size_t N) {
        try {
            return Datei.LiesHoechstens(Fenster_.data() + Ende_, N);
        } catch (...) {
            std::size_t Nach = Stelle_;
            while (Nach > 0 && Fenster_[Nach - 1] != '\t' && Fenster_[Nach - 1] != Cr) --Nach;
            ZeigeBis(Basis_ + Nach);
            throw;
        }
    }

    // Translates the bytes read so far and handles every field that ends in
    // them, a block at a time: only the bytes that a block's masks name are
    // looked at.  The window has room for a whole block after its last byte;
    // the mask bits of the bytes beyond the ones read are dropped.
    void Zerlege() {
        while (Stelle_ < Ende_) {
            char* const Block = Fenster_.data() + Stelle_;
            const std::size_t Neu = std::min(Ende_ - Stelle_, BlockBreite);
            const std::uint32_t Gueltig = Neu == BlockBreite ? ~std::uint32_t{0} : (std::uint32_t{1} << Neu) - 1;
            const TBlockBild Bild = BlockBild(Suche_, Block);
            for (std::uint32_t Hoch = Bild.Hoch & Gueltig; Hoch != 0; Hoch &= Hoch - 1) {
                char& Byte = Block[NiedrigstesBit(Hoch)];
                Byte = static_cast<char>(TBuffer::WandleZeichen(static_cast<unsigned char>(Byte)));
            }
            for (std::uint32_t Enden = Bild.Feldenden & Gueltig; Enden != 0; Enden &= Enden - 1) {
                SchliesseFeld(Stelle_ + NiedrigstesBit(Enden));
            }
            Stelle_ += Neu;
        }
    }

    // The current column ends at Trenner, its TAB or CR.
    void SchliesseFeld(std::size_t Trenner) {
        if (Spalte_ < GeleseneSpalten) {
            Grenze_[Spalte_ + 1] = Trenner + 1 - Zeilenanfang_;
            if ((SofortSpalten >> Spalte_ & 1u) != 0) SchliesseSofort(Trenner);
        }
        if (Fenster_[Trenner] == Cr) {
            ZeigeBis(Basis_ + Trenner + 1);
            BeendeZeile(Trenner - Zeilenanfang_);
            Spalte_ = 0;
            Zeilenanfang_ = Trenner + 1;
            ++Zeile_;
        } else {
            ++Spalte_;
        }
    }

    // The window is full: the current row moves to its start, or, when it
    // starts there already, the window grows.
    void MachePlatz() {
        if (Zeilenanfang_ == 0) {
            Platz_ *= 2;
            Fenster_.resize(Platz_ + BlockBreite);
            return;
        }
        const std::size_t Weg = Zeilenanfang_;
        if (!LeitlehrerKopiert_ && LeitlehrerStelle_ < Weg) {
            Leitlehrer_.assign(Leitlehrer());
            LeitlehrerKopiert_ = true;
        }
        if (!LeitlehrerKopiert_) LeitlehrerStelle_ -= Weg;
        std::memmove(Fenster_.data(), Fenster_.data() + Weg, Ende_ - Weg);
        Basis_ += Weg;
        Ende_ -= Weg;
        Stelle_ -= Weg;
        Zeilenanfang_ = 0;
    }

    // The read position is shown before every hundredth byte, that is after
    // 99, 199, 299 ... bytes; Bis is the number of the byte about to be
    // read.  It is brought up to date before anything else is shown or
    // anything may fail, so that the calls come as if it were shown at
    // every field's end.
    void ZeigeBis(std::size_t Bis) {
        for (; NaechsteAnzeige_ <= Bis; NaechsteAnzeige_ += 100) {
            Fortschritt_.ImportPosition(static_cast<std::int64_t>((NaechsteAnzeige_ - 1) / 1024));
        }
    }

    // A column of the current row; empty when the row has not reached it.
    std::string_view Spalte(TSpalte Welche) const {
        const std::size_t Nummer = SpaltenNummer(Welche);
        if (Nummer > Spalte_) return {};
        return std::string_view(Fenster_.data() + Zeilenanfang_ + Grenze_[Nummer],
                                Grenze_[Nummer + 1] - 1 - Grenze_[Nummer]);
    }

    // The key, the days or the periods have been closed at Trenner.
    void SchliesseSofort(std::size_t Trenner) {
        ZeigeBis(Basis_ + Trenner + 1);
        if (Spalte_ == SpaltenNummer(TSpalte::Schluessel)) {
            BeginneZeile(Spalte(TSpalte::Schluessel));
        } else if (Spalte_ == SpaltenNummer(TSpalte::Tage)) {
            ErhoeheMaximum(MaxTag_, Spalte(TSpalte::Tage), Zeile_, TSpalte::Tage);
        } else {
            ErhoeheMaximum(MaxStunde_, Spalte(TSpalte::Stunden), Zeile_, TSpalte::Stunden);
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

    // The current row, of Laenge bytes, has been closed by its CR; the
    // columns it did not reach are empty.
    void BeendeZeile(std::size_t Laenge) {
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
            } else if (Hinweise_ != nullptr) {
                // The key "-1" at the start or after a left-out row continues
                // no course, and the rules drop the row without a word.  A
                // row that lacks a column is told about as any other.
                const TSpalten Fehlt = FehlendeSpalten();
                if (Fehlt.Leer()) {
                    Hinweise_->OhneLeitkurs(Zeile_);
                } else {
                    Hinweise_->Uebergangen(Zeile_, Fehlt);
                }
            }
            return;
        }
        const TSpalten Fehlt = FehlendeSpalten();
        if (!Fehlt.Leer()) {
            // A row with nothing, or only an LF, before its CR was meant as none.
            const bool Leer = Laenge == 0 || (Laenge == 1 && Fenster_[Zeilenanfang_] == '\n');
            if (Hinweise_ != nullptr && !Leer) Hinweise_->Uebergangen(Zeile_, Fehlt);
            Merkschluessel_ = KeinSchluessel;
            Leitkurs_ = KeinLeitkurs;
            return;
        }
        if (Hinweise_ != nullptr) {
            const std::size_t Tage = Werte(Spalte(TSpalte::Tage)), Stunden = Werte(Spalte(TSpalte::Stunden));
            if (Tage != Stunden) Hinweise_->Termine(Zeile_, Tage, Stunden);
            MerkeLeitlehrer(Lehrer);
        }
        TKurs& Kurs = Kurse_.emplace_back();
        Kurs.SetQuellzeile(Zeile_);
        // The class comes last, so that the classes of the rows that continue
        // the course grow where it lies.
        Texte.Kopien({LehrerCode.Text(), Spalte(TSpalte::Fach), Spalte(TSpalte::Gruppe), Spalte(TSpalte::Tage),
                      Spalte(TSpalte::Stunden), Spalte(TSpalte::Raeume), KlassenCode.Text()},
                     {&Kurs.Lehrer, &Kurs.Fach, &Kurs.Gruppe, &Kurs.Tage, &Kurs.Stunden, &Kurs.Raeume, &Kurs.Klasse});
        Leitkurs_ = Kurse_.size() - 1;
    }

    // The columns a lead row needs that the current row lacks.
    TSpalten FehlendeSpalten() const {
        TSpalten Fehlt;
        for (const TSpalte Noetig : {TSpalte::Lehrer, TSpalte::Klasse, TSpalte::Fach, TSpalte::Tage}) {
            if (Spalte(Noetig).empty()) Fehlt.Mit(Noetig);
        }
        return Fehlt;
    }

    void MerkeLeitlehrer(std::string_view Lehrer) {
        LeitlehrerStelle_ = static_cast<std::size_t>(Lehrer.data() - Fenster_.data());
        LeitlehrerLaenge_ = Lehrer.size();
        LeitlehrerKopiert_ = false;
    }
    std::string_view Leitlehrer() const {
        if (LeitlehrerKopiert_) return Leitlehrer_;
        return std::string_view(Fenster_.data() + LeitlehrerStelle_, LeitlehrerLaenge_);
    }

    // A continuation row's columns that are not empty and differ from its
    // lead row's, which the lead course holds as read, but for its teacher.
    void SageFolgezeile(const TKurs& Leit) {
        TSpalten Anders;
        const auto Vergleiche = [&](TSpalte Welche, std::string_view Leitwert) {
            if (!Spalte(Welche).empty() && Spalte(Welche) != Leitwert) Anders.Mit(Welche);
        };
        Vergleiche(TSpalte::Lehrer, Leitlehrer());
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

    const TFeldsuche Suche_;

    std::vector<char> Fenster_;    // Platz_ bytes, and a block's room after them
    std::size_t Platz_ = 0;
    std::size_t Basis_ = 0;        // the export's byte at the start of the window
    std::size_t Ende_ = 0;         // bytes in the window
    std::size_t Zeilenanfang_ = 0; // where the current row starts in the window
    std::size_t Stelle_ = 0;       // the bytes before it are translated and their fields handled

    std::uint32_t Zeile_ = 1;      // the current row's number
    std::size_t Spalte_ = 0;       // fields of the current row closed so far
    std::size_t NaechsteAnzeige_ = 100;  // the next byte number before which the position is shown
    // Where each column of the current row starts, counted from the row's
    // start, up to the column after the last one read: column C lies from
    // Grenze_[C] to its TAB or CR before Grenze_[C + 1].
    std::array<std::size_t, GeleseneSpalten + 1> Grenze_{};
    bool Folgezeile_ = false;
    bool AmEnde_ = false;          // the export is read: the bytes after the last CR are the current row
    std::string Merkschluessel_;
    std::size_t Leitkurs_ = KeinLeitkurs;
    // The teacher column of the lead course's row, as read: where it lies in
    // the window while the row is there, a copy once the window lets go of
    // it.  Most lead rows have no row that continues them, so most are
    // never copied.
    std::size_t LeitlehrerStelle_ = 0, LeitlehrerLaenge_ = 0;
    bool LeitlehrerKopiert_ = false;
    std::string Leitlehrer_;
};

}  // namespace

void ErgaenzeKurse(TBuffer& Datei, THinweise& Hinweise, TFortschritt& Fortschritt) {
    const std::vector<std::uint32_t> Zeilen = Hinweise.ZeilenOhneKurs();
    if (Zeilen.empty()) return;
    Datei.AnfangSetzen();
    std::vector<char> Stueck(std::max<std::size_t>(Datei.Puffergroesse(), 1));
    std::string Zeile;  // the bytes of a wanted row so far
    std::uint32_t Nummer = 1;
    auto Gesucht = Zeilen.begin();
    while (Gesucht != Zeilen.end()) {
        const std::size_t Neu = Datei.LiesHoechstens(Stueck.data(), Stueck.size());
        if (Neu == 0) break;
        Fortschritt.Puls();
        const char* Von = Stueck.data();
        const char* const Bis = Von + Neu;
        while (Von < Bis && Gesucht != Zeilen.end()) {
            const auto* Cr = static_cast<const char*>(std::memchr(Von, '\r', static_cast<std::size_t>(Bis - Von)));
            const char* const Ende = Cr != nullptr ? Cr : Bis;
            if (*Gesucht == Nummer) Zeile.append(Von, Ende);
            if (Cr == nullptr) break;
            if (*Gesucht == Nummer) {
                for (char& Byte : Zeile) Byte = static_cast<char>(TBuffer::WandleZeichen(static_cast<unsigned char>(Byte)));
                std::array<std::string_view, GeleseneSpalten> Felder{};
                std::string_view Rest = Zeile;
                for (std::size_t S = 0; S < GeleseneSpalten; ++S) {
                    const std::size_t Tab = Rest.find('\t');
                    Felder[S] = Rest.substr(0, Tab);
                    if (Tab == std::string_view::npos) break;
                    Rest.remove_prefix(Tab + 1);
                }
                const auto Feld = [&](TSpalte Welche) { return Felder[SpaltenNummer(Welche)]; };
                Hinweise.Ergaenze(Nummer, {Feld(TSpalte::Schluessel), Feld(TSpalte::Lehrer),
                                           Feld(TSpalte::Lehrername), Feld(TSpalte::Fach), Feld(TSpalte::Klasse)});
                Zeile.clear();
                ++Gesucht;
            }
            ++Nummer;
            Von = Cr + 1;
        }
    }
}

void LeseKurse(TBuffer& Datei, TKursListe& Kurse, TKatalog& LehrerListe, TKatalog& KlassenListe,
               TKatalog& RaumListe, std::int32_t& MaxTag, std::int32_t& MaxStunde, TFortschritt& Fortschritt,
               THinweise* Hinweise, TFeldsuche Suche) {
    Datei.AnfangSetzen();
    Fortschritt.ImportPosition(Datei.Position() / 1024);
    Fortschritt.FensterZeichnen();
    MaxTag = 0;
    MaxStunde = 0;

    const std::int64_t Groesse = Datei.Groesse();
    if (static_cast<std::uint64_t>(Groesse) > static_cast<std::size_t>(-1)) throw std::bad_alloc();
    TLeser Leser(Kurse, LehrerListe, KlassenListe, RaumListe, MaxTag, MaxStunde, Fortschritt, Hinweise, Suche);
    Leser.Lies(Datei, static_cast<std::size_t>(Groesse));
}

}  // namespace tardex
