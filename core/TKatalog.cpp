/*
 * Adds entries to a catalogue and gives back the code each was first met with. Entries and keys
 * grow in step, so one index serves both, while first codes have a list of their own that an entry
 * points into.
 */
#include "core/TKatalog.h"

#include <stdexcept>
#include <utility>

#include "core/Werte.h"

namespace tardex {

std::string_view TKatalog::ErsterCode(std::size_t Index) const {
    const TEintrag& E = Eintraege_[Index];
    // The view lies in the catalogue's own strings, which a later new entry may move.
    return E.Erster == Keiner ? OhneEndblanks(E.Kuerzel) : std::string_view(ErsteCodes_[E.Erster]);
}

void TKatalog::KeinFuenferCode() { throw std::invalid_argument("a catalogue's code has five characters"); }

std::uint32_t TKatalog::NeuerEintrag(std::uint64_t Schluessel, std::uint64_t Hash, std::string_view Kuerzel,
                                     std::string_view Name, std::string_view Code, std::uint32_t Zeile) {
    if (Eintraege_.size() >= TStreuTabelle::Keiner) throw std::length_error("catalogue too large");
    const auto Index = static_cast<std::uint32_t>(Eintraege_.size());
    // Everything that can fail comes before the entry is appended, so that
    // a failure leaves the catalogue as it was.
    if (Eintraege_.size() == Eintraege_.capacity()) Eintraege_.reserve(2 * Eintraege_.size() + 16);
    if (Schluessel_.size() == Schluessel_.capacity()) Schluessel_.reserve(2 * Schluessel_.size() + 16);
    const std::string_view Erster = OhneEndblanks(Code);
    // "MUELLER" cut to "MUELL" is kept as a first code; "ABC" padded to five characters differs
    // only in blanks and is not.
    const bool Eigener = Erster != OhneEndblanks(Kuerzel);
    if (Eigener && ErsteCodes_.size() == ErsteCodes_.capacity()) ErsteCodes_.reserve(2 * ErsteCodes_.size() + 16);
    TEintrag Eintrag{std::string(Kuerzel), std::string(Name), Zeile,
                     Eigener ? static_cast<std::uint32_t>(ErsteCodes_.size()) : Keiner};
    std::string ErsterText(Eigener ? Erster : std::string_view());
    // The last step that can fail: the appends below find their room reserved and only move
    // strings.
    Index_.NimmAuf(Hash, Index);
    Eintraege_.push_back(std::move(Eintrag));
    Schluessel_.push_back(Schluessel);
    if (Eigener) ErsteCodes_.push_back(std::move(ErsterText));
    return Index;
}

}  // namespace tardex
