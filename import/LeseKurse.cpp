// The course export reader: bytes of the course export into courses, the
// three catalogues and the largest day and period numbers.
#include <string>

#include "../app/TardexLauf.h"
#include "Ganzzahl.h"
#include "Werte.h"

namespace tardex {
namespace {

constexpr unsigned char Tab = 0x09;
constexpr unsigned char Cr = 0x0D;

// Raises Maximum to the largest value of the value list Text; every value
// must be an integer.
void ErhoeheMaximum(std::int32_t& Maximum, const std::string& Text) {
    TWertLeser Werte(Text);
    while (!Werte.Leer()) {
        const std::int32_t Wert = TextZuGanzzahl(Werte.Naechster());
        if (Wert > Maximum) Maximum = Wert;
    }
}

// Room codes, each with its name.  Once the names run out of separators,
// every further code gets the last name.
void NimmRaeumeAuf(TKatalog& Raeume, const TKurs& Kurs) {
    TWertLeser Codes(Kurs.Raeume);
    std::string_view Namen = Kurs.RaumNamen;
    std::string Name;
    // Set once the names have no separator left: Name then holds the last
    // name for good, and neither searching nor copying it again is needed
    // (a million codes beside a long last name would otherwise take hours).
    bool LetzterName = false;
    while (!Codes.Leer()) {
        const std::string_view Code = Codes.Naechster();
        if (!LetzterName) {
            const auto Trenner = Namen.find(WertTrenner);
            if (Trenner == std::string_view::npos) {
                Name.assign(Namen);
                LetzterName = true;
            } else {
                Name.assign(Namen.substr(0, Trenner));
                Namen.remove_prefix(Trenner + 1);
            }
        }
        Raeume.Aufnehmen(FuenfZeichen(Code), Name);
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
    std::string Feld;
    std::size_t Spalte = 0;
    std::unique_ptr<TKurs> Kurs;
    TKurs* Leitkurs = nullptr;

    const std::int64_t Groesse = Eingabe.Groesse();
    int BisAnzeige = 100;
    for (std::int64_t I = 1; I <= Groesse; ++I) {
        // Progress before bytes 100, 200, 300 ...
        if (--BisAnzeige == 0) {
            BisAnzeige = 100;
            ZeigeImport();
        }
        const unsigned char Zeichen = Eingabe.LiesZeichen();
        if (Zeichen != Tab && Zeichen != Cr) {
            Feld.push_back(static_cast<char>(Zeichen));
            continue;
        }

        switch (Spalte) {
            case 0:
                // Start of a row: lead row or continuation of the remembered key.
                Kurs = std::make_unique<TKurs>();
                Kurs->SetKennung(Feld);
                if (Feld != Schluessel) {
                    Schluessel = Feld;
                    Kurs->SetFolgezeile(false);
                    Leitkurs = Kurs.get();
                } else {
                    Kurs->SetFolgezeile(true);
                }
                Fortschritt_->KursZahl(Kurse->size());
                break;
            case 2: Kurs->SetSpalte2(std::move(Feld)); break;
            case 3: Kurs->SetSpalte3(std::move(Feld)); break;
            case 4: Kurs->SetLehrer(std::move(Feld)); break;
            case 5: Kurs->SetLehrerName(std::move(Feld)); break;
            case 6: Kurs->SetFach(std::move(Feld)); break;
            case 7: Kurs->SetSpalte7(std::move(Feld)); break;
            case 8: Kurs->SetKlasse(std::move(Feld)); break;
            case 9: Kurs->SetKlassenName(std::move(Feld)); break;
            case 10: Kurs->SetGruppe(std::move(Feld)); break;
            case 13:
                Kurs->SetTage(std::move(Feld));
                ErhoeheMaximum(MaxTag, Kurs->Tage);
                break;
            case 14:
                Kurs->SetStunden(std::move(Feld));
                ErhoeheMaximum(MaxStunde, Kurs->Stunden);
                break;
            case 15: Kurs->SetRaeume(std::move(Feld)); break;
            case 16: Kurs->SetRaumNamen(std::move(Feld)); break;
            default: break;
        }
        Feld.clear();

        if (Zeichen == Tab) {
            ++Spalte;
            continue;
        }

        // End of the row.  Its teacher, class and rooms enter the
        // catalogues whether or not the row becomes a course.
        Spalte = 0;
        if (!Kurs->Lehrer.empty()) {
            Kurs->SetLehrer(FuenfZeichen(Kurs->Lehrer));
            LehrerListe->Aufnehmen(Kurs->Lehrer, Kurs->LehrerName);
        }
        if (!Kurs->Klasse.empty()) {
            Kurs->SetKlasse(FuenfZeichen(Kurs->Klasse));
            KlassenListe->Aufnehmen(Kurs->Klasse, Kurs->KlassenName);
        }
        NimmRaeumeAuf(*RaumListe, *Kurs);

        if (!Kurs->Folgezeile) {
            if (!Kurs->Lehrer.empty() && !Kurs->Klasse.empty() && !Kurs->Fach.empty() &&
                !Kurs->Tage.empty()) {
                Kurse->push_back(std::move(Kurs));
            } else {
                Schluessel = "-1";
                Leitkurs = nullptr;
            }
        } else if (Leitkurs != nullptr) {
            // A continuation row adds its class to the course of its lead row.
            Leitkurs->Klasse += WertTrenner;
            Leitkurs->Klasse += Kurs->Klasse;
        }
        Kurs.reset();
    }
    // An unterminated last row is dropped.
    Kurs.reset();

    TeileKurse();
    VerbindeKurse();
}

}  // namespace tardex
