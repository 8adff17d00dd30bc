// The command-line converter: arguments, the run, exit codes.
#pragma once

namespace tardex::cli {

// 0: converted; 1: the run failed (the message is on stderr);
// 2: wrong arguments (the usage is on stderr).
int Ausfuehren(int argc, char** argv);

}  // namespace tardex::cli
