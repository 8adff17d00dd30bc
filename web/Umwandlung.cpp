// The conversion in the page's Web Worker: one run of the course export the
// user chose, its progress as the page's three rows, and at the end the
// hints or the error's message; and the names and captions the page shows,
// which are the core's.  The import file itself is the Blob the platform
// file wrote (web/plattform.js).
#include <emscripten/emscripten.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/Fehler.h"
#include "core/TFortschritt.h"
#include "core/TardexLauf.h"
#include "core/fenster/HinweisTexte.h"
#include "core/fenster/Layout.h"

extern "C" {
// web/umwandlung.js: what the conversion tells the page.
void tardex_stand(double ImpWert, double ImpMaximum, double WandWert, double WandMaximum, double ExpWert,
                  double ExpMaximum, const char* Texte);
void tardex_fehler(const char* Meldung);
void tardex_hinweise(double Anzahl, const char* Ueberschrift, const char* Zusammenfassung, const char* Zeilen,
                     std::size_t ZeilenLaenge, double JeSeite, const char* Weitere, const char* Datei,
                     std::size_t DateiLaenge);
}

namespace tardex {
namespace {

namespace hf = hinweisfenster;

// The run's snapshot as the page's three rows, each a bar and its two
// counts in the core's digits, sent at most every few hundredths of a
// second: the page draws all three rows from the same snapshot, so their
// counts agree.
class TSeitenAnzeige : public TStandAnzeige {
public:
    TSeitenAnzeige() : TStandAnzeige(std::chrono::milliseconds(40)) {}

private:
    // A row: its bar's value and maximum, with a bar that has nothing to
    // count (an export under a kilobyte, one without courses) full once its
    // pass is done, and the counts "Position von Maximum" under it.
    struct TZeile {
        double Wert, Maximum;
        std::string Texte;
    };
    static TZeile Zeile(std::size_t Position, std::size_t Maximum, std::size_t MaximumGezeigt, bool Fertig) {
        const double Bis = static_cast<double>(std::max<std::size_t>(Maximum, 1));
        const double Wert = Maximum > 0 ? static_cast<double>(std::min(Position, Maximum)) : Fertig ? 1 : 0;
        return {Wert, Bis, hf::Zahl(Position) + '\t' + hf::Zahl(MaximumGezeigt) + '\t'};
    }

    void Zeige(const TStand& S) override {
        const auto Kilobytes = static_cast<std::size_t>(S.ImportPosition);
        const auto Groesse = static_cast<std::size_t>(S.ImportGroesse);
        // The courses of both course rows: those counted while reading, then
        // those to convert and write.
        const std::size_t Kurse = S.Phase >= TPhase::Wandeln ? S.KursMaximum : S.KursZahl;
        const TZeile Imp = Zeile(Kilobytes, Groesse, Groesse, S.Phase > TPhase::Lesen);
        const TZeile Wand = Zeile(S.WandPosition, S.KursMaximum, Kurse, S.Phase > TPhase::Wandeln);
        const TZeile Exp = Zeile(S.ExpPosition, S.KursMaximum, Kurse, S.Phase > TPhase::Schreiben);
        const std::string Texte = Imp.Texte + Wand.Texte + Exp.Texte + S.ExportDatei;
        tardex_stand(Imp.Wert, Imp.Maximum, Wand.Wert, Wand.Maximum, Exp.Wert, Exp.Maximum, Texte.c_str());
    }
};

// The page lists the hints a page of this many at a time.
constexpr std::size_t HinweiseJeSeite = 500;

// Tells the page the hints as the desktop's hint window shows them: its
// headline, its summary (a line for each kind), the three cells of every
// row of its list (a TAB between them: a value of the export is shown with
// its control bytes escaped, so no cell holds a TAB or a line end), the
// counts that the list's button names after each page shown (how many
// come next, a TAB, how many are left), and the bytes of the hint file that
// its "Speichern…" writes.
void MeldeHinweise(const std::string& Name, const THinweise& Hinweise) {
    std::string Zusammenfassung;
    for (const std::string& Zeile : hf::Zusammenfassung(Hinweise)) Zusammenfassung += Zeile + "\n";
    std::string Zeilen;
    for (std::size_t I = 0; I < Hinweise.Anzahl(); ++I) {
        Zeilen += hf::Zelle(Hinweise, I, hf::THinweisSpalte::Zeile) + '\t' +
                  hf::Zelle(Hinweise, I, hf::THinweisSpalte::Art) + '\t' +
                  hf::Zelle(Hinweise, I, hf::THinweisSpalte::Hinweis) + '\n';
    }
    std::string Weitere;
    for (std::size_t Gezeigt = HinweiseJeSeite; Gezeigt < Hinweise.Anzahl(); Gezeigt += HinweiseJeSeite) {
        const std::size_t Rest = Hinweise.Anzahl() - Gezeigt;
        Weitere += hf::Zahl(std::min(Rest, HinweiseJeSeite)) + '\t' + hf::Zahl(Rest) + '\n';
    }
    const std::string Datei = hf::Inhalt(Hinweise, Name);
    tardex_hinweise(static_cast<double>(Hinweise.Anzahl()), hf::Ueberschrift(Hinweise).c_str(),
                    Zusammenfassung.c_str(), Zeilen.data(), Zeilen.size(), static_cast<double>(HinweiseJeSeite),
                    Weitere.c_str(), Datei.data(), Datei.size());
}

// A text as a string of JSON.
std::string Json(std::string_view Text) {
    std::string J = "\"";
    for (const char Z : Text) {
        if (Z == '"' || Z == '\\') {
            J += '\\';
            J += Z;
        } else if (static_cast<unsigned char>(Z) < 0x20) {
            char Folge[8];
            std::snprintf(Folge, sizeof Folge, "\\u%04x", static_cast<unsigned>(Z));
            J += Folge;
        } else {
            J += Z;
        }
    }
    return J + '"';
}

// The caption of the window's label of that name.
std::string Beschriftung(const char* Name) { return Json(layout::Komponente(Name)->Text); }

}  // namespace
}  // namespace tardex

// Converts the course export of that name (UTF-8), the File the page gave
// the worker; 0 when the import file is ready, 1 after an error, whose
// message the page has then been told.
extern "C" EMSCRIPTEN_KEEPALIVE int tardex_wandle(const char* Name) {
    using namespace tardex;
    TTardexLauf Lauf;
    TSeitenAnzeige Anzeige;
    Lauf.SetzeFortschritt(&Anzeige);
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
    return 0;
}

// What the page shows of the core's own, as JSON: the name the import file
// is proposed under and the hint file's, the heads of the hint list's
// columns, and the window's three rows, each with its caption and the unit
// of its counts.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tardex_namen() {
    using namespace tardex;
    static std::string Namen;
    std::string Spalten;
    for (const hf::TListenSpalte& Spalte : hf::Spalten) Spalten += (Spalten.empty() ? "" : ",") + Json(Spalte.Kopf);
    Namen = "{\"Importdatei\":" + Json(layout::SaveDialog.Dateiname) + ",\"Hinweisdatei\":" + Json(hf::Dateiname) +
            ",\"Spalten\":[" + Spalten + "],\"Zeilen\":[" +
            "{\"Titel\":" + Beschriftung("Label3") + ",\"Einheit\":" + Beschriftung("Label5") + "}," +
            "{\"Titel\":" + Beschriftung("Label6") + ",\"Einheit\":" + Beschriftung("Label8") + "}," +
            "{\"Titel\":" + Beschriftung("Label9") + ",\"Einheit\":" + Beschriftung("Label11") + "}]}";
    return Namen.c_str();
}

// A count in the core's digits, for the page ("363.376").
extern "C" EMSCRIPTEN_KEEPALIVE const char* tardex_zahl(double Anzahl) {
    static std::string Text;
    Text = tardex::hinweisfenster::Zahl(static_cast<std::size_t>(Anzahl));
    return Text.c_str();
}
