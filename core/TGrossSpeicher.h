// Memory for the large arrays and blocks of a run (the course list, the
// merging table, the store of texts).  A run touches hundreds of megabytes
// once; with small pages that is a page fault every 4 KiB, which cost more
// than the conversion itself.  Large requests therefore come straight from
// the system, aligned to huge pages and asking for them; small ones come from
// the heap as usual.
#pragma once

#include <cstddef>
#include <new>

namespace tardex {

// Requests from this size on are large.
constexpr std::size_t GrosseAnforderung = 2 * 1024 * 1024;

// N bytes, or std::bad_alloc.  Pages are taken from the system only when
// first touched, so a large request may be generous.
void* HoleSpeicher(std::size_t N);
void GibSpeicher(void* Bytes, std::size_t N) noexcept;
// Of a large block of N bytes from HoleSpeicher, gives the pages behind its
// first Behalten bytes back to the system; they read as zero when touched
// again.  Does nothing for a small block.
void GibRestZurueck(void* Bytes, std::size_t Behalten, std::size_t N) noexcept;

template <class T>
struct TGrossAllokator {
    using value_type = T;
    TGrossAllokator() = default;
    template <class U>
    TGrossAllokator(const TGrossAllokator<U>&) noexcept {}

    T* allocate(std::size_t N) {
        if (N > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_alloc();
        return static_cast<T*>(HoleSpeicher(N * sizeof(T)));
    }
    void deallocate(T* Bytes, std::size_t N) noexcept { GibSpeicher(Bytes, N * sizeof(T)); }

    template <class U>
    bool operator==(const TGrossAllokator<U>&) const noexcept { return true; }
    template <class U>
    bool operator!=(const TGrossAllokator<U>&) const noexcept { return false; }
};

}  // namespace tardex
