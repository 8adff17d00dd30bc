// Where parallel courses meet: their group, days and periods.  Merging joins
// the courses of a group that agree in all three.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/TKurs.h"

namespace tardex {

// The hash of a course's group, days and periods; 0 for a course without a
// group, and never 0 for one with a group.  The texts are short: their
// bytes are rotated in one at a time (each text closed by a value no byte
// has), and the sum is mixed once at the end.  Equal hashes are always
// checked on the texts.
inline std::uint64_t Treffpunkt(const TKurs& Kurs) {
    if (Kurs.Gruppe().empty()) return 0;
    std::uint64_t Wert = 0;
    auto Nimm = [&Wert](unsigned Zahl) { Wert = ((Wert << 7) | (Wert >> 57)) ^ Zahl; };
    for (const std::string_view Teil : {Kurs.Gruppe(), Kurs.Tage(), Kurs.Stunden()}) {
        for (const char Zeichen : Teil) Nimm(static_cast<unsigned char>(Zeichen));
        Nimm(0x100);
    }
    Wert ^= Wert >> 33;
    Wert *= 0xff51afd7ed558ccdull;
    Wert ^= Wert >> 33;
    Wert *= 0xc4ceb9fe1a85ec53ull;
    Wert ^= Wert >> 33;
    return Wert | 1;
}

inline bool GleicherTreffpunkt(const TKurs& A, const TKurs& B) {
    return A.Gruppe() == B.Gruppe() && A.Tage() == B.Tage() && A.Stunden() == B.Stunden();
}

}  // namespace tardex
