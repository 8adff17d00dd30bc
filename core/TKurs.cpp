/*
 * Turns the export's size into first sizes for courses and texts.
 */
#include "core/TKurs.h"

#include <cstdint>

namespace tardex {

void TKursListe::SieheVor(std::int64_t Exportgroesse) {
    if (Exportgroesse <= 0 || static_cast<std::uint64_t>(Exportgroesse) > SIZE_MAX / 2) return;
    const auto Bytes = static_cast<std::size_t>(Exportgroesse);
    // An export of 4,800,000 bytes gets room for 100,000 courses and 6,000,000 bytes of text.
    Block_.SieheVor(Bytes / 48 * sizeof(TKurs));
    Texte.SieheVor(Bytes + Bytes / 4);
}

}  // namespace tardex
