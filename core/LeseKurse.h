// The course export reader: the bytes of the course export into the course
// list, the catalogues of teachers, classes and rooms, and the largest day
// and period numbers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/TBuffer.h"
#include "core/TFortschritt.h"
#include "core/TKatalog.h"
#include "core/TKurs.h"

namespace tardex {

// Reads the whole of Datei from its start.  Rows end at CR, fields at TAB or
// CR; consecutive rows with one key make one course, whose class list gets
// a value for each further row.  A lead row enters Kurse when it has a
// teacher, a class, a subject and days.  Every row's teacher, class and
// rooms enter the catalogues as five-character codes, in the order first
// met.  MaxTag and MaxStunde start at 0 and are raised by every closed day
// and period column; a value there that is no integer raises
// EKonvertierungsFehler and stops the pass where it stands.
//
// Progress: the read position (whole kilobytes) at the start and before
// every hundredth byte, a repaint at the start, and the number of courses
// in the list whenever a row's first field is closed.
//
// An export of ZweiLeserAb bytes or more is read in two halves side by
// side, the second on a thread of its own; the result is the same.
constexpr std::size_t ZweiLeserAb = 2 * 1024 * 1024;
void LeseKurse(TBuffer& Datei, TKursListe& Kurse, TKatalog& LehrerListe, TKatalog& KlassenListe,
               TKatalog& RaumListe, std::int32_t& MaxTag, std::int32_t& MaxStunde, TFortschritt& Fortschritt,
               std::size_t ZweiFaedenAb = ZweiLeserAb);

// Where the second half of the translated export Text of N bytes starts: the
// first row from the middle on that begins a course whatever the rows
// before it hold, because its key differs from the key of the row before
// and from "-1", the key a rejected lead row leaves to compare with.  N when
// no such row comes within a thousand rows.
std::size_t Haelftengrenze(const char* Text, std::size_t N);

}  // namespace tardex
