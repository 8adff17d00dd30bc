// A piece of work on a second thread, beside the caller's own.
//
// The passes give a second thread a share of their work where a list is
// large: a run then uses both processors of a small machine.  Where no
// thread can be had, the work is done when it is waited for.
#pragma once

#include <exception>
#include <functional>
#include <thread>

namespace tardex {

class TNebenlauf {
public:
    explicit TNebenlauf(std::function<void()> Arbeit);
    // Waits for the work; what it raised is dropped, since the caller only
    // leaves without Warte on an error of its own.
    ~TNebenlauf();
    TNebenlauf(const TNebenlauf&) = delete;
    TNebenlauf& operator=(const TNebenlauf&) = delete;

    // Waits for the work to end, and raises what it raised.
    void Warte();

private:
    void Lauf() noexcept;

    std::function<void()> Arbeit_;
    std::exception_ptr Fehler_;
    std::thread Faden_;
};

}  // namespace tardex
