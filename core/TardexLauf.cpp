#include "core/TardexLauf.h"

#include "platform/Plattform.h"

#include <exception>
#include <optional>

#include "core/TNebenlauf.h"

namespace tardex {

TTardexLauf::TTardexLauf() = default;
TTardexLauf::~TTardexLauf() = default;

void TTardexLauf::SetzeFortschritt(TFortschritt* Anzeige) {
    Fortschritt_ = Anzeige != nullptr ? Anzeige : &KeineAnzeige_;
}

void TTardexLauf::Importiere(const std::string& Pfad) {
    Fortschritt_->ImportDatei(plattform::DateiNameOhneOrdner(Pfad));
    Datei = std::make_unique<TBuffer>(Pfad, TDateiStrom::Modus::Lesen, Puffergroesse);
    Fortschritt_->ImportGroesse(Datei->Groesse() / 1024);
    Kurse = std::make_unique<TKursListe>();
    LehrerListe = std::make_unique<TKatalog>();
    KlassenListe = std::make_unique<TKatalog>();
    RaumListe = std::make_unique<TKatalog>();
    LeseKurse();
}

void TTardexLauf::Wandle() {
    TKursListe& Liste = *Kurse;
    const std::size_t Anzahl = Liste.size();
    Fortschritt_->KursMaximum(Anzahl);
    // A large list has its back half built on a second thread, into a store
    // of its own.  The progress calls come all the same, in their order:
    // those of the back half once it is done.
    std::size_t Vorne = Anzahl;
    std::size_t Fehlerstelle = Anzahl;  // the course of the back half that failed
    std::optional<TNebenlauf> Hinten;
    if (Anzahl >= ZweiFaedenAb) {
        Vorne = Anzahl / 2;
        Hinten.emplace([&Liste, &Fehlerstelle, Vorne, Anzahl] {
            for (std::size_t I = Vorne; I < Anzahl; ++I) {
                Fehlerstelle = I;
                Liste[I].ErzeugeZeilen(Liste.ZeilenTexteHinten);
            }
            Fehlerstelle = Anzahl;
        });
    }
    for (std::size_t I = 0; I < Vorne; ++I) {
        if (I % 10 == 0) Fortschritt_->WandPosition(I);
        Liste[I].ErzeugeZeilen(Liste.ZeilenTexte);
    }
    std::exception_ptr Fehler;
    if (Hinten) {
        try {
            Hinten->Warte();
        } catch (...) {
            Fehler = std::current_exception();
        }
    }
    for (std::size_t I = Vorne; I < Anzahl; ++I) {
        if (I % 10 == 0) Fortschritt_->WandPosition(I);
        if (I == Fehlerstelle) std::rethrow_exception(Fehler);
    }
}

void TTardexLauf::Speichere(const std::string& Pfad) {
    Fortschritt_->ExportDatei(plattform::DateiNameOhneOrdner(Pfad));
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
    Abbruch = false;
    Importiere(Eingabe);
    Wandle();
    Speichere(Ausgabe);
    Freigeben();
}

void TTardexLauf::ZeigeImport() { ZeigeImport(Datei->Position()); }

void TTardexLauf::ZeigeImport(std::int64_t Position) { Fortschritt_->ImportPosition(Position / 1024); }

}  // namespace tardex
