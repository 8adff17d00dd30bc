// Hints: what the conversion drops or bends, each kind at its edges, the
// import file unchanged by them.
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

// The hints of a course export, as "row kind" in the order shown, and the
// run that found them.
std::vector<std::string> Hinweise(const std::string& Kursexport, TTardexLauf& Lauf) {
    test::TTempOrdner Ordner;
    test::SchreibeDatei(Ordner / "Kurse.TXT", Kursexport);
    Lauf.Importiere(Ordner / "Kurse.TXT");
    std::vector<std::string> Liste;
    for (std::size_t I = 0; I < Lauf.Hinweise->Anzahl(); ++I) {
        Liste.push_back(std::to_string(Lauf.Hinweise->Zeile(I)) + " " + Stichwort(Lauf.Hinweise->Art(I)));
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
         {"2 Übergangen", "3 Übergangen"}},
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
         {"1 Kürzel", "2 Kürzel", "2 Übergangen"}},
        {"another name for the entry's own code, each name once; rooms have none",
         Zeile({{0, "1"}, {4, "MUE"}, {5, "M\x9Fller"}, {6, "Ma"}, {8, "7a"}, {9, ""}, {13, "1"}, {14, "1"},
                {15, "R1"}, {16, "Raum"}}) +
             Zeile({{0, "1"}, {4, "MUE "}, {5, "Meier"}, {8, "7a"}, {9, "Klasse 7a"}, {15, "R1"}, {16, "Saal"}}) +
             Zeile({{0, "1"}, {4, "MUE"}, {5, "Meier"}, {8, "7a"}, {9, "Klasse 7a"}}) +
             Zeile({{0, "1"}, {4, "MUE"}, {5, ""}, {8, "7a"}, {9, "Klasse 7a"}}) +
             Zeile({{0, "1"}, {4, "MUE"}, {5, "M\x9Fller"}, {8, "7a"}}),
         {"2 Name", "2 Name", "2 Folgezeile"}},
        {"a cut code brings no name hint", Zeile({{0, "1"}, {4, "SCHMIDT"}, {5, "A"}}) +
             Zeile({{0, "2"}, {4, "SCHMITZ"}, {5, "B"}}), {"1 Übergangen", "2 Kürzel", "2 Übergangen"}},
        {"days and periods of different numbers",
         Kurs("1", "A", "7a", "", "1" + S + "2", "3") + Kurs("2", "A", "7a", "", "1", "") +
             Kurs("3", "A", "7a", "", "1" + S, "1" + S + "2") + Kurs("4", "A", "7a", "", "1" + S + "2", "3" + S + "4") +
             Zeile({{0, "5"}, {4, "A"}, {8, "7a"}, {13, "1" + S + "2"}}),
         {"1 Zeitstunden", "2 Zeitstunden", "5 Übergangen"}},
        {"joined courses whose classes differ, split-off ones once per pair of rows",
         Kurs("1", "A", "7a", "G", "1" + S + "2" + S + "3", "1" + S + "2" + S + "3") +
             Kurs("2", "B", "7b", "G", "1" + S + "2" + S + "3", "1" + S + "2" + S + "3") +
             Kurs("3", "C", "7a", "G", "3", "3") + Kurs("4", "D", "8a", "H", "1", "1") + Kurs("5", "E", "8a", "H", "1", "1"),
         {"1 Zusammengelegt", "2 Zusammengelegt"}},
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
    }
}

// The words name the values concerned, in UTF-8, and the rows they refer
// to.
TEST(Hinweise, TextsNameTheValuesAndRows) {
    TTardexLauf Lauf;
    const auto Liste = Hinweise(Kurs("1", "SCHMIDT", "7a", "G", "1", "1") +
                                    Zeile({{0, "2"}, {4, "SCHMITZ"}, {6, "Ma"}, {8, "7b"}, {10, "G"}, {13, "1"}, {14, "1"}}) +
                                    Zeile({{0, "3"}, {4, "M"}, {5, "Gr\xA7"}}) + Zeile({{0, "4"}, {4, "M"}, {5, "Gro\xA7"}}),
                                Lauf);
    ASSERT_EQ(Liste, (std::vector<std::string>{"2 Kürzel", "2 Zusammengelegt", "3 Übergangen", "4 Name", "4 Übergangen"}));
    const THinweise& H = *Lauf.Hinweise;
    EXPECT_EQ(H.Text(0), "Kürzel: Lehrer „SCHMITZ“ wird wie „SCHMIDT“ aus Zeile 1 zu „SCHMI“; beide sind ein Eintrag.");
    EXPECT_NE(H.Text(1).find("Zeile 1"), std::string::npos) << H.Text(1);
    EXPECT_NE(H.Text(1).find("„7b“"), std::string::npos) << H.Text(1);
    EXPECT_EQ(H.Text(2), "Übergangen: Zeile ohne Klasse, Fach und Tage wird nicht übernommen.");
    EXPECT_NE(H.Text(3).find("„Groß“"), std::string::npos) << H.Text(3);
    EXPECT_NE(H.Text(3).find("„Grß“ aus Zeile 3"), std::string::npos) << H.Text(3);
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
