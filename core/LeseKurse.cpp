#include "core/LeseKurse.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <cstddef>
#include <exception>
#include <new>
#include <string_view>
#include <vector>

#include "core/Ganzzahl.h"
#include "core/TGrossSpeicher.h"
#include "core/Werte.h"
#include "core/ZweiHaelften.h"

namespace tardex {
namespace {

constexpr char Cr = '\r';
// Columns 0 to 16 go into a course; the rest are ignored.
constexpr std::size_t Spalten = 17;
constexpr std::size_t KeinLeitkurs = static_cast<std::size_t>(-1);
// The key a row is compared with after a rejected lead row.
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

// Room for every course that Bytes bytes of the export can add, so that the
// list is not moved as it grows: an accepted row has at least 18 bytes
// (thirteen TABs, a CR, a teacher, a subject, a class and a day).  The room
// is address space until it is used.  Where the system refuses that much,
// the list grows as it goes.
void RaumFuerKurse(TKursListe& Kurse, std::size_t Bytes) {
    try {
        Kurse.reserve(Kurse.size() + Bytes / 18 + 1);
    } catch (const std::bad_alloc&) {
    }
}

// The reader's state between the fields of the export: it walks the field
// ends of the translated export from a row start on.
class TLeser {
public:
    TLeser(TKursListe& Kurse, TKatalog& Lehrer, TKatalog& Klassen, TKatalog& Raeume, std::int32_t& MaxTag,
           std::int32_t& MaxStunde, TFortschritt& Fortschritt, const char* Text, std::size_t Von)
        : Kurse_(Kurse), Lehrer_(Lehrer), Klassen_(Klassen), Raeume_(Raeume), MaxTag_(MaxTag),
          MaxStunde_(MaxStunde), Fortschritt_(Fortschritt), Text_(Text), FeldAnfang_(Von), Stelle_(Von),
          NaechsteAnzeige_((Von / 100 + 1) * 100) {}

    // Handles every field that ends before Bis.
    void Zerlege(std::size_t Bis) {
        for (;;) {
            Stelle_ = static_cast<std::size_t>(FindeFeldende(Text_ + Stelle_, Text_ + Bis) - Text_);
            if (Stelle_ == Bis) return;
            ZeigeBis(Stelle_ + 1);
            SchliesseSpalte(std::string_view(Text_ + FeldAnfang_, Stelle_ - FeldAnfang_));
            if (Text_[Stelle_] == Cr) {
                BeendeZeile();
                Spalte_ = 0;
            } else {
                ++Spalte_;
            }
            FeldAnfang_ = ++Stelle_;
        }
    }

    // The read position is shown before every hundredth byte, that is after
    // 99, 199, 299 ... bytes; Bis is the number of the byte about to be read.
    void ZeigeBis(std::size_t Bis) {
        for (; NaechsteAnzeige_ <= Bis; NaechsteAnzeige_ += 100) {
            Fortschritt_.ImportPosition(static_cast<std::int64_t>((NaechsteAnzeige_ - 1) / 1024));
        }
    }

private:
    // The current column has been closed with Text.
    void SchliesseSpalte(std::string_view Text) {
        if (Spalte_ == 0) {
            BeginneZeile(Text);
        } else if (Spalte_ < Spalten) {
            Feld_[Spalte_] = Text;
            if (Spalte_ == 13) ErhoeheMaximum(MaxTag_, Text);
            if (Spalte_ == 14) ErhoeheMaximum(MaxStunde_, Text);
        }
    }

    void BeginneZeile(std::string_view Schluessel) {
        Feld_[0] = Schluessel;
        Folgezeile_ = GleicheTexte(Schluessel, Merkschluessel_);
        if (!Folgezeile_) Merkschluessel_ = Schluessel;
        Fortschritt_.KursZahl(Kurse_.size());
    }

    // The current row has been closed by its CR; the columns it did not
    // reach are empty.
    void BeendeZeile() {
        for (std::size_t Leer = Spalte_ + 1; Leer < Spalten; ++Leer) Feld_[Leer] = {};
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

    TKursListe& Kurse_;
    TKatalog& Lehrer_;
    TKatalog& Klassen_;
    TKatalog& Raeume_;
    std::int32_t& MaxTag_;
    std::int32_t& MaxStunde_;
    TFortschritt& Fortschritt_;
    const char* const Text_;

    std::size_t FeldAnfang_;      // where the current field starts
    std::size_t Stelle_;          // where the search for the next field end goes on
    std::size_t Spalte_ = 0;      // fields of the current row closed so far
    std::size_t NaechsteAnzeige_;  // the next byte number before which the position is shown
    std::array<std::string_view, Spalten> Feld_{};
    bool Folgezeile_ = false;
    std::string_view Merkschluessel_ = KeinSchluessel;
    std::size_t Leitkurs_ = KeinLeitkurs;
};

// The progress calls of the second half of the export, written down while
// it is read and shown once the first half is done, as one reader would
// have shown them.
class TMitschrift : public TFortschritt {
public:
    // Room for the calls of Bytes bytes of the export: a position every
    // hundred bytes and a course count for every row, mostly of more than
    // 18 bytes.  The room is address space until it is used.
    explicit TMitschrift(std::size_t Bytes) {
        try {
            Aufrufe_.reserve(Bytes / 100 + Bytes / 18 + 16);
        } catch (const std::bad_alloc&) {
        }
    }

    void ImportPosition(std::int64_t Kilobytes) override { Aufrufe_.push_back({false, Kilobytes}); }
    void KursZahl(std::size_t Anzahl) override { Aufrufe_.push_back({true, static_cast<std::int64_t>(Anzahl)}); }

    // Shows the calls on Ziel, with Davor courses before the half's own.
    void Zeige(TFortschritt& Ziel, std::size_t Davor) const {
        for (const TAufruf& Aufruf : Aufrufe_) {
            if (Aufruf.KursZahl) {
                Ziel.KursZahl(Davor + static_cast<std::size_t>(Aufruf.Wert));
            } else {
                Ziel.ImportPosition(Aufruf.Wert);
            }
        }
    }

private:
    struct TAufruf {
        bool KursZahl;
        std::int64_t Wert;
    };
    std::vector<TAufruf, TGrossAllokator<TAufruf>> Aufrufe_;
};

}  // namespace

std::size_t Haelftengrenze(const char* Text, std::size_t N) {
    if (N == 0) return N;
    auto Schluessel = [&](std::size_t Anfang) {
        return std::string_view(Text + Anfang, static_cast<std::size_t>(FindeFeldende(Text + Anfang, Text + N) - Text) - Anfang);
    };
    // The start of the row that holds the middle byte.
    std::size_t Vorige = N / 2;
    while (Vorige > 0 && Text[Vorige - 1] != Cr) --Vorige;
    for (int Zeilen = 0; Zeilen < 1000; ++Zeilen) {
        const void* Ende = std::memchr(Text + Vorige, Cr, N - Vorige);
        if (Ende == nullptr) break;
        const std::size_t Anfang = static_cast<std::size_t>(static_cast<const char*>(Ende) - Text) + 1;
        if (Anfang == N) break;
        const std::string_view Neu = Schluessel(Anfang);
        if (!GleicheTexte(Neu, Schluessel(Vorige)) && !GleicheTexte(Neu, KeinSchluessel)) return Anfang;
        Vorige = Anfang;
    }
    return N;
}

void LeseKurse(TBuffer& Datei, TKursListe& Kurse, TKatalog& LehrerListe, TKatalog& KlassenListe,
               TKatalog& RaumListe, std::int32_t& MaxTag, std::int32_t& MaxStunde, TFortschritt& Fortschritt,
               std::size_t ZweiFaedenAb) {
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
    RaumFuerKurse(Kurse, N);
    TLeser Erste(Kurse, LehrerListe, KlassenListe, RaumListe, MaxTag, MaxStunde, Fortschritt, Text, 0);

    // The whole export is read before its rows are handled, a piece of the
    // stream's buffer size at a time.  When a read fails, the rows before
    // it are handled first, so that the error comes where it would come
    // byte by byte.
    std::size_t Gelesen = 0;
    try {
        while (Gelesen < N) Gelesen += Datei.LiesZeichen(Text + Gelesen, std::min(Datei.Puffergroesse(), N - Gelesen));
    } catch (...) {
        Erste.Zerlege(Gelesen);
        throw;
    }

    // A large export is read in two halves side by side, the second into a
    // list, catalogues and maxima of its own, which are then put behind the
    // first half's.  What comes out, the progress calls and the error
    // included, is what one reader gives.
    const std::size_t Grenze = N >= ZweiFaedenAb ? Haelftengrenze(Text, N) : N;
    if (Grenze == N) {
        Erste.Zerlege(N);
        // Bytes after the last CR make no row.
        Erste.ZeigeBis(N);
        return;
    }
    TKursListe ZweiteKurse;
    TKatalog ZweiteLehrer, ZweiteKlassen, ZweiteRaeume;
    std::int32_t ZweiterMaxTag = 0, ZweiteMaxStunde = 0;
    TMitschrift ZweiteAnzeige(N - Grenze);
    const std::exception_ptr ZweiterFehler = Nebeneinander([&] { Erste.Zerlege(Grenze); }, [&] {
        RaumFuerKurse(ZweiteKurse, N - Grenze);
        TLeser Zweite(ZweiteKurse, ZweiteLehrer, ZweiteKlassen, ZweiteRaeume, ZweiterMaxTag, ZweiteMaxStunde,
                      ZweiteAnzeige, Text, Grenze);
        Zweite.Zerlege(N);
        Zweite.ZeigeBis(N);
    });
    // A progress call that fails here ends the pass after the calls one
    // reader would have made up to it, but with the first half's courses
    // and catalogues alone, where one reader would also hold the rows read
    // before the call.  After a failed run only its error and the progress
    // shown are seen; nothing reads the lists.
    ZweiteAnzeige.Zeige(Fortschritt, Kurse.size());
    Kurse.insert(Kurse.end(), ZweiteKurse.begin(), ZweiteKurse.end());
    Kurse.Texte.Uebernimm(ZweiteKurse.Texte);
    LehrerListe.Uebernimm(ZweiteLehrer);
    KlassenListe.Uebernimm(ZweiteKlassen);
    RaumListe.Uebernimm(ZweiteRaeume);
    MaxTag = std::max(MaxTag, ZweiterMaxTag);
    MaxStunde = std::max(MaxStunde, ZweiteMaxStunde);
    if (ZweiterFehler != nullptr) std::rethrow_exception(ZweiterFehler);
}

}  // namespace tardex
