/*
 * Requests below GrosseAnforderung bytes come from operator new, larger ones from a mapping of
 * their own, rounded up and aligned to that size. Nothing in a block marks its kind. The release
 * functions decide by N alone, so they need the N the block was requested with.
 */
#include "TGrossSpeicher.h"

#include <sys/mman.h>

#include <cstdint>

namespace tardex {
namespace {

constexpr std::size_t Seite = GrosseAnforderung;

std::size_t Gerundet(std::size_t N) { return (N + Seite - 1) / Seite * Seite; }

}  // namespace

void* HoleSpeicher(std::size_t N) {
    if (N < GrosseAnforderung) return ::operator new(N);
    const std::size_t Groesse = Gerundet(N);
    // For a huge N either sum can wrap round, and the mapping would come out far too small.
    if (Groesse < N || Groesse + Seite < Groesse) throw std::bad_alloc();
    // One huge page more than needed, so that the block can start on one.
    void* Roh = ::mmap(nullptr, Groesse + Seite, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE,
                       -1, 0);
    if (Roh == MAP_FAILED) throw std::bad_alloc();
    auto* Anfang = static_cast<char*>(Roh);
    // A mapping that starts a quarter page past a boundary loses three quarters of a page in front
    // and one quarter behind.
    const std::size_t Vorlauf = (Seite - reinterpret_cast<std::uintptr_t>(Anfang) % Seite) % Seite;
    if (Vorlauf > 0) ::munmap(Anfang, Vorlauf);
    if (Seite - Vorlauf > 0) ::munmap(Anfang + Vorlauf + Groesse, Seite - Vorlauf);
    Anfang += Vorlauf;
#ifdef MADV_HUGEPAGE
    (void)::madvise(Anfang, Groesse, MADV_HUGEPAGE);
#endif
    return Anfang;
}

void GibSpeicher(void* Bytes, std::size_t N) noexcept {
    if (Bytes == nullptr) return;
    if (N < GrosseAnforderung) {
        ::operator delete(Bytes);
    } else {
        ::munmap(Bytes, Gerundet(N));
    }
}

void GibRestZurueck(void* Bytes, std::size_t Behalten, std::size_t N) noexcept {
    if (Bytes == nullptr || N < GrosseAnforderung) return;
    // Whole huge pages only: the one that holds the last byte kept stays.
    const std::size_t Ab = Gerundet(Behalten);
    if (Ab < Gerundet(N)) (void)::madvise(static_cast<char*>(Bytes) + Ab, Gerundet(N) - Ab, MADV_DONTNEED);
}

}  // namespace tardex
