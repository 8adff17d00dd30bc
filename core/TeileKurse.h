// Splitting: every time slot of a course becomes a course of its own.
#pragma once

#include "core/TFortschritt.h"
#include "core/TKurs.h"

namespace tardex {

// Visits the courses from the last to the first.  While a course's Tage
// holds a value separator, a new course with its teacher, class, subject,
// group and row and the first values of its days, periods and rooms is
// appended to the list, and the course keeps the rest of those lists.  A
// list that runs out gives empty values.  Fortschritt, unless null, gets a
// pulse for every course visited and every course made.
void TeileKurse(TKursListe& Kurse, TFortschritt* Fortschritt = nullptr);

}  // namespace tardex
