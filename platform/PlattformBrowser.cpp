// The system interface in a browser, for the page's Web Worker: the course
// export is the File the user chose, read in pieces; the import file is
// written in pieces into a Blob, which the page offers for download.  No
// file system lies between: the tab holds the export once, as the browser
// keeps it, and the import file once, in the Blob.
//
// The JavaScript side (web/plattform.js) keeps the File and the Blob's
// pieces; a path here is the chosen file's name.  Large blocks come from the
// C library's heap, which grows the module's memory as it needs.
#include "platform/Plattform.h"

// The browser writes no device and no temporary file: of the import file's
// members it needs only the handle and the reason.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include <new>

namespace tardex::plattform {

extern "C" {
// web/plattform.js
int tardex_eingabe_oeffne(const char* Name);
double tardex_eingabe_groesse(int Griff);
double tardex_eingabe_lies(int Griff, void* Ziel, std::size_t N);
int tardex_eingabe_zum_anfang(int Griff);
void tardex_eingabe_schliesse(int Griff);
int tardex_ausgabe_erstelle(const char* Name);
int tardex_ausgabe_schreibe(int Griff, const void* Quelle, std::size_t N);
int tardex_ausgabe_sichere(int Griff);
void tardex_ausgabe_verwirf(int Griff);
}

TLeseDatei::~TLeseDatei() {
    if (Griff_ >= 0) tardex_eingabe_schliesse(static_cast<int>(Griff_));
}

// The worker waits for nothing the page would have to look after: the page
// runs on its own, and Warten is not called.
bool TLeseDatei::Oeffne(const std::string& Pfad, TWarten) {
    const int Neu = tardex_eingabe_oeffne(Pfad.c_str());
    if (Neu < 0) return Scheitere(TFehlergrund::TArt::Keiner);
    Griff_ = Neu;
    return true;
}

std::int64_t TLeseDatei::Groesse() const {
    if (Griff_ < 0) return -1;
    return static_cast<std::int64_t>(tardex_eingabe_groesse(static_cast<int>(Griff_)));
}

// The JavaScript side keeps the position.  A read fails only when the
// browser can no longer read the chosen file.
std::int64_t TLeseDatei::Lies(void* Ziel, std::size_t N) {
    const auto Gelesen = static_cast<std::int64_t>(tardex_eingabe_lies(static_cast<int>(Griff_), Ziel, N));
    if (Gelesen < 0) {
        Grund_ = TFehlergrund{};
        Grund_.Art = TFehlergrund::TArt::Anderer;
        Grund_.Text = "Die Datei wurde nach der Auswahl verändert, verschoben oder gelöscht";
    }
    return Gelesen;
}

bool TLeseDatei::ZumAnfang() { return tardex_eingabe_zum_anfang(static_cast<int>(Griff_)) != 0; }

TNeueDatei::~TNeueDatei() {
    // Never handed over: its pieces are thrown away.
    if (Griff_ >= 0) tardex_ausgabe_verwirf(static_cast<int>(Griff_));
}

bool TNeueDatei::Scheitere(long Nummer) {
    Grund_ = TFehlergrund{};
    Grund_.Nummer = Nummer;
    return false;
}

bool TNeueDatei::Erstelle(const std::string& Ziel, TWarten) {
    Ziel_ = Ziel;
    const int Neu = tardex_ausgabe_erstelle(Ziel.c_str());
    if (Neu < 0) return Scheitere(TFehlergrund::TArt::Keiner);
    Griff_ = Neu;
    return true;
}

// The pieces are kept in the browser's memory, the only thing that can
// refuse them: the JavaScript side reports that as 0, and the run ends as
// when the module's own memory runs out.
bool TNeueDatei::Schreibe(const void* Quelle, std::size_t N) {
    if (tardex_ausgabe_schreibe(static_cast<int>(Griff_), Quelle, N) == 0) throw std::bad_alloc();
    return true;
}

// The pieces become one Blob, the import file the page offers.
bool TNeueDatei::Sichere() {
    if (tardex_ausgabe_sichere(static_cast<int>(Griff_)) == 0) throw std::bad_alloc();
    Griff_ = -1;
    return true;
}

// The browser decides where a download goes and whether it replaces a file:
// the Blob is complete, which is all this side can see to.
bool TNeueDatei::Ersetze() { return true; }

// No temporary file is written, and the page ends the worker as a whole.
void RaeumeBeimBeendenAuf() {}
void EntferneTemporaereDateien() noexcept {}

// Blocks come from the heap: platform/BloeckeImHeap.cpp.

std::string DateiNameOhneOrdner(const std::string& Pfad) {
    const auto Strich = Pfad.rfind('/');
    return Strich == std::string::npos ? Pfad : Pfad.substr(Strich + 1);
}

// A chosen file has no folder the page may see: its name is all there is.
std::string VollerPfad(const std::string& Pfad) { return Pfad; }

std::vector<std::string> Befehlszeile(int argc, char** argv) { return std::vector<std::string>(argv, argv + argc); }

// The worker has no output of its own; what it shows goes to the page.
bool SchreibeAusgabe(const std::string& Text) {
    (void)Text;
    return true;
}
bool SchreibeFehlerausgabe(const std::string& Text) {
    (void)Text;
    return true;
}

bool FehlerausgabeIstTerminal() { return false; }

}  // namespace tardex::plattform
