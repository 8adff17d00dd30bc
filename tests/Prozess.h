// The command-line converter started as a program of its own, for the
// black-box tests.
#pragma once

#include <string>
#include <vector>

#include "tests/TestHilfe.h"

namespace tardex::test {

struct TErgebnis {
    int Status = -1;  // the exit code; -1 when the program did not exit
    std::string Aus, Fehler;
};

// Which of the program's outputs refuses every write: it is a file open for
// reading only.
enum class TVerweigert { Keine, Aus, Fehler };

// Runs the converter with Argumente (UTF-8) in Ordner, its standard output
// and error caught in files outside that folder.
TErgebnis StarteCli(const TTempOrdner& Ordner, const std::vector<std::string>& Argumente,
                    TVerweigert Verweigert = TVerweigert::Keine);

#ifdef _WIN32
// The same with standard output and error on the given handles, which the
// program inherits; its exit code.
int StarteCliMit(const std::string& Ordner, const std::vector<std::string>& Argumente, void* Aus, void* Fehler);
// A new file that a started program can inherit as its output; with
// NurLesen, a handle that reads it, on which every write fails.
void* NeueVererbbareDatei(const std::string& Pfad, bool NurLesen = false);
#endif

}  // namespace tardex::test
