#include "cli/Statuszeile.h"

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
    if (Gezeigt_) std::fputc('\n', Ziel_);
    Gezeigt_ = false;
    std::fflush(Ziel_);
}

void TStatuszeile::Zeige(bool Sofort) {
    // A terminal redrawn for every kilobyte would slow the run down.
    const auto Jetzt = std::chrono::steady_clock::now();
    if (!Sofort && Gezeigt_ && Jetzt - Zuletzt_ < std::chrono::milliseconds(100)) return;
    Zuletzt_ = Jetzt;
    Gezeigt_ = true;
    std::fprintf(Ziel_, "\r\033[KImportiere: %lld/%lld Kilobytes  Wandle: %zu/%zu Kurse  Speichern: %zu/%zu Kurse",
                 static_cast<long long>(ImportKb_), static_cast<long long>(ImportMax_), Gewandelt_, Kurse_,
                 Geschrieben_, Kurse_);
    std::fflush(Ziel_);
}

}  // namespace tardex::cli
