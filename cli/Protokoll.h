// The exit log, for a failure that leaves no trace elsewhere: with the
// environment variable TARDEX_PROTOKOLL naming a file, each run appends a
// line when it starts and one when it ends, with its exit code and the way
// that led there.  A run whose "Beginn" has no "Ende" did not end through
// this program's code (it was killed, or the system or an emulator ended
// it); a run with no line at all never reached it.
#pragma once

#include <string>
#include <vector>

namespace tardex::cli {

class TProtokoll {
public:
    // Notes the start, with the arguments (UTF-8, the program's name first);
    // nothing happens when the variable is unset or empty.
    explicit TProtokoll(const std::vector<std::string>& Argumente);

    // The way the run takes out: the last one noted is logged with the exit
    // code by Ende.
    void Weg(std::string Text) { Weg_ = std::move(Text); }
    // Notes the end; Code is given back.
    int Ende(int Code);

private:
    void Schreibe(const std::string& Zeile) const;

    std::string Datei_;
    std::string Lauf_;  // tells the lines of runs that share one file apart
    std::string Weg_ = "(kein Weg vermerkt)";
};

}  // namespace tardex::cli
