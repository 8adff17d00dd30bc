#include "core/TWachsenderBlock.h"

#include <cstdint>
#include <new>

#ifdef TARDEX_BLOECKE_WANDERN
#include <cstdlib>
#include <cstring>
#endif

#include "platform/Plattform.h"

namespace tardex {

#ifndef TARDEX_BLOECKE_WANDERN

TWachsenderBlock::~TWachsenderBlock() { plattform::GibBlock(Anfang_, Raum_); }

void TWachsenderBlock::SieheVor(std::size_t N) noexcept {
    if (N <= Raum_) return;
    try {
        Wachse(N);
    } catch (const std::bad_alloc&) {
        // The block grows as the run needs it.
    }
}

void TWachsenderBlock::Wachse(std::size_t N) {
    // Twice the room, so that a block that grows a little at a time is
    // moved a few dozen times in all; in whole huge pages, which the
    // system hands out anyway.
    constexpr std::size_t Schritt = plattform::BlockSchritt;
    const std::size_t Doppelt = Raum_ > SIZE_MAX / 2 ? SIZE_MAX : 2 * Raum_;
    const std::size_t Ziel = N > Doppelt ? N : Doppelt;
    if (Ziel > SIZE_MAX - Schritt) throw std::bad_alloc();
    const std::size_t Neu = (Ziel + Schritt - 1) / Schritt * Schritt;
    void* const Block =
        Anfang_ == nullptr ? plattform::HoleBlock(Neu) : plattform::VergroessereBlock(Anfang_, Raum_, Neu);
    if (Block == nullptr) throw std::bad_alloc();
    Anfang_ = static_cast<char*>(Block);
    Raum_ = Neu;
}

#else

TWachsenderBlock::~TWachsenderBlock() { std::free(Anfang_); }

void TWachsenderBlock::SieheVor(std::size_t) noexcept {}

void TWachsenderBlock::Wachse(std::size_t N) {
    // Exactly as much as asked for while the block is small, so that every
    // growth moves it; beyond 16 KiB a quarter more, so that the
    // tests of large exports do not copy for hours.
    const std::size_t Neu = N < (std::size_t{1} << 14) || N > SIZE_MAX - N / 4 ? N : N + N / 4;
    char* const Block = static_cast<char*>(std::malloc(Neu));
    if (Block == nullptr) throw std::bad_alloc();
    if (Raum_ > 0) std::memcpy(Block, Anfang_, Raum_);
    std::free(Anfang_);
    Anfang_ = Block;
    Raum_ = Neu;
}

#endif

}  // namespace tardex
