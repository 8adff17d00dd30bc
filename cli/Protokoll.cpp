/*
 * Appends a run's start and end to the log file. The constructor picks the file and a number for
 * the run; Weg only remembers a text, which Ende writes with the code. An empty Datei_ means no
 * log: Schreibe then returns at once, so callers need not ask.
 */
#include "cli/Protokoll.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>

namespace tardex::cli {

TProtokoll::TProtokoll(const std::vector<std::string>& Argumente) {
    const char* Datei = std::getenv("TARDEX_PROTOKOLL");
    if (Datei == nullptr || *Datei == '\0') return;
    Datei_ = Datei;
    unsigned Zahl = 0;
    try {
        // random_device may throw where no source of random numbers is available; the clock then
        // serves.
        Zahl = std::random_device{}();
    } catch (...) {
        Zahl = static_cast<unsigned>(std::time(nullptr));
    }
    char Nummer[16];
    std::snprintf(Nummer, sizeof Nummer, "%08x", Zahl);
    Lauf_ = Nummer;
    std::string Zeile = "Beginn:";
    for (std::size_t I = 1; I < Argumente.size(); ++I) Zeile += " '" + Argumente[I] + "'";
    Schreibe(Zeile);
}

int TProtokoll::Ende(int Code) {
    Schreibe("Ende " + std::to_string(Code) + ": " + Weg_);
    return Code;
}

void TProtokoll::Schreibe(const std::string& Zeile) const {
    if (Datei_.empty()) return;
    // Opened for each line and closed again: a line written stays written,
    // however the program ends after it.
    std::FILE* Datei = std::fopen(Datei_.c_str(), "ab");
    // A log that cannot be opened is passed over, leaving the run's exit code as it is.
    if (Datei == nullptr) return;
    char Zeit[32] = "";
    const std::time_t Jetzt = std::time(nullptr);
    if (const std::tm* Utc = std::gmtime(&Jetzt)) std::strftime(Zeit, sizeof Zeit, "%Y-%m-%d %H:%M:%S", Utc);
    const std::string Text = std::string(Zeit) + " tardex-wandler-cli " + Lauf_ + " " + Zeile + "\n";
    std::fwrite(Text.data(), 1, Text.size(), Datei);
    std::fclose(Datei);
}

}  // namespace tardex::cli
