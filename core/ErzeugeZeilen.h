// The course line builder: one course's block of lines for the import file.
#pragma once

#include "core/TKurs.h"
#include "core/TTextLager.h"

namespace tardex {

// Appends the course's block to its Zeilen, in Lager, which holds the
// course's texts: a U1 line per class or teacher value (class, teacher,
// subject), a PL line per three time slots (day, period of at least two
// characters, room as a five-character code), and U0.  Changes no other
// field of the course.
void ErzeugeZeilen(TKurs& Kurs, TTextLager& Lager);

}  // namespace tardex
