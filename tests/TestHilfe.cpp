#include "tests/TestHilfe.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace tardex::test {

namespace fs = std::filesystem;

TTempOrdner::TTempOrdner() {
    std::string Vorlage = (fs::temp_directory_path() / "tardex-test-XXXXXX").string();
    if (::mkdtemp(Vorlage.data()) == nullptr) throw std::runtime_error("mkdtemp");
    Pfad_ = Vorlage;
}

TTempOrdner::~TTempOrdner() {
    std::error_code Fehler;
    fs::permissions(Pfad_, fs::perms::owner_all, fs::perm_options::add, Fehler);
    fs::remove_all(Pfad_, Fehler);
}

std::vector<std::string> TTempOrdner::Inhalt() const {
    std::vector<std::string> Namen;
    for (const auto& Eintrag : fs::directory_iterator(Pfad_)) Namen.push_back(Eintrag.path().filename().string());
    std::sort(Namen.begin(), Namen.end());
    return Namen;
}

std::string LiesDatei(const std::string& Pfad) {
    std::ifstream Datei(Pfad, std::ios::binary);
    if (!Datei) throw std::runtime_error("cannot read " + Pfad);
    return {std::istreambuf_iterator<char>(Datei), std::istreambuf_iterator<char>()};
}

void SchreibeDatei(const std::string& Pfad, const std::string& Bytes) {
    std::ofstream Datei(Pfad, std::ios::binary | std::ios::trunc);
    Datei.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    if (!Datei) throw std::runtime_error("cannot write " + Pfad);
}

bool Existiert(const std::string& Pfad) {
    std::error_code Fehler;
    return fs::exists(fs::symlink_status(Pfad, Fehler));
}

int OffeneDeskriptoren(const std::string& Pfad) {
    std::error_code Fehler;
    const fs::path Ziel = fs::weakly_canonical(Pfad, Fehler);
    int Anzahl = 0;
    for (const auto& Eintrag : fs::directory_iterator("/proc/self/fd", Fehler)) {
        std::error_code F;
        if (fs::read_symlink(Eintrag.path(), F) == Ziel) ++Anzahl;
    }
    return Anzahl;
}

const std::vector<std::size_t>& Puffergroessen() {
    static const std::vector<std::size_t> Groessen{1, 2, 7, TDateiStrom::StandardPuffer};
    return Groessen;
}

std::string Wandle(const std::string& Kursexport, std::size_t Puffer) {
    TTempOrdner Ordner;
    SchreibeDatei(Ordner / "Kurse.TXT", Kursexport);
    TTardexLauf Lauf;
    Lauf.Puffergroesse = Puffer;
    Lauf.Konvertiere(Ordner / "Kurse.TXT", Ordner / "Extern.MPL");
    return LiesDatei(Ordner / "Extern.MPL");
}

std::string Zeile(const std::vector<std::string>& Spalten) {
    std::string Text;
    for (std::size_t I = 0; I < Spalten.size(); ++I) {
        if (I > 0) Text += '\t';
        Text += Spalten[I];
    }
    return Text + '\r';
}

std::string Zeile(std::initializer_list<std::pair<int, std::string>> Spalten) {
    std::vector<std::string> Alle(17);
    for (const auto& [Nummer, Wert] : Spalten) Alle.at(static_cast<std::size_t>(Nummer)) = Wert;
    return Zeile(Alle);
}

void TAufzeichnung::Notiere(std::string Aufruf) {
    Aufrufe.push_back(Aufruf);
    if (Danach) Danach(Aufruf);  // a copy: Danach may note further calls
}

std::vector<std::string> TAufzeichnung::Nur(const std::string& Praefix) const {
    std::vector<std::string> Treffer;
    for (const auto& Aufruf : Aufrufe) {
        if (Aufruf.rfind(Praefix, 0) == 0) Treffer.push_back(Aufruf);
    }
    return Treffer;
}

}  // namespace tardex::test
