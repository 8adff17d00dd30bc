#include "core/TTextLager.h"

#include <cstring>
#include <new>

#include "platform/Plattform.h"

namespace tardex {
namespace {

constexpr std::size_t Schritt = plattform::AdressraumSchritt;

std::size_t AufSchritte(std::size_t N) { return (N + Schritt - 1) / Schritt * Schritt; }

}  // namespace

TTextLager::TTextLager(std::size_t Reservierung)
    : Gewuenscht_(AufSchritte(Reservierung == 0 ? 1 : Reservierung < SIZE_MAX / 2 ? Reservierung : SIZE_MAX / 2)) {}

TTextLager::~TTextLager() {
    if (Anfang_ != nullptr) plattform::GibAdressraum(Anfang_, Reserviert_);
}

void TTextLager::Sichere(std::size_t N) {
    if (N <= Nutzbar_ - Belegt_) return;
    if (N > Hoechstens) throw std::bad_alloc();
    if (Anfang_ == nullptr) {
        // Where the system refuses that much address space (a limit on it),
        // the store makes do with less, as long as there is some.
        for (std::size_t Groesse = Gewuenscht_; Anfang_ == nullptr; Groesse = AufSchritte(Groesse / 2)) {
            Anfang_ = static_cast<char*>(plattform::ReserviereAdressraum(Groesse));
            if (Anfang_ != nullptr) Reserviert_ = Groesse;
            if (Groesse == Schritt) break;
        }
        if (Anfang_ == nullptr) throw std::bad_alloc();
    }
    if (N > (Reserviert_ < Hoechstens ? Reserviert_ : Hoechstens) - Belegt_) throw std::bad_alloc();
    const std::size_t Neu = AufSchritte(Belegt_ + N);
    if (!plattform::BelegeAdressraum(Anfang_, Nutzbar_, Neu)) throw std::bad_alloc();
    Nutzbar_ = Neu;
}

char* TTextLager::Platz(TText& Text, std::size_t N) {
    const bool AmEnde = Text.Anfang + std::size_t{Text.Laenge} == Belegt_ && !Text.Leer();
    if (!AmEnde) {
        if (N > Hoechstens) throw std::bad_alloc();
        Sichere(Text.Laenge + N);
        if (!Text.Leer()) std::memmove(Anfang_ + Belegt_, Anfang_ + Text.Anfang, Text.Laenge);
        Text.Anfang = static_cast<std::uint32_t>(Belegt_);
        Belegt_ += Text.Laenge;
    } else {
        Sichere(N);
    }
    return Anfang_ + Belegt_;
}

void TTextLager::Nimm(TText& Text, std::size_t N) {
    Text.Laenge += static_cast<std::uint32_t>(N);
    Belegt_ += N;
}

TText TTextLager::Kopie(std::string_view Text) {
    TText Neu;
    return Verlaengere(Neu, Text);
}

TText TTextLager::Verlaengere(TText Text, std::string_view Mehr) {
    if (Mehr.empty()) return Text;
    // Mehr may be a text of this store: it stays where it is.
    std::memcpy(Platz(Text, Mehr.size()), Mehr.data(), Mehr.size());
    Nimm(Text, Mehr.size());
    return Text;
}

}  // namespace tardex
