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

// Runs the converter with Argumente (UTF-8) in Ordner, its standard output
// and error caught in files outside that folder.
TErgebnis StarteCli(const TTempOrdner& Ordner, const std::vector<std::string>& Argumente);

#ifdef _WIN32
// The same with standard output and error on the given handles, which the
// program inherits; its exit code.
int StarteCliMit(const std::string& Ordner, const std::vector<std::string>& Argumente, void* Aus, void* Fehler);
// A new file that a started program can inherit as its output.
void* NeueVererbbareDatei(const std::string& Pfad);
#endif

}  // namespace tardex::test
