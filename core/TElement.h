// One teacher, class or room of a catalogue: its code and the name that came
// with the code when it was first met, as views of the catalogue's store.
#pragma once

#include <string_view>

namespace tardex {

struct TElement {
    std::string_view Kuerzel;
    std::string_view Name;
};

}  // namespace tardex
