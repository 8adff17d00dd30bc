// Hints: what the conversion drops or bends, each kind at its edges, the
// import file unchanged by them.
#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <set>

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
    ASSERT_EQ(Liste, (std::vector<std::string>{"2 Kürzel", "2 Zusammengelegt", "3 Übergangen", "4 Übergangen", "4 Name"}));
    const THinweise& H = *Lauf.Hinweise;
    EXPECT_EQ(H.Text(0), "Kürzel: Lehrer „SCHMITZ“ wird wie „SCHMIDT“ aus Zeile 1 zu „SCHMI“; beide sind ein Eintrag.");
    EXPECT_NE(H.Text(1).find("Zeile 1"), std::string::npos) << H.Text(1);
    EXPECT_NE(H.Text(1).find("„7b“"), std::string::npos) << H.Text(1);
    EXPECT_EQ(H.Text(2), "Übergangen: Zeile ohne Klasse, Fach und Tage wird nicht übernommen.");
    EXPECT_NE(H.Text(4).find("„Groß“"), std::string::npos) << H.Text(4);
    EXPECT_NE(H.Text(4).find("„Grß“ aus Zeile 3"), std::string::npos) << H.Text(4);
}

// The hints as the rules read, step by step over whole strings: rows split
// at CR, fields at TAB, courses split and merged by the rules' own loops.
// Each hint as "row kind"; sorted, since hints of one row may come in
// another order.
std::vector<std::string> Schrittweise(const std::string& Kursexport) {
    std::vector<std::pair<std::uint32_t, std::string>> Liste;
    auto Sage = [&](std::uint32_t Zeile, const char* Art) { Liste.emplace_back(Zeile, Art); };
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
            if (Leitnummer == 0) continue;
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
        if (Werte(S[13]) != Werte(S[14])) Sage(Nummer, "Zeitstunden");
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
    // Merging: each base takes the courses behind it from the end of the list.
    std::set<std::pair<std::string, std::string>> Paare;
    for (std::size_t I = 0; I + 1 < Kurse.size(); ++I) {
        if (Kurse[I][1].empty()) continue;
        for (std::size_t J = Kurse.size() - 1; J > I; --J) {
            if (Kurse[J][1] != Kurse[I][1] || Kurse[J][2] != Kurse[I][2] || Kurse[J][3] != Kurse[I][3]) continue;
            if (Kurse[J][0] != Kurse[I][0] && Paare.insert({Kurse[J][4], Kurse[I][4]}).second) {
                Sage(static_cast<std::uint32_t>(std::stoul(Kurse[J][4])), "Zusammengelegt");
            }
            Kurse.erase(Kurse.begin() + static_cast<std::ptrdiff_t>(J));
        }
    }
    std::vector<std::string> Ergebnis;
    for (const auto& [Zeile, Art] : Liste) Ergebnis.push_back(std::to_string(Zeile) + " " + Art);
    std::sort(Ergebnis.begin(), Ergebnis.end());
    Ergebnis.erase(std::unique(Ergebnis.begin(), Ergebnis.end(), [](const std::string& A, const std::string& B) {
                       return A == B && A.rfind("0 ", 0) == 0;
                   }),
                   Ergebnis.end());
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
        TTardexLauf Lauf;
        std::vector<std::string> Gefunden = Hinweise(Export, Lauf);
        std::sort(Gefunden.begin(), Gefunden.end());
        ASSERT_EQ(Gefunden, Schrittweise(Export)) << "round " << Runde;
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
