// A catalogue of teachers, classes or rooms: entries in the order their codes
// were first met, with an index beside the list so that looking a code up
// does not walk the whole list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/TElement.h"
#include "core/TGrossSpeicher.h"
#include "core/Werte.h"

namespace tardex {

class TKatalog {
public:
    std::size_t Anzahl() const { return Eintraege_.size(); }
    const TElement& operator[](std::size_t Index) const { return Eintraege_[Index]; }

    // Appends an entry for Kuerzel unless one with exactly these bytes is
    // already there; an existing entry keeps its first name.
    void Aufnehmen(std::string_view Kuerzel, std::string_view Name) {
        if (Kuerzel.size() <= 7) {
            // The bytes and the length make the number.  Put together with
            // shifts: bytes stored into a number and read back whole stall
            // the processor.
            std::uint64_t Code = static_cast<std::uint64_t>(Kuerzel.size()) << 56;
            for (std::size_t B = 0; B < Kuerzel.size(); ++B) {
                Code |= static_cast<std::uint64_t>(static_cast<unsigned char>(Kuerzel[B])) << (8 * B);
            }
            AufnehmenKurz(Code, Kuerzel, Name);
        } else {
            NeuerLanger(Kuerzel, Name);
        }
    }
    // Room for Anzahl entries, where the system grants it: a catalogue that
    // grows by a million entries then moves none of them.
    void Reserviere(std::size_t Anzahl) noexcept {
        try {
            Eintraege_.reserve(Anzahl);
        } catch (const std::exception&) {
            // Grows as it goes instead.
        }
    }
    // Whether the catalogue has an entry for this five-character code.
    bool Enthaelt(const TFuenfZeichen& Kuerzel) const {
        return Kurz_[Platz((std::uint64_t{5} << 56) | Kuerzel.Zahl())] != 0;
    }
    // The same for a five-character code, as the reader makes them.
    void Aufnehmen(const TFuenfZeichen& Kuerzel, std::string_view Name) {
        AufnehmenKurz((std::uint64_t{5} << 56) | Kuerzel.Zahl(), Kuerzel.Text(), Name);
    }

private:
    void AufnehmenKurz(std::uint64_t Code, std::string_view Kuerzel, std::string_view Name) {
        if (Code == 0) {
            // The empty code: the only one whose number is 0.
            if (!MitLeerem_) {
                MitLeerem_ = true;
                Neu(Kuerzel, Name);
            }
            return;
        }
        const std::size_t I = Platz(Code);
        if (Kurz_[I] == 0) NeuerKurzer(I, Code, Kuerzel, Name);
    }
    // The slot of a short code (not 0) in the table: where it is, or the
    // free slot where it would go.
    std::size_t Platz(std::uint64_t Code) const {
        const std::size_t Maske = Kurz_.size() - 1;
        std::size_t I = Streuwert(Code) & Maske;
        while (Kurz_[I] != 0 && Kurz_[I] != Code) I = (I + 1) & Maske;
        return I;
    }
    static std::size_t Streuwert(std::uint64_t Code) {
        Code ^= Code >> 33;
        Code *= 0xff51afd7ed558ccdull;
        Code ^= Code >> 33;
        return static_cast<std::size_t>(Code);
    }
    void NeuerKurzer(std::size_t Platz, std::uint64_t Code, std::string_view Kuerzel, std::string_view Name);
    void NeuerLanger(std::string_view Kuerzel, std::string_view Name);
    void Neu(std::string_view Kuerzel, std::string_view Name);
    void Wachse();

    std::vector<TElement, TGrossAllokator<TElement>> Eintraege_;
    // Codes of up to seven bytes (all that the reader makes have five) are
    // looked up as one number in an open table: one memory access for most
    // look-ups, which matters once a catalogue outgrows the caches.  A slot
    // holds the number, 0 when free.
    std::vector<std::uint64_t, TGrossAllokator<std::uint64_t>> Kurz_ =
        std::vector<std::uint64_t, TGrossAllokator<std::uint64_t>>(64);
    std::size_t KurzBelegt_ = 0;
    bool MitLeerem_ = false;
    std::unordered_map<std::string, std::size_t> Lang_;
};

}  // namespace tardex
