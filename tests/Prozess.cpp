/*
 * Runs the command line program as a child process in a given folder, waits for it to end, and
 * hands back its exit status and what it wrote to its two output streams. Both streams go to files
 * in a temporary folder of their own, so the working folder gains nothing from the capture. The
 * files are read only after the child has ended. A stream can be refused to the child by giving it
 * a descriptor or handle that is open for reading only.
 */
#include "tests/Prozess.h"

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <stdexcept>

namespace tardex::test {

#ifdef _WIN32

namespace {

// One argument of a command line, quoted so that the program's parser
// gives it back as it is: backslashes count only before a quote.
std::wstring Zitiert(const std::wstring& Argument) {
    // An empty argument has to be quoted too, or it would vanish between the blanks.
    if (!Argument.empty() && Argument.find_first_of(L" \t\"") == std::wstring::npos) return Argument;
    std::wstring Text = L"\"";
    std::size_t Striche = 0;
    for (const wchar_t Zeichen : Argument) {
        if (Zeichen == L'\\') {
            ++Striche;
            continue;
        }
        // Backslashes before a quote are doubled and one more escapes the quote: the argument a\"b
        // has one, so three are written, giving a\\\"b. Before any other character they stay as
        // counted.
        Text.append(Zeichen == L'"' ? 2 * Striche + 1 : Striche, L'\\');
        Striche = 0;
        Text += Zeichen;
    }
    // Trailing backslashes meet the closing quote, so they are doubled, or the last would escape
    // it.
    Text.append(2 * Striche, L'\\');
    return Text + L"\"";
}

}  // namespace

int StarteCliMit(const std::string& Ordner, const std::vector<std::string>& Argumente, void* Aus, void* Fehler) {
    std::wstring Programm = Breit(TARDEX_CLI);
    for (auto& Zeichen : Programm) Zeichen = Zeichen == L'/' ? L'\\' : Zeichen;
    std::wstring Zeile = Zitiert(Programm);
    for (const auto& Argument : Argumente) Zeile += L" " + Zitiert(Breit(Argument));
    STARTUPINFOW Start{};
    Start.cb = sizeof Start;
    Start.dwFlags = STARTF_USESTDHANDLES;
    Start.hStdInput = nullptr;
    Start.hStdOutput = Aus;
    Start.hStdError = Fehler;
    PROCESS_INFORMATION Prozess{};
    // Under wine on a busy machine, a start is now and then refused for a
    // moment by wine itself: a few more tries, and then the system's reason.
    for (int Versuch = 1;; ++Versuch) {
        if (::CreateProcessW(Programm.c_str(), Zeile.data(), nullptr, nullptr, TRUE, 0, nullptr, Breit(Ordner).c_str(),
                             &Start, &Prozess)) {
            break;
        }
        if (Versuch == 5) throw std::runtime_error("CreateProcessW failed: error " + std::to_string(::GetLastError()));
        ::Sleep(200);
    }
    ::WaitForSingleObject(Prozess.hProcess, INFINITE);
    DWORD Status = 0;
    const bool Beendet = ::GetExitCodeProcess(Prozess.hProcess, &Status) != 0;
    ::CloseHandle(Prozess.hThread);
    ::CloseHandle(Prozess.hProcess);
    // A status above the range of int comes out negative; -1 also stands for a code that could not
    // be read.
    return Beendet ? static_cast<int>(Status) : -1;
}

void* NeueVererbbareDatei(const std::string& Pfad, bool NurLesen) {
    // The child can use the handle only if it is inheritable. The caller has to close it.
    SECURITY_ATTRIBUTES Vererbbar{sizeof Vererbbar, nullptr, TRUE};
    const HANDLE Datei = ::CreateFileW(Breit(Pfad).c_str(), NurLesen ? GENERIC_READ : GENERIC_WRITE,
                                       FILE_SHARE_READ, &Vererbbar, CREATE_ALWAYS, 0, nullptr);
    if (Datei == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot create " + Pfad);
    return Datei;
}

TErgebnis StarteCli(const TTempOrdner& Ordner, const std::vector<std::string>& Argumente, TVerweigert Verweigert) {
    TTempOrdner Ausgaben;
    const HANDLE Aus = NeueVererbbareDatei(Ausgaben / "aus", Verweigert == TVerweigert::Aus);
    const HANDLE Fehler = NeueVererbbareDatei(Ausgaben / "fehler", Verweigert == TVerweigert::Fehler);
    TErgebnis E;
    E.Status = StarteCliMit(Ordner.Pfad(), Argumente, Aus, Fehler);
    ::CloseHandle(Aus);
    ::CloseHandle(Fehler);
    E.Aus = LiesDatei(Ausgaben / "aus");
    E.Fehler = LiesDatei(Ausgaben / "fehler");
    return E;
}

#else

TErgebnis StarteCli(const TTempOrdner& Ordner, const std::vector<std::string>& Argumente, TVerweigert Verweigert) {
    TTempOrdner Ausgaben;
    const std::string Aus = Ausgaben / "aus", Fehler = Ausgaben / "fehler";
    // O_CREAT still makes the file, so a refused stream is read back as empty.
    const int AusArt = Verweigert == TVerweigert::Aus ? O_RDONLY : O_WRONLY;
    const int FehlerArt = Verweigert == TVerweigert::Fehler ? O_RDONLY : O_WRONLY;
    // Everything the child needs is made before the fork.
    std::vector<std::string> Kopien{TARDEX_CLI};
    Kopien.insert(Kopien.end(), Argumente.begin(), Argumente.end());
    std::vector<char*> Argv;
    // The pointers lead into the strings of Kopien, which must not grow or change from here on.
    for (auto& Argument : Kopien) Argv.push_back(Argument.data());
    Argv.push_back(nullptr);
    const pid_t Kind = ::fork();
    if (Kind < 0) throw std::runtime_error("fork failed");
    if (Kind == 0) {
        // Opened before the chdir, so that a relative path still counts from the parent's folder.
        const int A = ::open(Aus.c_str(), AusArt | O_CREAT | O_TRUNC, 0644);
        const int F = ::open(Fehler.c_str(), FehlerArt | O_CREAT | O_TRUNC, 0644);
        // _exit skips the exit handlers and buffers copied from the parent. 126 means the setup
        // failed, 127 that the program could not be started.
        if (A < 0 || F < 0 || ::dup2(A, STDOUT_FILENO) < 0 || ::dup2(F, STDERR_FILENO) < 0) ::_exit(126);
        if (::chdir(Ordner.Pfad().c_str()) != 0) ::_exit(126);
        ::execv(TARDEX_CLI, Argv.data());
        ::_exit(127);
    }
    int Roh = 0;
    ::waitpid(Kind, &Roh, 0);
    TErgebnis E;
    // A child ended by a signal has no exit status and gives -1.
    E.Status = WIFEXITED(Roh) ? WEXITSTATUS(Roh) : -1;
    E.Aus = LiesDatei(Aus);
    E.Fehler = LiesDatei(Fehler);
    return E;
}

#endif

}  // namespace tardex::test
