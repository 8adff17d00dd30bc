// System calls that fail where no full disk can make them fail: creating,
// writing, syncing, closing or renaming the temporary import file, reading
// the course export, mapping memory for a large block.  This program
// defines open, write, fsync, close, rename, read and mmap itself, ahead of
// the C library's, and makes one chosen call fail with a chosen error (EIO
// unless a test says otherwise); every other call goes to the system
// unchanged.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "tests/FensterProtokoll.h"
#include "tests/TestHilfe.h"
#include "core/Fehler.h"

namespace {

enum class Stoerung { Keine, OpenDatei, WriteDatei, FsyncDatei, CloseDatei, RenameDatei, FsyncOrdner, LeseKurse, Speicher };
Stoerung Aktiv = Stoerung::Keine;
int Nummer = EIO;     // the error of the call made to fail
int Gescheitert = 0;  // calls made to fail
int LesenErlaubt = 0;  // reads of the course export that succeed before one fails

// Whether the path of Fd holds Teil.
bool PfadHat(int Fd, const char* Teil) {
    char Link[64];
    char Pfad[PATH_MAX];
    std::snprintf(Link, sizeof Link, "/proc/self/fd/%d", Fd);
    const ssize_t N = ::syscall(SYS_readlink, Link, Pfad, sizeof Pfad - 1);
    if (N <= 0) return false;
    Pfad[N] = '\0';
    return std::strstr(Pfad, Teil) != nullptr;
}

// Whether Fd is the temporary import file (".tardex-*.tmp").
bool IstTemporaer(int Fd) { return PfadHat(Fd, "/.tardex-"); }

bool IstOrdner(int Fd) {
    struct stat Info {};
    return ::fstat(Fd, &Info) == 0 && S_ISDIR(Info.st_mode);
}

int Scheitere() {
    ++Gescheitert;
    errno = Nummer;
    return -1;
}

}  // namespace

extern "C" int open(const char* Pfad, int Art, ...) {
    mode_t Rechte = 0;
    if ((Art & (O_CREAT | O_TMPFILE)) != 0) {
        va_list Weitere;
        va_start(Weitere, Art);
        Rechte = static_cast<mode_t>(va_arg(Weitere, int));
        va_end(Weitere);
    }
    if (Aktiv == Stoerung::OpenDatei && std::strstr(Pfad, "/.tardex-") != nullptr) return Scheitere();
    return static_cast<int>(::syscall(SYS_openat, AT_FDCWD, Pfad, Art, Rechte));
}

extern "C" ssize_t write(int Fd, const void* Quelle, size_t N) {
    if (Aktiv == Stoerung::WriteDatei && IstTemporaer(Fd)) return Scheitere();
    return ::syscall(SYS_write, Fd, Quelle, N);
}

extern "C" int fsync(int Fd) {
    if ((Aktiv == Stoerung::FsyncDatei && IstTemporaer(Fd)) || (Aktiv == Stoerung::FsyncOrdner && IstOrdner(Fd))) {
        return Scheitere();
    }
    return static_cast<int>(::syscall(SYS_fsync, Fd));
}

extern "C" int close(int Fd) {
    const bool Fehler = Aktiv == Stoerung::CloseDatei && IstTemporaer(Fd);
    // As on a network file system: the descriptor is gone, the error reported.
    const int Ergebnis = static_cast<int>(::syscall(SYS_close, Fd));
    return Fehler ? Scheitere() : Ergebnis;
}

extern "C" int rename(const char* Von, const char* Nach) {
    if (Aktiv == Stoerung::RenameDatei && std::strstr(Von, "/.tardex-") != nullptr) return Scheitere();
    return static_cast<int>(::syscall(SYS_rename, Von, Nach));
}

extern "C" ssize_t read(int Fd, void* Ziel, size_t N) {
    if (Aktiv == Stoerung::LeseKurse && PfadHat(Fd, "/Kurse.TXT")) {
        if (LesenErlaubt == 0) return Scheitere();
        --LesenErlaubt;
    }
    return ::syscall(SYS_read, Fd, Ziel, N);
}

// Anonymous memory for the run's large blocks; the C library's own heap maps
// its memory past this definition.
extern "C" void* mmap(void* Wo, size_t N, int Schutz, int Art, int Fd, off_t Versatz) {
    if (Aktiv == Stoerung::Speicher && (Art & MAP_ANONYMOUS) != 0) {
        ++Gescheitert;
        errno = ENOMEM;
        return MAP_FAILED;
    }
    return reinterpret_cast<void*>(::syscall(SYS_mmap, Wo, N, Schutz, Art, Fd, Versatz));
}

namespace tardex {
namespace {

using test::LiesDatei;

// A file that cannot be completed on the disk is a write error; a complete
// file that the chosen name refuses means that name cannot be created.
TEST(Systemfehler, FailingSyncCloseOrRenameKeepsTheChosenFile) {
    const std::string Grund = test::Systemtext(EIO);
    const struct {
        const char* Name;
        Stoerung S;
        bool Erstellen;  // a create error, else a write error
    } Faelle[] = {
        {"fsync of the temporary file", Stoerung::FsyncDatei, false},
        {"close of the temporary file", Stoerung::CloseDatei, false},
        {"rename over the chosen name", Stoerung::RenameDatei, true},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        test::PruefeGescheitertesSpeichern(
            [&] {
                Aktiv = F.S;
                Nummer = EIO;
                Gescheitert = 0;
            },
            [] { Aktiv = Stoerung::Keine; }, [] { return Gescheitert; }, false, F.Erstellen, Grund);
    }
}

// Why the import file could not be created or written is the message's
// second line: the common reasons in German, any other in the system's
// own words.
TEST(Systemfehler, TheSystemsReasonIsTheMessagesSecondLine) {
    const std::string NichtErreichbar = "Das Laufwerk oder die Netzwerkverbindung ist nicht erreichbar.";
    const struct {
        int Nummer;
        std::string Grund;
    } Faelle[] = {
        {ENOSPC, "Der Datenträger ist voll."},
        {EDQUOT, "Das Speicherkontingent auf dem Datenträger ist erschöpft."},
        {EROFS, "Der Datenträger ist schreibgeschützt."},
        {ENODEV, NichtErreichbar},
        {ESTALE, NichtErreichbar},
        {ENOENT, "Der Ordner wurde nicht gefunden."},
        {EIO, test::Systemtext(EIO)},
        {EFBIG, test::Systemtext(EFBIG)},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Grund);
        for (const Stoerung S : {Stoerung::OpenDatei, Stoerung::WriteDatei}) {
            test::PruefeGescheitertesSpeichern(
                [&] {
                    Aktiv = S;
                    Nummer = F.Nummer;
                    Gescheitert = 0;
                },
                [] { Aktiv = Stoerung::Keine; }, [] { return Gescheitert; }, false, S == Stoerung::OpenDatei,
                F.Grund);
        }
    }
}

// A stream that failed to complete its file stays failed: a second call
// raises the error again and never reports success over an incomplete
// file.  A rename that the chosen name refused is tried again, and may then
// succeed.
TEST(Systemfehler, ASecondCallAfterAFailedCompletionFailsAgainOrTriesTheRenameAgain) {
    std::string Grund = test::Systemtext(EIO);
    Grund.pop_back();  // the error's reason, without the full stop the box adds
    const struct {
        const char* Name;
        Stoerung S;
        bool Erstellen;      // the create error, else the write error
        bool DannGelungen;   // the second call, with the fault gone, succeeds
    } Faelle[] = {
        {"write", Stoerung::WriteDatei, false, false},
        {"fsync", Stoerung::FsyncDatei, false, false},
        {"close", Stoerung::CloseDatei, false, false},
        {"rename", Stoerung::RenameDatei, true, true},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        test::TTempOrdner Ordner;
        const std::string Ziel = Ordner / "Extern.MPL";
        test::SchreibeDatei(Ziel, "alt");
        TDateiStrom Strom(Ziel, TDateiStrom::Modus::Erstellen);
        Strom.Schreibe("neu", 3);
        Aktiv = F.S;
        Nummer = EIO;
        for (int Versuch = 0; Versuch < 2; ++Versuch) {
            if (F.Erstellen) {
                EXPECT_THROW_MSG_GRUND(Strom.Uebernehmen(), EErstellenFehler,
                                       "Datei " + Ziel + " kann nicht erstellt werden", Grund);
            } else {
                EXPECT_THROW_MSG_GRUND(Strom.Uebernehmen(), ESchreibFehler, "Stream-Write-Fehler", Grund);
            }
        }
        Aktiv = Stoerung::Keine;
        if (F.DannGelungen) {
            Strom.Uebernehmen();
            EXPECT_EQ(LiesDatei(Ziel), "neu");
        } else {
            EXPECT_THROW_MSG_GRUND(Strom.Uebernehmen(), ESchreibFehler, "Stream-Write-Fehler", Grund);
            EXPECT_EQ(LiesDatei(Ziel), "alt");
        }
    }
}

// A folder whose files may be written, but where no file may be created:
// the temporary file is refused, the chosen file would open for writing.
// The message says so; for a new file it is access denied.  A write that
// access denied refuses is that.
TEST(Systemfehler, ACreateRefusedBesideAWritableFileSaysNoNewFilesMayBeCreated) {
    const std::string Ziel = "Extern.MPL";
    const struct {
        const char* Name;
        Stoerung S;
        bool Vorhanden;
        std::string Meldung;
    } Faelle[] = {
        {"create beside an existing file", Stoerung::OpenDatei, true,
         " kann nicht erstellt werden.\nIn diesem Ordner dürfen keine neuen Dateien angelegt werden. Speichern Sie in "
         "einen anderen Ordner und kopieren Sie die Datei von dort über die vorhandene."},
        {"create of a new file", Stoerung::OpenDatei, false, " kann nicht erstellt werden.\nZugriff verweigert."},
        {"write", Stoerung::WriteDatei, true, "Stream-Write-Fehler.\nZugriff verweigert."},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        test::TTempOrdner Ordner;
        test::SchreibeDatei(Ordner / "Kurse.TXT", LiesDatei(TARDEX_BEISPIELE "/Kurse.TXT"));
        if (F.Vorhanden) test::SchreibeDatei(Ordner / Ziel, "alt");
        std::string Meldung;
        {
            TTardexLauf Lauf;
            Aktiv = F.S;
            Nummer = EACCES;
            try {
                Lauf.Konvertiere(Ordner / "Kurse.TXT", Ordner / Ziel);
            } catch (const ETardexFehler&) {
                Meldung = MeldungDesFehlers();
            }
            Aktiv = Stoerung::Keine;
        }
        EXPECT_EQ(Meldung, F.S == Stoerung::OpenDatei ? "Datei " + (Ordner / Ziel) + F.Meldung : F.Meldung);
        if (F.Vorhanden) {
            EXPECT_EQ(LiesDatei(Ordner / Ziel), "alt");
        }
        EXPECT_EQ(Ordner.Inhalt().size(), F.Vorhanden ? 2u : 1u);
    }
}

// Once the rename is done, the complete file has its name; a folder that
// cannot be synced afterwards is no reason to report a failure.
TEST(Systemfehler, FailingSyncOfTheFolderAfterTheRenameIsNoError) {
    test::TTempOrdner Ordner;
    test::SchreibeDatei(Ordner / "Kurse.TXT", LiesDatei(TARDEX_BEISPIELE "/Kurse.TXT"));
    test::SchreibeDatei(Ordner / "Extern.MPL", "alt");
    TTardexLauf Lauf;
    Aktiv = Stoerung::FsyncOrdner;
    Gescheitert = 0;
    Lauf.Konvertiere(Ordner / "Kurse.TXT", Ordner / "Extern.MPL");
    Aktiv = Stoerung::Keine;
    EXPECT_EQ(Gescheitert, 1);
    EXPECT_EQ(LiesDatei(Ordner / "Extern.MPL"), LiesDatei(TARDEX_BEISPIELE "/Kurse.MPL"));
    EXPECT_EQ(Ordner.Inhalt(), (std::vector<std::string>{"Extern.MPL", "Kurse.TXT"}));
}

// The rows in the bytes read before a read fails are handled, with their
// progress, before the error comes out.
TEST(Systemfehler, AFailingReadOfTheCourseExportComesAfterTheRowsBeforeIt) {
    test::TTempOrdner Ordner;
    std::string Kurse;
    for (int I = 0; I < 40; ++I) Kurse += test::Zeile({{0, std::to_string(100 + I)}, {4, "T"}, {6, "F"}, {8, "K"}, {13, "1"}});
    const std::size_t Zeilenlaenge = Kurse.size() / 40;
    test::SchreibeDatei(Ordner / "Kurse.TXT", Kurse);
    TTardexLauf Lauf;
    Lauf.Puffergroesse = 64;
    test::TAufzeichnung Aufzeichnung;
    Lauf.SetzeFortschritt(&Aufzeichnung);
    Aktiv = Stoerung::LeseKurse;
    Nummer = EIO;
    LesenErlaubt = 3;
    Gescheitert = 0;
    EXPECT_THROW_MSG(Lauf.Importiere(Ordner / "Kurse.TXT"), ELeseFehler, "Stream-Read-Fehler");
    Aktiv = Stoerung::Keine;
    EXPECT_EQ(Gescheitert, 1);
    // The rows that end in the first three pieces of 64 bytes.
    const std::size_t Zeilen = 3 * 64 / Zeilenlaenge;
    EXPECT_EQ(Lauf.Kurse->size(), Zeilen);
    const auto Zahlen = Aufzeichnung.Nur("KursZahl");
    ASSERT_FALSE(Zahlen.empty());
    // Shown as the last row read began, with the rows before it.
    EXPECT_EQ(Zahlen.back(), "KursZahl " + std::to_string(Zeilen - 1));
    // The read bar stood before byte 100 of the 192 read.
    EXPECT_EQ(Aufzeichnung.Nur("ImportPosition").size(), 2u);
}

#ifndef TARDEX_BLOECKE_WANDERN
// The system refuses the run's large blocks: the first sizes the run asks
// for in advance are let go, but the first block it needs ends the run with
// the message of too little memory, and an old import file stays.
// (Built to move its blocks on every growth, a run takes them from the heap.)
TEST(Systemfehler, ARefusedBlockIsTooLittleMemoryAndKeepsTheOldImportFile) {
    test::TTempOrdner Ordner;
    test::SchreibeDatei(Ordner / "Kurse.TXT", LiesDatei(TARDEX_BEISPIELE "/Kurse.TXT"));
    test::SchreibeDatei(Ordner / "Extern.MPL", "alt");
    std::string Meldung;
    {
        TTardexLauf Lauf;
        Aktiv = Stoerung::Speicher;
        Gescheitert = 0;
        try {
            Lauf.Konvertiere(Ordner / "Kurse.TXT", Ordner / "Extern.MPL");
        } catch (...) {
            Meldung = MeldungDesFehlers();
        }
        Aktiv = Stoerung::Keine;
    }
    EXPECT_EQ(Meldung, "Zu wenig Arbeitsspeicher.");
    EXPECT_GT(Gescheitert, 0);
    EXPECT_EQ(LiesDatei(Ordner / "Extern.MPL"), "alt");
    EXPECT_EQ(Ordner.Inhalt(), (std::vector<std::string>{"Extern.MPL", "Kurse.TXT"}));
}
#endif

// A read that fails says why on a second line, as a write does.
TEST(Systemfehler, AFailingReadSaysWhy) {
    const struct {
        int Nummer;
        std::string Grund;
    } Faelle[] = {
        {EIO, test::Systemtext(EIO)},
        {ENOTCONN, "Das Laufwerk oder die Netzwerkverbindung ist nicht erreichbar."},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Grund);
        test::TTempOrdner Ordner;
        test::SchreibeDatei(Ordner / "Kurse.TXT", LiesDatei(TARDEX_BEISPIELE "/Kurse.TXT"));
        TTardexLauf Lauf;
        Aktiv = Stoerung::LeseKurse;
        LesenErlaubt = 0;
        Nummer = F.Nummer;
        std::string Meldung;
        try {
            Lauf.Konvertiere(Ordner / "Kurse.TXT", Ordner / "Extern.MPL");
        } catch (const ETardexFehler&) {
            Meldung = MeldungDesFehlers();
        }
        Aktiv = Stoerung::Keine;
        EXPECT_EQ(Meldung, "Stream-Read-Fehler.\n" + F.Grund);
    }
}

// A write that fails in the window's run, as on a full disk.
TEST(Systemfehler, AFailingWriteLetsGoOfTheFilesBeforeTheErrorBox) {
    test::PruefeLoslassenBeimVollenDatentraeger([](bool An) {
        Aktiv = An ? Stoerung::WriteDatei : Stoerung::Keine;
        Nummer = ENOSPC;
    });
}

}  // namespace
}  // namespace tardex
