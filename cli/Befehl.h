// The command-line converter: arguments, the run, exit codes.
#pragma once

#include <string>
#include <vector>

namespace tardex::cli {

// Argumente in UTF-8, the program's name first.
// 0: converted (its hints, if any, on stderr), checked without hints, or the
//    usage or version asked for (on stdout);
// 1: the run failed, or stdout took nothing of --pruefen's hints (the
//    message is on stderr);
// 2: wrong arguments (the usage is on stderr);
// 3: checked with --pruefen, and hints found (on stdout).
int Ausfuehren(const std::vector<std::string>& Argumente);

}  // namespace tardex::cli
