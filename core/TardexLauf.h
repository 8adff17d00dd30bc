// The run state of the converter and the run itself: read the course export,
// split and merge its courses, build their lines, write the import file.
//
// The window and the command line both drive a run through this class; the
// window asks for the file names in its dialogs and shows the progress calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/TBuffer.h"
#include "core/TFortschritt.h"
#include "core/Hinweise.h"
#include "core/LeseKurse.h"
#include "core/TKatalog.h"
#include "core/TKurs.h"

namespace tardex {

class TTardexLauf {
public:
    TTardexLauf() = default;
    // The stream goes first: removing a temporary file may still give signs
    // of life.
    ~TTardexLauf() { GibDateiFrei(); }
    TTardexLauf(const TTardexLauf&) = delete;
    TTardexLauf& operator=(const TTardexLauf&) = delete;

    // Run state.  The stream is the course export while Importiere reads it
    // and the import file while Speichere writes it, null otherwise; the
    // lists are null until Importiere makes them, and again after Freigeben.
    std::unique_ptr<TBuffer> Datei;
    std::unique_ptr<TKursListe> Kurse;
    std::unique_ptr<TKatalog> LehrerListe;
    std::unique_ptr<TKatalog> KlassenListe;
    std::unique_ptr<TKatalog> RaumListe;
    std::int32_t MaxTag = 0;
    std::int32_t MaxStunde = 0;
    // What the conversion drops or bends, in the order shown; made by
    // Importiere when SammleHinweise is set, and kept after Freigeben.
    bool SammleHinweise = true;
    std::unique_ptr<THinweise> Hinweise;

    // Where progress goes; never null.  Not owned.
    void SetzeFortschritt(TFortschritt* Anzeige) { Fortschritt_ = Anzeige != nullptr ? Anzeige : &KeineAnzeige_; }
    TFortschritt& Fortschritt() { return *Fortschritt_; }

    // Buffer size of the streams the run opens; tests vary it.
    std::size_t Puffergroesse = TDateiStrom::StandardPuffer;
    // How the reader finds the fields' ends; the tests and the fuzzer take
    // the plain loop too, and compare.
    TFeldsuche Feldsuche = TFeldsuche::Vektor;

    // Opens the course export at Pfad, reads it into courses and catalogues
    // and closes it; the courses are split and merged.  Without an error,
    // the hints are then in order.  Every pass and every wait of the system
    // gives signs of life (TFortschritt::Lebenszeichen).
    void Importiere(const std::string& Pfad);
    // Builds every course's lines.
    void Wandle();
    // Writes the import file to Pfad; an existing file of that name is
    // replaced only once the new one is complete.
    void Speichere(const std::string& Pfad);
    // Releases the stream, the courses and the catalogues.
    void Freigeben();
    // Releases the stream alone: closes the course export or the import
    // file and removes an unfinished import file's temporary file.  After a
    // failure, so that no file stays held while the error is shown; the
    // courses and catalogues stay.
    void GibDateiFrei() { Datei.reset(); }

    // A whole run without dialogs: import, convert, save, release.
    void Konvertiere(const std::string& Eingabe, const std::string& Ausgabe);

private:
    // What the streams call while the system waits.
    plattform::TWarten Warten();

    TFortschritt KeineAnzeige_;
    TFortschritt* Fortschritt_ = &KeineAnzeige_;
};

}  // namespace tardex
