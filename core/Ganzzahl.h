// The strict text-to-integer conversion of day and period values.
#pragma once

#include <cstdint>
#include <string_view>

namespace tardex {

// Whether Text is an integer: leading blanks, an optional sign, one or more
// decimal digits and nothing after them, within the signed 32-bit range.
// Anything else (the empty text, a trailing blank, a hexadecimal form) is
// none.  Wert gets the integer.
bool IstGanzzahl(std::string_view Text, std::int32_t& Wert);

}  // namespace tardex
