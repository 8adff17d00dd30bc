// Hints: what the conversion drops or bends by the rules of the export
// format, told to the school office.  The import file does not change by a
// byte for them.
//
// The reader and merging report what they meet; the hints are kept as
// compact records (a kind, a row, a few numbers and texts in a store of
// their own) and put into words only when they are shown.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Spalten.h"
#include "core/TStreuTabelle.h"
#include "core/TTextLager.h"

namespace tardex {

enum class THinweisArt : std::uint8_t {
    Zeilenende,      // CR LF line ends: the LF goes into the next row's key (file level)
    Uebergangen,     // a lead row without teacher, class, subject or days
    Folgezeile,      // a continuation row whose other columns are lost
    Kuerzel,         // two codes that become one five-character code
    Name,            // a code that comes again with another name
    Zusammengelegt,  // a joined course whose classes are lost
    Zeitstunden,     // days and periods of different numbers
    Unvollstaendig,  // bytes after the last CR
};
constexpr std::size_t HinweisArten = 8;

// The keyword of a kind, in UTF-8: "Übergangen", "Kürzel", ...
const char* Stichwort(THinweisArt Art);

enum class TKatalogArt : std::uint8_t { Lehrer, Klasse, Raum };


class THinweise {
public:
    // What a pass met.  Rows are counted from 1, in the order of their CRs;
    // the bytes after the last CR are the row after the last.
    void Zeilenende();
    // A lead row that lacks the columns Fehlt (of teacher, class, subject
    // and days).
    void Uebergangen(std::uint32_t Zeile, TSpalten Fehlt);
    // A continuation row whose columns Anders (of teacher, subject, days,
    // periods and rooms) differ from its lead row's.
    void Folgezeile(std::uint32_t Zeile, std::uint32_t Leitzeile, TSpalten Anders);
    void Zeitstunden(std::uint32_t Zeile, std::size_t Tage, std::size_t Stunden);
    void Unvollstaendig(std::uint32_t Zeile, std::size_t Bytes);
    // Joining took the course of row Zeile, with the classes Klassen, into
    // the base of row Basiszeile, whose classes differ.  Told once for each
    // two rows (when the hints are put in order).
    void Zusammengelegt(std::uint32_t Zeile, std::uint32_t Basiszeile, std::string_view Klassen);
    // A code of a complete row, with the name the row gives it, went into
    // the entry Eintrag of a catalogue.  Entries count from 0 in the order
    // they were made; a code that makes a new entry comes with Eintrag equal
    // to the number of entries before, and its name is the one the entry
    // keeps.
    void Code(TKatalogArt Katalog, std::uint32_t Zeile, std::uint32_t Eintrag, std::string_view Code,
              std::string_view Name) {
        // Most codes are the entry's own, of at most five characters, and
        // come with its name or none: that is quickly seen.
        const std::vector<TErster>& Erste = Erste_[static_cast<std::size_t>(Katalog)];
        if (Eintrag < Erste.size() && Code.size() <= 5 && Erste[Eintrag].Code.Laenge <= 5 &&
            (Katalog == TKatalogArt::Raum || Name.empty() || Name == Texte_[Erste[Eintrag].Name])) {
            return;
        }
        PruefeCode(Katalog, Zeile, Eintrag, Code, Name);
    }

    std::size_t Anzahl() const { return Liste_.size(); }
    std::size_t Anzahl(THinweisArt Art) const { return ProArt_[static_cast<std::size_t>(Art)]; }

    // Puts the hints in the order they are shown: the file's own first,
    // then by row; the hints of one row by kind, then as they were met.
    void Ordne();
    THinweisArt Art(std::size_t I) const { return Liste_[I].Art; }
    // The row a hint is about; 0 for the file as a whole.
    std::uint32_t Zeile(std::size_t I) const { return Liste_[I].Zeile; }
    // The hint in words, UTF-8: its keyword, a colon and what it means,
    // naming the values concerned.
    std::string Text(std::size_t I) const;

private:
    struct THinweis {
        THinweisArt Art = THinweisArt::Zeilenende;
        std::uint8_t Welche = 0;   // the catalogue
        std::uint32_t Zeile = 0;
        std::uint32_t Bezug = 0;   // the lead or base row; the entry; the number of days or bytes
        std::uint32_t Zahl = 0;    // the number of periods
        TText Wert;                // the code, the name, the classes lost
        TSpalten Spalten;          // the columns lacking or differing
        std::uint32_t Folge = 0;   // the hints met before it
    };
    // The code that made an entry, without its trailing blanks, the name it
    // came with, which the entry keeps, and its row.
    struct TErster {
        TText Code;
        TText Name;
        std::uint32_t Zeile;
    };
    // A code or name already told for an entry.
    struct TGesagt {
        std::uint8_t Art;
        std::uint32_t Eintrag;
        TText Text;
    };

    static THinweis Hinweis(THinweisArt Art, std::uint32_t Zeile);
    void Neu(THinweis Hinweis);
    void PruefeCode(TKatalogArt Katalog, std::uint32_t Zeile, std::uint32_t Eintrag, std::string_view Code,
                    std::string_view Name);
    // Whether this is the first time for the code or name Text of the entry.
    bool ZumErstenMal(std::uint8_t Art, std::uint32_t Eintrag, std::string_view Text);

    std::vector<THinweis> Liste_;
    std::array<std::size_t, HinweisArten> ProArt_{};
    std::array<std::vector<TErster>, 3> Erste_;
    std::vector<TGesagt> Gesagt_;
    TStreuTabelle GesagtIndex_;
    bool Zeilenende_ = false;
    TTextLager Texte_;
};

}  // namespace tardex
