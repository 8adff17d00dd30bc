// libFuzzer target over a whole run: course-export bytes in, import-file
// bytes or an error out.  The bytes go through real files in a folder of
// their own (on /dev/shm where there is one), exactly as the converter reads
// and writes them.
//
// Every input is converted three times: with the standard buffer, once
// with the reader's vector instructions and once with its plain loop, and
// with a tiny buffer; all runs must end alike and tell the same hints in the
// same words and order.
//
// Inputs are kept to a few kilobytes (scripts/fuzz.sh): the import file
// grows with days times classes of a course, so a 16 KB course export can
// rightly ask for millions of lines, which is no finding.  Beyond not crashing, a run must:
//  - end with a conversion error only, never another error, since the files
//    are healthy, and only for a day or period value that is no integer --
//    the first such value of the file;
//  - leave the chosen file as it was after an error, replace it after
//    success, and leave no other file behind;
//  - on success, write an import file whose lines all end with CR LF, that
//    starts with the header, carries the maxima of every day and period
//    value, lists the catalogues with five-character codes and names as
//    their first occurrence dictates, gives every course a block of U1, PL and
//    U0 lines, and ends with "Dateiende" and CR LF;
//  - on success, give hints in the order of their rows, each in words that
//    start with its keyword and are valid UTF-8 without control characters.
#include <dirent.h>
#include <signal.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/TardexLauf.h"
#include "core/Fehler.h"
#include "core/TBuffer.h"

namespace {

using tardex::TBuffer;

std::string Ordner;
std::string Eingabe;
std::string Ausgabe;
const std::string AlterInhalt = "alter Inhalt\r\n";

[[noreturn]] void Befund(const std::string& Text) {
    std::fprintf(stderr, "\n*** Befund: %s\n", Text.c_str());
    std::abort();
}

void Pruefe(bool Bedingung, const std::string& Text) {
    if (!Bedingung) Befund(Text);
}

void SchreibeDatei(const std::string& Pfad, const void* Daten, std::size_t N) {
    const int Fd = ::open(Pfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (Fd < 0) Befund("cannot write " + Pfad);
    const auto* Von = static_cast<const char*>(Daten);
    while (N > 0) {
        const ssize_t W = ::write(Fd, Von, N);
        if (W <= 0) Befund("cannot write " + Pfad);
        Von += W;
        N -= static_cast<std::size_t>(W);
    }
    ::close(Fd);
}

std::string LiesDatei(const std::string& Pfad) {
    const int Fd = ::open(Pfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0) Befund("cannot read " + Pfad);
    std::string Inhalt;
    char Stueck[65536];
    ssize_t R;
    while ((R = ::read(Fd, Stueck, sizeof Stueck)) > 0) Inhalt.append(Stueck, static_cast<std::size_t>(R));
    ::close(Fd);
    return Inhalt;
}

std::set<std::string> Inhalt(const std::string& Pfad) {
    std::set<std::string> Namen;
    DIR* D = ::opendir(Pfad.c_str());
    if (D == nullptr) Befund("cannot list " + Pfad);
    while (const dirent* E = ::readdir(D)) {
        const std::string Name = E->d_name;
        if (Name != "." && Name != "..") Namen.insert(Name);
    }
    ::closedir(D);
    return Namen;
}

// ---------------------------------------------------------------------------
// What the course export must give, worked out here on its own terms.

// A day or period value: leading blanks, an optional sign, digits, nothing
// else, within the signed 32-bit range.
std::optional<std::int64_t> AlsGanzzahl(std::string_view T) {
    while (!T.empty() && T.front() == ' ') T.remove_prefix(1);
    bool Minus = false;
    if (!T.empty() && (T.front() == '+' || T.front() == '-')) {
        Minus = T.front() == '-';
        T.remove_prefix(1);
    }
    if (T.empty() || !std::all_of(T.begin(), T.end(), [](char C) { return C >= '0' && C <= '9'; })) return {};
    while (T.size() > 1 && T.front() == '0') T.remove_prefix(1);
    if (T.size() > 10) return {};
    const std::int64_t Betrag = std::stoll(std::string(T));
    const std::int64_t Wert = Minus ? -Betrag : Betrag;
    if (Wert < -2147483648LL || Wert > 2147483647LL) return {};
    return Wert;
}

// The values of a value list: split at 0x1D, no value after a final one.
std::vector<std::string> Werte(const std::string& Liste) {
    std::vector<std::string> Ergebnis;
    std::size_t Anfang = 0;
    while (Anfang < Liste.size()) {
        const std::size_t Ende = Liste.find('\x1D', Anfang);
        if (Ende == std::string::npos) {
            Ergebnis.push_back(Liste.substr(Anfang));
            break;
        }
        Ergebnis.push_back(Liste.substr(Anfang, Ende - Anfang));
        Anfang = Ende + 1;
    }
    return Ergebnis;
}

std::string Fuenf(std::string Code) {
    Code.resize(5, ' ');
    return Code;
}

struct Erwartung {
    std::optional<std::string> FalscherWert;  // the first value that is no integer
    std::string Ort;                          // where it stands: "Zeile 3, Spalte Tage"
    std::int64_t MaxTag = 0, MaxStunde = 0;
    std::vector<std::string> Raeume, Lehrer, Klassen;  // R0, L0 and K0 lines, without tag
};

void Nimm(std::vector<std::string>& Katalog, std::set<std::string>& Gesehen, const std::string& Code,
          const std::string& Name) {
    if (Gesehen.insert(Code).second) Katalog.push_back(Code + Name);
}

Erwartung Erwarte(const std::string& Bytes) {
    Erwartung E;
    std::set<std::string> L, K, R;
    std::vector<std::string> Felder{""};
    std::size_t Zeile = 1;
    for (const char Roh : Bytes) {
        const char C = static_cast<char>(TBuffer::WandleZeichen(static_cast<unsigned char>(Roh)));
        if (C == '\r') ++Zeile;
        if (C != '\t' && C != '\r') {
            Felder.back() += C;
            continue;
        }
        // A closed day or period column.
        const std::size_t Spalte = Felder.size() - 1;
        if (Spalte == 13 || Spalte == 14) {
            for (const auto& Wert : Werte(Felder.back())) {
                const auto Zahl = AlsGanzzahl(Wert);
                if (!Zahl) {
                    E.FalscherWert = Wert;
                    // The row is the one this CR or TAB is in.
                    E.Ort = "Zeile " + std::to_string(C == '\r' ? Zeile - 1 : Zeile) + ", Spalte " +
                            (Spalte == 13 ? "Tage" : "Stunden");
                    return E;
                }
                auto& Max = Spalte == 13 ? E.MaxTag : E.MaxStunde;
                Max = std::max(Max, *Zahl);
            }
        }
        if (C == '\t') {
            Felder.emplace_back();
            continue;
        }
        Felder.resize(std::max<std::size_t>(Felder.size(), 17));
        if (!Felder[4].empty()) Nimm(E.Lehrer, L, Fuenf(Felder[4]), Felder[5]);
        if (!Felder[8].empty()) Nimm(E.Klassen, K, Fuenf(Felder[8]), Felder[9]);
        // Each room code takes the next name; once the names have no
        // separator left, every further code takes all that is left.
        std::string Namen = Felder[16];
        for (const auto& Code : Werte(Felder[15])) {
            const std::size_t Trenner = Namen.find('\x1D');
            std::string Name = Namen.substr(0, Trenner);
            if (Trenner != std::string::npos) Namen.erase(0, Trenner + 1);
            Nimm(E.Raeume, R, Fuenf(Code), Name);
        }
        Felder.assign(1, "");
    }
    return E;
}

std::string Zahltext(std::int64_t Wert) {
    std::string T = std::to_string(Wert);
    return T.size() < 2 ? "0" + T : T;
}

void PruefeImportdatei(const std::string& Datei, const Erwartung& E) {
    const std::string Ende = "Dateiende\r\n";
    Pruefe(Datei.size() >= Ende.size() && Datei.compare(Datei.size() - Ende.size(), Ende.size(), Ende) == 0,
           "the import file does not end with Dateiende CR LF");
    for (std::size_t I = 0; I < Datei.size(); ++I) {
        if (Datei[I] == '\r') Pruefe(I + 1 < Datei.size() && Datei[I + 1] == '\n', "a CR without LF");
    }
    // No field holds a CR, so CR LF ends every line and nothing else.
    std::vector<std::string_view> Zeilen;
    const std::string_view Alles(Datei);
    for (std::size_t Anfang = 0; Anfang < Alles.size();) {
        const std::size_t Cr = Alles.find("\r\n", Anfang);
        Zeilen.push_back(Alles.substr(Anfang, Cr - Anfang));
        Anfang = Cr + 2;
    }
    Pruefe(Zeilen.size() >= 4, "fewer than four lines");
    Pruefe(Zeilen[0] == "A0" && Zeilen[1] == "A1Schulname", "wrong header lines");
    Pruefe(Zeilen[2] == "B3" + Zahltext(E.MaxTag) + Zahltext(E.MaxStunde),
           "maxima line " + std::string(Zeilen[2]) + " for day " + std::to_string(E.MaxTag) + ", period " +
               std::to_string(E.MaxStunde));
    std::size_t I = 3;
    // The catalogues, rooms before teachers before classes.
    std::vector<std::string> Raeume, Lehrer, Klassen;
    for (const auto& [Tag, Liste] : {std::pair{"R0", &Raeume}, std::pair{"L0", &Lehrer}, std::pair{"K0", &Klassen}}) {
        for (; I < Zeilen.size() && Zeilen[I].substr(0, 2) == Tag; ++I) {
            Pruefe(Zeilen[I].size() >= 7, std::string("catalogue line shorter than 7 bytes: ") + std::string(Zeilen[I]));
            Liste->emplace_back(Zeilen[I].substr(2));
        }
    }
    Pruefe(Lehrer == E.Lehrer, "teacher catalogue differs from the rows' teachers");
    Pruefe(Klassen == E.Klassen, "class catalogue differs from the rows' classes");
    Pruefe(Raeume == E.Raeume, "room catalogue differs from the rows' rooms");
    // Blocks of U1+ PL* U0, then the end line.
    while (I + 1 < Zeilen.size()) {
        Pruefe(Zeilen[I].substr(0, 5) == "U1   ", "a course block does not start with U1: " + std::string(Zeilen[I]));
        while (I + 1 < Zeilen.size() && Zeilen[I].substr(0, 5) == "U1   ") {
            Pruefe(Zeilen[I].size() >= 8, "U1 line too short");
            ++I;
        }
        while (I + 1 < Zeilen.size() && Zeilen[I].substr(0, 2) == "PL") {
            // "PL", a day (empty after merging two courses without days), a
            // period of at least one character, a five-character room.
            Pruefe(Zeilen[I].size() >= 8, "PL line too short");
            ++I;
        }
        Pruefe(Zeilen[I] == "U0", "a course block does not end with U0: " + std::string(Zeilen[I]));
        ++I;
    }
    Pruefe(I + 1 == Zeilen.size() && Zeilen[I] == "Dateiende", "no end line after the last block");
}

// Whether Text is valid UTF-8 without control characters.
bool SauberesUtf8(const std::string& Text) {
    for (std::size_t I = 0; I < Text.size();) {
        const auto Byte = static_cast<unsigned char>(Text[I]);
        if (Byte < 0x20 || Byte == 0x7F) return false;
        const std::size_t Laenge = Byte < 0x80 ? 1 : (Byte & 0xE0) == 0xC0 ? 2 : (Byte & 0xF0) == 0xE0 ? 3 : (Byte & 0xF8) == 0xF0 ? 4 : 0;
        if (Laenge == 0 || I + Laenge > Text.size()) return false;
        for (std::size_t K = 1; K < Laenge; ++K) {
            if ((static_cast<unsigned char>(Text[I + K]) & 0xC0) != 0x80) return false;
        }
        I += Laenge;
    }
    return true;
}

void PruefeHinweise(const tardex::THinweise& Hinweise) {
    for (std::size_t I = 0; I < Hinweise.Anzahl(); ++I) {
        if (I > 0) Pruefe(Hinweise.Zeile(I - 1) <= Hinweise.Zeile(I), "hints out of the order of their rows");
        const std::string Text = Hinweise.Text(I);
        const std::string Stichwort = tardex::Stichwort(Hinweise.Art(I));
        Pruefe(Text.rfind(Stichwort + ": ", 0) == 0, "a hint without its keyword: " + Text);
        Pruefe(SauberesUtf8(Text), "a hint that is no clean UTF-8: " + Text);
    }
}

// One run with the given buffer size and search for field ends: the import file, or the error's
// message, and the hints in words, in the order shown (those met before
// an error as they were met).
struct Ergebnis {
    bool Gelungen = false;
    std::string Text;
    std::vector<std::string> Hinweise;
};

Ergebnis Lauf(const uint8_t* Daten, std::size_t Groesse, std::size_t Puffer, tardex::TFeldsuche Suche,
              const Erwartung& E) {
    SchreibeDatei(Eingabe, Daten, Groesse);
    SchreibeDatei(Ausgabe, AlterInhalt.data(), AlterInhalt.size());
    Ergebnis R;
    {
        tardex::TTardexLauf Lauf;
        Lauf.Puffergroesse = Puffer;
        Lauf.Feldsuche = Suche;
        // The hints in words, whatever the run's end.
        struct TWorte {
            tardex::TTardexLauf& Lauf;
            std::vector<std::string>& Ziel;
            ~TWorte() {
                if (Lauf.Hinweise == nullptr) return;
                for (std::size_t I = 0; I < Lauf.Hinweise->Anzahl(); ++I) {
                    Ziel.push_back(tardex::HinweisZeile("Kurse.TXT", *Lauf.Hinweise, I));
                }
            }
        } Worte{Lauf, R.Hinweise};
        try {
            Lauf.Konvertiere(Eingabe, Ausgabe);
            R.Gelungen = true;
            PruefeHinweise(*Lauf.Hinweise);
        } catch (const tardex::EKonvertierungsFehler& F) {
            R.Text = F.what();
            Pruefe(E.FalscherWert.has_value(), "conversion error for '" + F.Argument() + "', no bad value expected");
            Pruefe(F.Argument() == *E.FalscherWert,
                   "conversion error for '" + F.Argument() + "', expected '" + *E.FalscherWert + "'");
            Pruefe(F.Grund() == E.Ort, "conversion error at '" + F.Grund() + "', expected '" + E.Ort + "'");
        } catch (const tardex::ETardexFehler& F) {
            Befund(std::string("unexpected error on healthy files: ") + F.what());
        }
    }
    Pruefe(Inhalt(Ordner) == std::set<std::string>{"Kurse.TXT", "Extern.MPL"}, "a stray file is left in the folder");
    const std::string Datei = LiesDatei(Ausgabe);
    if (!R.Gelungen) {
        Pruefe(Datei == AlterInhalt, "a failed run changed the chosen file");
        return R;
    }
    Pruefe(!E.FalscherWert.has_value(), "run succeeded although '" + E.FalscherWert.value_or("") + "' is no integer");
    PruefeImportdatei(Datei, E);
    R.Text = Datei;
    return R;
}

void Loesche(const std::string& Pfad) {
    if (DIR* D = ::opendir(Pfad.c_str())) {
        while (const dirent* E = ::readdir(D)) {
            if (std::strcmp(E->d_name, ".") != 0 && std::strcmp(E->d_name, "..") != 0) {
                ::unlink((Pfad + "/" + E->d_name).c_str());
            }
        }
        ::closedir(D);
    }
    ::rmdir(Pfad.c_str());
}

}  // namespace

// libFuzzer ends its processes without running exit handlers in some paths
// (a finding, the end of a job in -fork mode), so each process works in a
// folder named after its id and first removes the folders of processes that
// are gone.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* Tmp = std::getenv("TMPDIR");
    const std::string Basis = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : (Tmp != nullptr ? Tmp : "/tmp");
    const std::string Praefix = "tardex-fuzz-";
    if (DIR* D = ::opendir(Basis.c_str())) {
        while (const dirent* E = ::readdir(D)) {
            const std::string Name = E->d_name;
            if (Name.rfind(Praefix, 0) != 0) continue;
            const long Pid = std::strtol(Name.c_str() + Praefix.size(), nullptr, 10);
            if (Pid > 0 && ::kill(static_cast<pid_t>(Pid), 0) != 0 && errno == ESRCH) Loesche(Basis + "/" + Name);
        }
        ::closedir(D);
    }
    Ordner = Basis + "/" + Praefix + std::to_string(::getpid());
    Loesche(Ordner);
    if (::mkdir(Ordner.c_str(), 0700) != 0) Befund("cannot create " + Ordner);
    Eingabe = Ordner + "/Kurse.TXT";
    Ausgabe = Ordner + "/Extern.MPL";
    std::atexit([] { Loesche(Ordner); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Daten, std::size_t Groesse) {
    const Erwartung E = Erwarte(std::string(reinterpret_cast<const char*>(Daten), Groesse));
    using tardex::TFeldsuche;
    const Ergebnis Gross = Lauf(Daten, Groesse, tardex::TDateiStrom::StandardPuffer, TFeldsuche::Vektor, E);
    const Ergebnis Einfach = Lauf(Daten, Groesse, tardex::TDateiStrom::StandardPuffer, TFeldsuche::Einfach, E);
    const Ergebnis Klein = Lauf(Daten, Groesse, 13, TFeldsuche::Vektor, E);
    Pruefe(Gross.Gelungen == Einfach.Gelungen && Gross.Text == Einfach.Text,
           "the vector instructions and the plain loop gave different results");
    Pruefe(Gross.Hinweise == Einfach.Hinweise, "the vector instructions and the plain loop gave different hints");
    Pruefe(Gross.Gelungen == Klein.Gelungen && Gross.Text == Klein.Text, "the buffer size changed the result");
    Pruefe(Gross.Hinweise == Klein.Hinweise, "the buffer size changed the hints");
    return 0;
}
