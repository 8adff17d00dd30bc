// The file stream under TBuffer: one open file, read or written through an
// internal buffer.
//
// Reading opens an existing regular file.  Creating never writes over the
// chosen file in place: it writes a new temporary file beside it, and only
// Uebernehmen() (flushed and synced) renames that over the chosen name.  A
// stream destroyed before that removes its temporary file, so a failed or
// interrupted save leaves the old file, or no file, never a file cut short.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Plattform.h"

namespace tardex {

class TDateiStrom {
public:
    enum class Modus { Lesen, Erstellen };
    static constexpr std::size_t StandardPuffer = 64 * 1024;

    // Raises EOeffnenFehler (reading) or EErstellenFehler (creating), with
    // Name in the message.  The read, create and write errors carry the
    // system's reason.  Warten is called at least once a second while a
    // call of the system waits (plattform::TWarten); it must outlive the
    // stream.
    TDateiStrom(const std::string& Name, Modus M, std::size_t Puffergroesse = StandardPuffer,
                plattform::TWarten Warten = {});
    ~TDateiStrom();
    TDateiStrom(const TDateiStrom&) = delete;
    TDateiStrom& operator=(const TDateiStrom&) = delete;

    const std::string& Name() const { return Name_; }
    std::size_t Puffergroesse() const { return Puffer_.size(); }

    // Length of the file in bytes (reading), or of what has been written.
    std::int64_t Groesse() const;
    // Bytes consumed by reads, or bytes written, from the start of the file.
    std::int64_t Position() const;
    // Reading: the next read returns the file's first byte.
    void AnfangSetzen();

    // Reads at least one and at most N bytes (N > 0), and returns how many;
    // raises ELeseFehler at the end of the file, or with the system's
    // reason when the read fails.
    std::size_t LiesHoechstens(void* Ziel, std::size_t N);
    // Writes N bytes; raises ESchreibFehler when the system refuses them.
    void Schreibe(const void* Quelle, std::size_t N);

    // Creating: flushes and syncs the temporary file and renames it over the
    // chosen name.  Raises ESchreibFehler when the file cannot be completed
    // on the disk, EErstellenFehler when the chosen name refuses it; either
    // way the chosen name stays as it was.  Only a call that succeeded ends
    // the stream: a call after a failure raises the write error again, or
    // tries the rename again.
    void Uebernehmen();

protected:
    // Reading refills the buffer when it is used up; false at the end of the file.
    bool Nachfuellen();
    void Leeren();

    std::vector<unsigned char> Puffer_;
    std::size_t PufferPos_ = 0;      // next byte to read, or to fill
    std::size_t PufferFuellung_ = 0; // bytes of the file in the buffer (reading)

private:
    std::string Name_;
    Modus Modus_;
    plattform::TLeseDatei Eingabe_;
    plattform::TNeueDatei Ausgabe_;
    // Raises the write error with the system's reason; the file can no
    // longer be completed.
    [[noreturn]] void Scheitere();
    // Creating: how far Uebernehmen got.
    enum class TAbschluss { Offen, Gescheitert, Gesichert, Uebernommen };
    TAbschluss Abschluss_ = TAbschluss::Offen;
    std::int64_t PufferStart_ = 0;   // file offset of the buffer's first byte
};

}  // namespace tardex
