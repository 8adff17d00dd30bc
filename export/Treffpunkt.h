// Where parallel courses meet: their group, days and periods.  Merging joins
// the courses of a group that agree in all three.
#pragma once

#include <cstdint>
#include <string_view>

#include "../import/TKurs.h"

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

// Short texts compare quicker here than through a library call.
inline bool GleicherText(std::string_view A, std::string_view B) {
    if (A.size() != B.size()) return false;
    for (std::size_t I = 0; I < A.size(); ++I) {
        if (A[I] != B[I]) return false;
    }
    return true;
}

inline bool GleicherTreffpunkt(const TKurs& A, const TKurs& B) {
    return GleicherText(A.Gruppe(), B.Gruppe()) && GleicherText(A.Tage(), B.Tage()) &&
           GleicherText(A.Stunden(), B.Stunden());
}

}  // namespace tardex
