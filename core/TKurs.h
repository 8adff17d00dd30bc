// The course record and the course list.
//
// A course holds what splitting, merging, line building and writing read of
// it, and the row it came from; its texts lie in the course list's store.
// Where each column of the course export (TSpalte, core/Spalten.h) goes:
//
//   column                  field
//   Schluessel (0)          not kept: the reader compares keys as it reads
//   1, 2, 3, 7, 11, 12      not kept: nothing reads them
//   Lehrer (4)              Lehrer, as its five-character code
//   Lehrername (5)          not kept: it goes into the teacher catalogue
//   Fach (6)                Fach
//   Klasse (8)              Klasse: the five-character code, and one value
//                           more for each row that continues the course
//   Klassenname (9)         not kept: it goes into the class catalogue
//   Gruppe (10)             Gruppe
//   Tage (13)               Tage
//   Stunden (14)            Stunden
//   Raeume (15)             Raeume, the codes as read
//   Raumnamen (16)          not kept: they go into the room catalogue
//   17 and on               not kept
//
// Splitting and merging change Lehrer, Fach, Tage, Stunden and Raeume;
// line building fills Zeilen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <string_view>
#include <type_traits>

#include "core/TTextLager.h"
#include "core/TWachsenderBlock.h"

namespace tardex {

struct TKurs {
    TText Lehrer;
    TText Fach;
    TText Klasse;
    TText Gruppe;
    TText Tage;
    TText Stunden;
    TText Raeume;
    // The course's lines for the import file, in the order they were made,
    // each followed by CR LF.  No line holds a CR of its own: every text of
    // a course comes from a field of the course export, and CR ends a field.
    TText Zeilen;
    // The row of the course export the course came from, counted from 1; a
    // course split off another has that one's row.
    std::uint32_t Quellzeile = 0;

    void SetLehrer(TText Wert) { Lehrer = Wert; }
    void SetFach(TText Wert) { Fach = Wert; }
    void SetKlasse(TText Wert) { Klasse = Wert; }
    void SetGruppe(TText Wert) { Gruppe = Wert; }
    void SetTage(TText Wert) { Tage = Wert; }
    void SetStunden(TText Wert) { Stunden = Wert; }
    void SetRaeume(TText Wert) { Raeume = Wert; }
    void SetQuellzeile(std::uint32_t Wert) { Quellzeile = Wert; }
};
// The course list moves its courses as bytes when it grows.
static_assert(std::is_trivially_copyable<TKurs>::value, "a course must survive being moved as bytes");

// The course list, in the order of the course blocks in the import file,
// and the store that holds the texts of its courses.  Its courses lie in one
// block that grows by moving (TWachsenderBlock): a reference to a course
// holds only until the next emplace_back or reserve, unless reserve has
// made room for what comes.
class TKursListe {
public:
    TTextLager Texte;

    std::size_t size() const { return Anzahl_; }
    bool empty() const { return Anzahl_ == 0; }
    TKurs* begin() { return Kurse(); }
    TKurs* end() { return Kurse() + Anzahl_; }
    const TKurs* begin() const { return Kurse(); }
    const TKurs* end() const { return Kurse() + Anzahl_; }
    TKurs& operator[](std::size_t I) { return Kurse()[I]; }
    const TKurs& operator[](std::size_t I) const { return Kurse()[I]; }

    // A new course at the end, with every text empty.  The list may move.
    TKurs& emplace_back() {
        reserve(Anzahl_ + 1);
        return *new (Kurse() + Anzahl_++) TKurs();
    }
    // First sizes for the list and its store from the size of the course
    // export, so that a school's export is read, split and built without
    // the two moving: in WebAssembly and on Windows each move is a copy,
    // and in WebAssembly the old place stays taken.  A school's run ends
    // with a store of about the export's size and at most a course per 60
    // bytes of it; room is made for a quarter more of each.  An export past
    // these rates makes them grow as usual.  Pages not used cost nothing;
    // room the system refuses is no error here, a growth the run needs is.
    void SieheVor(std::int64_t Exportgroesse);

    // Makes room for N courses at once: adding them then neither moves the
    // list nor fails for want of memory half-way.
    void reserve(std::size_t N) {
        if (N > static_cast<std::size_t>(-1) / sizeof(TKurs)) throw std::bad_alloc();
        Block_.Sichere(N * sizeof(TKurs));
    }
    // Keeps the first N courses.
    void Kuerze(std::size_t N) {
        if (N < Anzahl_) Anzahl_ = N;
    }

    std::string_view Text(TText Wert) const { return Texte[Wert]; }

private:
    TKurs* Kurse() const { return reinterpret_cast<TKurs*>(Block_.Anfang()); }

    TWachsenderBlock Block_;
    std::size_t Anzahl_ = 0;
};

}  // namespace tardex
