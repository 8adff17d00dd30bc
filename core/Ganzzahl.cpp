/*
 * Gathers the digits in 64 bits and checks sign and range once at the end.
 */
#include "core/Ganzzahl.h"

namespace tardex {

bool IstGanzzahl(std::string_view Text, std::int32_t& Ergebnis) {
    std::size_t I = 0;
    while (I < Text.size() && Text[I] == ' ') ++I;
    bool Negativ = false;
    if (I < Text.size() && (Text[I] == '+' || Text[I] == '-')) {
        Negativ = Text[I] == '-';
        ++I;
    }
    const std::size_t ErsteZiffer = I;
    // Up to 2^31, which only a negative number may reach.
    constexpr std::int64_t Grenze = std::int64_t{1} << 31;
    std::int64_t Wert = 0;
    for (; I < Text.size() && Text[I] >= '0' && Text[I] <= '9'; ++I) {
        Wert = Wert * 10 + (Text[I] - '0');
        // Keeps Wert from overflowing however many digits follow; the test below then fails.
        if (Wert > Grenze) break;
    }
    // "-2147483648" passes, "2147483648" does not. On failure Ergebnis stays untouched.
    if (I == ErsteZiffer || I != Text.size() || Wert > (Negativ ? Grenze : Grenze - 1)) return false;
    Ergebnis = static_cast<std::int32_t>(Negativ ? -Wert : Wert);
    return true;
}

}  // namespace tardex
