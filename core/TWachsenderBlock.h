// The block behind the course list and behind the store of texts: some
// hundred megabytes for a large export, grown as a run needs them.
#pragma once

#include <cstddef>

namespace tardex {

// A block of memory that grows by moving.  It takes from the system only
// what a run has asked for, at most twice that, and nothing before its
// first Sichere.  Each time it grows it may move: a pointer or view into it
// holds only until the next Sichere.  A growth the system refuses is
// std::bad_alloc, and the block then stays as it was.
//
// Built with TARDEX_BLOECKE_WANDERN (the sanitizer builds and the fuzzer),
// the block moves on every growth into memory of the heap, and the heap's
// checks catch a view kept across it.
class TWachsenderBlock {
public:
    TWachsenderBlock() = default;
    ~TWachsenderBlock();
    TWachsenderBlock(const TWachsenderBlock&) = delete;
    TWachsenderBlock& operator=(const TWachsenderBlock&) = delete;

    char* Anfang() const { return Anfang_; }
    // The bytes that may be used without growing.
    std::size_t Raum() const { return Raum_; }
    // Makes the first N bytes usable; the bytes before keep their values.
    void Sichere(std::size_t N) {
        if (N > Raum_) Wachse(N);
    }
    // Makes the first N bytes usable where the system gives them, for a
    // block that will likely grow that far; nothing when it refuses them.
    // (Built to move on every growth, the block leaves this to its growth.)
    void SieheVor(std::size_t N) noexcept;

private:
    void Wachse(std::size_t N);

    char* Anfang_ = nullptr;
    std::size_t Raum_ = 0;
};

}  // namespace tardex
