#include "core/TKatalog.h"

#include <stdexcept>

#include "core/Werte.h"

namespace tardex {

std::uint32_t TKatalog::Finde(std::uint64_t Hash, std::string_view Kuerzel) const {
    return Index_.Finde(Hash, [&](std::uint32_t I) { return GleicheTexte(Eintraege_[I].Kuerzel, Kuerzel); });
}

void TKatalog::Anhaengen(std::uint64_t Hash, const TElement& Eintrag) {
    if (Eintraege_.size() >= TStreuTabelle::Keiner) throw std::length_error("catalogue too large");
    // Everything that can fail comes first, so that a failure leaves the
    // catalogue as it was.
    if (Eintraege_.size() == Eintraege_.capacity()) Eintraege_.reserve(2 * Eintraege_.size() + 16);
    Index_.NimmAuf(Hash, static_cast<std::uint32_t>(Eintraege_.size()));
    Eintraege_.push_back(Eintrag);
}

std::string_view TKatalog::Aufnehmen(std::string_view Kuerzel, std::string_view Name) {
    const std::uint64_t Hash = Streuwert(Kuerzel);
    const std::uint32_t Index = Finde(Hash, Kuerzel);
    if (Index != TStreuTabelle::Keiner) return Eintraege_[Index].Kuerzel;
    TElement Eintrag;
    Eintrag.SetKuerzel(Texte_.Kopie(Kuerzel));
    Eintrag.SetName(Texte_.Kopie(Name));
    Anhaengen(Hash, Eintrag);
    return Eintraege_.back().Kuerzel;
}

void TKatalog::Uebernimm(TKatalog& Anderer) {
    if (&Anderer == this) return;
    Texte_.Uebernimm(Anderer.Texte_);
    for (const TElement& Eintrag : Anderer.Eintraege_) {
        const std::uint64_t Hash = Streuwert(Eintrag.Kuerzel);
        if (Finde(Hash, Eintrag.Kuerzel) == TStreuTabelle::Keiner) Anhaengen(Hash, Eintrag);
    }
    Anderer.Eintraege_.clear();
    Anderer.Index_ = TStreuTabelle();
}

}  // namespace tardex
