/*
 * Rebuilds the table at double size from the stored hashes, without needing the caller's keys.
 */
#include "core/TStreuTabelle.h"

namespace tardex {

void TStreuTabelle::Wachse() {
    std::vector<TPlatz> Neu(Plaetze_.empty() ? 64 : 2 * Plaetze_.size(), TPlatz{0, Keiner});
    const std::size_t Maske = Neu.size() - 1;
    for (const TPlatz& Platz : Plaetze_) {
        if (Platz.Index == Keiner) continue;
        // Hash 70 starts at place 6 of 64, but at place 70 of 128.
        std::size_t I = Platz.Hash & Maske;
        while (Neu[I].Index != Keiner) I = (I + 1) & Maske;
        Neu[I] = Platz;
    }
    Plaetze_.swap(Neu);
}

}  // namespace tardex
