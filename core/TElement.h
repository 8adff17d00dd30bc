// One teacher, class or room of a catalogue: its code and the name that came
// with the code when it was first met.  Both are views into the store of
// the catalogue that holds the entry.
#pragma once

#include <string_view>

namespace tardex {

struct TElement {
    std::string_view Kuerzel;
    std::string_view Name;

    void SetKuerzel(std::string_view Wert) { Kuerzel = Wert; }
    void SetName(std::string_view Wert) { Name = Wert; }
};

}  // namespace tardex
