/*
 * Gives the tests real files to work on and runs whole conversions over them. A test makes a
 * temporary folder, writes the export into it, lets a TTardexLauf convert it and reads the import
 * file back as bytes; Wandle does all of this in one call. Where preparing a file or folder fails,
 * an exception ends the test, while wrong results are reported as test failures. The
 * system-dependent helpers have one body for Windows and one for POSIX, with the same meaning for
 * the caller.
 */
#include "tests/TestHilfe.h"

#include "core/Fehler.h"
#include "core/Ganzzahl.h"

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <locale.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace tardex::test {

namespace fs = std::filesystem;

TTempOrdner::TTempOrdner() {
#ifdef _WIN32
    // Windows has no mkdtemp: a random name, created only if it is new.
    std::random_device Zufall;
    for (int Versuch = 0; Pfad_.empty(); ++Versuch) {
        const fs::path Pfad = fs::temp_directory_path() / ("tardex-test-" + std::to_string(Zufall()));
        std::error_code Fehler;
        // For a name already taken, create_directory returns false without an error, and the loop
        // tries another number. A real error throws at once.
        if (fs::create_directory(Pfad, Fehler)) Pfad_ = Pfad.u8string();
        if (Fehler || Versuch == 100) throw std::runtime_error("cannot make a temporary folder");
    }
#else
    std::string Vorlage = (fs::temp_directory_path() / "tardex-test-XXXXXX").string();
    // mkdtemp writes the name it chose over the six X in Vorlage itself, so the path may be taken
    // only afterwards.
    if (::mkdtemp(Vorlage.data()) == nullptr) throw std::runtime_error("mkdtemp");
    Pfad_ = Vorlage;
#endif
}

TTempOrdner::~TTempOrdner() {
    // A destructor must not throw, so each call here takes an error code. What cannot be removed
    // is left behind silently.
    std::error_code Fehler;
    const fs::path Ordner = fs::u8path(Pfad_);
    // A test may have taken rights away from the folder; without them its entries could not be
    // listed or removed.
    fs::permissions(Ordner, fs::perms::owner_all, fs::perm_options::add, Fehler);
    // Windows removes no read-only file.
    for (fs::recursive_directory_iterator Eintrag(Ordner, Fehler), Ende; !Fehler && Eintrag != Ende;
         Eintrag.increment(Fehler)) {
        // An error code of its own: one file that refuses must not end the loop, which stops on
        // Fehler.
        std::error_code Egal;
        fs::permissions(Eintrag->path(), fs::perms::owner_write, fs::perm_options::add, Egal);
    }
    fs::remove_all(Ordner, Fehler);
}

// The qualifier is needed, since the member hides the free function of the same name.
std::vector<std::string> TTempOrdner::Inhalt() const { return test::Inhalt(Pfad_); }

std::vector<std::string> Inhalt(const std::string& Ordner) {
    std::vector<std::string> Namen;
    for (const auto& Eintrag : fs::directory_iterator(fs::u8path(Ordner))) Namen.push_back(Eintrag.path().filename().u8string());
    // The directory iterator promises no order, and the tests compare whole lists.
    std::sort(Namen.begin(), Namen.end());
    return Namen;
}

std::string LiesDatei(const std::string& Pfad) {
    // Binary, because text mode on Windows would turn CR LF into LF.
    std::ifstream Datei(fs::u8path(Pfad), std::ios::binary);
    if (!Datei) throw std::runtime_error("cannot read " + Pfad);
    return {std::istreambuf_iterator<char>(Datei), std::istreambuf_iterator<char>()};
}

void SchreibeDatei(const std::string& Pfad, const std::string& Bytes) {
    std::ofstream Datei(fs::u8path(Pfad), std::ios::binary | std::ios::trunc);
    Datei.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    // A failed open leaves the stream in error and the write does nothing, so this one check
    // covers both.
    if (!Datei) throw std::runtime_error("cannot write " + Pfad);
}

bool Existiert(const std::string& Pfad) {
    std::error_code Fehler;
    // Looks at the link itself and not at its target, so a dangling link still counts as existing.
    // An error counts as not existing.
    return fs::exists(fs::symlink_status(fs::u8path(Pfad), Fehler));
}

#ifdef _WIN32
int OffeneDeskriptoren(const std::string& Pfad) {
    // Windows lists no handles of a process by file; a file this process
    // holds open refuses to be opened by anyone without sharing.
    const HANDLE Griff = ::CreateFileW(Breit(Pfad).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (Griff != INVALID_HANDLE_VALUE) {
        ::CloseHandle(Griff);
        return 0;
    }
    // Only a sharing violation shows that the file is held; any other failure, such as a missing
    // file, gives 0.
    return ::GetLastError() == ERROR_SHARING_VIOLATION ? 1 : 0;
}
#else
int OffeneDeskriptoren(const std::string& Pfad) {
    std::error_code Fehler;
    // The links under /proc/self/fd name absolute paths with symbolic links resolved, so Pfad must
    // be brought into that form to compare equal.
    const fs::path Ziel = fs::weakly_canonical(Pfad, Fehler);
    int Anzahl = 0;
    for (const auto& Eintrag : fs::directory_iterator("/proc/self/fd", Fehler)) {
        std::error_code F;
        // Sockets and pipes have link texts that are no file paths, and so do not match.
        if (fs::read_symlink(Eintrag.path(), F) == Ziel) ++Anzahl;
    }
    return Anzahl;
}
#endif

void ErstelleOrdner(const std::string& Pfad) {
    // An existing folder makes create_directory return false, which is an error here as well: the
    // caller counts on a new one.
    if (!fs::create_directory(fs::u8path(Pfad))) throw std::runtime_error("cannot make " + Pfad);
}

void SetzeNurLesen(const std::string& Pfad, bool NurLesen) {
    using fs::perms;
    const perms Lesen = perms::owner_read | perms::group_read | perms::others_read;
    // Replaces the whole mode, so giving the right back ends in 0644, whatever the mode was
    // before.
    fs::permissions(fs::u8path(Pfad), NurLesen ? Lesen : Lesen | perms::owner_write);
}

#ifdef _WIN32
std::wstring Breit(const std::string& Text) {
    // UTF-16 never needs more units than UTF-8 has bytes: two bytes for an umlaut become one unit,
    // four bytes become two. The real length N then cuts the rest off.
    std::wstring Ergebnis(Text.size(), L'\0');
    const int N = ::MultiByteToWideChar(CP_UTF8, 0, Text.data(), static_cast<int>(Text.size()), Ergebnis.data(),
                                        static_cast<int>(Ergebnis.size()));
    Ergebnis.resize(static_cast<std::size_t>(N));
    return Ergebnis;
}

std::string Schmal(const std::wstring& Text) {
    // One UTF-16 unit becomes at most three bytes, and a surrogate pair four, so three per unit is
    // enough.
    std::string Ergebnis(Text.size() * 3, '\0');
    const int N = ::WideCharToMultiByte(CP_UTF8, 0, Text.data(), static_cast<int>(Text.size()), Ergebnis.data(),
                                        static_cast<int>(Ergebnis.size()), nullptr, nullptr);
    Ergebnis.resize(static_cast<std::size_t>(N));
    return Ergebnis;
}

TGehalten::TGehalten(const std::string& Pfad, unsigned long Zugriff, unsigned long Teilen)
    : Griff_(::CreateFileW(Breit(Pfad).c_str(), Zugriff, Teilen, nullptr, OPEN_EXISTING, 0, nullptr)) {
    // When a constructor throws, its destructor does not run, so CloseHandle only sees a valid
    // handle.
    if (Griff_ == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot hold " + Pfad);
}

TGehalten::~TGehalten() { ::CloseHandle(Griff_); }
#endif

void PruefeGescheitertesSpeichern(const std::function<void()>& Stoere, const std::function<void()>& Entstoere,
                                  const std::function<int()>& Gescheitert, bool NurUeberVorhandene, bool Erstellen,
                                  const std::string& Grund) {
    const std::string Kurse = LiesDatei(TARDEX_BEISPIELE "/Kurse.TXT");
    for (const bool Vorhanden : {true, false}) {
        if (NurUeberVorhandene && !Vorhanden) continue;
        SCOPED_TRACE(Vorhanden ? "over an existing file" : "new file");
        TTempOrdner Ordner;
        // The files are written before Stoere, so that the failing call hits the conversion and
        // not the preparation.
        SchreibeDatei(Ordner / "Kurse.TXT", Kurse);
        if (Vorhanden) SchreibeDatei(Ordner / "Extern.MPL", "alt");
        TTardexLauf Lauf;
        Stoere();
        try {
            Lauf.Konvertiere(Ordner / "Kurse.TXT", Ordner / "Extern.MPL");
            ADD_FAILURE() << "no error";
        } catch (const ETardexFehler&) {
            const std::string Ziel = Ordner / "Extern.MPL";
            EXPECT_EQ(MeldungDesFehlers(),
                      (Erstellen ? "Datei " + Ziel + " kann nicht erstellt werden.\n" : "Stream-Write-Fehler.\n") +
                          Grund);
        }
        // Still under the disturbance: a further failure while releasing would raise the count
        // above 1. Gescheitert is asked after Entstoere, which must leave the count standing, and
        // each Stoere must start it anew.
        Lauf.Freigeben();
        Entstoere();
        EXPECT_EQ(Gescheitert(), 1);
        if (Vorhanden) {
            EXPECT_EQ(LiesDatei(Ordner / "Extern.MPL"), "alt");
            EXPECT_EQ(Ordner.Inhalt(), (std::vector<std::string>{"Extern.MPL", "Kurse.TXT"}));
        } else {
            EXPECT_EQ(Ordner.Inhalt(), std::vector<std::string>{"Kurse.TXT"});
        }
    }
}

#ifdef _WIN32
std::string Systemtext(long Nummer) {
    wchar_t* Puffer = nullptr;
    const DWORD N = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                         FORMAT_MESSAGE_IGNORE_INSERTS,
                                     nullptr, static_cast<DWORD>(Nummer), 0, reinterpret_cast<wchar_t*>(&Puffer), 0,
                                     nullptr);
    // On failure the pointer stays null and N is 0, which gives an empty text. The copy is made
    // before LocalFree gives the system's buffer back.
    std::wstring Text(Puffer != nullptr ? Puffer : L"", N);
    if (Puffer != nullptr) ::LocalFree(Puffer);
    while (!Text.empty() && std::wcschr(L" \r\n", Text.back()) != nullptr) Text.pop_back();
    return MitPunkt(Schmal(Text));
}
#else
std::string Systemtext(long Nummer) {
    // In the language of the user's settings, as the program gives it.
    locale_t Sprache = ::newlocale(LC_CTYPE_MASK | LC_MESSAGES_MASK, "", static_cast<locale_t>(0));
    // The user's settings may name a locale that is not installed; then the text comes from the
    // process's current one.
    if (Sprache == static_cast<locale_t>(0)) return MitPunkt(std::strerror(static_cast<int>(Nummer)));
    // Copied into a string before freelocale, after which the text of strerror_l may no longer be
    // valid.
    std::string Text = ::strerror_l(static_cast<int>(Nummer), Sprache);
    ::freelocale(Sprache);
    return MitPunkt(Text);
}
#endif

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
    // Read here, since the folder and its files are gone once the function returns.
    return LiesDatei(Ordner / "Extern.MPL");
}

std::string Zeile(const std::vector<std::string>& Spalten) {
    std::string Text;
    for (std::size_t I = 0; I < Spalten.size(); ++I) {
        // TABs stand only between columns: "a" and "b" give a, TAB, b, CR.
        if (I > 0) Text += '\t';
        Text += Spalten[I];
    }
    return Text + '\r';
}

std::string Zeile(std::initializer_list<std::pair<int, std::string>> Spalten) {
    std::vector<std::string> Alle(17);
    // Columns run from 0 to 16; at() throws for a number outside them. If a number is given twice,
    // the later value stands.
    for (const auto& [Nummer, Wert] : Spalten) Alle.at(static_cast<std::size_t>(Nummer)) = Wert;
    return Zeile(Alle);
}

unsigned char LiesByte(TDateiStrom& Strom) {
    unsigned char Byte = 0;
    Strom.LiesHoechstens(&Byte, 1);
    return Byte;
}

unsigned char LiesZeichen(TBuffer& Strom) { return TBuffer::WandleZeichen(LiesByte(Strom)); }

TKurs& KursAn(TKursListe& Liste, std::size_t I) {
    if (I >= Liste.size()) throw std::out_of_range("no such course");
    return Liste[I];
}

// The list must not be empty, or the index wraps round.
TKurs& LetzterKurs(TKursListe& Liste) { return Liste[Liste.size() - 1]; }

void NeueZeile(TKursListe& Liste, TKurs& Kurs, std::string_view Zeile) {
    // Each Verlaengere returns the extended text, so the line goes in first, then its end, and the
    // result must be stored back in the course.
    Kurs.Zeilen = Liste.Texte.Verlaengere(Liste.Texte.Verlaengere(Kurs.Zeilen, Zeile), "\r\n");
}

std::vector<std::string> KursZeilen(const TKursListe& Liste, const TKurs& Kurs) {
    std::vector<std::string> Zeilen;
    std::string_view Rest = Liste.Text(Kurs.Zeilen);
    while (!Rest.empty()) {
        const std::size_t Ende = Rest.find("\r\n");
        Zeilen.emplace_back(Rest.substr(0, Ende));
        // CR LF ends a line and does not separate two: "a" with its CR LF gives one line, not a
        // second empty one. A last line without an end is taken whole.
        Rest.remove_prefix(Ende == std::string_view::npos ? Rest.size() : Ende + 2);
    }
    return Zeilen;
}

std::int32_t TextZuGanzzahl(std::string_view Text) {
    std::int32_t Wert = 0;
    if (!IstGanzzahl(Text, Wert)) throw EKonvertierungsFehler(std::string(Text));
    return Wert;
}

void TAufzeichnung::Notiere(std::string Aufruf) {
    // Noted before Danach runs, so a call stays in the list even when Danach throws.
    Aufrufe.push_back(Aufruf);
    if (Danach) Danach(Aufruf);  // a copy: Danach may note further calls
}

std::vector<std::string> TAufzeichnung::Nur(const std::string& Praefix) const {
    std::vector<std::string> Treffer;
    for (const auto& Aufruf : Aufrufe) {
        // Compares at position 0 only. The prefix "KursZahl 1" also finds "KursZahl 12".
        if (Aufruf.rfind(Praefix, 0) == 0) Treffer.push_back(Aufruf);
    }
    return Treffer;
}

}  // namespace tardex::test
