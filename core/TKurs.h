// The course record: one course of the course export, as read, split, merged
// and finally laid out as lines of the import file, and the course list.
//
// A course holds views of its texts.  They lie in the course list's store
// (the course export as read, and the texts the passes make) or in a
// catalogue's store, which both live as long as the course list; splitting
// a course thus copies no text.  A setter stores the view it is given: what
// it points to must outlive the course.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/TGrossSpeicher.h"
#include "core/TTextLager.h"

namespace tardex {

// A course's lines for the import file, in the order they were added, kept
// as they will be written: each followed by CR LF.  No line holds a CR of
// its own, since every text of a course comes from a field of the course
// export, and CR ends a field there.
struct TZeilen {
    std::string_view Text;   // every line, each followed by CR LF
    std::size_t Anzahl = 0;

    bool Leer() const { return Anzahl == 0; }
    // Adds a line (kept in Lager).  Grows in place while the course's lines
    // are the last texts Lager handed out.
    void Hinzufuegen(TTextLager& Lager, std::string_view Zeile);
    // The line at Index, without its CR LF.
    std::string_view operator[](std::size_t Index) const;
    std::vector<std::string> Liste() const;
};

struct TKurs {
    std::string_view Kennung;
    bool Folgezeile = false;
    std::string_view Spalte2;
    std::string_view Spalte3;
    std::string_view Lehrer;
    std::string_view LehrerName;
    std::string_view Fach;
    std::string_view Spalte7;
    std::string_view Klasse;
    std::string_view KlassenName;
    std::string_view Gruppe;
    std::string_view Tage;
    std::string_view Stunden;
    std::string_view Raeume;
    std::string_view RaumNamen;
    TZeilen Zeilen;

    TKurs() = default;
    TKurs(const TKurs&) = default;
    TKurs& operator=(const TKurs&) = default;
    // A course moved from is empty, as a new one.
    TKurs(TKurs&& Anderer) noexcept : TKurs(static_cast<const TKurs&>(Anderer)) { Anderer.Leeren(); }
    TKurs& operator=(TKurs&& Anderer) noexcept {
        if (this != &Anderer) {
            *this = static_cast<const TKurs&>(Anderer);
            Anderer.Leeren();
        }
        return *this;
    }

    void SetKennung(std::string_view Wert) { Kennung = Wert; }
    void SetFolgezeile(bool Wert) { Folgezeile = Wert; }
    void SetSpalte2(std::string_view Wert) { Spalte2 = Wert; }
    void SetSpalte3(std::string_view Wert) { Spalte3 = Wert; }
    void SetLehrer(std::string_view Wert) { Lehrer = Wert; }
    void SetLehrerName(std::string_view Wert) { LehrerName = Wert; }
    void SetFach(std::string_view Wert) { Fach = Wert; }
    void SetSpalte7(std::string_view Wert) { Spalte7 = Wert; }
    void SetKlasse(std::string_view Wert) { Klasse = Wert; }
    void SetKlassenName(std::string_view Wert) { KlassenName = Wert; }
    void SetGruppe(std::string_view Wert) { Gruppe = Wert; }
    void SetTage(std::string_view Wert) { Tage = Wert; }
    void SetStunden(std::string_view Wert) { Stunden = Wert; }
    void SetRaeume(std::string_view Wert) { Raeume = Wert; }
    void SetRaumNamen(std::string_view Wert) { RaumNamen = Wert; }

private:
    void Leeren() noexcept {
        static const TKurs Leer;
        *this = Leer;
    }
};

// The course list, in the order of the course blocks in the import file,
// and the store that holds the texts of its courses.
class TKursListe : public std::vector<TKurs, TGrossAllokator<TKurs>> {
public:
    TTextLager Texte;
};

}  // namespace tardex
