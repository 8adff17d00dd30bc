// System calls that fail where no full disk can make them fail here:
// checking the chosen file, creating, writing, flushing, closing, giving
// attributes to, moving and removing the temporary import file; and waits
// that are counted instead of waited.
//
// A call into kernel32.dll goes through the pointer __imp_<name>, which the
// linker takes from kernel32's import library unless the program defines it.
// This program defines the pointers of those functions itself, so that every
// such call in it comes here; one chosen call is made to fail with a chosen
// error (ERROR_DISK_FULL unless a test says otherwise), every other call
// goes on to kernel32.dll unchanged.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cwchar>

#include "tests/TestHilfe.h"
#include "core/Fehler.h"

namespace {

enum class Stoerung { Keine, Pruefen, Erstellen, Schreiben, Sichern, Schliessen, Attribute, Umbenennen };
Stoerung Aktiv = Stoerung::Keine;
DWORD Nummer = ERROR_DISK_FULL;  // the error of the call made to fail
int Fehlschlaege = -1;           // how often it fails before it passes; -1: every time
int Gescheitert = 0;             // calls made to fail
int GesperrtesLoeschen = 0;      // removals of the temporary file still to refuse, as in use
int Pausen = 0;                  // waits asked for while a call is made to fail
DWORD Gewartet = 0;              // their milliseconds in all

template <class Funktion>
Funktion Echt(const char* Name) {
    // Through void (*)(void), which converts to any function pointer.
    using Roh = void (*)();
    return reinterpret_cast<Funktion>(
        reinterpret_cast<Roh>(::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), Name)));
}

bool IstTemporaer(const wchar_t* Pfad) { return Pfad != nullptr && std::wcsstr(Pfad, L"\\.tardex-") != nullptr; }

// Whether Datei is the temporary import file (".tardex-*.tmp").
bool IstTemporaer(HANDLE Datei) {
    wchar_t Pfad[4096];
    const DWORD N = ::GetFinalPathNameByHandleW(Datei, Pfad, 4096, FILE_NAME_NORMALIZED);
    return N > 0 && N < 4096 && IstTemporaer(Pfad);
}

BOOL Scheitere() {
    ++Gescheitert;
    ::SetLastError(Nummer);
    return FALSE;
}

// Whether the chosen call S, made now, is to fail.
bool Trifft(Stoerung S) {
    if (Aktiv != S || Fehlschlaege == 0) return false;
    if (Fehlschlaege > 0) --Fehlschlaege;
    return true;
}

HANDLE WINAPI Erstellen(LPCWSTR Pfad, DWORD Zugriff, DWORD Teilen, LPSECURITY_ATTRIBUTES Sicherheit, DWORD Art,
                        DWORD Merkmale, HANDLE Vorlage) {
    // The check before writing opens the chosen file to delete it.
    const bool Gewaehlt = IstTemporaer(Pfad) ? Trifft(Stoerung::Erstellen)
                                             : (Zugriff & DELETE) != 0 && Trifft(Stoerung::Pruefen);
    if (Gewaehlt) {
        Scheitere();
        return INVALID_HANDLE_VALUE;
    }
    static const auto Weiter = Echt<decltype(&::CreateFileW)>("CreateFileW");
    return Weiter(Pfad, Zugriff, Teilen, Sicherheit, Art, Merkmale, Vorlage);
}

BOOL WINAPI Schreiben(HANDLE Datei, LPCVOID Daten, DWORD N, LPDWORD Geschrieben, LPOVERLAPPED Ueberlappt) {
    if (IstTemporaer(Datei) && Trifft(Stoerung::Schreiben)) return Scheitere();
    static const auto Weiter = Echt<decltype(&::WriteFile)>("WriteFile");
    return Weiter(Datei, Daten, N, Geschrieben, Ueberlappt);
}

BOOL WINAPI Sichern(HANDLE Datei) {
    if (IstTemporaer(Datei) && Trifft(Stoerung::Sichern)) return Scheitere();
    static const auto Weiter = Echt<decltype(&::FlushFileBuffers)>("FlushFileBuffers");
    return Weiter(Datei);
}

BOOL WINAPI Schliessen(HANDLE Griff) {
    const bool Fehler = IstTemporaer(Griff) && Trifft(Stoerung::Schliessen);
    // As on a network share: the handle is gone, the error reported.
    static const auto Weiter = Echt<decltype(&::CloseHandle)>("CloseHandle");
    const BOOL Ergebnis = Weiter(Griff);
    return Fehler ? Scheitere() : Ergebnis;
}

BOOL WINAPI Attribute(LPCWSTR Pfad, DWORD Werte) {
    if (IstTemporaer(Pfad) && Trifft(Stoerung::Attribute)) return Scheitere();
    static const auto Weiter = Echt<decltype(&::SetFileAttributesW)>("SetFileAttributesW");
    return Weiter(Pfad, Werte);
}

BOOL WINAPI Umbenennen(LPCWSTR Von, LPCWSTR Nach, DWORD Art) {
    if (IstTemporaer(Von) && Trifft(Stoerung::Umbenennen)) return Scheitere();
    static const auto Weiter = Echt<decltype(&::MoveFileExW)>("MoveFileExW");
    return Weiter(Von, Nach, Art);
}

BOOL WINAPI Loeschen(LPCWSTR Pfad) {
    if (IstTemporaer(Pfad) && GesperrtesLoeschen > 0) {
        --GesperrtesLoeschen;
        ::SetLastError(ERROR_SHARING_VIOLATION);
        return FALSE;
    }
    static const auto Weiter = Echt<decltype(&::DeleteFileW)>("DeleteFileW");
    return Weiter(Pfad);
}

VOID WINAPI Warten(DWORD Millisekunden) {
    if (Aktiv != Stoerung::Keine) {
        ++Pausen;
        Gewartet += Millisekunden;
        return;
    }
    static const auto Weiter = Echt<decltype(&::Sleep)>("Sleep");
    Weiter(Millisekunden);
}

}  // namespace

// The calls refer to these pointers only in the machine code, where
// link-time optimisation does not see them: kept and visible by name.
#define TARDEX_EINSPRUNG __attribute__((used, externally_visible))
extern "C" {
TARDEX_EINSPRUNG decltype(&::CreateFileW) __imp_CreateFileW = Erstellen;
TARDEX_EINSPRUNG decltype(&::WriteFile) __imp_WriteFile = Schreiben;
TARDEX_EINSPRUNG decltype(&::FlushFileBuffers) __imp_FlushFileBuffers = Sichern;
TARDEX_EINSPRUNG decltype(&::CloseHandle) __imp_CloseHandle = Schliessen;
TARDEX_EINSPRUNG decltype(&::SetFileAttributesW) __imp_SetFileAttributesW = Attribute;
TARDEX_EINSPRUNG decltype(&::MoveFileExW) __imp_MoveFileExW = Umbenennen;
TARDEX_EINSPRUNG decltype(&::DeleteFileW) __imp_DeleteFileW = Loeschen;
TARDEX_EINSPRUNG decltype(&::Sleep) __imp_Sleep = Warten;
}

namespace tardex {
namespace {

using test::LiesDatei;

// A file that cannot be completed on the disk is a write error; a complete
// file that the chosen name refuses means that name cannot be created.
TEST(Systemfehler, FailingWriteFlushCloseOrMoveKeepsTheChosenFile) {
    const struct {
        const char* Name;
        Stoerung S;
        bool NurUeberVorhandene;  // the call is made only when a file is replaced
        bool Erstellen;           // a create error, else a write error
    } Faelle[] = {
        {"WriteFile to the temporary file", Stoerung::Schreiben, false, false},
        {"FlushFileBuffers of the temporary file", Stoerung::Sichern, false, false},
        {"CloseHandle of the temporary file", Stoerung::Schliessen, false, false},
        {"SetFileAttributesW of the temporary file", Stoerung::Attribute, true, false},
        {"MoveFileExW over the chosen name", Stoerung::Umbenennen, false, true},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        test::PruefeGescheitertesSpeichern(
            [&] {
                Aktiv = F.S;
                Nummer = ERROR_DISK_FULL;
                Gescheitert = 0;
            },
            [] { Aktiv = Stoerung::Keine; }, [] { return Gescheitert; }, F.NurUeberVorhandene, F.Erstellen,
            "Der Datenträger ist voll.");
    }
}

// Why the import file could not be created or written is the message's
// second line: the common reasons in German, any other in the system's
// own words.
TEST(Systemfehler, TheSystemsReasonIsTheMessagesSecondLine) {
    const std::string NichtErreichbar = "Das Laufwerk oder die Netzwerkverbindung ist nicht erreichbar.";
    const struct {
        DWORD Nummer;
        std::string Grund;
    } Faelle[] = {
        {ERROR_DISK_FULL, "Der Datenträger ist voll."},
        {ERROR_HANDLE_DISK_FULL, "Der Datenträger ist voll."},
        {1295 /* ERROR_DISK_QUOTA_EXCEEDED */, "Das Speicherkontingent auf dem Datenträger ist erschöpft."},
        {ERROR_ACCESS_DENIED, "Zugriff verweigert."},
        {ERROR_SHARING_VIOLATION, "Die Datei ist in einem anderen Programm geöffnet."},
        {ERROR_WRITE_PROTECT, "Der Datenträger ist schreibgeschützt."},
        {ERROR_NETNAME_DELETED, NichtErreichbar},
        {ERROR_NOT_READY, NichtErreichbar},
        {ERROR_FILE_INVALID, NichtErreichbar},
        {ERROR_CRC, test::Systemtext(ERROR_CRC)},
        {ERROR_INVALID_PARAMETER, test::Systemtext(ERROR_INVALID_PARAMETER)},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Grund);
        for (const Stoerung S : {Stoerung::Erstellen, Stoerung::Schreiben}) {
            test::PruefeGescheitertesSpeichern(
                [&] {
                    Aktiv = S;
                    Nummer = F.Nummer;
                    Gescheitert = 0;
                },
                [] { Aktiv = Stoerung::Keine; }, [] { return Gescheitert; }, false, S == Stoerung::Erstellen,
                F.Grund);
        }
    }
}

// A virus scanner, an indexer or a sync client that holds the new file or
// the old one for a moment refuses the check or the move with a sharing
// violation or access denied: the call is tried again after short waits,
// about a second in all, which this program counts instead of waiting.
// (Other errors are not tried again: one failure each in the tests above.)
TEST(Systemfehler, ACallRefusedForAMomentIsTriedAgain) {
    const std::string Kurse = LiesDatei(TARDEX_BEISPIELE "/Kurse.TXT");
    const struct {
        const char* Name;
        Stoerung S;
        DWORD Nummer;
        int Fehlschlaege;
        int Loeschen;  // removals of the temporary file refused
    } Faelle[] = {
        {"move refused twice", Stoerung::Umbenennen, ERROR_SHARING_VIOLATION, 2, 0},
        {"check refused twice", Stoerung::Pruefen, ERROR_SHARING_VIOLATION, 2, 0},
        {"move refused every time", Stoerung::Umbenennen, ERROR_ACCESS_DENIED, -1, 2},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        test::TTempOrdner Ordner;
        test::SchreibeDatei(Ordner / "Kurse.TXT", Kurse);
        test::SchreibeDatei(Ordner / "Extern.MPL", "alt");
        Aktiv = F.S;
        Nummer = F.Nummer;
        Fehlschlaege = F.Fehlschlaege;
        GesperrtesLoeschen = F.Loeschen;
        Gescheitert = Pausen = 0;
        Gewartet = 0;
        std::string Meldung;
        {
            TTardexLauf Lauf;
            try {
                Lauf.Konvertiere(Ordner / "Kurse.TXT", Ordner / "Extern.MPL");
            } catch (const ETardexFehler&) {
                Meldung = MeldungDesFehlers();
            }
        }
        Aktiv = Stoerung::Keine;
        Fehlschlaege = -1;
        if (F.Fehlschlaege > 0) {
            EXPECT_EQ(Meldung, "");
            EXPECT_EQ(Gescheitert, F.Fehlschlaege);
            EXPECT_EQ(Pausen, F.Fehlschlaege);
            EXPECT_EQ(LiesDatei(Ordner / "Extern.MPL"), LiesDatei(TARDEX_BEISPIELE "/Kurse.MPL"));
        } else {
            EXPECT_EQ(Meldung,
                      "Datei " + (Ordner / "Extern.MPL") + " kann nicht erstellt werden.\nZugriff verweigert.");
            EXPECT_GT(Gescheitert, 2);
            EXPECT_GE(Gewartet, 500u);
            EXPECT_LE(Gewartet, 2000u);
            EXPECT_EQ(LiesDatei(Ordner / "Extern.MPL"), "alt");
        }
        EXPECT_EQ(GesperrtesLoeschen, 0);
        EXPECT_EQ(Ordner.Inhalt(), (std::vector<std::string>{"Extern.MPL", "Kurse.TXT"}));
    }
}

// Nothing is made to fail: the same run passes, so the failures above were
// those of the chosen calls.
TEST(Systemfehler, WithoutAFailureTheRunPasses) {
    test::TTempOrdner Ordner;
    test::SchreibeDatei(Ordner / "Kurse.TXT", LiesDatei(TARDEX_BEISPIELE "/Kurse.TXT"));
    test::SchreibeDatei(Ordner / "Extern.MPL", "alt");
    TTardexLauf Lauf;
    Lauf.Konvertiere(Ordner / "Kurse.TXT", Ordner / "Extern.MPL");
    EXPECT_EQ(LiesDatei(Ordner / "Extern.MPL"), LiesDatei(TARDEX_BEISPIELE "/Kurse.MPL"));
    EXPECT_EQ(Ordner.Inhalt(), (std::vector<std::string>{"Extern.MPL", "Kurse.TXT"}));
}

}  // namespace
}  // namespace tardex
