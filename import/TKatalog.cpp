#include "TKatalog.h"

namespace tardex {

void TKatalog::Aufnehmen(const std::string& Kuerzel, const std::string& Name) {
    auto [Stelle, Neu] = Index_.try_emplace(Kuerzel, Eintraege_.size());
    (void)Stelle;
    if (!Neu) return;
    TElement Eintrag;
    Eintrag.SetKuerzel(Kuerzel);
    Eintrag.SetName(Name);
    Eintraege_.push_back(std::move(Eintrag));
}

}  // namespace tardex
