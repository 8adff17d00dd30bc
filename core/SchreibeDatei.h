// The import file writer.
#pragma once

#include <cstdint>

#include "core/TBuffer.h"
#include "core/TFortschritt.h"
#include "core/TKatalog.h"
#include "core/TKurs.h"

namespace tardex {

// Writes the whole import file to Datei: A0, A1Schulname, the maxima line,
// the rooms, teachers and classes, every course's lines in list order, and
// Dateiende.  Progress: a repaint at the start, the number of courses
// written before every tenth course, and a pulse for every course.
void SchreibeDatei(TBuffer& Datei, const TKursListe& Kurse, const TKatalog& LehrerListe,
                   const TKatalog& KlassenListe, const TKatalog& RaumListe, std::int32_t MaxTag,
                   std::int32_t MaxStunde, TFortschritt& Fortschritt);

}  // namespace tardex
