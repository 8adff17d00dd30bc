// The course line builder: one course into its block of U1, PL and U0 lines.
#include <algorithm>
#include <cstring>
#include <vector>

#include "core/TKurs.h"
#include "core/Werte.h"

namespace tardex {
namespace {

// The block is written through a plain pointer held in a local variable:
// a pointer kept in an object would be read back after every byte written,
// since a byte written through a char pointer may change any object.

// Copies Text to Ziel; returns where the copy ends.
inline char* Kopiere(char* Ziel, std::string_view Text) {
    if (Text.size() == 5) {
        // Codes are five characters: one fixed copy.
        std::memcpy(Ziel, Text.data(), 5);
        return Ziel + 5;
    }
    for (const char Zeichen : Text) *Ziel++ = Zeichen;
    return Ziel;
}

// A value, or five blanks for an empty one.
inline char* WertOderLeer(char* Ziel, std::string_view Wert) {
    return Kopiere(Ziel, Wert.empty() ? std::string_view("     ", 5) : Wert);
}

inline char* ZeilenEnde(char* Ziel, std::size_t& Zeilen) {
    Ziel[0] = '\r';
    Ziel[1] = '\n';
    ++Zeilen;
    return Ziel + 2;
}

// Room enough for the block of a course, found from the lengths of its texts
// alone: a list of n bytes holds at most n + 1 values.  A U1 line is its
// fixed 5 characters, at most 15 for blanks in place of empty values, its
// values and CR LF; a time slot is its day, its period with a 0 in front, a
// room of 5 and a share of "PL" and CR LF; then U0.
std::size_t Hoechstens(const TKurs& Kurs) {
    const std::size_t U1Zeilen = std::max(Kurs.Klasse().size(), Kurs.Lehrer().size()) + 1;
    return U1Zeilen * 22 + Kurs.Klasse().size() + Kurs.Lehrer().size() + Kurs.Fach().size() +
           (Kurs.Tage().size() + 1) * 10 + Kurs.Tage().size() + Kurs.Stunden().size() + 4 + 4;
}

// Writes the block from Ziel on; returns where it ends.
char* Baue(const TKurs& Kurs, char* Ziel, std::size_t& Zeilen) {
    // One U1 line per class or teacher value, whichever list is longer.
    TWertLeser Klassen(Kurs.Klasse()), Lehrerwerte(Kurs.Lehrer()), Faecher(Kurs.Fach());
    while (!Klassen.Leer() || !Lehrerwerte.Leer()) {
        const std::string_view K = Klassen.Naechster();
        const std::string_view L = Lehrerwerte.Naechster();
        const std::string_view F = Faecher.Naechster();
        std::memcpy(Ziel, "U1   ", 5);
        Ziel = WertOderLeer(Ziel + 5, K);
        Ziel = WertOderLeer(Ziel, L);
        Ziel = WertOderLeer(Ziel, F);
        Ziel = ZeilenEnde(Ziel, Zeilen);
    }

    // Time slots of day, period and room, three to a PL line.
    TWertLeser Tagwerte(Kurs.Tage()), Stundenwerte(Kurs.Stunden()), Raumwerte(Kurs.Raeume());
    std::size_t Slot = 0;
    while (!Tagwerte.Leer()) {
        if (Slot % 3 == 0) {
            std::memcpy(Ziel, "PL", 2);
            Ziel += 2;
        }
        Ziel = Kopiere(Ziel, Tagwerte.Naechster());
        const std::string_view Stunde = Stundenwerte.Naechster();
        if (Stunde.size() < 2) *Ziel++ = '0';
        Ziel = Kopiere(Ziel, Stunde);
        const TFuenfZeichen Raum(Raumwerte.Naechster());
        std::memcpy(Ziel, Raum.Text().data(), 5);
        Ziel += 5;
        if (++Slot % 3 == 0) Ziel = ZeilenEnde(Ziel, Zeilen);
    }
    if (Slot % 3 != 0) Ziel = ZeilenEnde(Ziel, Zeilen);
    std::memcpy(Ziel, "U0", 2);
    return ZeilenEnde(Ziel + 2, Zeilen);
}

}  // namespace

void TKurs::ErzeugeZeilen() {
    std::vector<char> Raum(Hoechstens(*this));
    std::size_t Anzahl = 0;
    const char* const Ende = Baue(*this, Raum.data(), Anzahl);
    Zeilen.Anhaengen(std::string_view(Raum.data(), static_cast<std::size_t>(Ende - Raum.data())), Anzahl);
}

void TKurs::ErzeugeZeilen(TTextLager& Lager) {
    if (!Zeilen.Leer()) {
        ErzeugeZeilen();
        return;
    }
    char* const Anfang = Lager.Platz(Hoechstens(*this));
    std::size_t Anzahl = 0;
    const char* const Ende = Baue(*this, Anfang, Anzahl);
    Lager.GibZurueck(Ende);
    Zeilen.Verweise(std::string_view(Anfang, static_cast<std::size_t>(Ende - Anfang)), Anzahl);
}

}  // namespace tardex
