#include "core/fenster/HinweisIndex.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tardex::hinweisfenster {
namespace {

// Sorts the hints by a number of at most 32 bits each, Zahl(I), from the
// least: the number and the hint's own place in one integer, so that equal
// numbers keep the hints' order without a stable sort.
template <class TZahl>
THinweisIndex::TOrdnung NachZahl(std::size_t Anzahl, TZahl Zahl) {
    std::vector<std::uint64_t> Schluessel(Anzahl);
    for (std::size_t I = 0; I < Anzahl; ++I) Schluessel[I] = (std::uint64_t(Zahl(I)) << 32) | I;
    std::sort(Schluessel.begin(), Schluessel.end());
    THinweisIndex::TOrdnung Ordnung{std::vector<std::uint32_t>(Anzahl), std::vector<bool>(Anzahl)};
    for (std::size_t I = 0; I < Anzahl; ++I) {
        Ordnung.Folge[I] = std::uint32_t(Schluessel[I]);
        Ordnung.NeueGruppe[I] = I == 0 || (Schluessel[I] >> 32) != (Schluessel[I - 1] >> 32);
    }
    return Ordnung;
}

// Sorts the hints by the compared form of a text, Text(I), from the least;
// equal forms keep the hints' order.
template <class TText>
THinweisIndex::TOrdnung NachText(std::size_t Anzahl, TText Text) {
    // The forms of some hundred thousand hints are tens of megabytes: kept
    // in blocks that never move, so that none is copied as the store grows.
    constexpr std::size_t Block = std::size_t(1) << 20;
    std::vector<std::string> Lager;
    std::vector<std::pair<std::string_view, std::uint32_t>> Schluessel(Anzahl);
    for (std::size_t I = 0; I < Anzahl; ++I) {
        const std::string T = Text(I);
        // The form is never longer than the text but by its ß.
        const std::size_t Hoechstens = 2 * T.size();
        if (Lager.empty() || Lager.back().capacity() - Lager.back().size() < Hoechstens) {
            Lager.emplace_back();
            Lager.back().reserve(std::max(Block, Hoechstens));
        }
        std::string& Ende = Lager.back();
        const std::size_t Anfang = Ende.size();
        HaengeVergleichsformAn(Ende, T);
        Schluessel[I] = {std::string_view(Ende).substr(Anfang), std::uint32_t(I)};
    }
    std::sort(Schluessel.begin(), Schluessel.end());
    THinweisIndex::TOrdnung Ordnung{std::vector<std::uint32_t>(Anzahl), std::vector<bool>(Anzahl)};
    for (std::size_t I = 0; I < Anzahl; ++I) {
        Ordnung.Folge[I] = Schluessel[I].second;
        Ordnung.NeueGruppe[I] = I == 0 || Schluessel[I].first != Schluessel[I - 1].first;
    }
    return Ordnung;
}

// Each kind's place when the keywords are sorted as texts.
std::array<std::uint32_t, HinweisArten> Artenfolge() {
    std::array<std::string, HinweisArten> Formen;
    for (std::size_t A = 0; A < HinweisArten; ++A) Formen[A] = Vergleichsform(Stichwort(THinweisArt(A)));
    std::array<std::uint32_t, HinweisArten> Platz{};
    for (std::size_t A = 0; A < HinweisArten; ++A) {
        for (std::size_t B = 0; B < HinweisArten; ++B) Platz[A] += Formen[B] < Formen[A] ? 1 : 0;
    }
    return Platz;
}

}  // namespace

void HaengeVergleichsformAn(std::string& Ziel, std::string_view Text) {
    for (std::size_t I = 0; I < Text.size(); ++I) {
        const char C = Text[I];
        if (C >= 'A' && C <= 'Z') {
            Ziel += char(C - 'A' + 'a');
        } else if (C == '\xC3' && I + 1 < Text.size()) {
            // Ä Ö Ü ä ö ü ß in UTF-8: 0xC3 and a second byte.
            switch (Text[I + 1]) {
                case '\x84': case '\xA4': Ziel += 'a'; ++I; break;
                case '\x96': case '\xB6': Ziel += 'o'; ++I; break;
                case '\x9C': case '\xBC': Ziel += 'u'; ++I; break;
                case '\x9F': Ziel += "ss"; ++I; break;
                default: Ziel += C; break;
            }
        } else {
            Ziel += C;
        }
    }
}

std::string Vergleichsform(std::string_view Text) {
    std::string Form;
    Form.reserve(Text.size());
    HaengeVergleichsformAn(Form, Text);
    return Form;
}

THinweisIndex::THinweisIndex(const THinweise& Hinweise) : Hinweise_(Hinweise) { Sortiere(std::nullopt); }

void THinweisIndex::Sortiere(std::optional<THinweisSpalte> Spalte, bool Absteigend) {
    Spalte_ = Spalte;
    Absteigend_ = Spalte && Absteigend;
    const std::size_t N = Hinweise_.Anzahl();
    if (!Spalte) {
        Sortiert_.resize(N);
        for (std::size_t I = 0; I < N; ++I) Sortiert_[I] = std::uint32_t(I);
        Waehle();
        return;
    }
    std::optional<TOrdnung>& Ordnung = Ordnungen_[std::size_t(*Spalte)];
    if (!Ordnung) {
        if (*Spalte == THinweisSpalte::Zeile) {
            Ordnung = NachZahl(N, [this](std::size_t I) { return Hinweise_.Zeile(I); });
        } else if (*Spalte == THinweisSpalte::Art) {
            static const std::array<std::uint32_t, HinweisArten> Folge = Artenfolge();
            Ordnung = NachZahl(N, [this](std::size_t I) { return Folge[std::size_t(Hinweise_.Art(I))]; });
        } else {
            Ordnung = NachText(N, [this, Spalte](std::size_t I) { return Zelle(Hinweise_, I, *Spalte); });
        }
    }
    if (!Absteigend) {
        Sortiert_ = Ordnung->Folge;
    } else {
        // The groups of equal keys from the last, each in the hints' order.
        Sortiert_.clear();
        Sortiert_.reserve(N);
        for (std::size_t Ende = N; Ende > 0;) {
            std::size_t Anfang = Ende - 1;
            while (!Ordnung->NeueGruppe[Anfang]) --Anfang;
            Sortiert_.insert(Sortiert_.end(), Ordnung->Folge.begin() + std::ptrdiff_t(Anfang),
                             Ordnung->Folge.begin() + std::ptrdiff_t(Ende));
            Ende = Anfang;
        }
    }
    Waehle();
}

void THinweisIndex::Filtere(std::optional<THinweisArt> Art) {
    Art_ = Art;
    Waehle();
}

void THinweisIndex::Waehle() {
    if (!Art_) {
        Zeilen_ = Sortiert_;
        return;
    }
    Zeilen_.clear();
    Zeilen_.reserve(Hinweise_.Anzahl(*Art_));
    for (const std::uint32_t I : Sortiert_) {
        if (Hinweise_.Art(I) == *Art_) Zeilen_.push_back(I);
    }
}

}  // namespace tardex::hinweisfenster
