// What the converter needs of the operating system, and nothing more: files
// to read, the import file saved in one step, its temporary file removed
// when the program is ended from outside, large blocks of memory, and
// whether standard error is a terminal.
//
// Each program links the core and exactly one implementation, of the system
// it runs on; the core itself links none (CMakeLists.txt):
//   PlattformPosix.cpp    Linux: the command line (tardex-wandler-cli), the
//                         Qt window (tardex-wandler), the tests, the fuzzer
//                         and the benchmark's run of the window; and, with
//                         BloeckeImHeap.cpp, the programs node runs in the
//                         WebAssembly build: the command line and the
//                         core's tests.
//   PlattformWindows.cpp  Windows: the command line, the Win32 window and
//                         the tests.
//   PlattformBrowser.cpp  the page's Web Worker (web/Arbeiter.cpp), with its
//                         JavaScript side, web/plattform.js, and with
//                         BloeckeImHeap.cpp.
//   BloeckeImHeap.cpp     the large blocks of both WebAssembly builds
//                         (HoleBlock and its kin), from the C library's heap.
// Paths are UTF-8 here; a system that wants another form converts them at
// the last moment.  Failures come back as false, -1
// or nullptr, for the import file with the system's reason: the caller
// turns them into the errors the user sees.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tardex::plattform {

// Why a file could not be read, created or written, in the terms of the
// messages: the common cases by name, any other by the system's own text.
struct TFehlergrund {
    enum class TArt {
        Keiner,                         // the system gave no reason (a name that is no path)
        DatentraegerVoll,
        Kontingent,                     // the user's share of the disk is used up
        KeinZugriff,
        Belegt,                         // another program holds the file open
        DateiSchreibgeschuetzt,         // the file's read-only attribute (Windows)
        DatentraegerSchreibgeschuetzt,
        NichtErreichbar,                // the drive, the device or the network connection is gone
        OrdnerFehlt,                    // the path leads through a folder that is not there
        DateiFehlt,                     // the file to read is not there
        Ordner,                         // the name is a folder's
        KeineDatei,                     // the name to read is a device's or a pipe's
        KeinAnlegen,                    // the folder lets its files be changed, but no file be created
        UeberwachterOrdner,             // access denied in a folder that Windows guards (Documents, Desktop, Pictures)
        CloudLaeuftNicht,               // the sync client of a cloud folder (OneDrive) is not running
        CloudAnmeldung,                 // its sign-in failed
        CloudZeit,                      // it did not answer in time
        Anderer,                        // Text says what
    };
    TArt Art = TArt::Keiner;
    long Nummer = 0;   // the system's number for it (errno, GetLastError), 0 if none
    std::string Text;  // the system's own text for Nummer, UTF-8, in the user's language
};

// What a file call does while it waits for the disk or the network, or
// before it tries again: it calls its Warten at least once a second.  A
// window looks at its messages there, so that the system does not take it
// for hung.  Only Windows waits so; on POSIX a call blocks in the system,
// and Warten is not called.
using TWarten = std::function<void()>;

// An existing file, open for reading.
class TLeseDatei {
public:
    TLeseDatei() = default;
    ~TLeseDatei();
    TLeseDatei(const TLeseDatei&) = delete;
    TLeseDatei& operator=(const TLeseDatei&) = delete;

    // Opens a regular file; false when it does not exist, is no regular
    // file or cannot be read, with the reason in Grund.  Warten must
    // outlive the object.
    bool Oeffne(const std::string& Pfad, TWarten Warten = {});
    // Its length in bytes, or -1.
    std::int64_t Groesse() const;
    // At most N bytes into Ziel: how many were read, 0 at the end of the
    // file, -1 on an error.
    std::int64_t Lies(void* Ziel, std::size_t N);
    // The next read starts at the first byte again; false on an error.
    bool ZumAnfang();

    // Why the open that failed, or the last read that returned -1, failed.
    const TFehlergrund& Grund() const { return Grund_; }

private:
    std::int64_t Scheitere(long Nummer);  // notes the system's reason; -1
    bool Scheitere(TFehlergrund::TArt Art) {
        Grund_ = TFehlergrund{};
        Grund_.Art = Art;
        return false;
    }

    std::intptr_t Griff_ = -1;
    // Where the next read starts: Windows reads at an offset; no other
    // system uses it.
    [[maybe_unused]] std::int64_t Stelle_ = 0;
    TWarten Warten_;
    TFehlergrund Grund_;
};


// The import file while it is written.  It is written as a new temporary
// file beside the chosen name and replaces that name only in Ersetze, in
// one step: until then a file of that name keeps its content, and a
// TNeueDatei destroyed before that, or a program ended from outside (see
// RaeumeBeimBeendenAuf), removes its temporary file.
class TNeueDatei {
public:
    TNeueDatei() = default;
    ~TNeueDatei();
    TNeueDatei(const TNeueDatei&) = delete;
    TNeueDatei& operator=(const TNeueDatei&) = delete;

    // Creates the temporary file beside Ziel; false when that cannot be done
    // or Ziel cannot be replaced (a folder, a file without write access, on
    // Windows a file that another program holds open).  A refusal is not
    // tried again: on Windows a guard of the folder (controlled folder
    // access) would report each try.
    // A symbolic link is followed: the file it names is replaced, or
    // created if it does not exist yet.  Warten must outlive the object.
    bool Erstelle(const std::string& Ziel, TWarten Warten = {});
    // Writes all N bytes; false when the system takes fewer.
    bool Schreibe(const void* Quelle, std::size_t N);
    // Puts everything written on the disk and closes the file; on Windows
    // the file takes the attributes of the file it is to replace, hidden
    // among them, and is marked for backup (archive).  False on any failure.
    bool Sichere();
    // After Sichere: moves the file over the chosen name in one step.
    // False when the name refuses it, the chosen name then as it was.
    bool Ersetze();

    // Why the last of these calls that returned false failed.
    const TFehlergrund& Grund() const { return Grund_; }

private:
    bool Scheitere(long Nummer);  // notes the system's reason; false
    bool Scheitere(TFehlergrund::TArt Art) {
        Grund_ = TFehlergrund{};
        Grund_.Art = Art;
        return false;
    }

    std::intptr_t Griff_ = -1;
    std::string Ziel_;              // the file that Ersetze replaces
    std::string Temporaer_;         // the temporary file, until it is moved
    bool Direkt_ = false;           // a device or pipe, written as it is
    // Windows only (it writes at an offset, and flushes every few
    // megabytes): bytes written so far, and flushed to the disk up to here.
    [[maybe_unused]] std::int64_t Geschrieben_ = 0;
    [[maybe_unused]] std::int64_t Angestossen_ = 0;
    int Eintrag_ = -1;              // its place among the files to remove when the program is ended
    // For the windows' tests: how many milliseconds the first write holds
    // up the calling thread, as a network share that stops answering does.
    // Taken from TARDEX_HALTE_SCHREIBEN when the file is created; 0 without.
    long Halten_ = 0;
    TWarten Warten_;
    TFehlergrund Grund_;
};

// Makes a program that is ended from outside remove the temporary file of
// every TNeueDatei still being written, and then end as it would have: on
// POSIX on SIGINT, SIGTERM and SIGHUP (async-signal-safe), on Windows on
// Ctrl+C, Ctrl+Break and the closing of its console window, the log-off
// and the shutdown as far as they reach a console program.  Called once,
// at the program's start.
void RaeumeBeimBeendenAuf();

// Removes the temporary file of every TNeueDatei still being written, at
// once; after it, nothing may be written any more and the program must end.
// For a window whose session ends.  On POSIX async-signal-safe; on Windows
// callable from any thread.
void EntferneTemporaereDateien() noexcept;

// Large blocks of memory: the course list and the store of texts, some
// hundred megabytes for a large export.  They come straight from the system,
// in huge pages where it offers them, and their pages are taken only when
// first touched.  Sizes are rounded up to whole huge pages (BlockSchritt).
constexpr std::size_t BlockSchritt = 2 * 1024 * 1024;
// N bytes; nullptr when the system refuses them.
void* HoleBlock(std::size_t N);
// The block of Alt bytes grown to Neu, with its first Alt bytes; it may
// move.  nullptr when the system refuses, the old block then as it was.
void* VergroessereBlock(void* Block, std::size_t Alt, std::size_t Neu);
void GibBlock(void* Block, std::size_t N) noexcept;

// The file name of a path without its folder, as the window shows it: on
// POSIX the text after the last "/"; on Windows after the last "\" or "/",
// or after the drive's colon ("C:Kurse.TXT").
std::string DateiNameOhneOrdner(const std::string& Pfad);

// The full path of a file, as messages name it: a relative path joined to
// the current folder, without resolving links; on Windows with "\" between
// its folders.  The path as given when the system cannot make it full.
std::string VollerPfad(const std::string& Pfad);

// The program's arguments in UTF-8, its own name first.  On Windows they are
// taken from the wide command line, whatever argv holds.
std::vector<std::string> Befehlszeile(int argc, char** argv);

// Writes UTF-8 text to standard output or standard error; false when it
// cannot be written.  A console window gets it as its characters, a file or
// a pipe the bytes as they are.
bool SchreibeAusgabe(const std::string& Text);
bool SchreibeFehlerausgabe(const std::string& Text);

// Whether standard error is a terminal (or a console window).
bool FehlerausgabeIstTerminal();

}  // namespace tardex::plattform
