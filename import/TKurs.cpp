#include "TKurs.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <vector>

namespace tardex {

namespace {

void PruefeLaenge(std::size_t Laenge) {
    if (Laenge > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("course text too long");
}

}  // namespace

TKurs::TKurs(const TKurs& Anderer)
    : Zeilen(Anderer.Zeilen), Kapazitaet_(Anderer.Textlaenge()), Ende_(Anderer.Ende_), Folgezeile_(Anderer.Folgezeile_) {
    if (Kapazitaet_ > 0) {
        Text_ = std::make_unique<char[]>(Kapazitaet_);
        std::memcpy(Text_.get(), Anderer.Text_.get(), Kapazitaet_);
    }
}

TKurs& TKurs::operator=(const TKurs& Anderer) {
    if (this != &Anderer) *this = TKurs(Anderer);
    return *this;
}

void TKurs::Ersetze(std::uint32_t Von, std::uint32_t Bis, std::string_view Neu) {
    const std::uint32_t Laenge = Textlaenge();
    const std::size_t NeueLaenge = Laenge - (Bis - Von) + Neu.size();
    PruefeLaenge(NeueLaenge);
    if (NeueLaenge > Kapazitaet_ || (Neu.data() >= Text_.get() && Neu.data() < Text_.get() + Kapazitaet_)) {
        // A new buffer, with room to grow when a text is appended to again
        // and again (the class list of a course that spans many rows).
        const std::size_t Kapazitaet = std::max<std::size_t>(NeueLaenge, std::min<std::size_t>(2 * Kapazitaet_, UINT32_MAX));
        std::unique_ptr<char[]> Neuer(new char[Kapazitaet]);
        if (Von > 0) std::memcpy(Neuer.get(), Text_.get(), Von);
        if (!Neu.empty()) std::memcpy(Neuer.get() + Von, Neu.data(), Neu.size());
        if (Laenge > Bis) std::memcpy(Neuer.get() + Von + Neu.size(), Text_.get() + Bis, Laenge - Bis);
        Text_ = std::move(Neuer);
        Kapazitaet_ = static_cast<std::uint32_t>(Kapazitaet);
    } else {
        if (Laenge > Bis) std::memmove(Text_.get() + Von + Neu.size(), Text_.get() + Bis, Laenge - Bis);
        if (!Neu.empty()) std::memcpy(Text_.get() + Von, Neu.data(), Neu.size());
    }
}

void TKurs::Setze(TFeld F, std::string_view Wert) {
    const std::uint32_t Anfang = F == 0 ? 0 : Ende_[F - 1];
    const std::uint32_t Alt = Ende_[F] - Anfang;
    if (Alt == 0 && Wert.empty()) return;
    Ersetze(Anfang, Ende_[F], Wert);
    const auto Neu = static_cast<std::uint32_t>(Wert.size());
    for (unsigned I = F; I < FeldAnzahl; ++I) Ende_[I] = Ende_[I] - Alt + Neu;
}

void TKurs::HaengeAn(TFeld F, std::string_view Wert) {
    Ersetze(Ende_[F], Ende_[F], Wert);
    const auto Mehr = static_cast<std::uint32_t>(Wert.size());
    for (unsigned I = F; I < FeldAnzahl; ++I) Ende_[I] += Mehr;
}

void TKurs::Fuelle(const std::array<std::string_view, FeldAnzahl>& Texte) {
    std::size_t Summe = 0;
    for (const auto Text : Texte) Summe += Text.size();
    PruefeLaenge(Summe);
    // Built apart first: the texts may come from this course itself.  A
    // course that keeps less than it had (as splitting leaves it) keeps its
    // buffer.
    thread_local std::vector<char> Zwischen;
    const bool Behalten = Summe <= Kapazitaet_;
    std::unique_ptr<char[]> Neu;
    char* Ziel = nullptr;
    if (Behalten) {
        if (Zwischen.size() < Summe) Zwischen.resize(Summe);
        Ziel = Zwischen.data();
    } else {
        Neu.reset(new char[Summe]);
        Ziel = Neu.get();
    }
    // Texts that lie one after the other where they come from (as a row's
    // texts do in the reader's buffer) are copied together.
    std::size_t Stelle = 0;
    const char* Lauf = nullptr;
    std::size_t LaufLaenge = 0;
    for (unsigned I = 0; I < FeldAnzahl; ++I) {
        const std::string_view Text = Texte[I];
        if (!Text.empty()) {
            if (Lauf != nullptr && Lauf + LaufLaenge == Text.data()) {
                LaufLaenge += Text.size();
            } else {
                if (LaufLaenge > 0) std::memcpy(Ziel + Stelle - LaufLaenge, Lauf, LaufLaenge);
                Lauf = Text.data();
                LaufLaenge = Text.size();
            }
        }
        Stelle += Text.size();
        Ende_[I] = static_cast<std::uint32_t>(Stelle);
    }
    if (LaufLaenge > 0) std::memcpy(Ziel + Stelle - LaufLaenge, Lauf, LaufLaenge);
    if (Behalten) {
        if (Summe > 0) std::memcpy(Text_.get(), Ziel, Summe);
    } else {
        Text_ = std::move(Neu);
        Kapazitaet_ = static_cast<std::uint32_t>(Summe);
    }
}

void TZeilen::Hinzufuegen(std::string_view Zeile) {
    Text_.append(Zeile);
    Text_.append("\r\n", 2);
    ++Anzahl_;
}

void TZeilen::Anhaengen(std::string_view Zeilen, std::size_t Anzahl) {
    Text_.append(Zeilen);
    Anzahl_ += Anzahl;
}

std::string_view TZeilen::operator[](std::size_t Index) const {
    std::size_t Anfang = 0;
    for (std::size_t I = 0; I < Index; ++I) Anfang = Text_.find("\r\n", Anfang) + 2;
    return std::string_view(Text_).substr(Anfang, Text_.find("\r\n", Anfang) - Anfang);
}

std::vector<std::string> TZeilen::Liste() const {
    std::vector<std::string> Zeilen;
    for (std::size_t I = 0; I < Anzahl_; ++I) Zeilen.emplace_back((*this)[I]);
    return Zeilen;
}

}  // namespace tardex
