/*
 * Carries one conversion from the course export to the import file. Importiere opens the export
 * and fills the lists, Wandle has each course build its lines in the list's text store, and
 * Speichere writes the result. They share Datei and Kurse, so Wandle needs an import before it and
 * must come before Freigeben, which drops both.
 */
#include "TardexLauf.h"

namespace tardex {

TTardexLauf::TTardexLauf() = default;
TTardexLauf::~TTardexLauf() = default;

void TTardexLauf::SetzeFortschritt(TFortschritt* Anzeige) {
    // Null puts the run's own display back, so Fortschritt_ can be called without a check.
    Fortschritt_ = Anzeige != nullptr ? Anzeige : &KeineAnzeige_;
}

std::string DateiNameOhneOrdner(const std::string& Pfad) {
    const auto Strich = Pfad.rfind('/');
    return Strich == std::string::npos ? Pfad : Pfad.substr(Strich + 1);
}

void TTardexLauf::Importiere(const std::string& Pfad) {
    Fortschritt_->ImportDatei(DateiNameOhneOrdner(Pfad));
    Datei = std::make_unique<TBuffer>(Pfad, TDateiStrom::Modus::Lesen, Puffergroesse);
    Fortschritt_->ImportGroesse(Datei->Groesse() / 1024);
    Kurse = std::make_unique<TKursListe>();
    LehrerListe = std::make_unique<TKatalog>();
    KlassenListe = std::make_unique<TKatalog>();
    RaumListe = std::make_unique<TKatalog>();
    LeseKurse();
}

void TTardexLauf::Wandle() {
    const std::size_t Anzahl = Kurse->size();
    Fortschritt_->KursMaximum(Anzahl);
    for (std::size_t I = 0; I < Anzahl; ++I) {
        // Told for every tenth course only: 25 courses report 0, 10 and 20.
        if (I % 10 == 0) Fortschritt_->WandPosition(I);
        (*Kurse)[I].ErzeugeZeilen(Kurse->ZeilenTexte);
    }
}

void TTardexLauf::Speichere(const std::string& Pfad) {
    Fortschritt_->ExportDatei(DateiNameOhneOrdner(Pfad));
    // The course export is closed first, so that it may be chosen as its own
    // import file.
    Datei.reset();
    Datei = std::make_unique<TBuffer>(Pfad, TDateiStrom::Modus::Erstellen, Puffergroesse);
    SchreibeDatei();
    Datei->Uebernehmen();
}

void TTardexLauf::Freigeben() {
    Datei.reset();
    Kurse.reset();
    LehrerListe.reset();
    KlassenListe.reset();
    RaumListe.reset();
}

void TTardexLauf::Konvertiere(const std::string& Eingabe, const std::string& Ausgabe) {
    // Cleared first, so that a flag set in an earlier run does not carry over.
    Abbruch = false;
    Importiere(Eingabe);
    Wandle();
    Speichere(Ausgabe);
    Freigeben();
}

void TTardexLauf::ZeigeImport() { ZeigeImport(Datei->Position()); }

// In whole kilobytes, the unit of ImportGroesse: position 5000 is told as 4.
void TTardexLauf::ZeigeImport(std::int64_t Position) { Fortschritt_->ImportPosition(Position / 1024); }

}  // namespace tardex
