// The columns of the course export, counted from 0, and their names as the
// messages and hints give them.  The reader, the course record and the hints
// all name a column by this enum; a column that nothing reads has no member.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tardex {

enum class TSpalte : std::uint8_t {
    Schluessel = 0,   // equal keys in consecutive rows make one course
    Lehrer = 4,       // the teacher's code
    Lehrername = 5,
    Fach = 6,
    Klasse = 8,       // the class's code
    Klassenname = 9,
    Gruppe = 10,      // courses of one group at one time slot are joined
    Tage = 13,        // a value list of day numbers
    Stunden = 14,     // a value list of period numbers, one for each day
    Raeume = 15,      // a value list of room codes, one for each day
    Raumnamen = 16,   // a value list of the rooms' names
};

// Columns 1, 2, 3, 7, 11 and 12 are not read; columns from this one on are
// not read either.
constexpr std::size_t GeleseneSpalten = 17;

constexpr std::size_t SpaltenNummer(TSpalte Spalte) { return static_cast<std::size_t>(Spalte); }

// The column's name in German, UTF-8: "Lehrer", "Räume", ...
constexpr const char* SpaltenName(TSpalte Spalte) {
    switch (Spalte) {
        case TSpalte::Schluessel: return "Schl\u00FCssel";
        case TSpalte::Lehrer: return "Lehrer";
        case TSpalte::Lehrername: return "Lehrername";
        case TSpalte::Fach: return "Fach";
        case TSpalte::Klasse: return "Klasse";
        case TSpalte::Klassenname: return "Klassenname";
        case TSpalte::Gruppe: return "Gruppe";
        case TSpalte::Tage: return "Tage";
        case TSpalte::Stunden: return "Stunden";
        case TSpalte::Raeume: return "R\u00E4ume";
        case TSpalte::Raumnamen: return "Raumnamen";
    }
    return "";
}

// A set of columns, e.g. those a row lacks.
class TSpalten {
public:
    constexpr TSpalten() = default;
    constexpr TSpalten& Mit(TSpalte Spalte) {
        Bits_ |= std::uint32_t{1} << SpaltenNummer(Spalte);
        return *this;
    }
    constexpr bool Hat(TSpalte Spalte) const { return (Bits_ >> SpaltenNummer(Spalte) & 1) != 0; }
    constexpr bool Leer() const { return Bits_ == 0; }

private:
    std::uint32_t Bits_ = 0;
};

}  // namespace tardex
