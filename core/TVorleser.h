// Reads the course export into its block piece by piece, translates each
// piece where it lies and notes where its TABs and CRs are; on a thread of
// its own, if asked, a few pieces ahead of the reader.
//
// Reading, translating and finding the field ends was a fifth of what a
// run did with a large export; on a second processor it costs the reader
// little more than the wait for the first piece.  The pieces come out in order,
// exactly as read; a read error comes out in its place, after every piece
// read before it.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/TBuffer.h"

namespace tardex {

class TVorleser {
public:
    static constexpr std::uint32_t ZeilenEnde = 0x80000000u;
    static constexpr std::uint32_t Versatz = ZeilenEnde - 1;

    struct TStueck {
        std::size_t Anfang = 0;  // offset in the block of the piece's first byte
        std::size_t Ende = 0;    // and of the byte behind its last
        // Offsets of its TABs and CRs from Anfang, in order; a CR's has
        // ZeilenEnde set.
        const std::uint32_t* Trenner = nullptr;
        std::size_t Anzahl = 0;
    };

    // Reads the N bytes of Eingabe into Block, Stueck bytes (at least 1)
    // at a time through LiesHoechstens, the reads gathered into pieces of
    // some 64 KiB.  With Nebenher the pieces are read on a thread of their
    // own; without, each when it is asked for.  Eingabe and Block are used
    // until the reader is gone.
    TVorleser(TBuffer& Eingabe, unsigned char* Block, std::size_t N, std::size_t Stueck, bool Nebenher);
    // Stops the thread, if any, and waits for it.
    ~TVorleser();
    TVorleser(const TVorleser&) = delete;
    TVorleser& operator=(const TVorleser&) = delete;

    // The next piece; the one before it may be overwritten from now on.
    // Raises what reading it raised.  Only while bytes remain.
    TStueck Naechstes();

private:
    struct TPlatz {
        TStueck Stueck;
        std::unique_ptr<std::uint32_t[]> Trenner;
    };
    // Reads and translates the next piece into Platz.
    void LiesStueck(TPlatz& Platz);
    void Nebenlauf() noexcept;

    TBuffer& Eingabe_;
    unsigned char* const Block_;
    const std::size_t N_;
    const std::size_t Stueck_;
    // Used by the thread that reads only.
    std::size_t Gelesen_ = 0;
    // The error of a read that followed bytes of the same piece: the piece
    // comes out first, the error with the next one asked for.
    std::exception_ptr Aufgeschoben_;
    std::vector<TPlatz> Plaetze_;
    std::size_t Abgeholt_ = 0;  // pieces handed to the caller

    // Shared with the thread, under Sperre_.
    std::mutex Sperre_;
    std::condition_variable Bereit_;  // a piece is ready, or reading failed
    std::condition_variable Frei_;    // a place is free, or the thread is to stop
    std::size_t Fertig_ = 0;          // pieces read
    std::size_t Freigegeben_ = 0;     // pieces whose place may be reused
    std::exception_ptr Fehler_;       // what the read after the last piece raised
    bool Halt_ = false;
    std::thread Faden_;
};

}  // namespace tardex
