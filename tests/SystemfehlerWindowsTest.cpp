// System calls that fail where no full disk can make them fail here:
// checking the chosen file, creating, writing, flushing, closing, giving
// attributes to, moving and removing the temporary import file, reading the
// course export; and waits that are counted instead of waited.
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
#include <shlobj.h>

#include <cwchar>
#include <filesystem>
#include <optional>
#include <random>

#include "tests/FensterProtokoll.h"
#include "tests/TestHilfe.h"
#include "core/Fehler.h"

namespace {

enum class Stoerung { Keine, Pruefen, Erstellen, Schreiben, Sichern, Schliessen, Attribute, Umbenennen, Lesen, Haengen };
Stoerung Aktiv = Stoerung::Keine;
DWORD Nummer = ERROR_DISK_FULL;  // the error of the call made to fail
int Fehlschlaege = -1;           // how often it fails before it passes; -1: every time
int Gescheitert = 0;             // calls made to fail
int GesperrtesLoeschen = 0;      // removals of the temporary file still to refuse, as in use
int Pausen = 0;                  // waits asked for while a call is made to fail
DWORD Gewartet = 0;              // their milliseconds in all
int Gehalten = 0;                // reads and writes held up as pending (Stoerung::Haengen)
HANDLE Haengend = nullptr;       // the event of the one held up now, set when the test lets it go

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

// Whether Datei is the course export of the tests (Kurse.TXT).
bool IstKursexport(HANDLE Datei) {
    wchar_t Pfad[4096];
    const DWORD N = ::GetFinalPathNameByHandleW(Datei, Pfad, 4096, FILE_NAME_NORMALIZED);
    return N > 9 && N < 4096 && std::wcscmp(Pfad + N - 10, L"\\Kurse.TXT") == 0;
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

// A read or write done (waited for, if the system started it in the
// background), but told as pending, its event not yet set: as the network
// or a cloud folder holds one up, until the test lets it go.  The result is
// in the OVERLAPPED already.
BOOL HalteAuf(HANDLE Datei, BOOL Ergebnis, LPOVERLAPPED Ueberlappt) {
    if (Ueberlappt == nullptr || Ueberlappt->hEvent == nullptr) return Ergebnis;
    if (!Ergebnis) {
        DWORD Bewegt = 0;
        if (::GetLastError() != ERROR_IO_PENDING || !::GetOverlappedResult(Datei, Ueberlappt, &Bewegt, TRUE)) {
            return FALSE;
        }
    }
    ++Gehalten;
    ::ResetEvent(Ueberlappt->hEvent);
    Haengend = Ueberlappt->hEvent;
    ::SetLastError(ERROR_IO_PENDING);
    return FALSE;
}

BOOL WINAPI Schreiben(HANDLE Datei, LPCVOID Daten, DWORD N, LPDWORD Geschrieben, LPOVERLAPPED Ueberlappt) {
    if (IstTemporaer(Datei) && Trifft(Stoerung::Schreiben)) return Scheitere();
    static const auto Weiter = Echt<decltype(&::WriteFile)>("WriteFile");
    const BOOL Ergebnis = Weiter(Datei, Daten, N, Geschrieben, Ueberlappt);
    return Aktiv == Stoerung::Haengen && IstTemporaer(Datei) ? HalteAuf(Datei, Ergebnis, Ueberlappt) : Ergebnis;
}

BOOL WINAPI Lesen(HANDLE Datei, LPVOID Ziel, DWORD N, LPDWORD Gelesen, LPOVERLAPPED Ueberlappt) {
    if (IstKursexport(Datei) && Trifft(Stoerung::Lesen)) return Scheitere();
    static const auto Weiter = Echt<decltype(&::ReadFile)>("ReadFile");
    const BOOL Ergebnis = Weiter(Datei, Ziel, N, Gelesen, Ueberlappt);
    return Aktiv == Stoerung::Haengen && IstKursexport(Datei) ? HalteAuf(Datei, Ergebnis, Ueberlappt) : Ergebnis;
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
TARDEX_EINSPRUNG decltype(&::ReadFile) __imp_ReadFile = Lesen;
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
        {"SetFileAttributesW of the temporary file", Stoerung::Attribute, false, false},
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
        {ERROR_SHARING_VIOLATION, "Die Datei ist in einem anderen Programm geöffnet."},
        {ERROR_WRITE_PROTECT, "Der Datenträger ist schreibgeschützt."},
        {ERROR_NETNAME_DELETED, NichtErreichbar},
        {ERROR_NOT_READY, NichtErreichbar},
        {ERROR_FILE_INVALID, NichtErreichbar},
        {ERROR_GEN_FAILURE, NichtErreichbar},
        {ERROR_SEM_TIMEOUT, NichtErreichbar},
        {433 /* ERROR_NO_SUCH_DEVICE */, NichtErreichbar},
        {ERROR_INVALID_DRIVE, NichtErreichbar},
        {ERROR_NO_NETWORK, NichtErreichbar},
        {ERROR_BAD_NET_RESP, NichtErreichbar},
        {ERROR_PATH_NOT_FOUND, "Der Ordner wurde nicht gefunden."},
        {ERROR_LOCK_VIOLATION, "Die Datei ist in einem anderen Programm geöffnet."},
        {ERROR_CRC, test::Systemtext(ERROR_CRC)},
        {ERROR_INVALID_PARAMETER, test::Systemtext(ERROR_INVALID_PARAMETER)},
        // A cloud folder's sync client (OneDrive): not running, signed
        // out, too slow.  Windows' own texts do not say what to do.
        {362, "Der Cloud-Speicher dieses Ordners (etwa OneDrive) läuft nicht; starten Sie ihn und versuchen Sie es "
              "noch einmal."},
        {386, "Die Anmeldung beim Cloud-Speicher (etwa OneDrive) ist fehlgeschlagen; melden Sie sich dort neu an."},
        {426, "Der Cloud-Speicher (etwa OneDrive) hat nicht rechtzeitig geantwortet; versuchen Sie es noch einmal."},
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
// the old one for a moment refuses the check or the move with a sharing or
// lock violation or access denied: the call is tried again after short
// waits, about three seconds in all, which this program counts instead of
// waiting; after each, the run gives a sign of life.  (Other errors are not
// tried again: one failure each in the tests above.)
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
        {"move refused by a lock three times", Stoerung::Umbenennen, ERROR_LOCK_VIOLATION, 3, 0},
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
        test::TAufzeichnung Anzeige;
        {
            TTardexLauf Lauf;
            Lauf.SetzeFortschritt(&Anzeige);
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
            EXPECT_GE(Anzeige.Lebenszeichenzahl, Pausen);
            EXPECT_EQ(LiesDatei(Ordner / "Extern.MPL"), LiesDatei(TARDEX_BEISPIELE "/Kurse.MPL"));
        } else {
            EXPECT_EQ(Meldung,
                      "Datei " + (Ordner / "Extern.MPL") + " kann nicht erstellt werden.\nZugriff verweigert.");
            EXPECT_GT(Gescheitert, 2);
            EXPECT_GE(Gewartet, 2500u);
            EXPECT_LE(Gewartet, 3500u);
            EXPECT_GE(Anzeige.Lebenszeichenzahl, Pausen);
            EXPECT_EQ(LiesDatei(Ordner / "Extern.MPL"), "alt");
        }
        EXPECT_EQ(GesperrtesLoeschen, 0);
        EXPECT_EQ(Ordner.Inhalt(), (std::vector<std::string>{"Extern.MPL", "Kurse.TXT"}));
    }
}

// Access denied to the check of the chosen file or to the create of the
// temporary file is not tried again: controlled folder access refuses so,
// and shows a notice for every try.  The message says what the refusal
// most likely is: in Documents, Desktop or Pictures controlled folder
// access; beside a file that opened for writing, a folder where no file
// may be created; else access denied.
TEST(Systemfehler, AccessDeniedToTheCheckOrTheCreateIsNotTriedAgainAndSaysWhy) {
    PWSTR Dokumente = nullptr;
    ASSERT_EQ(::SHGetKnownFolderPath(FOLDERID_Documents, KF_FLAG_CREATE, nullptr, &Dokumente), S_OK);
    std::random_device Zufall;
    const std::filesystem::path Geschuetzt =
        std::filesystem::path(Dokumente) / ("tardex-test-" + std::to_string(Zufall()));
    ::CoTaskMemFree(Dokumente);
    std::filesystem::create_directories(Geschuetzt);
    const std::string Ueberwacht =
        "Zugriff verweigert, wohl vom Virenschutz (überwachter Ordnerzugriff); speichern Sie in einen anderen "
        "Ordner, etwa C:\\Stundenplan.";
    const std::string KeinAnlegen =
        "In diesem Ordner dürfen keine neuen Dateien angelegt werden. Speichern Sie in einen anderen Ordner und "
        "kopieren Sie die Datei von dort über die vorhandene.";
    test::TTempOrdner Frei;
    const struct {
        const char* Name;
        Stoerung S;
        bool InDokumente, Vorhanden;
        std::string Grund;
    } Faelle[] = {
        {"check of an existing file", Stoerung::Pruefen, false, true, "Zugriff verweigert."},
        {"check of an existing file in Documents", Stoerung::Pruefen, true, true, Ueberwacht},
        {"create of a new file", Stoerung::Erstellen, false, false, "Zugriff verweigert."},
        {"create of a new file in Documents", Stoerung::Erstellen, true, false, Ueberwacht},
        {"create beside a file that opens for writing", Stoerung::Erstellen, false, true, KeinAnlegen},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        const std::string Ordner = F.InDokumente ? Geschuetzt.u8string() : Frei.Pfad();
        const std::string Ziel = Ordner + "\\Extern.MPL";
        test::SchreibeDatei(Ordner + "\\Kurse.TXT", LiesDatei(TARDEX_BEISPIELE "/Kurse.TXT"));
        if (F.Vorhanden) test::SchreibeDatei(Ziel, "alt");
        Aktiv = F.S;
        Nummer = ERROR_ACCESS_DENIED;
        Gescheitert = Pausen = 0;
        std::string Meldung;
        {
            TTardexLauf Lauf;
            try {
                Lauf.Konvertiere(Ordner + "\\Kurse.TXT", Ziel);
            } catch (const ETardexFehler&) {
                Meldung = MeldungDesFehlers();
            }
        }
        Aktiv = Stoerung::Keine;
        EXPECT_EQ(Meldung, "Datei " + Ziel + " kann nicht erstellt werden.\n" + F.Grund);
        EXPECT_EQ(Gescheitert, 1);
        EXPECT_EQ(Pausen, 0);
        EXPECT_EQ(test::Inhalt(Ordner), F.Vorhanden ? (std::vector<std::string>{"Extern.MPL", "Kurse.TXT"})
                                                     : std::vector<std::string>{"Kurse.TXT"});
        if (F.Vorhanden) {
            EXPECT_EQ(LiesDatei(Ziel), "alt");
        }
        std::filesystem::remove(std::filesystem::u8path(Ziel));
    }
    std::filesystem::remove_all(Geschuetzt);
}

// A move that Windows refuses with access denied, for good: the old file
// is looked at again, and the message says why, where the file tells.
TEST(Systemfehler, AMoveRefusedWithAccessDeniedSaysWhy) {
    const struct {
        const char* Name;
        void (*Nimm)(const std::string& Ziel, std::optional<test::TGehalten>& Halter);
        std::string Grund;
    } Faelle[] = {
        {"held open by another program",
         [](const std::string& Ziel, std::optional<test::TGehalten>& Halter) {
             Halter.emplace(Ziel, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
         },
         "Die Datei ist in einem anderen Programm geöffnet."},
        {"made read-only", [](const std::string& Ziel, std::optional<test::TGehalten>&) { test::SetzeNurLesen(Ziel, true); },
         "Die Datei ist schreibgeschützt."},
        {"neither", [](const std::string&, std::optional<test::TGehalten>&) {}, "Zugriff verweigert."},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        test::TTempOrdner Ordner;
        test::SchreibeDatei(Ordner / "Kurse.TXT", LiesDatei(TARDEX_BEISPIELE "/Kurse.TXT"));
        const std::string Ziel = Ordner / "Extern.MPL";
        test::SchreibeDatei(Ziel, "alt");
        std::optional<test::TGehalten> Halter;
        // Taken while the file is written, after the check before it.
        test::TAufzeichnung Anzeige;
        Anzeige.Danach = [&](const std::string& Aufruf) {
            if (Aufruf == "ExpPosition 0") F.Nimm(Ziel, Halter);
        };
        Aktiv = Stoerung::Umbenennen;
        Nummer = ERROR_ACCESS_DENIED;
        std::string Meldung;
        {
            TTardexLauf Lauf;
            Lauf.SetzeFortschritt(&Anzeige);
            try {
                Lauf.Konvertiere(Ordner / "Kurse.TXT", Ziel);
            } catch (const ETardexFehler&) {
                Meldung = MeldungDesFehlers();
            }
        }
        Aktiv = Stoerung::Keine;
        Halter.reset();
        test::SetzeNurLesen(Ziel, false);
        EXPECT_EQ(Meldung, "Datei " + Ziel + " kann nicht erstellt werden.\n" + F.Grund);
        EXPECT_EQ(LiesDatei(Ziel), "alt");
        EXPECT_EQ(Ordner.Inhalt(), (std::vector<std::string>{"Extern.MPL", "Kurse.TXT"}));
    }
}

// A read or write that the system holds up (a network share, a cloud
// folder) is waited for in pieces: the run gives signs of life meanwhile,
// and goes on with the result once the call is done.  Here each is let go
// at the first sign of life.
TEST(Systemfehler, AReadOrWriteHeldUpIsWaitedForWithSignsOfLife) {
    class TLoslassen : public test::TAufzeichnung {
    public:
        int Losgelassen = 0;
        void Lebenszeichen() override {
            TAufzeichnung::Lebenszeichen();
            if (Haengend == nullptr) return;
            ::SetEvent(Haengend);
            Haengend = nullptr;
            ++Losgelassen;
        }
    };
    test::TTempOrdner Ordner;
    test::SchreibeDatei(Ordner / "Kurse.TXT", LiesDatei(TARDEX_BEISPIELE "/Kurse.TXT"));
    test::SchreibeDatei(Ordner / "Extern.MPL", "alt");
    TLoslassen Anzeige;
    Aktiv = Stoerung::Haengen;
    Gehalten = 0;
    {
        TTardexLauf Lauf;
        Lauf.SetzeFortschritt(&Anzeige);
        Lauf.Konvertiere(Ordner / "Kurse.TXT", Ordner / "Extern.MPL");
    }
    Aktiv = Stoerung::Keine;
    // At least the export's one read and the import file's one write.
    EXPECT_GE(Gehalten, 2);
    EXPECT_EQ(Anzeige.Losgelassen, Gehalten);
    EXPECT_EQ(LiesDatei(Ordner / "Extern.MPL"), LiesDatei(TARDEX_BEISPIELE "/Kurse.MPL"));
    EXPECT_EQ(Ordner.Inhalt(), (std::vector<std::string>{"Extern.MPL", "Kurse.TXT"}));
}

// A read of the course export that fails says why on a second line: a file
// of a cloud folder kept online only, read without a network, or any
// other reason in the system's words.
TEST(Systemfehler, AFailingReadSaysWhy) {
    const struct {
        DWORD Nummer;
        std::string Grund;
    } Faelle[] = {
        {388 /* ERROR_CLOUD_FILE_NETWORK_UNAVAILABLE */,
         "Das Laufwerk oder die Netzwerkverbindung ist nicht erreichbar."},
        {ERROR_CRC, test::Systemtext(ERROR_CRC)},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Grund);
        test::TTempOrdner Ordner;
        test::SchreibeDatei(Ordner / "Kurse.TXT", LiesDatei(TARDEX_BEISPIELE "/Kurse.TXT"));
        Aktiv = Stoerung::Lesen;
        Nummer = F.Nummer;
        Gescheitert = 0;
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
        EXPECT_EQ(Gescheitert, 1);
        EXPECT_EQ(Meldung, "Stream-Read-Fehler.\n" + F.Grund);
        EXPECT_EQ(Ordner.Inhalt(), std::vector<std::string>{"Kurse.TXT"});
    }
}

// A write that fails in the window's run, as on a full disk.
TEST(Systemfehler, AFailingWriteLetsGoOfTheFilesBeforeTheErrorBox) {
    test::PruefeLoslassenBeimVollenDatentraeger([](bool An) {
        Aktiv = An ? Stoerung::Schreiben : Stoerung::Keine;
        Nummer = ERROR_DISK_FULL;
    });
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
