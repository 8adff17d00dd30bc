// The words of the web page that are its own: a page is read once a term by
// someone who knows no converter window, so it names its rows by what
// happens ("Einlesen") where the desktop windows keep their layout's
// captions, and says in whole sentences how a run went.  The hints' own
// words, which the page shares with the desktop, are in HinweisTexte.h.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace tardex::seite {

// The page's three rows: a caption and the unit of its two counts
// ("1.234 von 2.908 Kursen").
struct TZeile {
    const char* Titel;
    const char* Einheit;
};
extern const std::array<TZeile, 3> Zeilen;

// The hint list's headline: "Bei der Umwandlung gab es 65 Hinweise."
std::string Ueberschrift(std::size_t Hinweise);

// The status line.
inline constexpr const char* StatusLaeuft = "Der Kursexport wird umgewandelt \u2026";
inline constexpr const char* StatusBitteWarten = "Bitte warten, bis die laufende Umwandlung fertig ist.";
// After a run: the courses converted, the hints and that the import file is
// ready, as one sentence for a screen reader to announce.
std::string StatusFertig(std::size_t Kurse, std::size_t Hinweise);
// Where the import file or the hint file was saved through the browser's
// save dialog, the name it returned between the two: "Gespeichert als
// „Extern..mpl“."
inline constexpr const char* StatusGespeichertVor = "Gespeichert als \u201E";
inline constexpr const char* StatusGespeichertNach = "\u201C.";

// The save dialog's file types, where the browser has one.
inline constexpr const char* ImportdateiTyp = "Tardex-Importdatei";
inline constexpr const char* HinweisdateiTyp = "Textdatei";

}  // namespace tardex::seite
