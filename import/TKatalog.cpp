#include "TKatalog.h"

#include <cstring>

namespace tardex {

void TKatalog::Aufnehmen(std::string_view Kuerzel, std::string_view Name) {
    bool Neu = false;
    if (Kuerzel.size() <= 7) {
        std::uint64_t Schluessel = static_cast<std::uint64_t>(Kuerzel.size()) << 56;
        std::memcpy(&Schluessel, Kuerzel.data(), Kuerzel.size());
        Neu = Kurz_.try_emplace(Schluessel, Eintraege_.size()).second;
    } else {
        Neu = Lang_.try_emplace(std::string(Kuerzel), Eintraege_.size()).second;
    }
    if (!Neu) return;
    TElement Eintrag;
    Eintrag.SetKuerzel(std::string(Kuerzel));
    Eintrag.SetName(std::string(Name));
    Eintraege_.push_back(std::move(Eintrag));
}

}  // namespace tardex
