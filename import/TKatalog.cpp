/*
 * Appends catalogue entries to one list and remembers the codes already in it, short ones in a
 * hash table with linear probing, the others in the map Lang_.
 */
#include "TKatalog.h"

#include <cstring>

namespace tardex {

void TKatalog::Wachse() {
    std::vector<TPlatz> Alt(Kurz_.size() * 2);
    Alt.swap(Kurz_);
    const std::size_t Maske = Kurz_.size() - 1;
    for (const TPlatz& Platz : Alt) {
        if (!Platz.Belegt) continue;
        std::size_t I = Streuwert(Platz.Code) & Maske;
        while (Kurz_[I].Belegt) I = (I + 1) & Maske;
        Kurz_[I] = Platz;
    }
}

void TKatalog::NeuerKurzer(std::size_t Platz, std::uint64_t Code, std::string_view Kuerzel, std::string_view Name) {
    // Filled before the table may grow, as Wachse gives the codes new places. With 16 slots the
    // ninth code doubles the table.
    Kurz_[Platz] = TPlatz{Code, true};
    if (2 * ++KurzBelegt_ > Kurz_.size()) Wachse();
    Neu(Kuerzel, Name);
}

void TKatalog::NeuerLanger(std::string_view Kuerzel, std::string_view Name) {
    // The index stored is that of the entry Neu appends next; a known Kuerzel keeps its first
    // name.
    if (Lang_.try_emplace(std::string(Kuerzel), Eintraege_.size()).second) Neu(Kuerzel, Name);
}

void TKatalog::Neu(std::string_view Kuerzel, std::string_view Name) {
    TElement Eintrag;
    Eintrag.SetKuerzel(std::string(Kuerzel));
    Eintrag.SetName(std::string(Name));
    Eintraege_.push_back(std::move(Eintrag));
}

}  // namespace tardex
