// The course export reader: the bytes of the course export into the course
// list, the catalogues of teachers, classes and rooms, and the largest day
// and period numbers.
#pragma once

#include <cstdint>

#include "core/Feldsuche.h"
#include "core/Hinweise.h"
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
// every hundredth byte, a repaint at the start, the number of courses in
// the list whenever a row's first field is closed, and a pulse for every
// piece read.
//
// What the rows lose by these rules goes to Hinweise, unless it is null.
// Suche chooses how the fields' ends are found (core/Feldsuche.h); both
// ways read alike.
void LeseKurse(TBuffer& Datei, TKursListe& Kurse, TKatalog& LehrerListe, TKatalog& KlassenListe,
               TKatalog& RaumListe, std::int32_t& MaxTag, std::int32_t& MaxStunde, TFortschritt& Fortschritt,
               THinweise* Hinweise = nullptr, TFeldsuche Suche = TFeldsuche::Vektor);

// The hints told about rows that the reader had let go of (a course joined
// with another when merging) get their course from the rows of Datei, read
// again from its start.  Reads nothing when every hint has its course.
void ErgaenzeKurse(TBuffer& Datei, THinweise& Hinweise, TFortschritt& Fortschritt);

}  // namespace tardex
