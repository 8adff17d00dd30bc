/*
 * Draws the progress over itself on one line of stderr. Abschliessen breaks the line only if
 * something was drawn since the last break, so calling it twice adds no blank line.
 */
#include "cli/Statuszeile.h"

#include <cstdio>

#include "platform/Plattform.h"

namespace tardex::cli {

void TStatuszeile::Abschliessen() {
    if (Gezeigt_) plattform::SchreibeFehlerausgabe("\n");
    Gezeigt_ = false;
}

void TStatuszeile::Zeige(const TStand& S) {
    Gezeigt_ = true;
    char Zeile[160];
    // Returns to the line's start and clears it, so a shorter text leaves no remains.
    std::snprintf(Zeile, sizeof Zeile,
                  "\r\033[KImportiere: %lld/%lld Kilobytes  Wandle: %llu/%llu Kurse  Speichern: %llu/%llu Kurse",
                  static_cast<long long>(S.ImportPosition), static_cast<long long>(S.ImportGroesse),
                  static_cast<unsigned long long>(S.WandPosition), static_cast<unsigned long long>(S.KursMaximum),
                  static_cast<unsigned long long>(S.ExpPosition), static_cast<unsigned long long>(S.KursMaximum));
    plattform::SchreibeFehlerausgabe(Zeile);
}

}  // namespace tardex::cli
