// The course export reader: bytes of the course export into courses, the
// three catalogues and the largest day and period numbers.
//
// The course export is read into one block of the course list's store and
// translated where it lies; a course that enters the list takes its texts as
// views of its row there.  A course is made once, at the end of its row, and
// only when the row enters the course list: a course that would be released
// with its row is never made, since nothing reads it but the end of its row.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/TardexLauf.h"
#include "core/Ganzzahl.h"
#include "core/TNebenlauf.h"
#include "core/TVorleser.h"
#include "core/Werte.h"

namespace tardex {
namespace {

constexpr unsigned char Tab = 0x09;
constexpr unsigned char Cr = 0x0D;
// Columns 0 to 16 go into a course; the rest are ignored.
constexpr std::size_t Spalten = 17;
constexpr std::size_t KeinLeitkurs = SIZE_MAX;
// The columns whose TAB does nothing but close them: all but the key and the
// days and periods; the bit above column 16 stands for every later column.
constexpr std::uint32_t NurEnde = ((1u << (Spalten + 1)) - 1) & ~((1u << 0) | (1u << 13) | (1u << 14));

// Column K of a row that starts at Anfang in Text, whose first Spalte + 1
// columns (at most 17) end at the offsets in Ende; empty when the row has
// not reached it.
std::string_view SpaltenText(const char* Text, std::size_t Anfang, const std::array<std::size_t, Spalten>& Ende,
                             std::size_t Spalte, std::size_t K) {
    if (K > Spalte) return {};
    const std::size_t Von = K == 0 ? Anfang : Ende[K - 1] + 1;
    return std::string_view(Text + Von, Ende[K] - Von);
}

// Raises Maximum to the largest value of the value list Text; every value
// must be an integer.  A value of up to nine digits alone (nearly every day
// and period) is taken here; any other goes through the full conversion,
// which also raises the error for a value that is not an integer.
void ErhoeheMaximum(std::int32_t& Maximum, const std::string_view Text) {
    const char* Stelle = Text.data();
    const char* const Ende = Stelle + Text.size();
    while (Stelle != Ende) {
        const char* const Anfang = Stelle;
        std::int32_t Wert = 0;
        for (; Stelle != Ende && Stelle - Anfang < 9 && static_cast<unsigned char>(*Stelle - '0') < 10; ++Stelle) {
            Wert = Wert * 10 + (*Stelle - '0');
        }
        if (Stelle == Anfang || (Stelle != Ende && *Stelle != WertTrenner)) {
            Stelle = std::find(Anfang, Ende, WertTrenner);
            Wert = TextZuGanzzahl(std::string_view(Anfang, static_cast<std::size_t>(Stelle - Anfang)));
        }
        if (Wert > Maximum) Maximum = Wert;
        if (Stelle != Ende) ++Stelle;
    }
}

// Room codes, each with its name.  Once the names run out of separators,
// every further code gets the last name.  Nearly always every code is in
// the catalogue already, and the names, which only a new code takes, are
// not looked at.
void NimmRaeumeAuf(TKatalog& Raeume, std::string_view RaumCodes, std::string_view Namen) {
    bool AlleBekannt = true;
    for (TWertLeser Codes(RaumCodes); AlleBekannt && !Codes.Leer();) {
        AlleBekannt = Raeume.Enthaelt(TFuenfZeichen(Codes.Naechster()));
    }
    if (AlleBekannt) return;
    TWertLeser Codes(RaumCodes);
    // Set once the names have no separator left: the last name then stays
    // for good and is not searched again (a million codes beside a long
    // last name would otherwise cost the square).
    bool LetzterName = false;
    std::string_view Name;
    while (!Codes.Leer()) {
        const std::string_view Code = Codes.Naechster();
        if (!LetzterName) {
            const std::size_t Trenner = StelleDesTrenners(Namen);
            if (Trenner == Namen.size()) {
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

// The catalogues from the rows of the translated export that end before
// Bis: each row's teacher, class and rooms, whether or not the row became a
// course, in the order of the rows.
void FuelleKataloge(const char* Text, std::size_t Bis, TKatalog& Lehrer, TKatalog& Klassen, TKatalog& Raeume) {
    // Room for a new entry in every row the export can hold (see the
    // course list); room not used costs address space only.
    for (TKatalog* Katalog : {&Lehrer, &Klassen, &Raeume}) Katalog->Reserviere(Katalog->Anzahl() + Bis / 18 + 1);
    std::size_t Spalte = 0;
    std::array<std::size_t, Spalten> Ende{};
    std::size_t ZeilenAnfang = 0;
    auto Feld = [&](std::size_t K) { return SpaltenText(Text, ZeilenAnfang, Ende, Spalte, K); };
    const auto* const Anfang = reinterpret_cast<const unsigned char*>(Text);
    TBuffer::FindeTrenner(Anfang, Anfang + Bis, [&](const unsigned char* Trenner) {
        const auto Stelle = static_cast<std::size_t>(Trenner - Anfang);
        if (Spalte < Spalten) Ende[Spalte] = Stelle;
        if (*Trenner == Tab) {
            ++Spalte;
            return;
        }
        if (Spalte >= Spalten) Spalte = Spalten - 1;
        const std::string_view LehrerCode = Feld(4), KlassenCode = Feld(8);
        if (!LehrerCode.empty()) Lehrer.Aufnehmen(TFuenfZeichen(LehrerCode), Feld(5));
        if (!KlassenCode.empty()) Klassen.Aufnehmen(TFuenfZeichen(KlassenCode), Feld(9));
        NimmRaeumeAuf(Raeume, Feld(15), Feld(16));
        Spalte = 0;
        ZeilenAnfang = Stelle + 1;
    });
}

}  // namespace

void TTardexLauf::LeseKurse() {
    TBuffer& Eingabe = *Datei;
    Eingabe.AnfangSetzen();
    ZeigeImport();
    Fortschritt_->FensterZeichnen();

    TKursListe& Liste = *Kurse;
    MaxTag = 0;
    MaxStunde = 0;
    const std::int64_t Groesse = Eingabe.Groesse();
    if (static_cast<std::uint64_t>(Groesse) > SIZE_MAX) throw std::bad_alloc();
    const auto N = static_cast<std::size_t>(Groesse);
    // The course export, translated, as long as the run lasts.
    char* const Text = Liste.Texte.Block(N);
    // Room for every course the export can hold: an accepted row has at
    // least 18 bytes (thirteen TABs, a CR, a teacher, a subject, a class and
    // a day).  Room not used costs address space only.  Where the system
    // refuses that much, the list grows as it goes.
    try {
        Liste.reserve(Liste.size() + N / 18 + 1);
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }

    std::string_view Schluessel = "-1";
    bool Folgezeile = false;
    std::size_t Leitkurs = KeinLeitkurs;
    // The rows that end before this offset belong in the catalogues.
    std::size_t KatalogBis = 0;
    // The columns of the row closed so far, and where each ends in Text.
    std::size_t Spalte = 0;
    std::array<std::size_t, Spalten> Ende{};
    std::size_t ZeilenAnfang = 0;

    // Progress before bytes 100, 200, 300 ..., that is after 99, 199, 299:
    // shown for every such point up to the byte at offset Bis.
    std::size_t NaechsteAnzeige = 99;
    auto ZeigeBis = [&](std::size_t Bis) {
        for (; NaechsteAnzeige <= Bis; NaechsteAnzeige += 100) ZeigeImport(static_cast<std::int64_t>(NaechsteAnzeige));
    };
    // Column K of the current row; empty when the row has not reached it.
    auto Feld = [&](std::size_t K) { return SpaltenText(Text, ZeilenAnfang, Ende, Spalte, K); };
    // A code as a text that lives as long as the course list: the first five
    // characters of the column where it has them, else a copy with blanks.
    auto Code = [&](std::string_view Spaltentext, const TFuenfZeichen& Fuenf) {
        return Spaltentext.size() >= 5 ? Spaltentext.substr(0, 5) : Liste.Texte.Kopie(Fuenf);
    };

    // The byte at offset Stelle, TAB or CR, closes a field.
    auto SchliesseFeld = [&](const std::size_t Stelle, const unsigned char Zeichen) {
        if (Spalte < Spalten) {
            Ende[Spalte] = Stelle;
            if (Spalte == 0) {
                // Start of a row: lead row, or continuation of the remembered key.
                const std::string_view Kennung = Feld(0);
                Folgezeile = Kennung == Schluessel;
                if (!Folgezeile) Schluessel = Kennung;
                Fortschritt_->KursZahl(Liste.size());
            } else if (Spalte == 13) {
                ErhoeheMaximum(MaxTag, Feld(13));
            } else if (Spalte == 14) {
                ErhoeheMaximum(MaxStunde, Feld(14));
            }
        }
        if (Zeichen == Tab) {
            ++Spalte;
            return;
        }

        // End of the row.  Its teacher, class and rooms belong in the
        // catalogues from here on, whether or not the row becomes a course;
        // they are put in later (see below).
        if (Spalte >= Spalten) Spalte = Spalten - 1;
        KatalogBis = Stelle + 1;
        const std::string_view Lehrer = Feld(4), Fach = Feld(6), Klasse = Feld(8), Gruppe = Feld(10),
                               Tage = Feld(13), Stunden = Feld(14), Raeume = Feld(15), RaumNamen = Feld(16);
        const TFuenfZeichen LehrerCode(Lehrer), KlassenCode(Klasse);

        if (!Folgezeile) {
            if (!Lehrer.empty() && !Klasse.empty() && !Fach.empty() && !Tage.empty()) {
                TKurs& Kurs = Liste.emplace_back();
                // The texts stored only lie in the first ten columns.
                const std::size_t Bis = Spalte >= 9 ? Ende[9] : Stelle;
                Kurs.VerweiseZeile(std::string_view(Text + ZeilenAnfang, Bis - ZeilenAnfang));
                Kurs.Verweise(TKurs::FLehrer, Code(Lehrer, LehrerCode));
                Kurs.Verweise(TKurs::FFach, Fach);
                Kurs.Verweise(TKurs::FGruppe, Gruppe);
                Kurs.Verweise(TKurs::FTage, Tage);
                Kurs.Verweise(TKurs::FStunden, Stunden);
                Kurs.Verweise(TKurs::FRaeume, Raeume);
                Kurs.Verweise(TKurs::FRaumNamen, RaumNamen);
                // Last, so that the classes of continuation rows can grow
                // it where it lies in the store.
                Kurs.Verweise(TKurs::FKlasse, Code(Klasse, KlassenCode));
                Leitkurs = Liste.size() - 1;
            } else {
                Schluessel = "-1";
                Leitkurs = KeinLeitkurs;
            }
        } else if (Leitkurs != KeinLeitkurs) {
            // A continuation row adds its class, or an empty value, to the
            // course of its lead row.
            char Anhang[6] = {WertTrenner};
            std::memcpy(Anhang + 1, KlassenCode.Text().data(), 5);
            TKurs& Kurs = Liste[Leitkurs];
            Kurs.Verweise(TKurs::FKlasse,
                          Liste.Texte.Verlaengere(Kurs.Klasse(), std::string_view(Anhang, Klasse.empty() ? 1 : 6)));
        }
        Spalte = 0;
        ZeilenAnfang = Stelle + 1;
    };

    // A large export is read, translated and searched for its field ends a
    // few pieces ahead, on a second thread.  The catalogues are filled from
    // the translated export apart from the courses: once it has been read,
    // on a second thread while the courses are split and merged (or before,
    // for a small export, where a thread would cost more than it saves); in
    // front of an error, right away, so that they hold what reading one row
    // after the other would have put in.
    const bool Nebenher = N > Puffergroesse && N >= NebenherAb;
    auto Kataloge = [&] { FuelleKataloge(Text, KatalogBis, *LehrerListe, *KlassenListe, *RaumListe); };
    try {
        TVorleser Vorleser(Eingabe, reinterpret_cast<unsigned char*>(Text), N, Puffergroesse, Nebenher);
        std::size_t Gelesen = 0;
        while (Gelesen < N) {
            ZeigeBis(Gelesen);
            const TVorleser::TStueck Stueck = Vorleser.Naechstes();
            for (std::size_t I = 0; I < Stueck.Anzahl; ++I) {
                const std::size_t Stelle = Stueck.Anfang + (Stueck.Trenner[I] & TVorleser::Versatz);
                const unsigned char Zeichen = (Stueck.Trenner[I] & TVorleser::ZeilenEnde) != 0 ? Cr : Tab;
                if (Stelle >= NaechsteAnzeige) ZeigeBis(Stelle);
                // Most fields only mark where they end.
                if (Zeichen == Tab && ((NurEnde >> std::min(Spalte, Spalten)) & 1u) != 0) {
                    if (Spalte < Spalten) Ende[Spalte] = Stelle;
                    ++Spalte;
                    continue;
                }
                SchliesseFeld(Stelle, Zeichen);
            }
            Gelesen = Stueck.Ende;
            ZeigeBis(Gelesen - 1);
        }
    } catch (...) {
        Kataloge();
        throw;
    }
    // The fields of an unterminated last row are dropped.

    std::optional<TNebenlauf> Nebenlauf;
    if (Nebenher) {
        Nebenlauf.emplace(Kataloge);
    } else {
        Kataloge();
    }
    TTreffpunkte Treffpunkte;
    TeileKurse(&Treffpunkte);
    VerbindeKurse(&Treffpunkte);
    if (Nebenlauf) Nebenlauf->Warte();
}

}  // namespace tardex
