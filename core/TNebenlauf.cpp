/*
 * Runs the work on a thread, or inside Warte if none could be started, and carries its exception
 * to the caller.
 */
#include "core/TNebenlauf.h"

#include <system_error>
#include <utility>

namespace tardex {

TNebenlauf::TNebenlauf(std::function<void()> Arbeit) : Arbeit_(std::move(Arbeit)) {
    try {
        Faden_ = std::thread([this] { Lauf(); });
    } catch (const std::system_error&) {
        // Done by Warte instead.
    }
}

TNebenlauf::~TNebenlauf() {
    if (Faden_.joinable()) Faden_.join();
}

void TNebenlauf::Lauf() noexcept {
    try {
        Arbeit_();
    } catch (...) {
        // An exception leaving the thread would end the program, so it is kept for Warte.
        Fehler_ = std::current_exception();
    }
    Arbeit_ = nullptr;
}

void TNebenlauf::Warte() {
    if (Faden_.joinable()) {
        Faden_.join();
    } else if (Arbeit_) {
        Lauf();
    }
    // The exchange empties Fehler_, so a second Warte does not raise it again.
    if (Fehler_ != nullptr) std::rethrow_exception(std::exchange(Fehler_, nullptr));
}

}  // namespace tardex
