// Work over a long list on two processors: the steps of the second half of
// the list run on a thread of their own while the caller's thread does the
// first half.  The result, the calls on the caller's thread and the error
// that comes out are those of a plain loop over the list.
//
// Building the lines of the import file and joining parallel courses each
// take a tenth of a run on a large export; a second processor halves that.
#pragma once

#include <cstddef>
#include <exception>
#include <system_error>
#include <thread>

namespace tardex {

// Lists shorter than this are done on the caller's thread alone: starting a
// thread would cost more than it saves.
constexpr std::size_t ZweiHaelftenAb = 20000;

// Does what this loop does:
//
//     for (std::size_t I = 0; I < Anzahl; ++I) { Vorher(I); Schritt(I, 0); }
//
// From Ab indexes on, Schritt(I, 1) is done for the second half on a thread
// of its own; Vorher for the second half is called on the caller's thread
// once the first half is done.  Steps of the two halves must not change
// what the other half uses, and Vorher must not change what the steps use.
// Where no thread can be had, the caller's thread does all.
//
// When a step fails, the steps behind it in its half are left out; once
// both halves have stopped, the exception of the first failing step in the
// order of the list comes out, after Vorher has been called up to that
// step, as in the loop.
template <class TVorher, class TSchritt>
void InZweiHaelften(std::size_t Anzahl, TVorher&& Vorher, TSchritt&& Schritt, std::size_t Ab = ZweiHaelftenAb) {
    const std::size_t Mitte = Anzahl / 2;
    // Written by the thread, read after it has been joined.
    std::size_t ZweiteBis = Anzahl;  // the second half's failing step, or Anzahl
    std::exception_ptr ZweiterFehler;
    std::thread Faden;
    if (Anzahl >= Ab && Mitte > 0) {
        try {
            Faden = std::thread([&]() noexcept {
                std::size_t I = Mitte;
                try {
                    for (; I < Anzahl; ++I) Schritt(I, 1);
                } catch (...) {
                    ZweiterFehler = std::current_exception();
                    ZweiteBis = I;
                }
            });
        } catch (const std::system_error&) {
        }
    }
    const std::size_t ErsteBis = Faden.joinable() ? Mitte : Anzahl;
    try {
        for (std::size_t I = 0; I < ErsteBis; ++I) {
            Vorher(I);
            Schritt(I, 0);
        }
    } catch (...) {
        if (Faden.joinable()) Faden.join();
        throw;
    }
    if (!Faden.joinable()) return;
    Faden.join();
    for (std::size_t I = Mitte; I < ZweiteBis; ++I) Vorher(I);
    if (ZweiterFehler != nullptr) {
        Vorher(ZweiteBis);
        std::rethrow_exception(ZweiterFehler);
    }
}

}  // namespace tardex
