// The course record: one course of the course export, as read, split, merged
// and finally laid out as lines of the import file.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tardex {

class TKurs {
public:
    std::string Kennung;
    bool Folgezeile = false;
    std::string Spalte2;
    std::string Spalte3;
    std::string Lehrer;
    std::string LehrerName;
    std::string Fach;
    std::string Spalte7;
    std::string Klasse;
    std::string KlassenName;
    std::string Gruppe;
    std::string Tage;
    std::string Stunden;
    std::string Raeume;
    std::string RaumNamen;
    std::vector<std::string> Zeilen;

    void SetKennung(std::string Wert) { Kennung = std::move(Wert); }
    void SetFolgezeile(bool Wert) { Folgezeile = Wert; }
    void SetSpalte2(std::string Wert) { Spalte2 = std::move(Wert); }
    void SetSpalte3(std::string Wert) { Spalte3 = std::move(Wert); }
    void SetLehrer(std::string Wert) { Lehrer = std::move(Wert); }
    void SetLehrerName(std::string Wert) { LehrerName = std::move(Wert); }
    void SetFach(std::string Wert) { Fach = std::move(Wert); }
    void SetSpalte7(std::string Wert) { Spalte7 = std::move(Wert); }
    void SetKlasse(std::string Wert) { Klasse = std::move(Wert); }
    void SetKlassenName(std::string Wert) { KlassenName = std::move(Wert); }
    void SetGruppe(std::string Wert) { Gruppe = std::move(Wert); }
    void SetTage(std::string Wert) { Tage = std::move(Wert); }
    void SetStunden(std::string Wert) { Stunden = std::move(Wert); }
    void SetRaeume(std::string Wert) { Raeume = std::move(Wert); }
    void SetRaumNamen(std::string Wert) { RaumNamen = std::move(Wert); }

    // Appends the course's block of lines (class, teacher and subject lines,
    // time-slot lines, closing line) to Zeilen; changes no other field.
    void ErzeugeZeilen();
};

// The course list owns its courses; their order is the order of the course
// blocks in the import file.
using TKursListe = std::vector<std::unique_ptr<TKurs>>;

}  // namespace tardex
