// The course line builder.  In the tables, | is the value separator and ·
// a blank.
#include "tests/TestHilfe.h"
#include "core/ErzeugeZeilen.h"
#include "core/Werte.h"

namespace tardex {
namespace {

// Turns the table notation into course bytes: "9a···|9b" becomes 9a, three blanks, the value of
// WertTrenner, 9b.
std::string Bytes(std::string Text) {
    std::string Ergebnis;
    for (std::size_t I = 0; I < Text.size(); ++I) {
        if (Text.compare(I, 2, "·") == 0) { Ergebnis += ' '; ++I; }
        else if (Text[I] == '|') Ergebnis += WertTrenner;
        else Ergebnis += Text[I];
    }
    return Ergebnis;
}

struct Fall {
    const char* Name;
    // Each string holds one field's values in table notation; an empty string is a field without
    // values.
    const char *Klasse, *Lehrer, *Fach, *Tage, *Stunden, *Raeume;
    // Expected lines in the same notation, without their line ends; U0 closes the block in each
    // case.
    std::vector<std::string> Zeilen;
};

TEST(ErzeugeZeilen, Blocks) {
    // The number of U1 lines follows the longer of the class and teacher lists, and a separator
    // ends a value, so "||" is two empty classes and drops H and I. A PL slot is the day, the
    // period padded to two digits and the room cut or filled to five characters: 4, 5, Chemie
    // gives 405Chemi. An empty or missing period gives a bare 0. Three slots fill a line, so the
    // fourth starts a new PL.
    const Fall Faelle[] = {
        {"four merged courses", "9a···|9b···", "HOF··|LAN··|ZIM··|KRA··", "Ch|Inf|Frz|Kunst", "4|4|4|4", "5|5|5|5",
         "Chemie|B12||Aula",
         {"U1···9a···HOF··Ch", "U1···9b···LAN··Inf", "U1········ZIM··Frz", "U1········KRA··Kunst",
          "PL405Chemi405B12··405·····", "PL405Aula·", "U0"}},
        {"one slot", "6c···", "ROT··", "Musik", "2", "10", "Musiksaal", {"U1···6c···ROT··Musik", "PL210Musik", "U0"}},
        {"two classes, one teacher and subject", "7a···|7b···", "MUE··", "Ma", "", "", "",
         {"U1···7a···MUE··Ma", "U1···7b·············", "U0"}},
        {"surplus subjects are dropped", "7a···", "MUE··", "Ma|De|En", "", "", "", {"U1···7a···MUE··Ma", "U0"}},
        {"no class and no teacher: no U1 line", "", "", "Ma", "1", "1", "R", {"PL101R····", "U0"}},
        {"empty class value inside, separator at the end", "|7a···|", "A····", "F", "", "", "",
         {"U1········A····F", "U1···7a·············", "U0"}},
        {"three slots make one full line", "", "", "", "1|2|3", "1|2|3", "", {"PL101·····202·····303·····", "U0"}},
        {"six slots, two full lines", "", "", "", "1|1|1|2|2|2", "1|2|3|4|5|6", "",
         {"PL101·····102·····103·····", "PL204·····205·····206·····", "U0"}},
        {"periods 7, 12 and 123; missing and empty periods", "", "", "", "1|1|1|1", "7|12|123", "",
         {"PL107·····112·····1123·····", "PL10·····", "U0"}},
        {"a two-digit day widens its slot", "", "", "", "10", "", "", {"PL100·····", "U0"}},
        {"nothing at all", "", "", "", "", "", "", {"U0"}},
        {"only separators: an empty value each", "||", "|", "F|G|H|I", "||", "", "",
         {"U1·············F", "U1·············G", "PL0·····0·····", "U0"}},
    };
    for (const auto& F : Faelle) {
        // Names the table row in a failure message, since the rows share the same assertions.
        SCOPED_TRACE(F.Name);
        TKursListe Liste;
        TKurs& Kurs = Liste.emplace_back();
        TTextLager& Lager = Liste.Texte;
        // Kept after the call as the reference for the last check; the order must match the list
        // of handles read back below.
        const std::vector<std::string> Felder{Bytes(F.Klasse), Bytes(F.Lehrer), Bytes(F.Fach),
                                              Bytes(F.Tage),   Bytes(F.Stunden), Bytes(F.Raeume)};
        Kurs.SetKlasse(Lager.Kopie(Felder[0]));
        Kurs.SetLehrer(Lager.Kopie(Felder[1]));
        Kurs.SetFach(Lager.Kopie(Felder[2]));
        Kurs.SetTage(Lager.Kopie(Felder[3]));
        Kurs.SetStunden(Lager.Kopie(Felder[4]));
        Kurs.SetRaeume(Lager.Kopie(Felder[5]));
        ErzeugeZeilen(Kurs, Lager);
        std::vector<std::string> Erwartet;
        for (const auto& Z : F.Zeilen) Erwartet.push_back(Bytes(Z));
        EXPECT_EQ(test::KursZeilen(Liste, Kurs), Erwartet);
        // The fields stay as they were.
        std::vector<std::string> Nachher;
        for (const TText T : {Kurs.Klasse, Kurs.Lehrer, Kurs.Fach, Kurs.Tage, Kurs.Stunden, Kurs.Raeume}) {
            // The course holds only TText handles, so the bytes are looked up in the store after
            // the lines have been added to it.
            Nachher.emplace_back(Lager[T]);
        }
        EXPECT_EQ(Nachher, Felder);
    }
}

// The lines of the courses of a list lie one after the other in its store;
// a second call appends a second, equal block.
TEST(ErzeugeZeilen, BlocksOfSeveralCoursesStayApart) {
    TKursListe Liste;
    TTextLager& L = Liste.Texte;
    // Neither course is an element of the list; they only share its text store.
    TKurs A, B;
    A.SetKlasse(L.Kopie("7a   ")); A.SetLehrer(L.Kopie("MUE  ")); A.SetFach(L.Kopie("Ma")); A.SetTage(L.Kopie("1"));
    A.SetStunden(L.Kopie("2"));
    B.SetKlasse(L.Kopie("8b   ")); B.SetLehrer(L.Kopie("KOCH ")); B.SetFach(L.Kopie("De"));
    ErzeugeZeilen(A, L);
    ErzeugeZeilen(B, L);
    // B's block now lies between the two blocks of A, so a mix-up of neighbouring lines would show
    // in either check.
    ErzeugeZeilen(A, L);
    // Day 1 and period 2 give 102, and the room that was never set becomes five blanks.
    EXPECT_EQ(test::KursZeilen(Liste, A), (std::vector<std::string>{"U1   7a   MUE  Ma", "PL102     ", "U0",
                                                          "U1   7a   MUE  Ma", "PL102     ", "U0"}));
    // Read straight from the store, so the CR LF after each line, the last one included, is
    // checked too. B has no days and so no PL line.
    EXPECT_EQ(L[B.Zeilen], "U1   8b   KOCH De\r\nU0\r\n");
}

}  // namespace
}  // namespace tardex
