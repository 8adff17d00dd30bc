// The conversion in the page's Web Worker: one run of the course export the
// user chose, its progress as snapshots for the page, and at the end the
// hints or the error's message.  The import file itself is the Blob the
// platform file wrote (web/plattform.js).
#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>

#include "core/Fehler.h"
#include "core/TFortschritt.h"
#include "core/TardexLauf.h"
#include "core/fenster/HinweisTexte.h"
#include "core/fenster/Layout.h"

extern "C" {
// web/lauf.js: what the worker tells the page.
void tardex_stand(int Phase, double ImpKilobytes, double ImpMaximum, double Kurse, double KursMaximum,
                  double Gewandelt, double Geschrieben);
void tardex_fehler(const char* Meldung);
void tardex_hinweise(double Anzahl, const char* Ueberschrift, const char* Zusammenfassung, const char* Zeilen,
                     std::size_t ZeilenLaenge, const char* Datei, std::size_t DateiLaenge);
}

namespace tardex {
namespace {

// The run's progress, kept whole and sent to the page as one snapshot at
// most every few hundredths of a second: the page draws all three rows from
// the same snapshot, so their counts agree.
class TStand : public TFortschritt {
public:
    enum TPhase { Lesen = 0, Wandeln = 1, Schreiben = 2, Abgeschlossen = 3 };

    void ImportGroesse(std::int64_t Kilobytes) override {
        ImpMaximum_ = Kilobytes;
        Melde(true);
    }
    void ImportPosition(std::int64_t Kilobytes) override {
        ImpPosition_ = Kilobytes;
        Melde(false);
    }
    void KursZahl(std::size_t Anzahl) override {
        Kurse_ = Anzahl;
        Melde(false);
    }
    void KursMaximum(std::size_t Anzahl) override {
        // Converting begins: reading is done.
        Phase_ = Wandeln;
        ImpPosition_ = ImpMaximum_;
        KursMaximum_ = Anzahl;
        Kurse_ = Anzahl;
        Melde(true);
    }
    void WandPosition(std::size_t Kurse) override {
        Gewandelt_ = Kurse;
        Melde(false);
    }
    void ExportDatei(const std::string& Name) override {
        (void)Name;
        Phase_ = Schreiben;
        Gewandelt_ = KursMaximum_;
        Melde(true);
    }
    void ExpPosition(std::size_t Kurse) override {
        Geschrieben_ = Kurse;
        Melde(false);
    }

    // The run went through: every bar is full.
    void Fertig() {
        Phase_ = Abgeschlossen;
        ImpPosition_ = ImpMaximum_;
        Gewandelt_ = Geschrieben_ = KursMaximum_;
        Melde(true);
    }

private:
    // Looking at the clock costs a call out of the module: it is done every
    // so many calls, which come thousands of times a second.
    void Melde(bool Sofort) {
        if (!Sofort && ++Aufrufe_ % 1024 != 0) return;
        const double Jetzt = emscripten_get_now();
        if (!Sofort && Jetzt - Zuletzt_ < 40) return;
        Zuletzt_ = Jetzt;
        tardex_stand(Phase_, static_cast<double>(ImpPosition_), static_cast<double>(ImpMaximum_),
                     static_cast<double>(Kurse_), static_cast<double>(KursMaximum_), static_cast<double>(Gewandelt_),
                     static_cast<double>(Geschrieben_));
    }

    TPhase Phase_ = Lesen;
    std::int64_t ImpPosition_ = 0;
    std::int64_t ImpMaximum_ = 0;
    std::size_t Kurse_ = 0;
    std::size_t KursMaximum_ = 0;
    std::size_t Gewandelt_ = 0;
    std::size_t Geschrieben_ = 0;
    std::uint32_t Aufrufe_ = 0;
    double Zuletzt_ = 0;
};

// Tells the page the hints as the desktop's hint window shows them: its
// headline, its summary (a line for each kind), the three cells of every
// row of its list (a TAB between them: a value of the export is shown with
// its control bytes escaped, so no cell holds a TAB or a line end), and the
// bytes of the hint file that its "Speichern…" writes.
void MeldeHinweise(const std::string& Name, const THinweise& Hinweise) {
    namespace hf = hinweisfenster;
    std::string Zusammenfassung;
    for (const std::string& Zeile : hf::Zusammenfassung(Hinweise)) Zusammenfassung += Zeile + "\n";
    std::string Zeilen;
    for (std::size_t I = 0; I < Hinweise.Anzahl(); ++I) {
        Zeilen += hf::Zelle(Hinweise, I, hf::THinweisSpalte::Zeile) + '\t' +
                  hf::Zelle(Hinweise, I, hf::THinweisSpalte::Art) + '\t' +
                  hf::Zelle(Hinweise, I, hf::THinweisSpalte::Hinweis) + '\n';
    }
    const std::string Datei = hf::Inhalt(Hinweise, Name);
    tardex_hinweise(static_cast<double>(Hinweise.Anzahl()), hf::Ueberschrift(Hinweise).c_str(),
                    Zusammenfassung.c_str(), Zeilen.data(), Zeilen.size(), Datei.data(), Datei.size());
}

}  // namespace
}  // namespace tardex

// Converts the course export of that name (UTF-8), the File the page gave
// the worker; 0 when the import file is ready, 1 after an error, whose
// message the page has then been told.
extern "C" EMSCRIPTEN_KEEPALIVE int tardex_wandle(const char* Name) {
    using namespace tardex;
    TTardexLauf Lauf;
    TStand Stand;
    Lauf.SetzeFortschritt(&Stand);
    try {
        Lauf.Importiere(Name);
        Lauf.Wandle();
        Lauf.Speichere(layout::SaveDialog.Dateiname);
        Lauf.Freigeben();
        if (Lauf.Hinweise->Anzahl() > 0) MeldeHinweise(Name, *Lauf.Hinweise);
    } catch (...) {
        tardex_fehler(MeldungDesFehlers().c_str());
        return 1;
    }
    Stand.Fertig();
    return 0;
}
