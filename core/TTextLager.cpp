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

void TTextLager::TFreigabe::operator()(char* Bytes) const { GibSpeicher(Bytes, Groesse); }

TTextLager::TBlock TTextLager::NeuerBlock(std::size_t N) {
    return TBlock(static_cast<char*>(HoleSpeicher(N)), TFreigabe{N});
}

char* TTextLager::Block(std::size_t N) {
    if (N == 0) return nullptr;
    // Room in the list first, so that a new block is never lost.
    if (Bloecke_.size() == Bloecke_.capacity()) Bloecke_.reserve(2 * Bloecke_.size() + 8);
    Bloecke_.push_back(NeuerBlock(N));
    Belegt_ += Bloecke_.back().get_deleter().Groesse;
    return Bloecke_.back().get();
}

char* TTextLager::NeuerLaufblock(std::size_t Mindestens) {
    const std::size_t Groesse = std::max(Mindestens, NaechsteGroesse_);
    char* Anfang = Block(Groesse);
    LaufAnfang_ = Frei_ = Anfang;
    Ende_ = Anfang + Bloecke_.back().get_deleter().Groesse;
    NaechsteGroesse_ = std::min(2 * NaechsteGroesse_, GroessterLaufblock);
    return Anfang;
}

void TTextLager::GibZurueck(const char* Ende) {
    if (Ende >= LaufAnfang_ && Ende <= Frei_) Frei_ = LaufAnfang_ + (Ende - LaufAnfang_);
}

std::string_view TTextLager::Verlaengere(std::string_view Text, std::string_view Mehr) {
    const std::size_t Neu = Text.size() + Mehr.size();
    if (Neu < Text.size()) throw std::bad_alloc();
    if (!Text.empty() && Text.data() >= LaufAnfang_ && Text.data() + Text.size() == Frei_ && static_cast<std::size_t>(Ende_ - Frei_) >= Mehr.size()) {
        if (!Mehr.empty()) std::memcpy(Frei_, Mehr.data(), Mehr.size());
        Frei_ += Mehr.size();
        return std::string_view(Text.data(), Neu);
    }
    // Both old texts stay where they are while the new one is put together.
    if (static_cast<std::size_t>(Ende_ - Frei_) < Neu) NeuerLaufblock(Neu > SIZE_MAX / 2 ? Neu : 2 * Neu);
    char* Ziel = Platz(Neu);
    if (!Text.empty()) std::memcpy(Ziel, Text.data(), Text.size());
    if (!Mehr.empty()) std::memcpy(Ziel + Text.size(), Mehr.data(), Mehr.size());
    return std::string_view(Ziel, Neu);
}

}  // namespace tardex
