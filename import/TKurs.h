// The course record: one course of the course export, as read, split, merged
// and finally laid out as lines of the import file.
//
// A course holds views of its texts.  The passes of a run give it texts out
// of the course list's store (the course export as read, and the texts that
// they make), which lives as long as the list; splitting a course thus
// copies no text at all.  The setters copy the value into a store of the
// course's own, so that a course can also be filled by hand.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "TGrossSpeicher.h"
#include "TTextLager.h"

namespace tardex {

// A course's lines for the import file, in the order they were added.  They
// are kept as they will be written, each followed by CR LF; no line holds a
// CR of its own, since every text of a course comes from a field of the
// course export, and CR ends a field there.
class TZeilen {
public:
    TZeilen() = default;
    TZeilen(const TZeilen& Andere);
    TZeilen& operator=(const TZeilen& Andere);
    TZeilen(TZeilen&&) noexcept = default;
    TZeilen& operator=(TZeilen&&) noexcept = default;

    std::size_t Anzahl() const { return Anzahl_; }
    bool Leer() const { return Anzahl_ == 0; }
    void Hinzufuegen(std::string_view Zeile);
    // Adds Anzahl lines, given as they are kept: each followed by CR LF.
    void Anhaengen(std::string_view Zeilen, std::size_t Anzahl);
    // Takes Anzahl lines, kept elsewhere for at least as long as these: each
    // followed by CR LF.  Replaces the lines held so far.
    void Verweise(std::string_view Zeilen, std::size_t Anzahl);
    // The line at Index, without its CR LF.
    std::string_view operator[](std::size_t Index) const;
    // Every line, each followed by CR LF.
    std::string_view Text() const { return Text_; }
    std::vector<std::string> Liste() const;

private:
    TText Text_;
    std::uint32_t Anzahl_ = 0;
    std::unique_ptr<std::string> Eigen_;  // lines added one by one
};

class TKurs {
public:
    // The texts of a course, in the order of its fields.
    enum TFeld : unsigned {
        FKennung, FSpalte2, FSpalte3, FLehrer, FLehrerName, FFach, FSpalte7, FKlasse,
        FKlassenName, FGruppe, FTage, FStunden, FRaeume, FRaumNamen, FeldAnzahl
    };

    TKurs() = default;
    // A copy has its texts in a store of its own.
    TKurs(const TKurs& Anderer);
    TKurs& operator=(const TKurs& Anderer);
    TKurs(TKurs&&) noexcept = default;
    TKurs& operator=(TKurs&&) noexcept = default;
    ~TKurs() = default;

    std::string_view Feld(TFeld F) const {
        const int H = Heiss(F);
        return H >= 0 ? std::string_view(Heiss_[H]) : Nebentext(F);
    }
    // Stores a copy of Wert in place of the text.
    void Setze(TFeld F, std::string_view Wert);
    // Sets all fourteen texts at once, as their setters would one by one.
    void Fuelle(const std::array<std::string_view, FeldAnzahl>& Texte);
    // Appends to one text; what the setter would do with the old text and
    // Wert joined.
    void HaengeAn(TFeld F, std::string_view Wert);

    // For the passes: takes Text as it is, without a copy.  Text must stay
    // where it is for as long as the course (the texts of the course list's
    // store do).
    void Verweise(TFeld F, std::string_view Text) {
        const int H = Heiss(F);
        if (H >= 0) Heiss_[H] = Text; else Setze(F, Text);
    }
    // For the reader: the texts stored only (key, columns 2, 3 and 7, the
    // teacher's and the class's names) as the row holds them, from its first
    // column on, columns ended by TAB; kept as Verweise keeps a text.
    void VerweiseZeile(std::string_view Zeile);
    // Moves the texts that the passes work on into Lager, when the course
    // holds copies of its own: other courses may then take views of them
    // that outlive this course.
    void VerlegeNach(TTextLager& Lager);

    std::string_view Kennung() const { return Feld(FKennung); }
    bool Folgezeile() const { return Folgezeile_; }
    std::string_view Spalte2() const { return Feld(FSpalte2); }
    std::string_view Spalte3() const { return Feld(FSpalte3); }
    std::string_view Lehrer() const { return Heiss_[HLehrer]; }
    std::string_view LehrerName() const { return Feld(FLehrerName); }
    std::string_view Fach() const { return Heiss_[HFach]; }
    std::string_view Spalte7() const { return Feld(FSpalte7); }
    std::string_view Klasse() const { return Heiss_[HKlasse]; }
    std::string_view KlassenName() const { return Feld(FKlassenName); }
    std::string_view Gruppe() const { return Heiss_[HGruppe]; }
    std::string_view Tage() const { return Heiss_[HTage]; }
    std::string_view Stunden() const { return Heiss_[HStunden]; }
    std::string_view Raeume() const { return Heiss_[HRaeume]; }
    std::string_view RaumNamen() const { return Heiss_[HRaumNamen]; }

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
    // The same, with the block kept in Lager (the course list's store for
    // lines), for a course whose Zeilen is still empty.
    void ErzeugeZeilen(TTextLager& Lager);

private:
    // The texts that the passes work on, and the place of each.
    enum THeiss : int { HLehrer, HFach, HKlasse, HGruppe, HTage, HStunden, HRaeume, HRaumNamen, HeissAnzahl };
    static constexpr std::array<signed char, FeldAnzahl> HeissDerFelder = {
        -1, -1, -1, HLehrer, -1, HFach, -1, HKlasse, -1, HGruppe, HTage, HStunden, HRaeume, HRaumNamen};
    static int Heiss(TFeld F) { return HeissDerFelder[F]; }
    // The texts stored only: the column of the row each comes from, and
    // their place among the texts set by hand.
    static int Nebenplatz(TFeld F);
    std::string_view Nebentext(TFeld F) const;

    // What a course keeps of its own: the copies made by its setters, and
    // the texts stored only, once one of them has been set.
    struct TEigenes {
        TTextLager Lager;
        std::array<std::string_view, 6> Neben{};
        bool MitNeben = false;
    };
    TEigenes& Eigenes();

    std::array<TText, HeissAnzahl> Heiss_{};
    TText Zeile_;
    bool Folgezeile_ = false;
    std::unique_ptr<TEigenes> Eigenes_;
};

// The course list: its courses, in the order of the course blocks in the
// import file, and the stores that hold their texts and their lines.
class TKursListe : public std::vector<TKurs, TGrossAllokator<TKurs>> {
public:
    TTextLager Texte;
    TTextLager ZeilenTexte;
};

}  // namespace tardex
