#include "core/TKatalog.h"

#include <stdexcept>

#include "core/Werte.h"

namespace tardex {

std::string_view TKatalog::Aufnehmen(std::string_view Kuerzel, std::string_view Name) {
    const std::uint64_t Hash = Streuwert(Kuerzel);
    const std::uint32_t Index =
        Index_.Finde(Hash, [&](std::uint32_t I) { return GleicheTexte(Eintraege_[I].Kuerzel, Kuerzel); });
    if (Index != TStreuTabelle::Keiner) return Eintraege_[Index].Kuerzel;

    if (Eintraege_.size() >= TStreuTabelle::Keiner) throw std::length_error("catalogue too large");
    // Everything that can fail comes first, so that a failure leaves the
    // catalogue as it was.
    TElement Eintrag;
    Eintrag.SetKuerzel(Texte_.Kopie(Kuerzel));
    Eintrag.SetName(Texte_.Kopie(Name));
    if (Eintraege_.size() == Eintraege_.capacity()) Eintraege_.reserve(2 * Eintraege_.size() + 16);
    Index_.NimmAuf(Hash, static_cast<std::uint32_t>(Eintraege_.size()));
    Eintraege_.push_back(Eintrag);
    return Eintraege_.back().Kuerzel;
}

}  // namespace tardex
