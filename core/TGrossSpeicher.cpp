#include "core/TGrossSpeicher.h"

#include "platform/Plattform.h"

namespace tardex {

void* HoleSpeicher(std::size_t N) {
    if (N < GrosseAnforderung) return ::operator new(N);
    void* Block = plattform::HoleGrossSpeicher(N);
    if (Block == nullptr) throw std::bad_alloc();
    return Block;
}

void GibSpeicher(void* Bytes, std::size_t N) noexcept {
    if (Bytes == nullptr) return;
    if (N < GrosseAnforderung) {
        ::operator delete(Bytes);
    } else {
        plattform::GibGrossSpeicher(Bytes, N);
    }
}

}  // namespace tardex
