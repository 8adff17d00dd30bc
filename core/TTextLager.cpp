#include "core/TTextLager.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

#include "core/TGrossSpeicher.h"

namespace tardex {
namespace {

constexpr std::size_t GroessterLaufblock = 16 * 1024 * 1024;

}  // namespace

TTextLager::~TTextLager() {
    for (const TBlock& B : Bloecke_) GibSpeicher(B.Anfang, B.Groesse);
}

char* TTextLager::Block(std::size_t N) {
    if (N == 0) return nullptr;
    // Room in the list first, so that a new block is never lost.
    if (Bloecke_.size() == Bloecke_.capacity()) Bloecke_.reserve(2 * Bloecke_.size() + 8);
    char* Anfang = static_cast<char*>(HoleSpeicher(N));
    Bloecke_.push_back({Anfang, N});
    Belegt_ += N;
    return Anfang;
}

void TTextLager::Uebernimm(TTextLager& Anderer) {
    if (&Anderer == this) return;
    Bloecke_.reserve(Bloecke_.size() + Anderer.Bloecke_.size());
    Bloecke_.insert(Bloecke_.end(), Anderer.Bloecke_.begin(), Anderer.Bloecke_.end());
    Belegt_ += Anderer.Belegt_;
    Anderer.Bloecke_.clear();
    Anderer.LaufAnfang_ = Anderer.Frei_ = Anderer.Ende_ = nullptr;
    Anderer.Belegt_ = 0;
}

void TTextLager::NeuerLaufblock(std::size_t Mindestens) {
    const std::size_t Groesse = std::max(Mindestens, NaechsteGroesse_);
    LaufAnfang_ = Frei_ = Block(Groesse);
    Ende_ = Frei_ + Groesse;
    NaechsteGroesse_ = std::min(2 * NaechsteGroesse_, GroessterLaufblock);
}

char* TTextLager::Platz(std::size_t N) {
    if (static_cast<std::size_t>(Ende_ - Frei_) < N) NeuerLaufblock(N);
    char* Anfang = Frei_;
    Frei_ += N;
    return Anfang;
}

std::string_view TTextLager::Kopie(std::string_view Text) {
    if (Text.empty()) return {};
    char* Ziel = Platz(Text.size());
    std::memcpy(Ziel, Text.data(), Text.size());
    return std::string_view(Ziel, Text.size());
}

std::string_view TTextLager::Verlaengere(std::string_view Text, std::string_view Mehr) {
    const std::size_t Neu = Text.size() + Mehr.size();
    if (Neu < Text.size()) throw std::bad_alloc();
    // The text grows in place when it is the end of what the running block
    // has handed out.  Only pointers into that block are computed, and
    // pointers into different blocks are compared for equality only.
    const bool AmEnde = !Text.empty() && Text.size() <= static_cast<std::size_t>(Frei_ - LaufAnfang_) &&
                        Frei_ - Text.size() == Text.data();
    if (AmEnde && static_cast<std::size_t>(Ende_ - Frei_) >= Mehr.size()) {
        if (!Mehr.empty()) std::memcpy(Frei_, Mehr.data(), Mehr.size());
        Frei_ += Mehr.size();
        return std::string_view(Text.data(), Neu);
    }
    // Room for twice the text, so that the next appends grow in place.
    // Both old texts stay where they are while the new one is put together.
    if (static_cast<std::size_t>(Ende_ - Frei_) < Neu) NeuerLaufblock(Neu > SIZE_MAX / 2 ? Neu : 2 * Neu);
    char* Ziel = Platz(Neu);
    if (!Text.empty()) std::memcpy(Ziel, Text.data(), Text.size());
    if (!Mehr.empty()) std::memcpy(Ziel + Text.size(), Mehr.data(), Mehr.size());
    return std::string_view(Ziel, Neu);
}

}  // namespace tardex
