// Hints: what the conversion drops or bends, each kind at its edges, the
// import file unchanged by them.
#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <set>
#include <tuple>
#include <utility>

#include "tests/TestHilfe.h"
#include "core/Hinweise.h"

namespace tardex {
namespace {

using test::Zeile;

const std::string S = "\x1D";  // value separator

// A course row: key, teacher, subject, class, group, days, periods.
std::string Kurs(const std::string& Schluessel, const std::string& Lehrer, const std::string& Klasse,
                 const std::string& Gruppe = "", const std::string& Tage = "1", const std::string& Stunden = "1") {
    return Zeile({{0, Schluessel}, {4, Lehrer}, {6, "Ma"}, {8, Klasse}, {10, Gruppe}, {13, Tage}, {14, Stunden}});
}

// The hints of a course export, as "row kind" in the order shown (a joined
// course with its base's row after it), and the run that found them.
std::vector<std::string> Hinweise(const std::string& Kursexport, TTardexLauf& Lauf,
                                  std::size_t Puffer = TDateiStrom::StandardPuffer) {
    test::TTempOrdner Ordner;
    test::SchreibeDatei(Ordner / "Kurse.TXT", Kursexport);
    Lauf.Puffergroesse = Puffer;
    Lauf.Importiere(Ordner / "Kurse.TXT");
    const THinweise& H = *Lauf.Hinweise;
    std::vector<std::string> Liste;
    for (std::size_t I = 0; I < H.Anzahl(); ++I) {
        Liste.push_back(std::to_string(H.Zeile(I)) + " " + Stichwort(H.Art(I)));
        if (H.Art(I) == THinweisArt::Zusammengelegt) {
            Liste.back() += " " + std::to_string(H.Als<hinweis::TZusammengelegt>(I).Basiszeile);
        }
    }
    return Liste;
}

// The same, each with its course: "row kind | key|teacher|name|subject|class".
std::vector<std::string> MitKurs(const std::string& Kursexport, std::size_t Puffer = TDateiStrom::StandardPuffer) {
    TTardexLauf Lauf;
    std::vector<std::string> Liste = Hinweise(Kursexport, Lauf, Puffer);
    for (std::size_t I = 0; I < Liste.size(); ++I) {
        if (Lauf.Hinweise->Kurs(I) == nullptr) continue;
        const TKursZellen K = Lauf.Hinweise->KursZellen(I);
        Liste[I] += " | " + K.Schluessel + "|" + K.Lehrer + "|" + K.Lehrername + "|" + K.Fach + "|" + K.Klasse;
    }
    return Liste;
}

// Every hint of a course export as the line --pruefen prints for Kurse.TXT,
// without the course at its end (TheCourseInWords has it).
std::vector<std::string> Zeilen(const std::string& Kursexport, std::size_t Puffer = TDateiStrom::StandardPuffer) {
    TTardexLauf Lauf;
    Hinweise(Kursexport, Lauf, Puffer);
    std::vector<std::string> Liste;
    for (std::size_t I = 0; I < Lauf.Hinweise->Anzahl(); ++I) {
        std::string Zeile = HinweisZeile("Kurse.TXT", *Lauf.Hinweise, I);
        const std::string Kurs = Lauf.Hinweise->KursText(I);
        if (!Kurs.empty()) Zeile.resize(Zeile.size() - Kurs.size() - std::string(" Kurs: ").size());
        Liste.push_back(Zeile);
    }
    return Liste;
}

TEST(Hinweise, EachKindAtItsEdges) {
    const struct {
        const char* Name;
        std::string Kursexport;
        std::vector<std::string> Erwartet;
    } Faelle[] = {
        {"a clean export", Kurs("1", "MUE", "7a") + Kurs("1", "MUE", "7b") + Kurs("2", "KOCH", "7a"), {}},
        {"lead rows without teacher, class, subject or days",
         Zeile({{0, "1"}, {6, "Ma"}, {8, "7a"}, {13, "1"}}) + Zeile({{0, "2"}, {4, "A"}, {6, "Ma"}, {13, "1"}}) +
             Zeile({{0, "3"}, {4, "A"}, {8, "7a"}, {13, "1"}}) + Zeile({{0, "4"}, {4, "A"}, {6, "Ma"}, {8, "7a"}}) +
             "5\r",
         {"1 Übergangen", "2 Übergangen", "3 Übergangen", "4 Übergangen", "5 Übergangen"}},
        {"a row of one LF, and empty rows, are no course to pass over", "\n\r\r" + Kurs("3", "A", "7a") + "\r",
         {}},
        {"a continuation row without a lead course, and a rejected row's key", "-1\t\t\t\tA\r" + Zeile({{0, "2"}}) +
             Zeile({{0, "2"}, {4, "B"}}),
         {"1 Übergangen", "2 Übergangen", "3 Übergangen"}},
        {"a course with the key -1 first and after a rejected row, and one that continues a course",
         Kurs("-1", "A", "7a") + Kurs("1", "B", "7a") + Kurs("-1", "C", "7b") + Kurs("-1", "D", "7c") +
             Zeile({{0, "2"}, {4, "E"}}) + Kurs("-1", "F", "7d"),
         {"1 Übergangen", "4 Folgezeile", "5 Übergangen", "6 Übergangen"}},
        {"continuation rows: differing columns, equal ones and empty ones",
         Zeile({{0, "1"}, {4, "A"}, {6, "Ma"}, {8, "7a"}, {13, "1"}, {14, "2"}, {15, "R1"}}) +
             Zeile({{0, "1"}, {4, "A"}, {6, "Ma"}, {8, "7b"}, {13, "1"}, {14, "2"}, {15, "R1"}}) +
             Zeile({{0, "1"}, {8, "7c"}}) + Zeile({{0, "1"}, {4, "A "}, {8, "7d"}}) +
             Zeile({{0, "1"}, {6, "De"}, {8, "7e"}}) + Zeile({{0, "1"}, {15, "R2"}}) +
             Zeile({{0, "1"}, {13, "2"}, {14, "3"}}),
         {"4 Folgezeile", "5 Folgezeile", "6 Folgezeile", "7 Folgezeile"}},
        {"codes cut to five characters, each distinct code once",
         Kurs("1", "SCHMIDT", "10abcde") + Kurs("2", "SCHMITZ", "10abcdf") + Kurs("3", "SCHMITZ", "10abcdf") +
             Kurs("4", "SCHMIDT", "10abc") + Kurs("5", "SCHMIEDER", "10abcde"),
         {"2 Kürzel", "2 Kürzel", "4 Kürzel", "5 Kürzel"}},
        {"trailing blanks make no other code", Kurs("1", "AB   ", "7a") + Kurs("2", "AB", "7a ") + Kurs("3", "AB ", "7a"),
         {}},
        {"room codes, in every row, accepted or not",
         Zeile({{0, "1"}, {4, "A"}, {6, "Ma"}, {8, "7a"}, {13, "1"}, {14, "1"}, {15, "AULA1" + S + "AULA12" + S + "AULA12"}}) +
             Zeile({{0, "2"}, {15, "AULA123"}}),
         {"1 Kürzel", "2 Übergangen", "2 Kürzel"}},
        {"another name for the entry's own code, each name once; rooms have none",
         Zeile({{0, "1"}, {4, "MUE"}, {5, "M\x9Fller"}, {6, "Ma"}, {8, "7a"}, {9, ""}, {13, "1"}, {14, "1"},
                {15, "R1"}, {16, "Raum"}}) +
             Zeile({{0, "1"}, {4, "MUE "}, {5, "Meier"}, {8, "7a"}, {9, "Klasse 7a"}, {15, "R1"}, {16, "Saal"}}) +
             Zeile({{0, "1"}, {4, "MUE"}, {5, "Meier"}, {8, "7a"}, {9, "Klasse 7a"}}) +
             Zeile({{0, "1"}, {4, "MUE"}, {5, ""}, {8, "7a"}, {9, "Klasse 7a"}}) +
             Zeile({{0, "1"}, {4, "MUE"}, {5, "M\x9Fller"}, {8, "7a"}}),
         {"2 Folgezeile", "2 Name", "2 Name"}},
        {"a cut code brings no name hint", Zeile({{0, "1"}, {4, "SCHMIDT"}, {5, "A"}}) +
             Zeile({{0, "2"}, {4, "SCHMITZ"}, {5, "B"}}), {"1 Übergangen", "2 Übergangen", "2 Kürzel"}},
        {"days and periods of different numbers",
         Kurs("1", "A", "7a", "", "1" + S + "2", "3") + Kurs("2", "A", "7a", "", "1", "") +
             Kurs("3", "A", "7a", "", "1" + S, "1" + S + "2") + Kurs("4", "A", "7a", "", "1" + S + "2", "3" + S + "4") +
             Zeile({{0, "5"}, {4, "A"}, {8, "7a"}, {13, "1" + S + "2"}}),
         {"1 Termine", "2 Termine", "5 Übergangen"}},
        {"joined courses whose classes differ, split-off ones once per pair of rows",
         Kurs("1", "A", "7a", "G", "1" + S + "2" + S + "3", "1" + S + "2" + S + "3") +
             Kurs("2", "B", "7b", "G", "1" + S + "2" + S + "3", "1" + S + "2" + S + "3") +
             Kurs("3", "C", "7a", "G", "3", "3") + Kurs("4", "D", "8a", "H", "1", "1") + Kurs("5", "E", "8a", "H", "1", "1"),
         {"1 Zusammengelegt 2", "2 Zusammengelegt 1"}},
        {"a joined course that loses no class: the base's classes in another order, one twice, an empty one",
         Kurs("1", "A", "7a", "G") + Zeile({{0, "1"}, {8, "7b"}}) + Kurs("2", "B", "7b", "G") + Zeile({{0, "2"}, {8, "7a"}}) +
             Zeile({{0, "2"}, {8, "7a"}}) + Zeile({{0, "2"}}),
         {}},
        {"a joined course told for each base it joins, by the base's row",
         Kurs("1", "A", "7a", "G", "1", "1") + Kurs("2", "B", "7b", "G", "2", "2") +
             Kurs("3", "C", "7c", "G", "2" + S + "1", "2" + S + "1"),
         {"3 Zusammengelegt 1", "3 Zusammengelegt 2"}},
        {"CR LF line ends: one hint for the file, first", Kurs("1", "A", "7a") + "\n" + Kurs("2", "B", "7a") + "\n",
         {"0 Zeilenende"}},
        {"an LF at the very start is no line end", "\n" + Kurs("1", "A", "7a"), {}},
        {"the unterminated tail", Kurs("1", "A", "7a") + "2\t\t", {"2 Unvollständig"}},
        {"a tail of one LF", Kurs("1", "A", "7a") + "\n", {"0 Zeilenende"}},
        {"no CR at all", "1\tA", {"1 Unvollständig"}},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        TTardexLauf Lauf;
        EXPECT_EQ(Hinweise(F.Kursexport, Lauf), F.Erwartet);
        // Every way of feeding the export finds the same hints, in words.
        const std::vector<std::string> Worte = Zeilen(F.Kursexport);
        for (const std::size_t Puffer : test::Puffergroessen()) {
            SCOPED_TRACE(std::to_string(Puffer) + "-byte buffer");
            EXPECT_EQ(Zeilen(F.Kursexport, Puffer), Worte);
        }
    }
}

// Every branch of every kind in words, as whole sentences in UTF-8, each
// naming the values and rows concerned, as --pruefen prints them.
TEST(Hinweise, EveryBranchInWords) {
    // A base of twenty classes, and a course over many rows with those and
    // twenty others, each twice.
    std::string Lang, Langer, Verloren;
    for (int I = 0; I < 20; ++I) Lang += Zeile({{0, "5"}, {8, "k" + std::to_string(I)}});
    for (int I = 0; I < 40; ++I) {
        Langer += Zeile({{0, "6"}, {8, "x" + std::to_string(I % 20)}}) + Zeile({{0, "6"}, {8, "k" + std::to_string(I % 20)}});
    }
    for (int I = 0; I < 20; ++I) Verloren += (I == 0 ? "" : I == 19 ? " und " : ", ") + ("„x" + std::to_string(I) + "“");
    const struct {
        const char* Name;
        std::string Kursexport;
        std::vector<std::string> Erwartet;
    } Faelle[] = {
        {"CR LF line ends, and a tail of several bytes",
         Kurs("1", "A", "7a") + "\n2\t\t",
         {"Kurse.TXT: Zeilenende: Die Zeilen enden mit CR LF statt mit CR; jedes LF wird Teil des Schlüssels der "
          "nächsten Zeile.",
          "Kurse.TXT:2: Unvollständig: Die Datei endet ohne CR; die letzten 4 Bytes werden nicht als Zeile übernommen."}},
        {"a tail of one byte",
         Kurs("1", "A", "7a") + "x",
         {"Kurse.TXT:2: Unvollständig: Die Datei endet ohne CR; das letzte Byte wird nicht als Zeile übernommen."}},
        {"lead rows lacking one, two and all four columns",
         Zeile({{0, "1"}, {4, "A"}, {8, "7a"}, {13, "1"}}) + Zeile({{0, "2"}, {4, "A"}, {6, "Ma"}}) + Zeile({{0, "3"}}),
         {"Kurse.TXT:1: Übergangen: Zeile ohne Fach wird nicht übernommen.",
          "Kurse.TXT:2: Übergangen: Zeile ohne Klasse und Tage wird nicht übernommen.",
          "Kurse.TXT:3: Übergangen: Zeile ohne Lehrer, Klasse, Fach und Tage wird nicht übernommen."}},
        {"continuation rows: the columns after \"zu\" in the dative",
         Zeile({{0, "1"}, {4, "A"}, {6, "Ma"}, {8, "7a"}, {13, "1"}, {14, "2"}, {15, "R1"}}) +
             Zeile({{0, "1"}, {4, "B"}, {8, "7b"}}) + Zeile({{0, "1"}, {8, "7c"}, {13, "2"}, {15, "R2"}}) +
             Zeile({{0, "1"}, {4, "C"}, {6, "De"}, {8, "7d"}, {13, "3"}, {14, "4"}, {15, "R3"}}),
         {"Kurse.TXT:2: Folgezeile: Die Zeile setzt den Kurs aus Zeile 1 fort und gibt ihm nur ihre Klasse; ihre "
          "abweichenden Angaben zu Lehrer gehen verloren.",
          "Kurse.TXT:3: Folgezeile: Die Zeile setzt den Kurs aus Zeile 1 fort und gibt ihm nur ihre Klasse; ihre "
          "abweichenden Angaben zu Tagen und Räumen gehen verloren.",
          "Kurse.TXT:4: Folgezeile: Die Zeile setzt den Kurs aus Zeile 1 fort und gibt ihm nur ihre Klasse; ihre "
          "abweichenden Angaben zu Lehrer, Fach, Tagen, Stunden und Räumen gehen verloren."}},
        {"codes that become one: teacher and class, a short first code, two rooms of one row",
         Kurs("1", "SCHMIDT", "10abcde") + Kurs("2", "SCHMITZ", "10abcdf") + Kurs("3", "SCHMI", "7a") +
             Zeile({{0, "4"}, {4, "A"}, {6, "Ma"}, {8, "7a"}, {13, "1"}, {14, "1"}, {15, "AULA1" + S + "AULA12"}}),
         {"Kurse.TXT:2: Kürzel: Das Lehrerkürzel „SCHMITZ“ wird wie „SCHMIDT“ aus Zeile 1 zu „SCHMI“; beide gelten "
          "als derselbe Lehrer.",
          "Kurse.TXT:2: Kürzel: Das Klassenkürzel „10abcdf“ wird wie „10abcde“ aus Zeile 1 zu „10abc“; beide gelten "
          "als dieselbe Klasse.",
          "Kurse.TXT:3: Kürzel: Das Lehrerkürzel „SCHMI“ wird wie „SCHMIDT“ aus Zeile 1 zu „SCHMI“; beide gelten als "
          "derselbe Lehrer.",
          "Kurse.TXT:4: Kürzel: Das Raumkürzel „AULA12“ wird wie „AULA1“ aus dieser Zeile zu „AULA1“; beide gelten "
          "als derselbe Raum."}},
        {"another name: one the entry keeps, and none",
         Zeile({{0, "1"}, {4, "MUE"}, {5, "M\x9Fller"}, {6, "Ma"}, {8, "7a"}, {13, "1"}, {14, "1"}}) +
             Zeile({{0, "2"}, {4, "MUE"}, {5, "Meier"}, {6, "Ma"}, {8, "7a"}, {9, "Klasse 7a"}, {13, "1"}, {14, "1"}}),
         {"Kurse.TXT:2: Name: Der Lehrer „MUE“ heißt hier „Meier“, behält aber den Namen „Müller“ aus Zeile 1.",
          "Kurse.TXT:2: Name: Die Klasse „7a“ heißt hier „Klasse 7a“, bleibt aber wie in Zeile 1 ohne Namen."}},
        {"joined courses: one class lost, two of three, those of a long list that the base lacks, each once",
         Kurs("1", "A", "7a", "G") + Kurs("2", "B", "7b", "G") + Kurs("3", "C", "8a", "H") + Kurs("4", "D", "8a", "H") +
             Zeile({{0, "4"}, {8, "8b"}}) + Zeile({{0, "4"}, {8, "8c"}}) + Kurs("5", "E", "k", "K") + Lang +
             Kurs("6", "F", "k", "K") + Langer,
         {"Kurse.TXT:2: Zusammengelegt: Die Klasse „7b“ fällt weg: Der Kurs dieser Zeile geht im Kurs aus Zeile 1 auf "
          "(gleiche Gruppe, gleiche Zeit), und es gelten nur die Klassen aus Zeile 1.",
          "Kurse.TXT:4: Zusammengelegt: Die Klassen „8b“ und „8c“ fallen weg: Der Kurs dieser Zeile geht im Kurs aus "
          "Zeile 3 auf (gleiche Gruppe, gleiche Zeit), und es gelten nur die Klassen aus Zeile 3.",
          "Kurse.TXT:28: Zusammengelegt: Die Klassen " + Verloren +
              " fallen weg: Der Kurs dieser Zeile geht im Kurs aus Zeile 7 auf (gleiche Gruppe, gleiche Zeit), und es "
              "gelten nur die Klassen aus Zeile 7."}},
        {"a course with the key -1 before any other",
         Kurs("-1", "A", "7a"),
         {"Kurse.TXT:1: Übergangen: Der Kurs mit dem Schlüssel „-1“ wird nicht übernommen: Am Anfang der Datei und "
          "nach einer nicht übernommenen Zeile gilt er als Fortsetzung eines Kurses, den es nicht gibt. Mit einem "
          "anderen Schlüssel wird er übernommen."}},
        {"days and periods: fewer periods, none, more, many more",
         Kurs("1", "A", "7a", "", "1" + S + "2", "3") + Kurs("2", "A", "7a", "", "1" + S + "2" + S + "3", "") +
             Kurs("3", "A", "7a", "", "1", "1" + S + "2") + Kurs("4", "A", "7a", "", "1", "1" + S + "2" + S + "3") +
             Kurs("5", "A", "7a", "", "1" + S + "2" + S + "3" + S + "4", "1" + S + "2"),
         {"Kurse.TXT:1: Termine: Die Zeile nennt 2 Tage, aber nur 1 Stunde; 1 Termin bleibt ohne Stunde.",
          "Kurse.TXT:2: Termine: Die Zeile nennt 3 Tage, aber keine Stunde; 3 Termine bleiben ohne Stunde.",
          "Kurse.TXT:3: Termine: Die Zeile nennt 1 Tag, aber 2 Stunden; 1 Stunde bleibt ohne Tag und wird nicht "
          "übernommen.",
          "Kurse.TXT:4: Termine: Die Zeile nennt 1 Tag, aber 3 Stunden; 2 Stunden bleiben ohne Tag und werden nicht "
          "übernommen.",
          "Kurse.TXT:5: Termine: Die Zeile nennt 4 Tage, aber nur 2 Stunden; 2 Termine bleiben ohne Stunde."}},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        EXPECT_EQ(Zeilen(F.Kursexport), F.Erwartet);
    }
}

// The line of a hint names the path as given, its control bytes written as
// \xNN so that they cannot break the line or reach a terminal.
TEST(Hinweise, TheLineEscapesControlBytesInThePath) {
    TTardexLauf Lauf;
    Hinweise(Zeile({{0, "1"}, {4, "A"}}) + "\n", Lauf);
    ASSERT_EQ(Lauf.Hinweise->Anzahl(), 2u);
    EXPECT_EQ(HinweisZeile("a\nb\x1B[2J.TXT", *Lauf.Hinweise, 0),
              "a\\x0Ab\\x1B[2J.TXT: Zeilenende: Die Zeilen enden mit CR LF statt mit CR; jedes LF wird Teil des "
              "Schlüssels der nächsten Zeile.");
    EXPECT_EQ(HinweisZeile("Kurse.TXT", *Lauf.Hinweise, 1),
              "Kurse.TXT:1: Übergangen: Zeile ohne Klasse, Fach und Tage wird nicht übernommen. Kurs: A · "
              "Schlüssel 1");
}

// A hint's course in words: what its row has, the Macintosh's characters
// translated, codes as long as the row gives them.
TEST(Hinweise, TheCourseInWords) {
    const struct {
        const char* Name;
        std::string Kursexport;
        std::string Erwartet;  // of the first hint
    } Faelle[] = {
        {"all of it", Zeile({{0, "17"}, {4, "M\x86LLER"}, {5, "M\x9Fller"}, {6, "De"}, {8, "5a"}}),
         "MÜLLER (Müller) · De · 5a · Schlüssel 17"},
        {"a teacher without a name, a long class code", Zeile({{0, "3"}, {4, "MUE"}, {8, "10abcdef"}}),
         "MUE · 10abcdef · Schlüssel 3"},
        {"a name without its code, and no key", Zeile({{5, "Meier"}, {6, "Ma"}}), "(Meier) · Ma"},
        {"no teacher", Zeile({{0, "4"}, {6, "Ma"}, {8, "7a"}, {13, "1"}}), "Ma · 7a · Schlüssel 4"},
        {"a row cut off at the end, in its teacher's name", Kurs("1", "A", "7a") + "2\t\t\t\tMUE\tM\x9F",
         "MUE (Mü) · Schlüssel 2"},
        {"a key after CR LF", Kurs("1", "A", "7a") + "\n" + Zeile({{0, "2"}, {4, "B"}}), "B · Schlüssel 2"},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        TTardexLauf Lauf;
        Hinweise(F.Kursexport, Lauf);
        const THinweise& H = *Lauf.Hinweise;
        ASSERT_GT(H.Anzahl(), 0u);
        const std::size_t Erster = H.Zeile(0) == 0 ? 1 : 0;  // after the file's own hint
        EXPECT_EQ(H.KursText(Erster), F.Erwartet);
        if (Erster == 1) {
            EXPECT_EQ(H.Kurs(0), nullptr);
        }
    }
}

// The hints as the rules read, step by step over whole strings: rows split
// at CR, fields at TAB, courses split and merged by the rules' own loops.
// Each hint as "row kind" (a joined course with its base's row), in the
// order they are shown: the file's own first, then by row, the hints of
// one row in the order of the kinds, joined courses by their base's row,
// and hints alike in all that as they were met.
std::vector<std::string> Schrittweise(const std::string& Kursexport) {
    static const std::vector<std::string> Arten{"Zeilenende", "Übergangen",     "Folgezeile", "Kürzel",
                                                "Name",       "Zusammengelegt", "Termine",    "Unvollständig"};
    struct TGesagt {
        std::uint32_t Zeile;
        std::size_t Art;
        std::uint32_t Basis;
    };
    std::vector<TGesagt> Liste;
    bool Zeilenende = false;  // told once for the file
    auto Sage = [&](std::uint32_t Zeile, const std::string& Art, std::uint32_t Basis = 0) {
        if (Art == "Zeilenende" && std::exchange(Zeilenende, true)) return;
        const auto Nummer = static_cast<std::size_t>(std::find(Arten.begin(), Arten.end(), Art) - Arten.begin());
        Liste.push_back({Zeile, Nummer, Basis});
    };
    auto Teile = [](const std::string& Text, char Trenner) {
        std::vector<std::string> Teile(1);
        for (const char Z : Text) {
            if (Z == Trenner) Teile.emplace_back(); else Teile.back() += Z;
        }
        return Teile;
    };
    auto Ohne = [](std::string Text) {
        while (!Text.empty() && Text.back() == ' ') Text.pop_back();
        return Text;
    };
    auto Fuenf = [](std::string Code) {
        Code.resize(5, ' ');
        return Code;
    };
    auto Werte = [](const std::string& Liste) {
        return Liste.empty() ? std::size_t{0} : 1 + static_cast<std::size_t>(std::count(Liste.begin(), Liste.end(), '\x1D'));
    };
    // The values of a value list: a separator at its end gives no last value.
    auto Liste_ = [&](std::string Text) {
        std::vector<std::string> Werte;
        while (!Text.empty()) {
            const auto Stelle = Text.find('\x1D');
            Werte.push_back(Text.substr(0, Stelle));
            Text = Stelle == std::string::npos ? "" : Text.substr(Stelle + 1);
        }
        return Werte;
    };
    struct TEintrag {
        std::string Erster, Name;
        std::set<std::string> Kuerzel, Namen;
    };
    std::map<std::string, TEintrag> Kataloge[3];
    auto Code = [&](int Katalog, std::uint32_t Zeile, const std::string& Code, const std::string& Name) {
        auto [Stelle, Neu] = Kataloge[Katalog].try_emplace(Fuenf(Code));
        TEintrag& E = Stelle->second;
        if (Neu) {
            E.Erster = Ohne(Code);
            E.Name = Name;
        } else if (Ohne(Code) != E.Erster) {
            if (E.Kuerzel.insert(Ohne(Code)).second) Sage(Zeile, "Kürzel");
        } else if (Katalog < 2 && !Name.empty() && Name != E.Name) {
            if (E.Namen.insert(Name).second) Sage(Zeile, "Name");
        }
    };

    std::vector<std::string> Zeilen = Teile(Kursexport, '\r');
    const std::string Rest = Zeilen.back();
    Zeilen.pop_back();
    // A row's course as the hints name it: the key without the LF of a CR LF.
    auto KursDerZeile = [&](std::uint32_t Nummer) {
        std::vector<std::string> S = Teile(Nummer <= Zeilen.size() ? Zeilen[Nummer - 1] : Rest, '\t');
        S.resize(std::max<std::size_t>(S.size(), 17));
        if (!S[0].empty() && S[0][0] == '\n') S[0].erase(0, 1);
        std::string Kurs = " | " + S[0] + "|" + S[4] + "|" + S[5] + "|" + S[6] + "|" + S[8];
        // A further LF, of the bytes after the last CR, is shown escaped.
        for (std::size_t Lf; (Lf = Kurs.find('\n')) != std::string::npos;) Kurs.replace(Lf, 1, "\\x0A");
        return Kurs;
    };
    // A course: Klasse, Gruppe, Tage, Stunden, its row.
    using TModell = std::array<std::string, 5>;
    std::vector<TModell> Kurse;
    std::string Merkschluessel = "-1";
    std::vector<std::string> Leitzeile;  // the lead course's row, split
    std::uint32_t Leitnummer = 0;
    for (std::uint32_t Nummer = 1; Nummer <= Zeilen.size(); ++Nummer) {
        const std::string& Zeile = Zeilen[Nummer - 1];
        std::vector<std::string> S = Teile(Zeile, '\t');
        S.resize(std::max<std::size_t>(S.size(), 17));
        if (Nummer > 1 && !Zeile.empty() && Zeile[0] == '\n') Sage(0, "Zeilenende");
        if (!S[4].empty()) Code(0, Nummer, S[4], S[5]);
        if (!S[8].empty()) Code(1, Nummer, S[8], S[9]);
        for (const std::string& Raum : Liste_(S[15])) Code(2, Nummer, Raum, "");
        if (S[0] == Merkschluessel) {
            if (Leitnummer == 0) {
                Sage(Nummer, "Übergangen");
                continue;
            }
            bool Anders = false;
            for (const int Spalte : {4, 6, 13, 14, 15}) Anders |= !S[Spalte].empty() && S[Spalte] != Leitzeile[Spalte];
            if (Anders) Sage(Nummer, "Folgezeile");
            Kurse.back()[0] += "\x1D" + (S[8].empty() ? "" : Fuenf(S[8]));
            continue;
        }
        Merkschluessel = S[0];
        if (S[4].empty() || S[6].empty() || S[8].empty() || S[13].empty()) {
            if (Zeile != "" && Zeile != "\n") Sage(Nummer, "Übergangen");
            Merkschluessel = "-1";
            Leitnummer = 0;
            continue;
        }
        if (Werte(S[13]) != Werte(S[14])) Sage(Nummer, "Termine");
        Kurse.push_back({Fuenf(S[8]), S[10], S[13], S[14], std::to_string(Nummer)});
        Leitzeile = S;
        Leitnummer = Nummer;
    }
    if (!Zeilen.empty() && !Rest.empty() && Rest[0] == '\n') Sage(0, "Zeilenende");
    if (!Rest.empty() && Rest != "\n") Sage(static_cast<std::uint32_t>(Zeilen.size() + 1), "Unvollständig");

    // Splitting, from the last course to the first.
    for (std::size_t P = Kurse.size(); P-- > 0;) {
        while (Kurse[P][2].find('\x1D') != std::string::npos) {
            TModell Neu = Kurse[P];
            for (const int Feld : {2, 3}) {
                std::string& Wert = Kurse[P][Feld];
                const auto Stelle = Wert.find('\x1D');
                Neu[Feld] = Stelle == std::string::npos ? "" : Wert.substr(0, Stelle);
                if (Stelle != std::string::npos) Wert.erase(0, Stelle + 1);
            }
            Kurse.push_back(Neu);
        }
    }
    // Merging: each base takes the courses behind it from the end of the
    // list; a course that has a class the base lacks loses it, told once
    // for each two rows.
    auto Klassen = [&](const std::string& Liste) {
        std::set<std::string> Menge;
        for (const std::string& Klasse : Liste_(Liste)) {
            if (!Ohne(Klasse).empty()) Menge.insert(Ohne(Klasse));
        }
        return Menge;
    };
    std::set<std::pair<std::string, std::string>> Paare;
    for (std::size_t I = 0; I + 1 < Kurse.size(); ++I) {
        if (Kurse[I][1].empty()) continue;
        for (std::size_t J = Kurse.size() - 1; J > I; --J) {
            if (Kurse[J][1] != Kurse[I][1] || Kurse[J][2] != Kurse[I][2] || Kurse[J][3] != Kurse[I][3]) continue;
            const std::set<std::string> Eigene = Klassen(Kurse[J][0]), Basis = Klassen(Kurse[I][0]);
            const bool Verliert = !std::includes(Basis.begin(), Basis.end(), Eigene.begin(), Eigene.end());
            if (Verliert && Paare.insert({Kurse[J][4], Kurse[I][4]}).second) {
                Sage(static_cast<std::uint32_t>(std::stoul(Kurse[J][4])), "Zusammengelegt",
                     static_cast<std::uint32_t>(std::stoul(Kurse[I][4])));
            }
            Kurse.erase(Kurse.begin() + static_cast<std::ptrdiff_t>(J));
        }
    }
    std::stable_sort(Liste.begin(), Liste.end(), [](const TGesagt& A, const TGesagt& B) {
        return std::tie(A.Zeile, A.Art, A.Basis) < std::tie(B.Zeile, B.Art, B.Basis);
    });
    std::vector<std::string> Ergebnis;
    for (const TGesagt& H : Liste) {
        Ergebnis.push_back(std::to_string(H.Zeile) + " " + Arten[H.Art]);
        if (Arten[H.Art] == "Zusammengelegt") Ergebnis.back() += " " + std::to_string(H.Basis);
        if (H.Zeile != 0) Ergebnis.back() += KursDerZeile(H.Zeile);
    }
    return Ergebnis;
}

TEST(Hinweise, SameAsAStepByStepReferenceOnRandomExports) {
    std::mt19937 Zufall(19);
    auto Eins = [&](std::initializer_list<const char*> Werte) { return std::string(Werte.begin()[Zufall() % Werte.size()]); };
    for (int Runde = 0; Runde < 400; ++Runde) {
        std::string Export;
        const int Zeilen = static_cast<int>(Zufall() % 30);
        for (int Z = 0; Z < Zeilen; ++Z) {
            std::vector<std::string> S(17);
            S[0] = Eins({"1", "1", "2", "-1", "3"});
            S[4] = Eins({"", "SCHMIDT", "SCHMITZ", "SCHMI", "AB", "AB ", "ab"});
            S[5] = Eins({"", "Schmidt", "Meier"});
            S[6] = Eins({"", "Ma", "De", "Ma"});
            S[8] = Eins({"", "7a", "7a ", "7b", "10abcde", "10abcdf"});
            S[9] = Eins({"", "Klasse", "K"});
            S[10] = Eins({"", "G", "G", "H"});
            S[13] = Eins({"", "1", "1\x1D" "2", "2\x1D", "1\x1D" "1", "2"});
            S[14] = Eins({"", "1", "1\x1D" "2", "2"});
            S[15] = Eins({"", "R1", "R1\x1DR2", "\x1DR1", "AULA12", "AULA1"});
            if (Zufall() % 8 == 0) S.resize(Zufall() % 17);
            Export += Zeile(S);
            if (Zufall() % 10 == 0) Export += Eins({"\n", "\r", "\n\r"});
        }
        Export += Eins({"", "", "\n", "9", "9\t\t"});
        ASSERT_EQ(MitKurs(Export, Runde % 2 == 0 ? 7 : TDateiStrom::StandardPuffer), Schrittweise(Export))
            << "round " << Runde;
    }
}

// Hints change nothing of what is written.
TEST(Hinweise, ImportFileUnchanged) {
    const std::string Kursexport = Kurs("1", "SCHMIDT", "7a", "G", "1" + S + "2", "1") + Kurs("2", "SCHMITZ", "7b", "G", "2", "1") +
                                   "\n" + Zeile({{0, "3"}, {4, "X"}}) + "4\t";
    test::TTempOrdner Ordner;
    test::SchreibeDatei(Ordner / "Kurse.TXT", Kursexport);
    std::string Dateien[2];
    for (const bool Sammeln : {true, false}) {
        TTardexLauf Lauf;
        Lauf.SammleHinweise = Sammeln;
        Lauf.Konvertiere(Ordner / "Kurse.TXT", Ordner / "Extern.MPL");
        EXPECT_EQ(Lauf.Hinweise != nullptr, Sammeln);
        if (Sammeln) {
            EXPECT_GT(Lauf.Hinweise->Anzahl(), 3u);
        }
        Dateien[Sammeln] = test::LiesDatei(Ordner / "Extern.MPL");
    }
    EXPECT_EQ(Dateien[0], Dateien[1]);
}

}  // namespace
}  // namespace tardex
