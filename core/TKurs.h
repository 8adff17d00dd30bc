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

#include "core/TGrossSpeicher.h"
#include "core/TTextLager.h"

namespace tardex {

// A course's lines for the import file, in the order they were added.  They
// are kept as they will be written, each followed by CR LF; no line holds a
// CR of its own, since every text of a course comes from a field of the
// course export, and CR ends a field there.
#pragma pack(push, 4)
class TZeilen {
public:
    TZeilen() = default;
    TZeilen(const TZeilen& Andere);
    TZeilen& operator=(const TZeilen& Andere);
    TZeilen(TZeilen&& Andere) noexcept : Text_(Andere.Text_), Anzahl_(Andere.Anzahl_) { Andere.Anzahl_ = 0; }
    TZeilen& operator=(TZeilen&& Andere) noexcept {
        if (this != &Andere) {
            Freigeben();
            Text_ = Andere.Text_;
            Anzahl_ = Andere.Anzahl_;
            Andere.Text_ = TText();
            Andere.Anzahl_ = 0;
        }
        return *this;
    }
    ~TZeilen() { Freigeben(); }

    std::size_t Anzahl() const { return Anzahl_ & ~Eigen; }
    bool Leer() const { return Anzahl() == 0; }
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
    // Lines added one by one are kept in a buffer of the list's own, with
    // its size in front; the top bit of Anzahl_ says so.  The list is
    // sixteen bytes, a course a million times over.
    static constexpr std::uint32_t Eigen = 0x80000000u;
    void Freigeben() noexcept {
        if ((Anzahl_ & Eigen) != 0) GibPufferFrei();
        Text_ = TText();
        Anzahl_ = 0;
    }
    void GibPufferFrei() noexcept;

    TText Text_;
    std::uint32_t Anzahl_ = 0;
};
#pragma pack(pop)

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
    TKurs(TKurs&& Anderer) noexcept
        : Vorne_(Anderer.Vorne_),
          Folgezeile_(Anderer.Folgezeile_),
          MitEigenem_(Anderer.MitEigenem_),
          Hinten_(Anderer.Hinten_),
          Zeilen(std::move(Anderer.Zeilen)),
          Neben_(Anderer.Neben_) {
        Anderer.MitEigenem_ = false;
        Anderer.Neben_ = TNeben();
    }
    TKurs& operator=(TKurs&& Anderer) noexcept {
        if (this != &Anderer) {
            GibEigenesFrei();
            Vorne_ = Anderer.Vorne_;
            Folgezeile_ = Anderer.Folgezeile_;
            MitEigenem_ = Anderer.MitEigenem_;
            Hinten_ = Anderer.Hinten_;
            Zeilen = std::move(Anderer.Zeilen);
            Neben_ = Anderer.Neben_;
            Anderer.MitEigenem_ = false;
            Anderer.Neben_ = TNeben();
        }
        return *this;
    }
    ~TKurs() { GibEigenesFrei(); }

    std::string_view Feld(TFeld F) const {
        const int H = Heiss(F);
        return H >= 0 ? std::string_view(Text(H)) : Nebentext(F);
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
        if (H >= 0) this->Text(H) = Text; else Setze(F, Text);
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
    std::string_view Lehrer() const { return Text(HLehrer); }
    std::string_view LehrerName() const { return Feld(FLehrerName); }
    std::string_view Fach() const { return Text(HFach); }
    std::string_view Spalte7() const { return Feld(FSpalte7); }
    std::string_view Klasse() const { return Text(HKlasse); }
    std::string_view KlassenName() const { return Feld(FKlassenName); }
    std::string_view Gruppe() const { return Text(HGruppe); }
    std::string_view Tage() const { return Text(HTage); }
    std::string_view Stunden() const { return Text(HStunden); }
    std::string_view Raeume() const { return Text(HRaeume); }
    std::string_view RaumNamen() const { return Text(HRaumNamen); }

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

    // Appends the course's block of lines (class, teacher and subject lines,
    // time-slot lines, closing line) to Zeilen; changes no other field.
    void ErzeugeZeilen();
    // The same, with the block kept in Lager (the course list's store for
    // lines), for a course whose Zeilen is still empty.
    void ErzeugeZeilen(TTextLager& Lager);

private:
    // The texts that the passes work on, and the place of each.  The
    // record is laid out for the passes: group, days, periods, rooms and
    // teacher (what merging compares, and most of what it joins) fill its
    // first 64 bytes, the rest its second 64; a course list of a million courses is read through several
    // times, and each pass then touches one or two cache lines per course.
    enum THeiss : int { HGruppe, HTage, HStunden, HRaeume, HLehrer, HFach, HKlasse, HRaumNamen, HeissAnzahl };
    static constexpr int ErsteZeile = 5;
    static constexpr std::array<signed char, FeldAnzahl> HeissDerFelder = {
        -1, -1, -1, HLehrer, -1, HFach, -1, HKlasse, -1, HGruppe, HTage, HStunden, HRaeume, HRaumNamen};
    static int Heiss(TFeld F) { return HeissDerFelder[F]; }
    const TText& Text(int H) const { return H < ErsteZeile ? Vorne_[H] : Hinten_[H - ErsteZeile]; }
    TText& Text(int H) { return H < ErsteZeile ? Vorne_[H] : Hinten_[H - ErsteZeile]; }
    // The texts stored only: the column of the row each comes from, and
    // their place among the texts set by hand.
    static int Nebenplatz(TFeld F);
    std::string_view Nebentext(TFeld F) const;

    // What a course keeps of its own, once a setter has been called: the
    // copies made by its setters, the row as read, and the texts stored
    // only, once one of them has been set.
    struct TEigenes {
        TTextLager Lager;
        std::string_view Zeile;
        std::array<std::string_view, 6> Neben{};
        bool MitNeben = false;
    };
    TEigenes& Eigenes();
    std::string_view Zeile() const;
    void GibEigenesFrei() noexcept {
        if (MitEigenem_) LoescheEigenes();
    }
    void LoescheEigenes() noexcept;

#pragma pack(push, 4)
    // The row as read, or what the course keeps of its own (MitEigenem_).
    struct TNeben {
        union {
            const char* Zeile = nullptr;
            TEigenes* Eigenes;
        };
        std::uint32_t Laenge = 0;
    };
#pragma pack(pop)

    std::array<TText, ErsteZeile> Vorne_{};
    bool Folgezeile_ = false;
    bool MitEigenem_ = false;
    std::array<TText, HeissAnzahl - ErsteZeile> Hinten_{};

public:
    TZeilen Zeilen;

private:
    TNeben Neben_;
};

// The course list: its courses, in the order of the course blocks in the
// import file, and the stores that hold their texts and their lines.
class TKursListe : public std::vector<TKurs, TGrossAllokator<TKurs>> {
public:
    // Gives the memory behind the last course back to the system, keeping
    // the room reserved: merging leaves much of the list behind.
    void GibRestZurueck() noexcept {
        tardex::GibRestZurueck(data(), size() * sizeof(TKurs), capacity() * sizeof(TKurs));
    }

    TTextLager Texte;
    TTextLager ZeilenTexte;
    // The lines of the back half of a large list, which a second thread builds.
    TTextLager ZeilenTexteHinten;
};

}  // namespace tardex
