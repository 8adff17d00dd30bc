#include "core/TKatalog.h"

#include <stdexcept>
#include <utility>

namespace tardex {

std::uint32_t TKatalog::Aufnehmen(std::string_view Kuerzel, std::string_view Name, std::string_view Code,
                                  std::uint32_t Zeile) {
    const std::uint64_t Hash = Streuwert(Kuerzel);
    const std::uint32_t Gefunden =
        Index_.Finde(Hash, [&](std::uint32_t I) { return Eintraege_[I].Kuerzel == Kuerzel; });
    if (Gefunden != TStreuTabelle::Keiner) return Gefunden;
    if (Eintraege_.size() >= TStreuTabelle::Keiner) throw std::length_error("catalogue too large");
    const auto Index = static_cast<std::uint32_t>(Eintraege_.size());
    // Everything that can fail comes before the entry is appended, so that
    // a failure leaves the catalogue as it was.
    if (Eintraege_.size() == Eintraege_.capacity()) Eintraege_.reserve(2 * Eintraege_.size() + 16);
    TEintrag Eintrag{std::string(Kuerzel), std::string(Name), std::string(Code), Zeile};
    Index_.NimmAuf(Hash, Index);
    Eintraege_.push_back(std::move(Eintrag));
    return Index;
}

}  // namespace tardex
