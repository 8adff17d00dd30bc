/*
 * Serves memory by size, from the heap or from the system, and grows a block in place inside
 * reserved address space.
 */
#include "core/TGrossSpeicher.h"

#include <cstdint>

#include "platform/Plattform.h"

namespace tardex {

void* HoleSpeicher(std::size_t N) {
    if (N < GrosseAnforderung) return ::operator new(N);
    void* Block = plattform::HoleGrossSpeicher(N);
    if (Block == nullptr) throw std::bad_alloc();
    return Block;
}

// N must be the size asked for in HoleSpeicher, since it alone tells which of the two sources gets
// the block back.
void GibSpeicher(void* Bytes, std::size_t N) noexcept {
    if (Bytes == nullptr) return;
    if (N < GrosseAnforderung) {
        ::operator delete(Bytes);
    } else {
        plattform::GibGrossSpeicher(Bytes, N);
    }
}

namespace {

constexpr std::size_t Schritt = plattform::AdressraumSchritt;

std::size_t AufSchritte(std::size_t N) { return (N + Schritt - 1) / Schritt * Schritt; }

}  // namespace

// Zero still reserves one step, and the cap at half of SIZE_MAX keeps the rounding from
// overflowing.
TWachsenderBlock::TWachsenderBlock(std::size_t Reservierung)
    : Gewuenscht_(AufSchritte(Reservierung == 0 ? 1 : Reservierung < SIZE_MAX / 2 ? Reservierung : SIZE_MAX / 2)) {}

TWachsenderBlock::~TWachsenderBlock() {
    if (Anfang_ != nullptr) plattform::GibAdressraum(Anfang_, Reserviert_);
}

void TWachsenderBlock::Wachse(std::size_t N) {
    if (Anfang_ == nullptr) {
        for (std::size_t Groesse = Gewuenscht_; Anfang_ == nullptr; Groesse = AufSchritte(Groesse / 2)) {
            Anfang_ = static_cast<char*>(plattform::ReserviereAdressraum(Groesse));
            if (Anfang_ != nullptr) Reserviert_ = Groesse;
            // Half a step rounds up to a whole one again, so without this the loop would never
            // end.
            if (Groesse == Schritt) break;
        }
        if (Anfang_ == nullptr) throw std::bad_alloc();
    }
    // Checked before rounding: the reservation is whole steps, so the rounded size fits too.
    if (N > Reserviert_) throw std::bad_alloc();
    const std::size_t Neu = AufSchritte(N);
    if (!plattform::BelegeAdressraum(Anfang_, Nutzbar_, Neu)) throw std::bad_alloc();
    Nutzbar_ = Neu;
}

}  // namespace tardex
