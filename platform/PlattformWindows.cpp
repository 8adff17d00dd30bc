// The system interface on Windows.  Paths arrive in UTF-8 and go to the
// system in UTF-16, made absolute and given the "\\?\" form, so that paths
// longer than MAX_PATH work as well as short ones.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "platform/Plattform.h"
#include "platform/WindowsBefehlszeile.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace tardex::plattform {
namespace {

HANDLE Griff(std::intptr_t Wert) { return reinterpret_cast<HANDLE>(Wert); }
std::intptr_t Wert(HANDLE Griff) { return reinterpret_cast<std::intptr_t>(Griff); }
// INVALID_HANDLE_VALUE is -1, the value of a closed TLeseDatei or TNeueDatei.
const std::intptr_t KeinGriff = -1;

// UTF-8 to UTF-16; false for bytes that are no UTF-8, which name no file.
bool Breit(const std::string& Text, std::wstring& Ergebnis) {
    Ergebnis.clear();
    if (Text.empty()) return true;
    if (Text.size() > 0x7FFFFFFF) return false;
    const int Laenge = static_cast<int>(Text.size());
    const int N = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, Text.data(), Laenge, nullptr, 0);
    if (N <= 0) return false;
    Ergebnis.resize(static_cast<std::size_t>(N));
    return ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, Text.data(), Laenge, Ergebnis.data(), N) == N;
}

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string Schmal(const wchar_t* Text, std::size_t Laenge) {
    if (Laenge == 0 || Laenge > 0x7FFFFFFF) return {};
    const int L = static_cast<int>(Laenge);
    const int N = ::WideCharToMultiByte(CP_UTF8, 0, Text, L, nullptr, 0, nullptr, nullptr);
    if (N <= 0) return {};
    std::string Ergebnis(static_cast<std::size_t>(N), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, Text, L, Ergebnis.data(), N, nullptr, nullptr);
    return Ergebnis;
}

std::string Schmal(const std::wstring& Text) { return Schmal(Text.data(), Text.size()); }

bool BeginntMit(const std::wstring& Text, const wchar_t* Anfang) {
    return Text.compare(0, std::wcslen(Anfang), Anfang) == 0;
}

// The absolute path as the system resolves it: "/" made "\", "." and ".."
// taken out, a relative path or "C:name" joined to the current folder.
bool VollerSystempfad(const std::wstring& Pfad, std::wstring& Voll) {
    std::vector<wchar_t> Puffer(MAX_PATH);
    for (;;) {
        const DWORD N = ::GetFullPathNameW(Pfad.c_str(), static_cast<DWORD>(Puffer.size()), Puffer.data(), nullptr);
        if (N == 0) return false;
        if (N < Puffer.size()) {
            Voll.assign(Puffer.data(), N);
            return true;
        }
        Puffer.resize(N);
    }
}

// The form in which a path is handed to the system: "\\?\C:\..." or
// "\\?\UNC\server\share\...", which lifts the limit of MAX_PATH characters.
// A device ("NUL", "\\.\COM1") keeps its "\\.\" form.  False for a path
// that is no UTF-8 or that the system cannot make absolute.
bool Systempfad(const std::string& Pfad, std::wstring& Ergebnis) {
    std::wstring Breiter;
    if (Pfad.empty() || !Breit(Pfad, Breiter) || Breiter.find(L'\0') != std::wstring::npos) return false;
    if (BeginntMit(Breiter, L"\\\\?\\")) {
        Ergebnis = Breiter;
        return true;
    }
    std::wstring Voll;
    if (!VollerSystempfad(Breiter, Voll)) return false;
    if (BeginntMit(Voll, L"\\\\.\\") || BeginntMit(Voll, L"\\\\?\\")) {
        Ergebnis = Voll;
    } else if (BeginntMit(Voll, L"\\\\")) {
        Ergebnis = L"\\\\?\\UNC\\" + Voll.substr(2);
    } else {
        Ergebnis = L"\\\\?\\" + Voll;
    }
    return true;
}

bool IstGeraet(const std::wstring& Systempfad) { return BeginntMit(Systempfad, L"\\\\.\\"); }

std::wstring OrdnerVon(const std::wstring& Systempfad) {
    const auto Strich = Systempfad.rfind(L'\\');
    return Strich == std::wstring::npos ? std::wstring(L".") : Systempfad.substr(0, Strich);
}

std::wstring ZufallsName() {
    std::random_device Quelle;
    std::uint64_t Zahl = (static_cast<std::uint64_t>(Quelle()) << 32) ^ Quelle();
    static const wchar_t Ziffern[] = L"0123456789abcdef";
    std::wstring Name = L".tardex-";
    for (int I = 0; I < 16; ++I, Zahl >>= 4) Name += Ziffern[Zahl & 0xF];
    return Name + L".tmp";
}

// The file behind an open handle, with every link and junction on the way
// followed; empty when the system cannot say.
std::wstring EndgueltigerPfad(HANDLE Datei) {
    std::vector<wchar_t> Puffer(MAX_PATH);
    for (;;) {
        const DWORD N = ::GetFinalPathNameByHandleW(Datei, Puffer.data(), static_cast<DWORD>(Puffer.size()),
                                                    FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (N == 0) return {};
        if (N < Puffer.size()) return std::wstring(Puffer.data(), N);
        Puffer.resize(N + 1);
    }
}

// What ReadFile and WriteFile take in one call.
constexpr std::size_t GroessterAufruf = 1u << 30;

// How long a wait for the disk or the network goes on before Warten is
// called again.
constexpr DWORD Wartezeit = 250;

// A virus scanner, the search indexer or a cloud-sync client opens a file
// that was just written, for a moment, and a scan of a large file can take
// a second or more.  A call that such a hold refuses (a sharing or lock
// violation, or, with AuchVerweigert, access denied to a file in use) is
// tried again after short waits, about three seconds in all, Warten called
// after each; then it fails as it did.  The last error stays that of the
// last try.  Access denied is tried again only where a scanner's hold
// gives it (a move over a file, a removal): controlled folder access
// refuses with it too, and shows a notice for every try.
template <class TAufruf>
bool MitGeduld(TAufruf Aufruf, const TWarten& Warten, bool AuchVerweigert) {
    static constexpr DWORD Pausen[] = {0, 1, 10, 20, 40, 80, 160, 320, 400, 400, 400, 400, 400, 400};
    for (const DWORD Pause : Pausen) {
        if (Aufruf()) return true;
        const DWORD Fehler = ::GetLastError();
        if (Fehler != ERROR_SHARING_VIOLATION && Fehler != ERROR_LOCK_VIOLATION &&
            !(AuchVerweigert && Fehler == ERROR_ACCESS_DENIED)) {
            return false;
        }
        ::Sleep(Pause);
        if (Warten) Warten();
    }
    return Aufruf();
}

// One read or write of a file opened for overlapped access, at Stelle:
// Beginne starts it with the OVERLAPPED it is given.  While the system
// works on it, Warten is called every quarter of a second.  How many bytes
// it moved; false with the system's error (GetLastError) when it failed.
template <class TBeginn>
bool Uebertrage(HANDLE Datei, std::int64_t Stelle, TBeginn Beginne, DWORD& Bewegt, const TWarten& Warten) {
    OVERLAPPED Auftrag{};
    Auftrag.Offset = static_cast<DWORD>(static_cast<std::uint64_t>(Stelle));
    Auftrag.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(Stelle) >> 32);
    Auftrag.hEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (Auftrag.hEvent == nullptr) return false;
    bool Gelungen = Beginne(Auftrag) != 0;
    if (!Gelungen && ::GetLastError() == ERROR_IO_PENDING) {
        while (::WaitForSingleObject(Auftrag.hEvent, Wartezeit) == WAIT_TIMEOUT) {
            if (Warten) Warten();
        }
        Gelungen = true;
    }
    if (Gelungen) Gelungen = ::GetOverlappedResult(Datei, &Auftrag, &Bewegt, FALSE) != 0;
    const DWORD Fehler = ::GetLastError();
    ::CloseHandle(Auftrag.hEvent);
    ::SetLastError(Fehler);
    return Gelungen;
}

// The system's text for an error number, in the user's language.
std::string Systemtext(DWORD Nummer) {
    wchar_t* Puffer = nullptr;
    const DWORD N = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                         FORMAT_MESSAGE_IGNORE_INSERTS,
                                     nullptr, Nummer, 0, reinterpret_cast<wchar_t*>(&Puffer), 0, nullptr);
    std::string Text = N > 0 && Puffer != nullptr ? Schmal(Puffer, N) : std::string();
    if (Puffer != nullptr) ::LocalFree(Puffer);
    return Text;
}

// Not in every SDK's headers: a quota on a share or a synced folder, a
// file of a cloud folder (OneDrive) kept online only, read without a
// network, its sync client not running, signed out or too slow, and a
// device that is not there.
constexpr DWORD KontingentErschoepft = 1295;     // ERROR_DISK_QUOTA_EXCEEDED
constexpr DWORD KeinNetzFuerCloudDatei = 388;    // ERROR_CLOUD_FILE_NETWORK_UNAVAILABLE
constexpr DWORD CloudLaeuftNicht = 362;          // ERROR_CLOUD_FILE_PROVIDER_NOT_RUNNING
constexpr DWORD CloudAnmeldung = 386;            // ERROR_CLOUD_FILE_AUTHENTICATION_FAILED
constexpr DWORD CloudZeit = 426;                 // ERROR_CLOUD_FILE_REQUEST_TIMEOUT
constexpr DWORD KeinSolchesGeraet = 433;         // ERROR_NO_SUCH_DEVICE

TFehlergrund::TArt ArtVon(DWORD Nummer);

// A system path as Windows names it elsewhere: without "\\?\", and a share's
// "\\?\UNC\" as "\\".
std::wstring OhneLangform(const std::wstring& Systempfad) {
    if (BeginntMit(Systempfad, L"\\\\?\\UNC\\")) return L"\\" + Systempfad.substr(7);
    if (BeginntMit(Systempfad, L"\\\\?\\")) return Systempfad.substr(4);
    return Systempfad;
}

// Whether the folder Ordner (a system path) is Documents, Desktop or
// Pictures or lies in one of them: the folders that controlled folder
// access guards by default, where it refuses an unknown program with
// access denied.  Asked of shell32 only here, after such a refusal: a
// program that imports shell32 loads user32, and a console program with
// user32 is told of no log-off (the CLI's handler must be).
bool InUeberwachtemOrdner(const std::wstring& Ordner) {
    using TFrage = HRESULT(WINAPI*)(const GUID&, DWORD, HANDLE, PWSTR*);
    using TFreigabe = void(WINAPI*)(LPVOID);
    const HMODULE Shell = ::LoadLibraryExW(L"shell32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    const HMODULE Ole = ::LoadLibraryExW(L"ole32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    using TRoh = void (*)();
    const auto Frage = Shell == nullptr ? nullptr
        : reinterpret_cast<TFrage>(reinterpret_cast<TRoh>(::GetProcAddress(Shell, "SHGetKnownFolderPath")));
    const auto Freigabe = Ole == nullptr ? nullptr
        : reinterpret_cast<TFreigabe>(reinterpret_cast<TRoh>(::GetProcAddress(Ole, "CoTaskMemFree")));
    // FOLDERID_Documents, FOLDERID_Desktop, FOLDERID_Pictures; OneDrive may
    // have moved them, which the shell knows.
    static const GUID Ueberwacht[] = {
        {0xFDD39AD0, 0x238F, 0x46AF, {0xAD, 0xB4, 0x6C, 0x85, 0x48, 0x03, 0x69, 0xC7}},
        {0xB4BFCC3A, 0xDB2C, 0x424C, {0xB0, 0x29, 0x7F, 0xE9, 0x9A, 0x87, 0xC6, 0x41}},
        {0x33E28130, 0x4E1E, 0x4676, {0x83, 0x5A, 0x98, 0x39, 0x5C, 0x3B, 0xC3, 0xBB}},
    };
    const std::wstring Pfad = OhneLangform(Ordner) + L"\\";
    bool Darin = false;
    for (const GUID& Id : Ueberwacht) {
        PWSTR Gefunden = nullptr;
        if (Frage == nullptr || Frage(Id, 0, nullptr, &Gefunden) != S_OK || Gefunden == nullptr) continue;
        std::wstring Geschuetzt(Gefunden);
        if (Freigabe != nullptr) Freigabe(Gefunden);
        if (!Geschuetzt.empty() && Geschuetzt.back() != L'\\') Geschuetzt += L'\\';
        Darin = Darin || (Pfad.size() >= Geschuetzt.size() &&
                          ::CompareStringOrdinal(Pfad.c_str(), int(Geschuetzt.size()), Geschuetzt.c_str(),
                                                 int(Geschuetzt.size()), TRUE) == CSTR_EQUAL);
    }
    // The libraries stay loaded: shell32 may have started threads of its own.
    return Darin;
}

// The reason for a check or a create that the system refused with Fehler,
// in the folder Ordner: access denied in a folder that controlled folder
// access guards is most likely its refusal.
TFehlergrund Verweigerung(DWORD Fehler, const std::wstring& Ordner) {
    TFehlergrund Grund{ArtVon(Fehler), long(Fehler), Systemtext(Fehler)};
    if (Fehler == ERROR_ACCESS_DENIED && InUeberwachtemOrdner(Ordner)) Grund.Art = TFehlergrund::TArt::UeberwachterOrdner;
    return Grund;
}

// Why the file at Pfad refused to be replaced with access denied: its
// read-only attribute, another program that holds it open (it cannot be
// opened sharing nothing), or else access denied indeed.
TFehlergrund::TArt WarumVerweigert(const std::wstring& Pfad) {
    using A = TFehlergrund::TArt;
    const DWORD Attribute = ::GetFileAttributesW(Pfad.c_str());
    if (Attribute != INVALID_FILE_ATTRIBUTES && (Attribute & FILE_ATTRIBUTE_READONLY) != 0) {
        return A::DateiSchreibgeschuetzt;
    }
    const HANDLE Probe = ::CreateFileW(Pfad.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
    if (Probe != INVALID_HANDLE_VALUE) {
        ::CloseHandle(Probe);
        return A::KeinZugriff;
    }
    const DWORD Fehler = ::GetLastError();
    return Fehler == ERROR_SHARING_VIOLATION || Fehler == ERROR_LOCK_VIOLATION ? A::Belegt : A::KeinZugriff;
}

TFehlergrund::TArt ArtVon(DWORD Nummer) {
    using A = TFehlergrund::TArt;
    switch (Nummer) {
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return A::DatentraegerVoll;
        case KontingentErschoepft: return A::Kontingent;
        case ERROR_ACCESS_DENIED:
        case ERROR_NETWORK_ACCESS_DENIED: return A::KeinZugriff;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_USER_MAPPED_FILE: return A::Belegt;
        case ERROR_WRITE_PROTECT: return A::DatentraegerSchreibgeschuetzt;
        case ERROR_PATH_NOT_FOUND: return A::OrdnerFehlt;
        case ERROR_FILE_NOT_FOUND: return A::DateiFehlt;
        case CloudLaeuftNicht: return A::CloudLaeuftNicht;
        case CloudAnmeldung: return A::CloudAnmeldung;
        case CloudZeit: return A::CloudZeit;
        case ERROR_NOT_READY:
        case ERROR_GEN_FAILURE:       // a stick pulled while it was written
        case ERROR_SEM_TIMEOUT:       // a network share that stopped answering
        case KeinSolchesGeraet:
        case ERROR_INVALID_DRIVE:
        case ERROR_NO_NETWORK:
        case ERROR_BAD_NET_RESP:
        case KeinNetzFuerCloudDatei:
        case ERROR_BAD_NETPATH:
        case ERROR_DEV_NOT_EXIST:
        case ERROR_NETNAME_DELETED:
        case ERROR_UNEXP_NET_ERR:
        case ERROR_BAD_NET_NAME:
        case ERROR_VC_DISCONNECTED:
        case ERROR_FILE_INVALID:  // a removed stick: the open file is no longer valid
        case ERROR_DEVICE_NOT_CONNECTED:
        case ERROR_NETWORK_UNREACHABLE:
        case ERROR_HOST_UNREACHABLE:
        case ERROR_CONNECTION_ABORTED:
        case ERROR_DEVICE_REMOVED: return A::NichtErreichbar;
        default: return A::Anderer;
    }
}

// The temporary files being written, for a program that is ended from
// outside: the handle of each while it is open (removed through it, which
// works while this program holds it without sharing), its path after.  The
// console's control handler runs on a thread of its own: every change is
// made under the lock, and a handle is closed only under it.
struct TTemporaere {
    SRWLOCK Sperre = SRWLOCK_INIT;
    struct TEintrag {
        bool Belegt = false;
        HANDLE Griff = nullptr;
        std::wstring Pfad;
    };
    TEintrag Eintraege[4];
};
TTemporaere Temporaere;

class TGesperrt {
public:
    TGesperrt() { ::AcquireSRWLockExclusive(&Temporaere.Sperre); }
    ~TGesperrt() { ::ReleaseSRWLockExclusive(&Temporaere.Sperre); }
    TGesperrt(const TGesperrt&) = delete;
    TGesperrt& operator=(const TGesperrt&) = delete;
};

// Creates the temporary file Pfad and takes a place for it, in one step
// as far as the control handler can tell; Eintrag is -1 when there is no
// place (the file is then removed only as usual).
HANDLE ErstelleGemerkt(const std::wstring& Pfad, int& Eintrag) {
    const TGesperrt Gesperrt;
    // No other program may open it while it is written; it may be deleted
    // through its handle (EntferneTemporaereDateien).  Hidden until it takes
    // its place, and written overlapped, so that a write the disk or the
    // network holds up can be waited for in pieces.
    const HANDLE Neu = ::CreateFileW(Pfad.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_OVERLAPPED, nullptr);
    Eintrag = -1;
    if (Neu == INVALID_HANDLE_VALUE) return Neu;
    for (int I = 0; I < int(std::size(Temporaere.Eintraege)); ++I) {
        auto& E = Temporaere.Eintraege[I];
        if (E.Belegt) continue;
        E.Belegt = true;
        E.Griff = Neu;
        E.Pfad = Pfad;
        Eintrag = I;
        break;
    }
    return Neu;
}

// Closes the file's handle; its place keeps its path.
BOOL Schliesse(HANDLE Griff, int Eintrag) {
    const TGesperrt Gesperrt;
    if (Eintrag >= 0 && Temporaere.Eintraege[Eintrag].Griff == Griff) Temporaere.Eintraege[Eintrag].Griff = nullptr;
    return ::CloseHandle(Griff);
}

void Vergiss(int& Eintrag) {
    if (Eintrag < 0) return;
    const TGesperrt Gesperrt;
    auto& E = Temporaere.Eintraege[Eintrag];
    E.Belegt = false;
    E.Griff = nullptr;
    E.Pfad.clear();
    Eintrag = -1;
}

BOOL WINAPI BeimBeenden(DWORD) {
    EntferneTemporaereDateien();
    // Nothing of the run goes on to move or close the file: the lock stays
    // taken until the system's handler, after this one, ends the program.
    ::AcquireSRWLockExclusive(&Temporaere.Sperre);
    return FALSE;
}

}  // namespace

void EntferneTemporaereDateien() noexcept {
    const TGesperrt Gesperrt;
    for (auto& E : Temporaere.Eintraege) {
        if (!E.Belegt) continue;
        if (E.Griff != nullptr) {
            // Gone when its last handle closes, at the latest when the
            // program ends.
            FILE_DISPOSITION_INFO Weg{};
            Weg.DeleteFile = TRUE;
            ::SetFileInformationByHandle(E.Griff, FileDispositionInfo, &Weg, sizeof Weg);
        } else {
            ::DeleteFileW(E.Pfad.c_str());
        }
        E.Belegt = false;
        E.Griff = nullptr;
    }
}

void RaeumeBeimBeendenAuf() { ::SetConsoleCtrlHandler(BeimBeenden, TRUE); }

TLeseDatei::~TLeseDatei() {
    if (Griff_ != KeinGriff) ::CloseHandle(Griff(Griff_));
}

std::int64_t TLeseDatei::Scheitere(long Nummer) {
    const auto Code = static_cast<DWORD>(Nummer);
    Grund_ = TFehlergrund{ArtVon(Code), Nummer, Systemtext(Code)};
    return -1;
}

bool TLeseDatei::Oeffne(const std::string& Pfad, TWarten Warten) {
    Warten_ = std::move(Warten);
    std::wstring System;
    if (!Systempfad(Pfad, System)) return Scheitere(TFehlergrund::TArt::Keiner);
    // Shared for reading, writing and deleting: a course export that is
    // still open in another program (the program that wrote it, an editor)
    // can be read.  Read overlapped, so that a read the network or a cloud
    // folder holds up can be waited for in pieces.
    const HANDLE Neu = ::CreateFileW(System.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN | FILE_FLAG_OVERLAPPED, nullptr);
    if (Neu == INVALID_HANDLE_VALUE) {
        const DWORD Fehler = ::GetLastError();
        Scheitere(Fehler);
        // Windows refuses to open a folder with access denied.
        const DWORD Attribute = ::GetFileAttributesW(System.c_str());
        if (Fehler == ERROR_ACCESS_DENIED && Attribute != INVALID_FILE_ATTRIBUTES &&
            (Attribute & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            return Scheitere(TFehlergrund::TArt::Ordner);
        }
        return false;
    }
    // A device or a pipe is no export.
    BY_HANDLE_FILE_INFORMATION Info{};
    if (::GetFileType(Neu) != FILE_TYPE_DISK || !::GetFileInformationByHandle(Neu, &Info) ||
        (Info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        const bool IstOrdner = (Info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        ::CloseHandle(Neu);
        return Scheitere(IstOrdner ? TFehlergrund::TArt::Ordner : TFehlergrund::TArt::KeineDatei);
    }
    Griff_ = Wert(Neu);
    return true;
}

std::int64_t TLeseDatei::Groesse() const {
    LARGE_INTEGER Laenge{};
    if (Griff_ == KeinGriff || !::GetFileSizeEx(Griff(Griff_), &Laenge)) return -1;
    return Laenge.QuadPart;
}

std::int64_t TLeseDatei::Lies(void* Ziel, std::size_t N) {
    const HANDLE Datei = Griff(Griff_);
    DWORD Gelesen = 0;
    const auto Anzahl = static_cast<DWORD>(std::min(N, GroessterAufruf));
    const auto Beginne = [&](OVERLAPPED& Auftrag) { return ::ReadFile(Datei, Ziel, Anzahl, nullptr, &Auftrag); };
    if (!Uebertrage(Datei, Stelle_, Beginne, Gelesen, Warten_)) {
        const DWORD Fehler = ::GetLastError();
        if (Fehler == ERROR_HANDLE_EOF) return 0;
        return Scheitere(Fehler);
    }
    Stelle_ += Gelesen;
    return Gelesen;
}

bool TLeseDatei::ZumAnfang() {
    Stelle_ = 0;
    return true;
}

TNeueDatei::~TNeueDatei() {
    if (Griff_ != KeinGriff) Schliesse(Griff(Griff_), Eintrag_);
    std::wstring Temporaer;
    if (!Temporaer_.empty() && Breit(Temporaer_, Temporaer)) {
        MitGeduld([&] { return ::DeleteFileW(Temporaer.c_str()) != 0; }, Warten_, true);
    }
    Vergiss(Eintrag_);
}

bool TNeueDatei::Scheitere(long Nummer) {
    const auto Code = static_cast<DWORD>(Nummer);
    Grund_ = TFehlergrund{ArtVon(Code), Nummer, Systemtext(Code)};
    return false;
}

bool TNeueDatei::Erstelle(const std::string& Ziel, TWarten Warten) {
    Warten_ = std::move(Warten);
    const char* Halten = std::getenv("TARDEX_HALTE_SCHREIBEN");
    Halten_ = Halten != nullptr ? std::strtol(Halten, nullptr, 10) : 0;
    std::wstring System;
    if (!Systempfad(Ziel, System)) return Scheitere(TFehlergrund::TArt::Keiner);
    if (IstGeraet(System)) {
        // A device (NUL, a serial port) is written as it is.
        const HANDLE Neu = ::CreateFileW(System.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (Neu == INVALID_HANDLE_VALUE) return Scheitere(::GetLastError());
        Direkt_ = true;
        Griff_ = Wert(Neu);
        return true;
    }
    const DWORD Attribute = ::GetFileAttributesW(System.c_str());
    if (Attribute != INVALID_FILE_ATTRIBUTES) {
        // A read-only file is refused here, as Windows would refuse to
        // replace it; the attribute alone decides, whoever runs the program.
        if ((Attribute & FILE_ATTRIBUTE_DIRECTORY) != 0) return Scheitere(TFehlergrund::TArt::Ordner);
        if ((Attribute & FILE_ATTRIBUTE_READONLY) != 0) return Scheitere(TFehlergrund::TArt::DateiSchreibgeschuetzt);
        // Whether the file may be replaced: writable and deletable for this
        // user, and open in no other program.  The move over it needs that:
        // Windows replaces no file that is open, however its holder shares
        // it, so the check opens it sharing nothing, which fails while anyone
        // else has it open.  Opening it changes nothing in it.
        HANDLE Probe = INVALID_HANDLE_VALUE;
        const bool Offen = MitGeduld(
            [&] {
                Probe = ::CreateFileW(System.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
                return Probe != INVALID_HANDLE_VALUE;
            },
            Warten_, false);
        if (!Offen) {
            Grund_ = Verweigerung(::GetLastError(), OrdnerVon(System));
            return false;
        }
        if (::GetFileType(Probe) != FILE_TYPE_DISK) {
            Direkt_ = true;
            Griff_ = Wert(Probe);
            return true;
        }
        // A symbolic link is followed: the file it names is replaced.
        const std::wstring Endgueltig = EndgueltigerPfad(Probe);
        ::CloseHandle(Probe);
        if (!Endgueltig.empty()) System = Endgueltig;
    }
    const std::wstring Ordner = OrdnerVon(System);
    for (int Versuch = 0; Versuch < 100; ++Versuch) {
        const std::wstring Name = Ordner + L"\\" + ZufallsName();
        // Created anew, never an existing file.
        const HANDLE Neu = ErstelleGemerkt(Name, Eintrag_);
        if (Neu != INVALID_HANDLE_VALUE) {
            Griff_ = Wert(Neu);
            Ziel_ = Schmal(System);
            Temporaer_ = Schmal(Name);
            return true;
        }
        const DWORD Fehler = ::GetLastError();
        if (Fehler == ERROR_FILE_EXISTS || Fehler == ERROR_ALREADY_EXISTS) continue;
        // The chosen file opened for writing above, but nothing may be
        // created beside it: a folder whose files may be changed only.
        if (Fehler == ERROR_ACCESS_DENIED && Attribute != INVALID_FILE_ATTRIBUTES) {
            return Scheitere(TFehlergrund::TArt::KeinAnlegen);
        }
        Grund_ = Verweigerung(Fehler, Ordner);
        return false;
    }
    return Scheitere(ERROR_FILE_EXISTS);
}


bool TNeueDatei::Schreibe(const void* Quelle, std::size_t N) {
    if (Halten_ > 0) {
        ::Sleep(DWORD(Halten_));
        Halten_ = 0;
    }
    const HANDLE Datei = Griff(Griff_);
    const auto* Daten = static_cast<const unsigned char*>(Quelle);
    while (N > 0) {
        DWORD Geschrieben = 0;
        const auto Anzahl = static_cast<DWORD>(std::min(N, GroessterAufruf));
        if (Direkt_) {
            if (!::WriteFile(Datei, Daten, Anzahl, &Geschrieben, nullptr)) return Scheitere(::GetLastError());
        } else {
            const auto Beginne = [&](OVERLAPPED& Auftrag) { return ::WriteFile(Datei, Daten, Anzahl, nullptr, &Auftrag); };
            if (!Uebertrage(Datei, Geschrieben_, Beginne, Geschrieben, Warten_)) return Scheitere(::GetLastError());
        }
        if (Geschrieben == 0) return Scheitere(TFehlergrund::TArt::Keiner);
        Daten += Geschrieben;
        N -= Geschrieben;
        Geschrieben_ += Geschrieben;
    }
    // The file is put on the disk before it is moved, and the system's
    // flush cannot be waited for in pieces: it is flushed every few
    // megabytes, so that the last flush, and each before it, has little to
    // do and the run looks at its messages between them.
    constexpr std::int64_t Schritt = 4 * 1024 * 1024;
    if (!Direkt_ && Geschrieben_ - Angestossen_ >= Schritt) {
        if (!::FlushFileBuffers(Datei)) return Scheitere(::GetLastError());
        Angestossen_ = Geschrieben_;
    }
    return true;
}

bool TNeueDatei::Sichere() {
    const HANDLE Datei = Griff(Griff_);
    Griff_ = KeinGriff;
    if (Direkt_) return ::CloseHandle(Datei) != 0 || Scheitere(::GetLastError());
    const DWORD Gesichert = ::FlushFileBuffers(Datei) ? ERROR_SUCCESS : ::GetLastError();
    if (!Schliesse(Datei, Eintrag_)) return Scheitere(Gesichert != ERROR_SUCCESS ? Gesichert : ::GetLastError());
    if (Gesichert != ERROR_SUCCESS) return Scheitere(Gesichert);
    std::wstring Ziel, Temporaer;
    if (!Breit(Ziel_, Ziel) || !Breit(Temporaer_, Temporaer)) return Scheitere(TFehlergrund::TArt::Keiner);
    // The new file takes the attributes of the file it replaces (hidden,
    // system, not indexed), as the file itself would keep them if it were
    // written in place; a new file has none of them, so it is no longer
    // hidden.  Either way it is marked as changed since the last backup
    // (archive), which a backup program looks for.  Its permissions, owner
    // and alternate streams stay those of a new file in the folder.
    const DWORD Alt = ::GetFileAttributesW(Ziel.c_str());
    DWORD Neu = FILE_ATTRIBUTE_ARCHIVE;
    if (Alt != INVALID_FILE_ATTRIBUTES) {
        Neu |= Alt & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
    }
    if (!::SetFileAttributesW(Temporaer.c_str(), Neu)) return Scheitere(::GetLastError());
    return true;
}

bool TNeueDatei::Ersetze() {
    if (Direkt_) return true;
    std::wstring Ziel, Temporaer;
    if (!Breit(Ziel_, Ziel) || !Breit(Temporaer_, Temporaer)) return Scheitere(TFehlergrund::TArt::Keiner);
    // One rename over the chosen name: a reader sees the old file or the
    // new one, never a part.  ReplaceFileW would keep more of the old file,
    // but when it fails half-way without a backup name, the old file may be
    // gone; a rename either happens or does not.
    const bool Bewegt = MitGeduld(
        [&] {
            return ::MoveFileExW(Temporaer.c_str(), Ziel.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) !=
                   0;
        },
        Warten_, true);
    if (!Bewegt) {
        const DWORD Fehler = ::GetLastError();
        Scheitere(Fehler);
        // Windows says "access denied" when the old file is open in another
        // program, as when it is read-only: the file itself tells which.
        if (Fehler == ERROR_ACCESS_DENIED) Grund_.Art = WarumVerweigert(Ziel);
        return false;
    }
    Vergiss(Eintrag_);
    Temporaer_.clear();
    return true;
}

void* HoleBlock(std::size_t N) {
    // Reserved and committed at once; Windows gives a page its memory when
    // it is first touched.
    return N == 0 ? nullptr : ::VirtualAlloc(nullptr, N, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

void* VergroessereBlock(void* Block, std::size_t Alt, std::size_t Neu) {
    // A block of its own, and the old one copied into it: Windows grows no
    // allocation beyond the region it was reserved as.
    void* const Groesser = HoleBlock(Neu);
    if (Groesser == nullptr) return nullptr;
    std::memcpy(Groesser, Block, Alt < Neu ? Alt : Neu);
    GibBlock(Block, Alt);
    return Groesser;
}

void GibBlock(void* Block, std::size_t) noexcept {
    if (Block != nullptr) ::VirtualFree(Block, 0, MEM_RELEASE);
}

std::string DateiNameOhneOrdner(const std::string& Pfad) {
    const auto Strich = Pfad.find_last_of("\\/");
    if (Strich != std::string::npos) return Pfad.substr(Strich + 1);
    const bool Laufwerk = Pfad.size() >= 2 && Pfad[1] == ':' &&
                          ((Pfad[0] >= 'A' && Pfad[0] <= 'Z') || (Pfad[0] >= 'a' && Pfad[0] <= 'z'));
    return Laufwerk ? Pfad.substr(2) : Pfad;
}

std::string VollerPfad(const std::string& Pfad) {
    std::wstring Breiter, Voll;
    if (Pfad.empty() || !Breit(Pfad, Breiter) || !VollerSystempfad(Breiter, Voll)) return Pfad;
    return Schmal(Voll);
}

std::vector<std::string> Befehlszeile(int, char**) {
    // The wide command line: the arguments as typed, whatever the code page,
    // split here (WindowsBefehlszeile.h says why not by shell32).
    std::vector<std::string> Argumente;
    for (const std::wstring& Argument : ZerlegeBefehlszeile(::GetCommandLineW())) Argumente.push_back(Schmal(Argument));
    return Argumente;
}

namespace {

bool IstKonsole(HANDLE Ausgabe) {
    DWORD Modus = 0;
    return Ausgabe != nullptr && Ausgabe != INVALID_HANDLE_VALUE && ::GetConsoleMode(Ausgabe, &Modus) != 0;
}

bool SchreibeNach(DWORD Welche, std::string Text) {
    const HANDLE Ausgabe = ::GetStdHandle(Welche);
    if (Ausgabe == nullptr || Ausgabe == INVALID_HANDLE_VALUE) return false;
    if (!IstKonsole(Ausgabe)) {
        // A file or a pipe: the UTF-8 bytes as they are.
        const char* Daten = Text.data();
        std::size_t Rest = Text.size();
        while (Rest > 0) {
            DWORD Geschrieben = 0;
            const auto Anzahl = static_cast<DWORD>(std::min(Rest, GroessterAufruf));
            if (!::WriteFile(Ausgabe, Daten, Anzahl, &Geschrieben, nullptr) || Geschrieben == 0) return false;
            Daten += Geschrieben;
            Rest -= Geschrieben;
        }
        return true;
    }
    // A console gets characters, through its wide interface, so that
    // umlauts show whatever code page it is set to.  "ESC [ K" (erase to the
    // end of the line) is left out: not every console takes escape
    // sequences, even where it accepts the mode that asks for them, and a
    // progress line that is redrawn never gets shorter.
    for (auto Stelle = Text.find("\x1B[K"); Stelle != std::string::npos; Stelle = Text.find("\x1B[K", Stelle)) {
        Text.erase(Stelle, 3);
    }
    std::wstring Breiter(Text.size(), L'\0');
    const int N = Text.empty() ? 0
                               : ::MultiByteToWideChar(CP_UTF8, 0, Text.data(), static_cast<int>(Text.size()),
                                                       Breiter.data(), static_cast<int>(Breiter.size()));
    Breiter.resize(static_cast<std::size_t>(std::max(N, 0)));
    const wchar_t* Daten = Breiter.data();
    std::size_t Rest = Breiter.size();
    while (Rest > 0) {
        DWORD Geschrieben = 0;
        const auto Anzahl = static_cast<DWORD>(std::min<std::size_t>(Rest, 8192));
        if (!::WriteConsoleW(Ausgabe, Daten, Anzahl, &Geschrieben, nullptr) || Geschrieben == 0) return false;
        Daten += Geschrieben;
        Rest -= Geschrieben;
    }
    return true;
}

}  // namespace

bool SchreibeAusgabe(const std::string& Text) { return SchreibeNach(STD_OUTPUT_HANDLE, Text); }
bool SchreibeFehlerausgabe(const std::string& Text) { return SchreibeNach(STD_ERROR_HANDLE, Text); }

bool FehlerausgabeIstTerminal() { return IstKonsole(::GetStdHandle(STD_ERROR_HANDLE)); }

}  // namespace tardex::plattform
