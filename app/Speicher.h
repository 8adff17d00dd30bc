// How the program asks the C library to manage its memory.
#pragma once

#include <malloc.h>

namespace tardex {

// A run holds a million small courses and releases them all at its end.
// Kept in glibc's fast bins, the released pieces are merged all at once by
// the next large request (the window's dialogs make one as they close),
// which took longer than releasing them; without fast bins they are merged
// as they are released.
inline void RichteSpeicherEin() { mallopt(M_MXFAST, 0); }

}  // namespace tardex
