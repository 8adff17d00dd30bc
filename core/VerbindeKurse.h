// Merging: parallel courses of one group become one course.
#pragma once

#include "core/Hinweise.h"
#include "core/TFortschritt.h"
#include "core/TKurs.h"

namespace tardex {

// Courses with the same non-empty Gruppe and the same Tage and Stunden
// become one, at the place of the first of them.  Its Lehrer, Fach, Raeume,
// Tage and Stunden list its own values and then those of the others, from
// the end of the list towards it, joined by the value separator; its Klasse
// stays its own.  The others leave the list.  A course whose classes are
// lost so goes to Hinweise, unless it is null.  Fortschritt, unless null,
// gets a pulse for every course in each of the pass's three rounds.
void VerbindeKurse(TKursListe& Kurse, THinweise* Hinweise = nullptr, TFortschritt* Fortschritt = nullptr);

}  // namespace tardex
