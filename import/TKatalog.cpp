#include "TKatalog.h"

#include <cstring>

namespace tardex {
namespace {

std::size_t Streuwert(std::uint64_t Code) {
    Code ^= Code >> 33;
    Code *= 0xff51afd7ed558ccdull;
    Code ^= Code >> 33;
    return static_cast<std::size_t>(Code);
}

}  // namespace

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

void TKatalog::Aufnehmen(std::string_view Kuerzel, std::string_view Name) {
    if (Kuerzel.size() <= 7) {
        // The bytes and the length make the number.
        std::uint64_t Code = static_cast<std::uint64_t>(Kuerzel.size()) << 56;
        std::memcpy(&Code, Kuerzel.data(), Kuerzel.size());
        const std::size_t Maske = Kurz_.size() - 1;
        std::size_t I = Streuwert(Code) & Maske;
        for (; Kurz_[I].Belegt; I = (I + 1) & Maske) {
            if (Kurz_[I].Code == Code) return;
        }
        Kurz_[I] = TPlatz{Code, true};
        if (2 * ++KurzBelegt_ > Kurz_.size()) Wachse();
    } else if (!Lang_.try_emplace(std::string(Kuerzel), Eintraege_.size()).second) {
        return;
    }
    TElement Eintrag;
    Eintrag.SetKuerzel(std::string(Kuerzel));
    Eintrag.SetName(std::string(Name));
    Eintraege_.push_back(std::move(Eintrag));
}

}  // namespace tardex
