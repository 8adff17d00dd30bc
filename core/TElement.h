// One teacher, class or room of a catalogue: its code and the name that came
// with the code when it was first met.
#pragma once

#include <string>

namespace tardex {

class TElement {
public:
    std::string Kuerzel;
    std::string Name;

    void SetKuerzel(std::string Wert) { Kuerzel = std::move(Wert); }
    void SetName(std::string Wert) { Name = std::move(Wert); }
};

}  // namespace tardex
