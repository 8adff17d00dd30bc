// Work on two processors: the second half of a job runs on a thread of its
// own while the caller's thread does the first.  The result, the calls on
// the caller's thread and the error that comes out are those of doing the
// job in one go.
//
// Reading the course export, building the lines of the import file and
// joining parallel courses are shared this way on a large export; each
// takes a third to a tenth of a run.
#pragma once

#include <cstddef>
#include <exception>
#include <system_error>
#include <thread>

#include "core/TTextLager.h"

namespace tardex {

// Runs Erste() on the caller's thread and Zweite() on a thread of its own,
// side by side, and returns once both have stopped.  Where no thread can be
// had, Zweite() runs after Erste() on the caller's thread.  An exception of
// Erste() comes out, and Zweite() is then not started if it has not been;
// an exception of Zweite() is returned, for the caller to raise where it
// belongs.
template <class TErste, class TZweite>
std::exception_ptr Nebeneinander(TErste&& Erste, TZweite&& Zweite) {
    // Written by the thread, read after it has been joined.
    std::exception_ptr ZweiterFehler;
    auto Zweites = [&]() noexcept {
        try {
            Zweite();
        } catch (...) {
            ZweiterFehler = std::current_exception();
        }
    };
    std::thread Faden;
    try {
        Faden = std::thread(Zweites);
    } catch (const std::system_error&) {
    }
    try {
        Erste();
    } catch (...) {
        if (Faden.joinable()) Faden.join();
        throw;
    }
    if (Faden.joinable()) {
        Faden.join();
    } else {
        Zweites();
    }
    return ZweiterFehler;
}

// Lists shorter than this are done on the caller's thread alone: starting a
// thread would cost more than it saves.
constexpr std::size_t ZweiHaelftenAb = 20000;

// Does what this loop does:
//
//     for (std::size_t I = 0; I < Anzahl; ++I) { Vorher(I); Schritt(I, 0); }
//
// From Ab indexes on, Schritt(I, 1) is done for the second half, on a thread
// of its own where one can be had (see Nebeneinander); Vorher for the second
// half is called on the caller's thread once both halves are done.  Steps
// of the two halves must not change what the other half uses, and Vorher
// must not change what the steps use.
//
// When a step fails, the steps behind it in its half are left out; once
// both halves have stopped, the exception of the first failing step in the
// order of the list comes out, after Vorher has been called up to that
// step, as in the loop.
template <class TVorher, class TSchritt>
void InZweiHaelften(std::size_t Anzahl, TVorher&& Vorher, TSchritt&& Schritt, std::size_t Ab = ZweiHaelftenAb) {
    const std::size_t Mitte = Anzahl / 2;
    if (Anzahl < Ab || Mitte == 0) {
        for (std::size_t I = 0; I < Anzahl; ++I) {
            Vorher(I);
            Schritt(I, 0);
        }
        return;
    }
    std::size_t ZweiteBis = Anzahl;  // the second half's failing step, or Anzahl
    const std::exception_ptr ZweiterFehler = Nebeneinander(
        [&] {
            for (std::size_t I = 0; I < Mitte; ++I) {
                Vorher(I);
                Schritt(I, 0);
            }
        },
        [&] {
            for (std::size_t I = Mitte; I < Anzahl; ++I) {
                ZweiteBis = I;
                Schritt(I, 1);
            }
            ZweiteBis = Anzahl;
        });
    for (std::size_t I = Mitte; I < ZweiteBis; ++I) Vorher(I);
    if (ZweiterFehler != nullptr) {
        Vorher(ZweiteBis);
        std::rethrow_exception(ZweiterFehler);
    }
}

// InZweiHaelften for steps that make texts: Schritt(I, Haelfte, Lager) gets
// Texte in the first half and a store of its own in the second, which Texte
// takes over once both halves have stopped, after an error too, so that no
// text a step handed out is lost.
template <class TVorher, class TSchritt>
void InZweiHaelften(TTextLager& Texte, std::size_t Anzahl, TVorher&& Vorher, TSchritt&& Schritt,
                    std::size_t Ab = ZweiHaelftenAb) {
    TTextLager Zweite;
    try {
        InZweiHaelften(
            Anzahl, Vorher, [&](std::size_t I, int Haelfte) { Schritt(I, Haelfte, Haelfte == 0 ? Texte : Zweite); }, Ab);
    } catch (...) {
        Texte.Uebernimm(Zweite);
        throw;
    }
    Texte.Uebernimm(Zweite);
}

}  // namespace tardex
