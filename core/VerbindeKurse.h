// Merging: parallel courses of one group become one course.
#pragma once

#include "core/Hinweise.h"
#include "core/TKurs.h"

namespace tardex {

// Courses with the same non-empty Gruppe and the same Tage and Stunden
// become one, at the place of the first of them.  Its Lehrer, Fach, Raeume,
// Tage and Stunden list its own values and then those of the others, from
// the end of the list towards it, joined by the value separator; its Klasse
// stays its own.  The others leave the list.  A course whose classes are
// lost so goes to Hinweise, unless it is null.
void VerbindeKurse(TKursListe& Kurse, THinweise* Hinweise = nullptr);

}  // namespace tardex
