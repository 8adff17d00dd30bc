#include "core/TKatalog.h"

namespace tardex {

void TKatalog::Wachse() {
    std::vector<std::uint64_t, TGrossAllokator<std::uint64_t>> Alt(Kurz_.size() * 2);
    Alt.swap(Kurz_);
    const std::size_t Maske = Kurz_.size() - 1;
    for (const std::uint64_t Code : Alt) {
        if (Code == 0) continue;
        std::size_t I = Streuwert(Code) & Maske;
        while (Kurz_[I] != 0) I = (I + 1) & Maske;
        Kurz_[I] = Code;
    }
}

void TKatalog::NeuerKurzer(std::size_t Platz, std::uint64_t Code, std::string_view Kuerzel, std::string_view Name) {
    Kurz_[Platz] = Code;
    if (2 * ++KurzBelegt_ > Kurz_.size()) Wachse();
    Neu(Kuerzel, Name);
}

void TKatalog::NeuerLanger(std::string_view Kuerzel, std::string_view Name) {
    if (Lang_.try_emplace(std::string(Kuerzel), Eintraege_.size()).second) Neu(Kuerzel, Name);
}

void TKatalog::Neu(std::string_view Kuerzel, std::string_view Name) {
    TElement Eintrag;
    Eintrag.SetKuerzel(std::string(Kuerzel));
    Eintrag.SetName(std::string(Name));
    Eintraege_.push_back(std::move(Eintrag));
}

}  // namespace tardex
