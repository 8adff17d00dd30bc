#include "core/TKurs.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace tardex {
namespace {

constexpr char Tab = '\t';

// The column of the course export that each text stored only comes from.
constexpr std::array<unsigned char, 6> SpalteDerNebentexte = {0, 2, 3, 5, 7, 9};

static_assert(sizeof(void*) != 8 || sizeof(TKurs) == 128, "a course is two cache lines");

}  // namespace

void TKurs::LoescheEigenes() noexcept {
    delete Neben_.Eigenes;
    MitEigenem_ = false;
    Neben_ = TNeben();
}

int TKurs::Nebenplatz(TFeld F) {
    switch (F) {
        case FKennung: return 0;
        case FSpalte2: return 1;
        case FSpalte3: return 2;
        case FLehrerName: return 3;
        case FSpalte7: return 4;
        case FKlassenName: return 5;
        default: return -1;
    }
}

std::string_view TKurs::Zeile() const {
    return MitEigenem_ ? Neben_.Eigenes->Zeile : std::string_view(Neben_.Zeile, Neben_.Laenge);
}

std::string_view TKurs::Nebentext(TFeld F) const {
    const int Platz = Nebenplatz(F);
    if (MitEigenem_ && Neben_.Eigenes->MitNeben) return Neben_.Eigenes->Neben[Platz];
    // The column within the row as read.
    std::string_view Rest = Zeile();
    for (unsigned Spalte = 0; Spalte < SpalteDerNebentexte[Platz]; ++Spalte) {
        const auto Ende = Rest.find(Tab);
        if (Ende == std::string_view::npos) return {};
        Rest.remove_prefix(Ende + 1);
    }
    return Rest.substr(0, Rest.find(Tab));
}

TKurs::TEigenes& TKurs::Eigenes() {
    if (!MitEigenem_) {
        auto Neu = std::make_unique<TEigenes>();
        Neu->Zeile = Zeile();
        Neben_.Eigenes = Neu.release();
        Neben_.Laenge = 0;
        MitEigenem_ = true;
    }
    return *Neben_.Eigenes;
}

void TKurs::VerweiseZeile(std::string_view Zeile) {
    if (MitEigenem_) {
        Neben_.Eigenes->Zeile = Zeile;
        Neben_.Eigenes->MitNeben = false;
    } else {
        Neben_.Zeile = Zeile.data();
        Neben_.Laenge = TText::Laenge(Zeile.size());
    }
}

void TKurs::VerlegeNach(TTextLager& Lager) {
    if (!MitEigenem_) return;
    for (TText& Text : Vorne_) Text = Lager.Kopie(Text);
    for (TText& Text : Hinten_) Text = Lager.Kopie(Text);
}

void TKurs::Setze(TFeld F, std::string_view Wert) {
    TEigenes& Eigen = Eigenes();
    const int H = Heiss(F);
    if (H >= 0) {
        Text(H) = Eigen.Lager.Kopie(Wert);
        return;
    }
    if (!Eigen.MitNeben) {
        for (const TFeld N : {FKennung, FSpalte2, FSpalte3, FLehrerName, FSpalte7, FKlassenName}) {
            Eigen.Neben[Nebenplatz(N)] = Nebentext(N);
        }
        Eigen.MitNeben = true;
    }
    Eigen.Neben[Nebenplatz(F)] = Eigen.Lager.Kopie(Wert);
}

void TKurs::HaengeAn(TFeld F, std::string_view Wert) {
    const int H = Heiss(F);
    if (H >= 0) {
        TEigenes& Eigen = Eigenes();
        Text(H) = Eigen.Lager.Verlaengere(Text(H), Wert);
    } else {
        std::string Neu(Feld(F));
        Neu.append(Wert);
        Setze(F, Neu);
    }
}

void TKurs::Fuelle(const std::array<std::string_view, FeldAnzahl>& Texte) {
    // The old texts stay in the stores while the new ones are copied, so
    // texts that come from this course itself are safe.
    for (unsigned F = 0; F < FeldAnzahl; ++F) Setze(static_cast<TFeld>(F), Texte[F]);
}

TKurs::TKurs(const TKurs& Anderer) : Folgezeile_(Anderer.Folgezeile_), Zeilen(Anderer.Zeilen) {
    for (unsigned F = 0; F < FeldAnzahl; ++F) {
        const std::string_view Text = Anderer.Feld(static_cast<TFeld>(F));
        if (!Text.empty()) Setze(static_cast<TFeld>(F), Text);
    }
}

TKurs& TKurs::operator=(const TKurs& Anderer) {
    if (this != &Anderer) *this = TKurs(Anderer);
    return *this;
}

void TZeilen::GibPufferFrei() noexcept {
    delete[] (const_cast<char*>(std::string_view(Text_).data()) - sizeof(std::size_t));
}

TZeilen::TZeilen(const TZeilen& Andere) { Anhaengen(Andere.Text(), Andere.Anzahl()); }

TZeilen& TZeilen::operator=(const TZeilen& Andere) {
    if (this != &Andere) *this = TZeilen(Andere);
    return *this;
}

void TZeilen::Anhaengen(std::string_view Zeilen, std::size_t Anzahl) {
    if (Zeilen.empty() && Anzahl == 0) return;
    const std::string_view Alt = Text_;
    const std::size_t Laenge = Alt.size() + Zeilen.size();
    TText::Laenge(Laenge);
    if (Anzahl >= Eigen || this->Anzahl() + Anzahl >= Eigen) throw std::length_error("too many lines");
    char* Puffer = (Anzahl_ & Eigen) != 0 ? const_cast<char*>(Alt.data()) : nullptr;
    std::size_t Kapazitaet = 0;
    if (Puffer != nullptr) std::memcpy(&Kapazitaet, Puffer - sizeof Kapazitaet, sizeof Kapazitaet);
    if (Puffer == nullptr || Laenge > Kapazitaet) {
        // A new buffer, twice what is needed; the old texts stay where they
        // are until both are copied (Zeilen may lie in the old buffer).
        const std::size_t Neu = std::max<std::size_t>(64, 2 * Laenge);
        char* const Block = new char[sizeof Kapazitaet + Neu];
        std::memcpy(Block, &Neu, sizeof Neu);
        char* const Ziel = Block + sizeof Kapazitaet;
        if (!Alt.empty()) std::memcpy(Ziel, Alt.data(), Alt.size());
        if (!Zeilen.empty()) std::memcpy(Ziel + Alt.size(), Zeilen.data(), Zeilen.size());
        const std::size_t Gesamt = this->Anzahl() + Anzahl;
        Freigeben();
        Text_ = std::string_view(Ziel, Laenge);
        Anzahl_ = static_cast<std::uint32_t>(Gesamt) | Eigen;
        return;
    }
    if (!Zeilen.empty()) std::memcpy(Puffer + Alt.size(), Zeilen.data(), Zeilen.size());
    Text_ = std::string_view(Puffer, Laenge);
    Anzahl_ = static_cast<std::uint32_t>(this->Anzahl() + Anzahl) | Eigen;
}

void TZeilen::Hinzufuegen(std::string_view Zeile) {
    std::string Mit(Zeile);
    Mit.append("\r\n", 2);
    Anhaengen(Mit, 1);
}

void TZeilen::Verweise(std::string_view Zeilen, std::size_t Anzahl) {
    if (Anzahl >= Eigen) throw std::length_error("too many lines");
    const TText Neu = Zeilen;
    Freigeben();
    Text_ = Neu;
    Anzahl_ = static_cast<std::uint32_t>(Anzahl);
}

std::string_view TZeilen::operator[](std::size_t Index) const {
    const std::string_view Alle = Text_;
    std::size_t Anfang = 0;
    for (std::size_t I = 0; I < Index; ++I) Anfang = Alle.find("\r\n", Anfang) + 2;
    return Alle.substr(Anfang, Alle.find("\r\n", Anfang) - Anfang);
}

std::vector<std::string> TZeilen::Liste() const {
    std::vector<std::string> Zeilen;
    for (std::size_t I = 0; I < Anzahl(); ++I) Zeilen.emplace_back((*this)[I]);
    return Zeilen;
}

}  // namespace tardex
