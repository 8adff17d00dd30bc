// The run state of the converter and the run itself: read the course export,
// split and merge its courses, build their lines, write the import file.
//
// The window and the command line both drive a run through this class; the
// window adds its dialogs in front of Importiere and Speichere and shows the
// progress calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/TBuffer.h"
#include "core/TKatalog.h"
#include "core/TKurs.h"
#include "core/TFortschritt.h"

namespace tardex {

class TTardexLauf {
public:
    TTardexLauf();
    virtual ~TTardexLauf();

    // Run state.  The lists are null until Importiere creates them.
    bool Abbruch = false;
    std::unique_ptr<TBuffer> Datei;
    std::unique_ptr<TKursListe> Kurse;
    std::unique_ptr<TKatalog> LehrerListe;
    std::unique_ptr<TKatalog> KlassenListe;
    std::unique_ptr<TKatalog> RaumListe;
    std::int32_t MaxTag = 0;
    std::int32_t MaxStunde = 0;

    // Where progress goes; never null.  Not owned.
    void SetzeFortschritt(TFortschritt* Anzeige);
    TFortschritt& Fortschritt() { return *Fortschritt_; }

    // Buffer size of the streams the run opens; tests vary it.
    std::size_t Puffergroesse = TDateiStrom::StandardPuffer;
    // Exports of this many bytes and more are read, and their catalogues
    // filled, by a second thread beside the courses; lists of this many
    // courses and more have their lines built by two threads.  Tests vary
    // both.
    std::size_t NebenherAb = 512 * 1024;
    std::size_t ZweiFaedenAb = 20000;

    // The three steps of a run, with the file names that the dialogs chose.
    void Importiere(const std::string& Pfad);
    void Wandle();
    void Speichere(const std::string& Pfad);
    // Releases the stream, the courses and the catalogues.
    void Freigeben();

    // A whole run without dialogs: import, convert, save, release.
    void Konvertiere(const std::string& Eingabe, const std::string& Ausgabe);

    // The passes.
    void LeseKurse();
    void TeileKurse();
    void VerbindeKurse();
    void SchreibeDatei();
    void ZeigeImport();
    // The same, for the reader, which has read up to Position.
    void ZeigeImport(std::int64_t Position);

private:
    // The same two passes, as the reader calls them, one after the other:
    // splitting leaves the hash of every course's meeting point in
    // Treffpunkte, and merging takes it from there instead of reading every
    // course once more, and releases it once it is done with it.
    using TTreffpunkte = std::vector<std::uint64_t, TGrossAllokator<std::uint64_t>>;
    void TeileKurse(TTreffpunkte* Treffpunkte);
    void VerbindeKurse(TTreffpunkte* Treffpunkte);

    TFortschritt KeineAnzeige_;
    TFortschritt* Fortschritt_ = &KeineAnzeige_;
};

}  // namespace tardex
