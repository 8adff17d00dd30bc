// A bounded wait on the event loop, for the window's tests.
#pragma once

#include <functional>

namespace tardex::test {

// Runs the event loop until Bedingung holds, for 20 seconds at most.
bool Warte(const std::function<bool()>& Bedingung);

}  // namespace tardex::test
