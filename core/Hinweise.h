// Hints: what the conversion drops or bends by the rules of the export
// format, told to the school office.  The import file does not change by a
// byte for them.
//
// The reader and merging report what they meet; the hints are kept as
// compact records, one small struct per kind with the rows, numbers and
// texts it needs, and put into words only when they are shown.  This file
// is the one place where a hint is put into words: the command line's
// lines, the rows of the windows' hint lists and the saved hint file all
// take their text from here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "core/Spalten.h"
#include "core/TKatalog.h"
#include "core/TStreuTabelle.h"

namespace tardex {

// The kinds, in the order the hints of one row are shown.  Each has its
// record in hinweis:: below, which names its kind; hinweis::TWas holds the
// records in this order, and the build fails where the two differ.
enum class THinweisArt : std::uint8_t {
    Zeilenende,      // CR LF line ends: the LF goes into the next row's key (file level)
    Uebergangen,     // a lead row without teacher, class, subject or days
    Folgezeile,      // a continuation row whose other columns are lost
    Kuerzel,         // two codes that become one five-character code
    Name,            // a code that comes again with another name
    Zusammengelegt,  // a joined course whose classes are lost
    Termine,         // days and periods of different numbers
    Unvollstaendig,  // bytes after the last CR
};
constexpr std::size_t HinweisArten = 8;

// The keyword of a kind, in UTF-8: "Übergangen", "Kürzel", ...
const char* Stichwort(THinweisArt Art);

enum class TKatalogArt : std::uint8_t { Lehrer, Klasse, Raum };

// Where a text of the hints lies in their store.
struct THinweisText {
    std::uint32_t Anfang = 0;
    std::uint32_t Laenge = 0;
};

// What each kind holds besides its row, and which kind it is (Art).
namespace hinweis {

struct TZeilenende {
    static constexpr THinweisArt Art = THinweisArt::Zeilenende;
};
struct TUebergangen {
    static constexpr THinweisArt Art = THinweisArt::Uebergangen;
    TSpalten Fehlt;  // of teacher, class, subject and days
    // A complete row with the key "-1" at the start or after a left-out
    // row: it reads as continuing a course that is not there.
    bool OhneLeitkurs = false;
};
struct TFolgezeile {
    static constexpr THinweisArt Art = THinweisArt::Folgezeile;
    std::uint32_t Leitzeile;  // the row of the course it continues
    TSpalten Anders;          // of teacher, subject, days, periods and rooms
};
// A code that differs from the code that made its catalogue entry, but
// becomes the same five-character code.
struct TKuerzel {
    static constexpr THinweisArt Art = THinweisArt::Kuerzel;
    std::uint32_t Kopie;  // the copy of the entry, see THinweise::EintragsKopie
    THinweisText Code;    // as the row gives it, without trailing blanks
};
// The entry's own code with another name than the one it keeps.
struct TName {
    static constexpr THinweisArt Art = THinweisArt::Name;
    std::uint32_t Kopie;  // the copy of the entry, see THinweise::EintragsKopie
    THinweisText Name;    // as the row gives it
};
struct TZusammengelegt {
    static constexpr THinweisArt Art = THinweisArt::Zusammengelegt;
    std::uint32_t Basiszeile;  // the row of the course it joined
    THinweisText Klassen;      // the classes it loses, joined by the value separator
};
struct TTermine {
    static constexpr THinweisArt Art = THinweisArt::Termine;
    std::uint32_t Tage;     // values in the days column
    std::uint32_t Stunden;  // values in the periods column
};
struct TUnvollstaendig {
    static constexpr THinweisArt Art = THinweisArt::Unvollstaendig;
    std::uint32_t Bytes;  // after the last CR
};

// A copy of a catalogue entry, as the hints about it name it: the code
// that made it (without trailing blanks), the name it keeps, and the row
// where it was made.  The hints keep their own copy of each entry they
// name, numbered from 0 in the order they first name it.
struct TEintragsKopie {
    TKatalogArt Katalog;
    THinweisText Code;
    THinweisText Name;
    std::uint32_t Zeile;
};

// The course a hint is about, as its row gives it: the texts as read, with
// the Macintosh characters translated and codes not yet cut to five
// characters.  The hints of one row share one; a hint about the whole
// file has none.
struct TKursTexte {
    THinweisText Schluessel, Lehrer, Lehrername, Fach, Klasse;
};

// What a hint holds: one record of each kind, in the order of THinweisArt,
// so that the variant's index is the kind.
using TWas = std::variant<TZeilenende, TUebergangen, TFolgezeile, TKuerzel, TName, TZusammengelegt, TTermine,
                          TUnvollstaendig>;

// Whether each record of TWas stands at the place of its kind.
template <std::size_t... I>
constexpr bool ArtIstIndex(std::index_sequence<I...>) {
    return ((static_cast<std::size_t>(std::variant_alternative_t<I, TWas>::Art) == I) && ...);
}
static_assert(std::variant_size_v<TWas> == HinweisArten, "one record for each kind of hint");
static_assert(ArtIstIndex(std::make_index_sequence<HinweisArten>()),
              "the records of hinweis::TWas must stand in the order of THinweisArt");

}  // namespace hinweis

// The columns of a row that name its course, as the reader holds them.
struct TKursAngaben {
    std::string_view Schluessel, Lehrer, Lehrername, Fach, Klasse;
};

// The row a pass holds while it tells the hints about it: the hints take
// its course from it, and only for a row they are told about.
class TZeilenQuelle {
public:
    virtual std::uint32_t Zeile() const = 0;
    virtual TKursAngaben Angaben() const = 0;

protected:
    ~TZeilenQuelle() = default;
};

// The course of a hint as cells, UTF-8: the key, the teacher's code and
// name, the subject and the class, each empty where the row has none.
struct TKursZellen {
    std::string Schluessel, Lehrer, Lehrername, Fach, Klasse;
};

class THinweise {
public:
    // The row the reader holds; null once it has none.  A hint about that
    // row takes its course from it.
    void SetzeQuelle(const TZeilenQuelle* Quelle) { Quelle_ = Quelle; }
    // What a pass met.  Rows are counted from 1, in the order of their CRs;
    // the bytes after the last CR are the row after the last.
    void Zeilenende();
    // A lead row that lacks the columns Fehlt (of teacher, class, subject
    // and days).
    void Uebergangen(std::uint32_t Zeile, TSpalten Fehlt);
    // A row that the rules take as continuing a course, when there is none
    // to continue: its key is "-1" and it stands first or after a row
    // left out.
    void OhneLeitkurs(std::uint32_t Zeile);
    // A continuation row whose columns Anders (of teacher, subject, days,
    // periods and rooms) differ from its lead row's.
    void Folgezeile(std::uint32_t Zeile, std::uint32_t Leitzeile, TSpalten Anders);
    void Termine(std::uint32_t Zeile, std::size_t Tage, std::size_t Stunden);
    void Unvollstaendig(std::uint32_t Zeile, std::size_t Bytes);
    // Joining took the course of row Zeile, with the classes Klassen, into
    // the course of row Basiszeile, whose classes BasisKlassen it keeps
    // (value lists of five-character codes).  Told once for each two rows,
    // and only when the course has a class that the base lacks.
    void Zusammengelegt(std::uint32_t Zeile, std::uint32_t Basiszeile, std::string_view Klassen,
                        std::string_view BasisKlassen);
    // The code Code of row Zeile, with the name the row gives it, went into
    // the entry Eintrag (its index) of the catalogue Liste.  Told when the
    // code differs from the one that made the entry, or, for teachers and
    // classes, the name from the one it keeps; each code and name once for
    // each entry.
    void Code(TKatalogArt Katalog, const TKatalog& Liste, std::uint32_t Eintrag, std::uint32_t Zeile,
              std::string_view Code, std::string_view Name) {
        // Every code of every row comes here, and nearly all are told
        // nothing: two codes of at most five characters that make one entry
        // differ in trailing blanks at most, and most rows repeat the name.
        const bool GleicherCode = Code.size() <= 5 && !Liste.ErsterCodeLaenger(Eintrag);
        const bool GleicherName = Katalog == TKatalogArt::Raum || Name.empty() || Name == Liste.Name(Eintrag);
        if (!GleicherCode || !GleicherName) SageCode(Katalog, Liste, Eintrag, Zeile, Code, Name);
    }

    // The rows whose hints have no course yet, in order: rows the reader
    // had let go of when a later pass told about them.  Ergaenze gives
    // each its course, read again from the export.
    std::vector<std::uint32_t> ZeilenOhneKurs() const;
    void Ergaenze(std::uint32_t Zeile, const TKursAngaben& Angaben);

    std::size_t Anzahl() const { return Liste_.size(); }
    std::size_t Anzahl(THinweisArt Art) const { return ProArt_[static_cast<std::size_t>(Art)]; }

    // Puts the hints in the order they are shown: the file's own first,
    // then by row; the hints of one row by kind, joined courses by their
    // base's row, then as they were met.
    void Ordne();

    // The kind of hint I: its record's place in hinweis::TWas.
    THinweisArt Art(std::size_t I) const { return static_cast<THinweisArt>(Liste_[I].Was.index()); }
    // The row a hint is about; 0 for the file as a whole.
    std::uint32_t Zeile(std::size_t I) const { return Liste_[I].Zeile; }

    // What hint I holds: Als<hinweis::TKuerzel>(I), say; the kind must be
    // Art(I).
    template <class T>
    const T& Als(std::size_t I) const {
        return std::get<T>(Liste_[I].Was);
    }
    // The copy of a catalogue entry that a TKuerzel or TName names.
    const hinweis::TEintragsKopie& EintragsKopie(std::uint32_t Kopie) const { return Kopien_[Kopie]; }
    // The bytes of a text of the hints, as the export has them.
    std::string_view Wert(THinweisText Text) const {
        return std::string_view(Texte_).substr(Text.Anfang, Text.Laenge);
    }

    // The course hint I is about; null for a hint about the whole file.
    const hinweis::TKursTexte* Kurs(std::size_t I) const {
        const std::uint32_t K = Liste_[I].Kurs;
        return K < Kurse_.size() ? &Kurse_[K] : nullptr;
    }

    // The hint in words, UTF-8: what it means as a sentence, naming the
    // values concerned; Text puts its keyword and a colon in front.
    std::string Satz(std::size_t I) const;
    std::string Text(std::size_t I) const;
    // Its course as cells, and in words as the lists show it, with what the
    // row has: "MUE (Müller) · De · 5a · Schlüssel 17"; empty for none.
    TKursZellen KursZellen(std::size_t I) const;
    std::string KursText(std::size_t I) const;

private:
    struct THinweis {
        hinweis::TWas Was;
        std::uint32_t Zeile;
        std::uint32_t Kurs;  // in Kurse_; KeinKurs or Offen for none
    };
    static constexpr std::uint32_t KeinKurs = UINT32_MAX;
    static constexpr std::uint32_t Offen = UINT32_MAX - 1;  // yet to be read again
    // A code or name already told for an entry.
    struct TGesagt {
        THinweisArt Art;
        std::uint32_t Kopie;  // of the entry
        THinweisText Text;
    };

    // A hint of the kind of the record Was.
    template <class TInhalt>
    void Neu(std::uint32_t Zeile, const TInhalt& Was);
    // Code, for a code or name that may differ.
    void SageCode(TKatalogArt Katalog, const TKatalog& Liste, std::uint32_t Eintrag, std::uint32_t Zeile,
                  std::string_view Code, std::string_view Name);
    // The course of row Zeile: the last one made, or one made from the
    // reader's row, or the one a row before it got; Offen when the row has
    // gone.
    std::uint32_t KursVon(std::uint32_t Zeile);
    std::uint32_t NeuerKurs(std::uint32_t Zeile, const TKursAngaben& Angaben);
    // Puts a text into the hints' store.
    THinweisText Lagere(std::string_view Text);
    // The number of the hints' copy of the catalogue's entry Eintrag, made
    // on first use.
    std::uint32_t KopieVon(TKatalogArt Katalog, const TKatalog& Liste, std::uint32_t Eintrag);
    // Whether this is the first time for the code or name Text of the
    // entry's copy Kopie.
    bool ZumErstenMal(THinweisArt Art, std::uint32_t Kopie, std::string_view Text);

    std::vector<THinweis> Liste_;
    std::array<std::size_t, HinweisArten> ProArt_{};
    std::vector<hinweis::TEintragsKopie> Kopien_;
    std::unordered_map<std::uint64_t, std::uint32_t> KopieNach_;  // catalogue and entry to its copy
    std::vector<TGesagt> Gesagt_;
    TStreuTabelle GesagtIndex_;
    // The two rows of each joined course told about, or found to lose no class.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> Paare_;
    TStreuTabelle PaarIndex_;
    std::vector<std::string_view> Basis_, Verloren_;  // working lists of Zusammengelegt
    bool Zeilenende_ = false;
    std::string Texte_;
    const TZeilenQuelle* Quelle_ = nullptr;
    std::vector<hinweis::TKursTexte> Kurse_;
    std::vector<std::uint32_t> KursZeilen_;  // the row of each course, ascending while the reader makes them
};

// A hint as one line, as the command line prints it and the hint file
// holds it, without its line end: Pfad as given (its control bytes written
// as \xNN), its row unless it is about the whole file, the hint in words
// and its course: "Kurse.TXT:17: Übergangen: … Kurs: MUE (Müller) · De · 5a
// · Schlüssel 17".  Tools read the part up to the keyword.
std::string HinweisZeile(const std::string& Pfad, const THinweise& Hinweise, std::size_t I);

}  // namespace tardex
