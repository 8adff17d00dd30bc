// Merging: parallel courses of one group become one course.
#pragma once

#include <cstddef>

#include "core/TKurs.h"
#include "core/ZweiHaelften.h"

namespace tardex {

// Courses with the same non-empty Gruppe and the same Tage and Stunden
// become one, at the place of the first of them.  Its Lehrer, Fach, Raeume,
// Tage and Stunden list its own values and then those of the others, from
// the end of the list towards it, joined by the value separator; its Klasse
// and RaumNamen stay its own.  The others leave the list.
//
// From ZweiFaedenAb courses on, the joining is shared with a second thread.
void VerbindeKurse(TKursListe& Kurse, std::size_t ZweiFaedenAb = ZweiHaelftenAb);

}  // namespace tardex
