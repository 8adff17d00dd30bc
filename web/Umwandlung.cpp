// The conversion in the page's Web Worker: one run of the course export the
// user chose, its progress as the page's three rows, and at the end the
// hints in pieces or the error's message; and the names and captions the
// page shows, which are the core's.  The import file itself is the Blob the platform
// file wrote (web/plattform.js).
#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "core/Fehler.h"
#include "core/TFortschritt.h"
#include "core/TardexLauf.h"
#include "core/fenster/HinweisOrdnung.h"
#include "core/fenster/HinweisTexte.h"
#include "core/fenster/Layout.h"
#include "core/fenster/SeitenTexte.h"

extern "C" {
// web/umwandlung.js: what the conversion tells the page.
void tardex_stand(double ImpWert, double ImpMaximum, double WandWert, double WandMaximum, double ExpWert,
                  double ExpMaximum, const char* Texte);
void tardex_fehler(const char* Meldung);
void tardex_hinweise(double Anzahl, const char* Ueberschrift, const char* Zusammenfassung, const char* Wahl);
void tardex_hinweis_stueck(double Anzahl, const std::uint32_t* Zeilen, const std::uint8_t* Arten,
                           const std::uint32_t* SatzAnfang, const std::uint32_t* SatzEnde, const char* Bytes,
                           std::size_t BytesLaenge);
void tardex_fertig(const char* Status);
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
    // pass is done, and the counts "Position von Maximum" under it, none
    // while the maximum is 0.
    struct TZeile {
        double Wert, Maximum;
        std::string Texte;
    };
    static TZeile Zeile(std::size_t Position, std::size_t Maximum, std::size_t MaximumGezeigt, bool Fertig) {
        const double Bis = static_cast<double>(std::max<std::size_t>(Maximum, 1));
        const double Wert = Maximum > 0 ? static_cast<double>(std::min(Position, Maximum)) : Fertig ? 1 : 0;
        if (MaximumGezeigt == 0) return {Wert, Bis, "\t\t"};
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

// The hints go to the page this many at a time.
constexpr std::size_t HinweiseJeStueck = 65536;

// Tells the page the hints: first the headline, the summary (a line for
// each kind) and the choice of kind the list is filtered by, then the
// hints in pieces, each as a few numbers and the bytes
// of its lines: the row (0 for the file's own hint) and the kind of each,
// and the lines of the hint file as the desktop saves it, the file's own
// start (its byte order mark) before the first piece's, with where the
// hint's sentence, the list's third cell, lies among them.  The pieces put
// together are the hint file, byte for byte; the page keeps them as they
// come and puts a row of the list into words only when it shows it.
void MeldeHinweise(const std::string& Name, const THinweise& Hinweise) {
    std::string Zusammenfassung;
    for (const std::string& Zeile : hf::Zusammenfassung(Hinweise)) Zusammenfassung += Zeile + "\n";
    // The choice of kind, as the desktop's hint window offers it: a line
    // each, the kind's number ("" for every hint) and the words after a TAB.
    std::string Wahl;
    for (const hf::TArtWahl& W : hf::ArtWahlen(Hinweise)) {
        Wahl += (W.Art ? std::to_string(static_cast<unsigned>(*W.Art)) : std::string()) + "\t" + W.Text + "\n";
    }
    tardex_hinweise(static_cast<double>(Hinweise.Anzahl()), seite::Ueberschrift(Hinweise.Anzahl()).c_str(),
                    Zusammenfassung.c_str(), Wahl.c_str());
    std::vector<std::uint32_t> Zeilen, SatzAnfang, SatzEnde;
    std::vector<std::uint8_t> Arten;
    // The hint file of no hints: its start alone.
    std::string Bytes = hf::Inhalt(THinweise(), Name);
    for (std::size_t Von = 0; Von < Hinweise.Anzahl(); Von += HinweiseJeStueck) {
        const std::size_t Bis = std::min(Hinweise.Anzahl(), Von + HinweiseJeStueck);
        for (std::size_t I = Von; I < Bis; ++I) {
            // The line holds the sentence after its file, row and keyword.
            const std::string Satz = hf::Zelle(Hinweise, I, hf::THinweisSpalte::Hinweis);
            const std::string Zeile = HinweisZeile(Name, Hinweise, I);
            const std::size_t Anfang = Bytes.size() + Zeile.rfind(Satz);
            SatzAnfang.push_back(static_cast<std::uint32_t>(Anfang));
            SatzEnde.push_back(static_cast<std::uint32_t>(Anfang + Satz.size()));
            Bytes += Zeile;
            Bytes += "\r\n";
            Zeilen.push_back(Hinweise.Zeile(I));
            Arten.push_back(static_cast<std::uint8_t>(Hinweise.Art(I)));
        }
        tardex_hinweis_stueck(static_cast<double>(Bis - Von), Zeilen.data(), Arten.data(), SatzAnfang.data(),
                              SatzEnde.data(), Bytes.data(), Bytes.size());
        Zeilen.clear();
        Arten.clear();
        SatzAnfang.clear();
        SatzEnde.clear();
        Bytes.clear();
    }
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

// A desktop label without the "&" before its access key.
std::string OhneKuerzel(std::string_view Text) {
    std::string Ohne;
    for (const char Z : Text)
        if (Z != '&') Ohne += Z;
    return Ohne;
}

// The extension of a file name, with its dot: ".mpl".
std::string Endung(std::string_view Name) { return std::string(Name.substr(Name.rfind('.'))); }

}  // namespace
}  // namespace tardex

// Converts the course export of that name (UTF-8), the File the page gave
// the worker, with its hints unless MitHinweisen is 0 (for the benchmark,
// which compares the two); 0 when the import file is ready, 1 after an
// error, whose message the page has then been told.  The page is told the
// import file is ready before it is sent the hints.
extern "C" EMSCRIPTEN_KEEPALIVE int tardex_wandle(const char* Name, int MitHinweisen) {
    using namespace tardex;
    TTardexLauf Lauf;
    Lauf.SammleHinweise = MitHinweisen != 0;
    TSeitenAnzeige Anzeige;
    Lauf.SetzeFortschritt(&Anzeige);
    try {
        Lauf.Importiere(Name);
        Lauf.Wandle();
        Lauf.Speichere(layout::SaveDialog.Dateiname);
        Lauf.Freigeben();
        const std::size_t Hinweise = Lauf.Hinweise ? Lauf.Hinweise->Anzahl() : 0;
        tardex_fertig(seite::StatusFertig(Anzeige.Stand().KursMaximum, Hinweise).c_str());
        if (Hinweise > 0) MeldeHinweise(Name, *Lauf.Hinweise);
    } catch (...) {
        tardex_fehler(MeldungDesFehlers().c_str());
        return 1;
    }
    return 0;
}

// What the page shows of the core's own, as JSON: the name the import file
// is proposed under and the hint file's, with the types the browser's save
// dialog lists them as, the heads of the hint list's columns and the
// keywords of the kinds (by their number), the page's three rows, each with
// its caption and the unit of its counts, and the status line's sentences.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tardex_namen() {
    using namespace tardex;
    static std::string Namen;
    const auto Liste = [](const auto& Werte, auto Text) {
        std::string L;
        for (const auto& Wert : Werte) L += (L.empty() ? "" : ",") + Text(Wert);
        return "[" + L + "]";
    };
    std::array<THinweisArt, HinweisArten> Arten{};
    for (std::size_t I = 0; I < HinweisArten; ++I) Arten[I] = static_cast<THinweisArt>(I);
    Namen = "{\"Importdatei\":" + Json(layout::SaveDialog.Dateiname) +
            ",\"Importtyp\":" + Json(seite::ImportdateiTyp) +
            ",\"Importendung\":" + Json(Endung(layout::SaveDialog.Dateiname)) +
            ",\"Hinweisdatei\":" + Json(hf::Dateiname) + ",\"Hinweistyp\":" + Json(seite::HinweisdateiTyp) +
            ",\"Spalten\":" + Liste(hf::Spalten, [](const hf::TListenSpalte& S) { return Json(S.Kopf); }) +
            ",\"Arten\":" + Liste(Arten, [](THinweisArt A) { return Json(Stichwort(A)); }) +
            ",\"Zeilen\":" + Liste(seite::Zeilen, [](const seite::TZeile& Z) {
                return "{\"Titel\":" + Json(Z.Titel) + ",\"Einheit\":" + Json(Z.Einheit) + "}";
            }) +
            ",\"ArtWahl\":" + Json(OhneKuerzel(hf::ArtenwahlBeschriftung)) + ",\"Laeuft\":" + Json(seite::StatusLaeuft) + ",\"BitteWarten\":" + Json(seite::StatusBitteWarten) +
            ",\"GespeichertVor\":" + Json(seite::StatusGespeichertVor) +
            ",\"GespeichertNach\":" + Json(seite::StatusGespeichertNach) + "}";
    return Namen.c_str();
}

// A count in the core's digits, for the page ("363.376").
extern "C" EMSCRIPTEN_KEEPALIVE const char* tardex_zahl(double Anzahl) {
    static std::string Text;
    Text = tardex::hinweisfenster::Zahl(static_cast<std::size_t>(Anzahl));
    return Text.c_str();
}
