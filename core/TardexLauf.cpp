#include "core/TardexLauf.h"

#include "core/ErzeugeZeilen.h"
#include "core/LeseKurse.h"
#include "core/SchreibeDatei.h"
#include "core/TeileKurse.h"
#include "core/VerbindeKurse.h"
#include "platform/Plattform.h"

namespace tardex {

void TTardexLauf::Importiere(const std::string& Pfad) {
    Fortschritt_->ImportDatei(plattform::DateiNameOhneOrdner(Pfad));
    Datei = std::make_unique<TBuffer>(Pfad, TDateiStrom::Modus::Lesen, Puffergroesse, Warten());
    Fortschritt_->ImportGroesse(Datei->Groesse() / 1024);
    Kurse = std::make_unique<TKursListe>();
    Kurse->SieheVor(Datei->Groesse());
    LehrerListe = std::make_unique<TKatalog>();
    KlassenListe = std::make_unique<TKatalog>();
    RaumListe = std::make_unique<TKatalog>();
    Hinweise = SammleHinweise ? std::make_unique<THinweise>() : nullptr;
    LeseKurse(*Datei, *Kurse, *LehrerListe, *KlassenListe, *RaumListe, MaxTag, MaxStunde, *Fortschritt_,
              Hinweise.get(), Feldsuche);
    TeileKurse(*Kurse, Fortschritt_);
    VerbindeKurse(*Kurse, Hinweise.get(), Fortschritt_);
    if (Hinweise != nullptr) {
        // The joined courses' hints name their rows, read again here.
        ErgaenzeKurse(*Datei, *Hinweise, *Fortschritt_);
        Hinweise->Ordne();
    }
    // Read: the export is let go before the run goes on, so that its stick
    // can be removed and its folder renamed while the hint window and the
    // save dialog are open.
    Datei.reset();
    Fortschritt_->PhaseFertig(TPhase::Lesen);
}

void TTardexLauf::Wandle() {
    const std::size_t Anzahl = Kurse->size();
    Fortschritt_->KursMaximum(Anzahl);
    for (std::size_t I = 0; I < Anzahl; ++I) {
        if (I % 10 == 0) Fortschritt_->WandPosition(I);
        Fortschritt_->Puls();
        ErzeugeZeilen((*Kurse)[I], Kurse->Texte);
    }
    Fortschritt_->PhaseFertig(TPhase::Wandeln);
}

void TTardexLauf::Speichere(const std::string& Pfad) {
    Fortschritt_->ExportDatei(plattform::DateiNameOhneOrdner(Pfad));
    Datei = std::make_unique<TBuffer>(Pfad, TDateiStrom::Modus::Erstellen, Puffergroesse, Warten());
    SchreibeDatei(*Datei, *Kurse, *LehrerListe, *KlassenListe, *RaumListe, MaxTag, MaxStunde, *Fortschritt_);
    Datei->Uebernehmen();
    Fortschritt_->PhaseFertig(TPhase::Schreiben);
}

plattform::TWarten TTardexLauf::Warten() {
    // The display of the moment: the run may be given another one while
    // the stream is open.
    return [this] { Fortschritt_->Lebenszeichen(); };
}

void TTardexLauf::Freigeben() {
    Datei.reset();
    Kurse.reset();
    LehrerListe.reset();
    KlassenListe.reset();
    RaumListe.reset();
}

void TTardexLauf::Konvertiere(const std::string& Eingabe, const std::string& Ausgabe) {
    Importiere(Eingabe);
    Wandle();
    Speichere(Ausgabe);
    Freigeben();
}

}  // namespace tardex
