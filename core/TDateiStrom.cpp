/*
 * Moves bytes between one file and the caller through a single buffer, which serves either reading
 * or creating. The file offset is kept in two parts, PufferStart_ for the buffer's first byte and
 * PufferPos_ within it, so each refill, flush or direct transfer has to move PufferStart_ along.
 * Written bytes reach the chosen name only through Uebernehmen, which flushes, syncs and then
 * renames, and Abschluss_ remembers how far that got.
 */
#include "core/TDateiStrom.h"

#include <algorithm>
#include <cstring>

#include "core/Fehler.h"

namespace tardex {

// A Puffergroesse of 0 becomes 1, so that a refill asks for at least one byte; a read that yields
// 0 bytes counts as the end of the file.
TDateiStrom::TDateiStrom(const std::string& Name, Modus M, std::size_t Puffergroesse, plattform::TWarten Warten)
    : Puffer_(Puffergroesse > 0 ? Puffergroesse : 1), Name_(Name), Modus_(M) {
    if (Modus_ == Modus::Lesen) {
        if (!Eingabe_.Oeffne(Name_, std::move(Warten))) throw EOeffnenFehler(Name_, Grundtext(Eingabe_.Grund()));
    } else {
        if (!Ausgabe_.Erstelle(Name_, std::move(Warten))) throw EErstellenFehler(Name_, Grundtext(Ausgabe_.Grund()));
    }
}

TDateiStrom::~TDateiStrom() = default;

std::int64_t TDateiStrom::Groesse() const {
    // Position includes bytes still waiting in the buffer, so the length is right before a flush
    // too.
    if (Modus_ == Modus::Erstellen) return Position();
    const std::int64_t Laenge = Eingabe_.Groesse();
    if (Laenge < 0) throw ELeseFehler();
    return Laenge;
}

std::int64_t TDateiStrom::Position() const {
    return PufferStart_ + static_cast<std::int64_t>(PufferPos_);
}

void TDateiStrom::AnfangSetzen() {
    if (Modus_ != Modus::Lesen) return;
    if (!Eingabe_.ZumAnfang()) throw ELeseFehler();
    PufferStart_ = 0;
    PufferPos_ = PufferFuellung_ = 0;
}

// Call only when the buffer is used up: PufferStart_ skips the whole old filling, and unread bytes
// in it would be lost.
bool TDateiStrom::Nachfuellen() {
    PufferStart_ += static_cast<std::int64_t>(PufferFuellung_);
    PufferPos_ = PufferFuellung_ = 0;
    const std::int64_t Gelesen = Eingabe_.Lies(Puffer_.data(), Puffer_.size());
    if (Gelesen < 0) throw ELeseFehler(Grundtext(Eingabe_.Grund()));
    PufferFuellung_ = static_cast<std::size_t>(Gelesen);
    return Gelesen > 0;
}

std::size_t TDateiStrom::LiesHoechstens(void* Ziel, std::size_t N) {
    if (N == 0) return 0;
    if (PufferPos_ == PufferFuellung_) {
        if (N < Puffer_.size()) {
            if (!Nachfuellen()) throw ELeseFehler();
        } else {
            // A read as large as the buffer goes straight to its place.
            PufferStart_ += static_cast<std::int64_t>(PufferFuellung_);
            PufferPos_ = PufferFuellung_ = 0;
            const std::int64_t Gelesen = Eingabe_.Lies(Ziel, N);
            if (Gelesen < 0) throw ELeseFehler(Grundtext(Eingabe_.Grund()));
            if (Gelesen == 0) throw ELeseFehler();
            PufferStart_ += Gelesen;
            return static_cast<std::size_t>(Gelesen);
        }
    }
    // Hands out only what the buffer still holds, without refilling: with 3 bytes left and N = 10
    // it returns 3, and the caller must ask again.
    const std::size_t Stueck = std::min(N, PufferFuellung_ - PufferPos_);
    std::memcpy(Ziel, Puffer_.data() + PufferPos_, Stueck);
    PufferPos_ += Stueck;
    return Stueck;
}

void TDateiStrom::Leeren() {
    if (PufferPos_ == 0) return;
    if (!Ausgabe_.Schreibe(Puffer_.data(), PufferPos_)) Scheitere();
    PufferStart_ += static_cast<std::int64_t>(PufferPos_);
    PufferPos_ = 0;
}

void TDateiStrom::Schreibe(const void* Quelle, std::size_t N) {
    const auto* Von = static_cast<const unsigned char*>(Quelle);
    if (N >= Puffer_.size() && Modus_ == Modus::Erstellen) {
        // Buffered bytes precede these in the file, so they must go out first.
        Leeren();
        if (!Ausgabe_.Schreibe(Von, N)) Scheitere();
        PufferStart_ += static_cast<std::int64_t>(N);
        return;
    }
    while (N > 0) {
        // With a buffer of 8 holding 6, N = 5 copies 2, flushes 8, then copies 3; Position is 11.
        if (PufferPos_ == Puffer_.size()) Leeren();
        const std::size_t Stueck = std::min(N, Puffer_.size() - PufferPos_);
        std::memcpy(Puffer_.data() + PufferPos_, Von, Stueck);
        PufferPos_ += Stueck;
        Von += Stueck;
        N -= Stueck;
    }
}

void TDateiStrom::Scheitere() {
    // A write that failed may have written a part: the file is not to be
    // completed any more.
    Abschluss_ = TAbschluss::Gescheitert;
    throw ESchreibFehler(Grundtext(Ausgabe_.Grund()));
}

void TDateiStrom::Uebernehmen() {
    if (Modus_ != Modus::Erstellen || Abschluss_ == TAbschluss::Uebernommen) return;
    // A write or sync failed before: the file stays incomplete.
    if (Abschluss_ == TAbschluss::Gescheitert) throw ESchreibFehler(Grundtext(Ausgabe_.Grund()));
    // After a failed rename the state stays Gesichert, so another call skips flush and sync and
    // only tries the rename again.
    if (Abschluss_ == TAbschluss::Offen) {
        Leeren();
        if (!Ausgabe_.Sichere()) Scheitere();
        Abschluss_ = TAbschluss::Gesichert;
    }
    // The file is complete, but the chosen name refuses it (another program
    // holds the old file, say): that name cannot be created.
    if (!Ausgabe_.Ersetze()) throw EErstellenFehler(Name_, Grundtext(Ausgabe_.Grund()));
    Abschluss_ = TAbschluss::Uebernommen;
}

}  // namespace tardex
