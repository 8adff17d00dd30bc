// Memory for the large arrays and blocks of a run: the course list, the
// store of texts and the merging table.  A run touches hundreds of megabytes
// once; with small pages that is a page fault every 4 KiB, which costs more
// than the conversion itself.  Large requests therefore come from the
// system in huge pages where it offers them; small ones come from the heap.
#pragma once

#include <cstddef>
#include <new>

namespace tardex {

// Requests from this size on are large.
constexpr std::size_t GrosseAnforderung = 2 * 1024 * 1024;

// N bytes, or std::bad_alloc.  The pages of a large block are taken from
// the system only when first touched.
void* HoleSpeicher(std::size_t N);
void GibSpeicher(void* Bytes, std::size_t N) noexcept;

// A standard allocator over HoleSpeicher, for the large vectors of a run.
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

// A block that grows where it lies: address space for up to its reservation
// is taken at once, and made usable, in steps of two megabytes, only as the
// block grows into it.  What lies in it never moves, and the system charges
// only what is used.
class TWachsenderBlock {
public:
    // Where the system refuses Reservierung bytes of address space (a limit
    // on it), the block asks for half as much, and so on.
    explicit TWachsenderBlock(std::size_t Reservierung);
    ~TWachsenderBlock();
    TWachsenderBlock(const TWachsenderBlock&) = delete;
    TWachsenderBlock& operator=(const TWachsenderBlock&) = delete;

    char* Anfang() const { return Anfang_; }
    // The address space reserved so far; none before the first Sichere.
    std::size_t Raum() const { return Reserviert_; }
    // Makes the first N bytes usable; std::bad_alloc when they lie beyond
    // the reservation or the system refuses the memory.
    void Sichere(std::size_t N) {
        if (N > Nutzbar_) Wachse(N);
    }

private:
    void Wachse(std::size_t N);

    char* Anfang_ = nullptr;
    std::size_t Gewuenscht_;
    std::size_t Reserviert_ = 0;
    std::size_t Nutzbar_ = 0;
};

}  // namespace tardex
