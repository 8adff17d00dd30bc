#include "cli/Statuszeile.h"

#include <cstdio>

#include "platform/Plattform.h"

namespace tardex::cli {

void TStatuszeile::ImportGroesse(std::int64_t Kilobytes) {
    ImportMax_ = Kilobytes;
    Zeige(true);
}

void TStatuszeile::ImportPosition(std::int64_t Kilobytes) {
    if (Kilobytes == ImportKb_) return;
    ImportKb_ = Kilobytes;
    Zeige(false);
}

void TStatuszeile::KursMaximum(std::size_t Anzahl) {
    Kurse_ = Anzahl;
    Zeige(true);
}

void TStatuszeile::WandPosition(std::size_t Kurse) {
    Gewandelt_ = Kurse;
    Zeige(false);
}

void TStatuszeile::ExpPosition(std::size_t Kurse) {
    Geschrieben_ = Kurse;
    Zeige(false);
}

void TStatuszeile::ImportFertig() {
    ImportKb_ = ImportMax_;
    Zeige(true);
}

void TStatuszeile::WandelnFertig() {
    Gewandelt_ = Kurse_;
    Zeige(true);
}

void TStatuszeile::SpeichernFertig() {
    Geschrieben_ = Kurse_;
    Zeige(true);
}

void TStatuszeile::Abschliessen() {
    if (Gezeigt_) plattform::SchreibeFehlerausgabe("\n");
    Gezeigt_ = false;
}

void TStatuszeile::Zeige(bool Sofort) {
    // A terminal redrawn for every kilobyte would slow the run down.
    const auto Jetzt = std::chrono::steady_clock::now();
    if (!Sofort && Gezeigt_ && Jetzt - Zuletzt_ < std::chrono::milliseconds(100)) return;
    Zuletzt_ = Jetzt;
    Gezeigt_ = true;
    char Zeile[160];
    std::snprintf(Zeile, sizeof Zeile,
                  "\r\033[KImportiere: %lld/%lld Kilobytes  Wandle: %llu/%llu Kurse  Speichern: %llu/%llu Kurse",
                  static_cast<long long>(ImportKb_), static_cast<long long>(ImportMax_),
                  static_cast<unsigned long long>(Gewandelt_), static_cast<unsigned long long>(Kurse_),
                  static_cast<unsigned long long>(Geschrieben_), static_cast<unsigned long long>(Kurse_));
    plattform::SchreibeFehlerausgabe(Zeile);
}

}  // namespace tardex::cli
