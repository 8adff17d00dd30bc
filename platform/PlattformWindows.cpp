// The system interface on Windows.  Paths come in as UTF-8 and are handed
// to the wide-character calls of the system.
#include "platform/Plattform.h"

#include <windows.h>

#include <random>

namespace tardex::plattform {
namespace {

HANDLE Griff(std::intptr_t Wert) { return reinterpret_cast<HANDLE>(Wert); }
std::intptr_t Wert(HANDLE Griff) { return reinterpret_cast<std::intptr_t>(Griff); }

std::wstring Breit(const std::string& Utf8) {
    if (Utf8.empty()) return {};
    const int N = MultiByteToWideChar(CP_UTF8, 0, Utf8.data(), int(Utf8.size()), nullptr, 0);
    std::wstring Text(std::size_t(N > 0 ? N : 0), L'\0');
    if (N > 0) MultiByteToWideChar(CP_UTF8, 0, Utf8.data(), int(Utf8.size()), Text.data(), N);
    return Text;
}

// The folder part of a path, with its last separator; empty for a bare name.
std::string Ordner(const std::string& Pfad) {
    const auto Ende = Pfad.find_last_of("\\/:");
    return Ende == std::string::npos ? std::string() : Pfad.substr(0, Ende + 1);
}

std::string ZufallsName() {
    std::random_device Quelle;
    std::uint64_t Zahl = (static_cast<std::uint64_t>(Quelle()) << 32) ^ Quelle();
    static const char Ziffern[] = "0123456789abcdef";
    std::string Name = ".tardex-";
    for (int I = 0; I < 16; ++I, Zahl >>= 4) Name += Ziffern[Zahl & 0xF];
    return Name + ".tmp";
}

}  // namespace

TLeseDatei::~TLeseDatei() {
    if (Griff_ != -1) CloseHandle(Griff(Griff_));
}

bool TLeseDatei::Oeffne(const std::string& Pfad) {
    const HANDLE Neu = CreateFileW(Breit(Pfad).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (Neu == INVALID_HANDLE_VALUE) return false;
    if (GetFileType(Neu) != FILE_TYPE_DISK) {
        CloseHandle(Neu);
        return false;
    }
    Griff_ = Wert(Neu);
    return true;
}

std::int64_t TLeseDatei::Groesse() const {
    LARGE_INTEGER Laenge{};
    if (Griff_ == -1 || !GetFileSizeEx(Griff(Griff_), &Laenge)) return -1;
    return Laenge.QuadPart;
}

std::int64_t TLeseDatei::Lies(void* Ziel, std::size_t N) {
    const DWORD Teil = N > 0x40000000u ? 0x40000000u : DWORD(N);
    DWORD Gelesen = 0;
    if (!ReadFile(Griff(Griff_), Ziel, Teil, &Gelesen, nullptr)) return -1;
    return Gelesen;
}

bool TLeseDatei::ZumAnfang() {
    LARGE_INTEGER Null{};
    return SetFilePointerEx(Griff(Griff_), Null, nullptr, FILE_BEGIN) != 0;
}

TNeueDatei::~TNeueDatei() {
    if (Griff_ != -1) CloseHandle(Griff(Griff_));
    if (!Temporaer_.empty()) DeleteFileW(Breit(Temporaer_).c_str());
}

bool TNeueDatei::Erstelle(const std::string& Ziel) {
    Ziel_ = Ziel;
    const DWORD Attribute = GetFileAttributesW(Breit(Ziel_).c_str());
    if (Attribute != INVALID_FILE_ATTRIBUTES &&
        (Attribute & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
        return false;
    }
    for (int Versuch = 0; Versuch < 100; ++Versuch) {
        const std::string Name = Ordner(Ziel_) + ZufallsName();
        const HANDLE Neu = CreateFileW(Breit(Name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                       FILE_ATTRIBUTE_HIDDEN, nullptr);
        if (Neu != INVALID_HANDLE_VALUE) {
            Griff_ = Wert(Neu);
            Temporaer_ = Name;
            return true;
        }
        if (GetLastError() != ERROR_FILE_EXISTS) return false;
    }
    return false;
}

bool TNeueDatei::Schreibe(const void* Quelle, std::size_t N) {
    const auto* Daten = static_cast<const unsigned char*>(Quelle);
    while (N > 0) {
        const DWORD Teil = N > 0x40000000u ? 0x40000000u : DWORD(N);
        DWORD Geschrieben = 0;
        if (!WriteFile(Griff(Griff_), Daten, Teil, &Geschrieben, nullptr) || Geschrieben == 0) return false;
        Daten += Geschrieben;
        N -= Geschrieben;
        Geschrieben_ += Geschrieben;
    }
    return true;
}

bool TNeueDatei::Uebernimm() {
    const HANDLE Datei = Griff(Griff_);
    Griff_ = -1;
    const bool Gesichert = FlushFileBuffers(Datei) != 0;
    if (!CloseHandle(Datei) || !Gesichert) return false;
    const std::wstring Temp = Breit(Temporaer_);
    SetFileAttributesW(Temp.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!MoveFileExW(Temp.c_str(), Breit(Ziel_).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return false;
    }
    Temporaer_.clear();
    return true;
}

void* HoleGrossSpeicher(std::size_t N) {
    return VirtualAlloc(nullptr, N, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

void GibGrossSpeicher(void* Block, std::size_t) noexcept {
    if (Block != nullptr) VirtualFree(Block, 0, MEM_RELEASE);
}

void RichteSpeicherEin() {}

std::string DateiNameOhneOrdner(const std::string& Pfad) {
    const auto Ende = Pfad.find_last_of("\\/");
    if (Ende != std::string::npos) return Pfad.substr(Ende + 1);
    if (Pfad.size() >= 2 && Pfad[1] == ':') return Pfad.substr(2);
    return Pfad;
}

bool FehlerausgabeIstTerminal() {
    DWORD Modus = 0;
    return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &Modus) != 0;
}

}  // namespace tardex::plattform
