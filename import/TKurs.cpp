/*
 * Keeps the texts of a course and its list of lines, copying them only when they have to change.
 * The hot texts lie in Heiss_; the six side texts are looked up in the row Zeile_ until one of
 * them is set, and from then on come from Eigenes_. TZeilen works alike: it refers to text held
 * elsewhere until a line is added, then keeps a string of its own.
 */
#include "TKurs.h"

#include <cstring>
#include <limits>
#include <stdexcept>

namespace tardex {
namespace {

constexpr char Tab = '\t';

// The column of the course export that each text stored only comes from.
constexpr std::array<unsigned char, 6> SpalteDerNebentexte = {0, 2, 3, 5, 7, 9};

}  // namespace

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

// F must be one of the six side texts, since its place indexes both arrays.
std::string_view TKurs::Nebentext(TFeld F) const {
    const int Platz = Nebenplatz(F);
    if (Eigenes_ && Eigenes_->MitNeben) return Eigenes_->Neben[Platz];
    // The column within the row as read.
    std::string_view Rest = Zeile_;
    // FLehrerName has place 3 and so column 5: five tabs are skipped. A row with fewer columns
    // gives an empty text.
    for (unsigned Spalte = 0; Spalte < SpalteDerNebentexte[Platz]; ++Spalte) {
        const auto Ende = Rest.find(Tab);
        if (Ende == std::string_view::npos) return {};
        Rest.remove_prefix(Ende + 1);
    }
    return Rest.substr(0, Rest.find(Tab));
}

TKurs::TEigenes& TKurs::Eigenes() {
    if (!Eigenes_) Eigenes_ = std::make_unique<TEigenes>();
    return *Eigenes_;
}

void TKurs::VerweiseZeile(std::string_view Zeile) {
    Zeile_ = Zeile;
    // Side texts set earlier no longer count; Nebentext reads the new row again.
    if (Eigenes_) Eigenes_->MitNeben = false;
}

void TKurs::VerlegeNach(TTextLager& Lager) {
    if (!Eigenes_) return;
    for (TText& Text : Heiss_) Text = Lager.Kopie(Text);
}

void TKurs::Setze(TFeld F, std::string_view Wert) {
    TEigenes& Eigen = Eigenes();
    const int H = Heiss(F);
    if (H >= 0) {
        Heiss_[H] = Eigen.Lager.Kopie(Wert);
        return;
    }
    if (!Eigen.MitNeben) {
        for (const TFeld N : {FKennung, FSpalte2, FSpalte3, FLehrerName, FSpalte7, FKlassenName}) {
            Eigen.Neben[Nebenplatz(N)] = Nebentext(N);
        }
        // Set only after the loop, because Nebentext must still read the row while the places are
        // being filled.
        Eigen.MitNeben = true;
    }
    Eigen.Neben[Nebenplatz(F)] = Eigen.Lager.Kopie(Wert);
}

void TKurs::HaengeAn(TFeld F, std::string_view Wert) {
    const int H = Heiss(F);
    if (H >= 0) {
        Heiss_[H] = Eigenes().Lager.Verlaengere(Heiss_[H], Wert);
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

// Copies text by text through Setze, so the copy has its own store and does not refer to the row
// of Anderer.
TKurs::TKurs(const TKurs& Anderer) : Zeilen(Anderer.Zeilen), Folgezeile_(Anderer.Folgezeile_) {
    for (unsigned F = 0; F < FeldAnzahl; ++F) {
        const std::string_view Text = Anderer.Feld(static_cast<TFeld>(F));
        if (!Text.empty()) Setze(static_cast<TFeld>(F), Text);
    }
}

TKurs& TKurs::operator=(const TKurs& Anderer) {
    // The copy is complete before anything here changes, so a failure while copying leaves this
    // course as it was.
    if (this != &Anderer) *this = TKurs(Anderer);
    return *this;
}

TZeilen::TZeilen(const TZeilen& Andere) : Anzahl_(Andere.Anzahl_) {
    if (!Andere.Text_.empty()) {
        Eigen_ = std::make_unique<std::string>(std::string_view(Andere.Text_));
        // Must point into the new string, not into that of Andere, which may change or go away
        // first.
        Text_ = std::string_view(*Eigen_);
    }
}

TZeilen& TZeilen::operator=(const TZeilen& Andere) {
    if (this != &Andere) *this = TZeilen(Andere);
    return *this;
}

// Zeile must not contain CR LF itself, or operator[] would count it as two lines.
void TZeilen::Hinzufuegen(std::string_view Zeile) {
    if (Anzahl_ == UINT32_MAX) throw std::length_error("too many lines");
    if (!Eigen_) Eigen_ = std::make_unique<std::string>(std::string_view(Text_));
    Eigen_->append(Zeile);
    Eigen_->append("\r\n", 2);
    // Appending may have moved the bytes, so the view is taken anew.
    Text_ = std::string_view(*Eigen_);
    ++Anzahl_;
}

// Zeilen must hold exactly Anzahl lines, each already ended by CR LF; nothing is added between
// them.
void TZeilen::Anhaengen(std::string_view Zeilen, std::size_t Anzahl) {
    const std::uint32_t Neu = TText::Laenge(Anzahl_ + Anzahl);
    if (!Eigen_) Eigen_ = std::make_unique<std::string>(std::string_view(Text_));
    Eigen_->append(Zeilen);
    Text_ = std::string_view(*Eigen_);
    Anzahl_ = Neu;
}

// Zeilen must outlive this reference and must not lie in the own string, which is released here.
void TZeilen::Verweise(std::string_view Zeilen, std::size_t Anzahl) {
    Text_ = Zeilen;
    Anzahl_ = TText::Laenge(Anzahl);
    Eigen_.reset();
}

// Index must be below Anzahl_. In "ab", CR LF, "cd", CR LF, index 1 starts at 2 + 2 = 4 and ends
// at 6, giving "cd".
std::string_view TZeilen::operator[](std::size_t Index) const {
    const std::string_view Alle = Text_;
    std::size_t Anfang = 0;
    for (std::size_t I = 0; I < Index; ++I) Anfang = Alle.find("\r\n", Anfang) + 2;
    return Alle.substr(Anfang, Alle.find("\r\n", Anfang) - Anfang);
}

std::vector<std::string> TZeilen::Liste() const {
    std::vector<std::string> Zeilen;
    for (std::size_t I = 0; I < Anzahl_; ++I) Zeilen.emplace_back((*this)[I]);
    return Zeilen;
}

}  // namespace tardex
