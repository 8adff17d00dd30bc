// The course record: one course of the course export, as read, split, merged
// and finally laid out as lines of the import file.
//
// A course keeps its fourteen texts in one buffer, one after the other, with
// the end of each; a converter holds a million courses and more at a time,
// and one buffer per course keeps that small and quick.  Each text is read
// through its accessor and written through its setter.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tardex {

// A course's lines for the import file, in the order they were added.  They
// are kept as they will be written, each followed by CR LF; no line holds a
// CR of its own, since every text of a course comes from a field of the
// course export, and CR ends a field there.
class TZeilen {
public:
    std::size_t Anzahl() const { return Anzahl_; }
    bool Leer() const { return Anzahl_ == 0; }
    void Hinzufuegen(std::string_view Zeile);
    // Adds Anzahl lines, given as they are kept: each followed by CR LF.
    void Anhaengen(std::string_view Zeilen, std::size_t Anzahl);
    // The line at Index, without its CR LF.
    std::string_view operator[](std::size_t Index) const;
    // Every line, each followed by CR LF.
    const std::string& Text() const { return Text_; }
    std::vector<std::string> Liste() const;

private:
    std::string Text_;
    std::size_t Anzahl_ = 0;
};

class TKurs {
public:
    // The texts of a course, in the order of its fields.
    enum TFeld : unsigned {
        FKennung, FSpalte2, FSpalte3, FLehrer, FLehrerName, FFach, FSpalte7, FKlasse,
        FKlassenName, FGruppe, FTage, FStunden, FRaeume, FRaumNamen, FeldAnzahl
    };

    TKurs() = default;
    TKurs(const TKurs& Anderer);
    TKurs& operator=(const TKurs& Anderer);
    TKurs(TKurs&&) noexcept = default;
    TKurs& operator=(TKurs&&) noexcept = default;

    std::string_view Feld(TFeld F) const {
        const std::uint32_t Anfang = F == 0 ? 0 : Ende_[F - 1];
        return std::string_view(Text_.get() + Anfang, Ende_[F] - Anfang);
    }
    void Setze(TFeld F, std::string_view Wert);
    // Sets all fourteen texts at once, as their setters would one by one.
    void Fuelle(const std::array<std::string_view, FeldAnzahl>& Texte);
    // Appends to one text; what the setter would do with the old text and
    // Wert joined, without copying the old text.
    void HaengeAn(TFeld F, std::string_view Wert);
    // Bytes of all fourteen texts together.
    std::size_t Textlaenge() const { return Ende_[FeldAnzahl - 1]; }

    std::string_view Kennung() const { return Feld(FKennung); }
    bool Folgezeile() const { return Folgezeile_; }
    std::string_view Spalte2() const { return Feld(FSpalte2); }
    std::string_view Spalte3() const { return Feld(FSpalte3); }
    std::string_view Lehrer() const { return Feld(FLehrer); }
    std::string_view LehrerName() const { return Feld(FLehrerName); }
    std::string_view Fach() const { return Feld(FFach); }
    std::string_view Spalte7() const { return Feld(FSpalte7); }
    std::string_view Klasse() const { return Feld(FKlasse); }
    std::string_view KlassenName() const { return Feld(FKlassenName); }
    std::string_view Gruppe() const { return Feld(FGruppe); }
    std::string_view Tage() const { return Feld(FTage); }
    std::string_view Stunden() const { return Feld(FStunden); }
    std::string_view Raeume() const { return Feld(FRaeume); }
    std::string_view RaumNamen() const { return Feld(FRaumNamen); }

    void SetKennung(std::string_view Wert) { Setze(FKennung, Wert); }
    void SetFolgezeile(bool Wert) { Folgezeile_ = Wert; }
    void SetSpalte2(std::string_view Wert) { Setze(FSpalte2, Wert); }
    void SetSpalte3(std::string_view Wert) { Setze(FSpalte3, Wert); }
    void SetLehrer(std::string_view Wert) { Setze(FLehrer, Wert); }
    void SetLehrerName(std::string_view Wert) { Setze(FLehrerName, Wert); }
    void SetFach(std::string_view Wert) { Setze(FFach, Wert); }
    void SetSpalte7(std::string_view Wert) { Setze(FSpalte7, Wert); }
    void SetKlasse(std::string_view Wert) { Setze(FKlasse, Wert); }
    void SetKlassenName(std::string_view Wert) { Setze(FKlassenName, Wert); }
    void SetGruppe(std::string_view Wert) { Setze(FGruppe, Wert); }
    void SetTage(std::string_view Wert) { Setze(FTage, Wert); }
    void SetStunden(std::string_view Wert) { Setze(FStunden, Wert); }
    void SetRaeume(std::string_view Wert) { Setze(FRaeume, Wert); }
    void SetRaumNamen(std::string_view Wert) { Setze(FRaumNamen, Wert); }

    TZeilen Zeilen;

    // Appends the course's block of lines (class, teacher and subject lines,
    // time-slot lines, closing line) to Zeilen; changes no other field.
    void ErzeugeZeilen();

private:
    // Replaces the bytes from Von to Bis of the texts with Neu.
    void Ersetze(std::uint32_t Von, std::uint32_t Bis, std::string_view Neu);

    std::unique_ptr<char[]> Text_;
    std::uint32_t Kapazitaet_ = 0;
    std::array<std::uint32_t, FeldAnzahl> Ende_{};
    bool Folgezeile_ = false;
};

// The course list owns its courses; their order is the order of the course
// blocks in the import file.
using TKursListe = std::vector<std::unique_ptr<TKurs>>;

}  // namespace tardex
