// The course export reader: rows into courses, catalogues and maxima.
#include <cstdint>
#include <memory>
#include <random>

#include "tests/TestHilfe.h"
#include "core/Fehler.h"
#include "core/LeseKurse.h"

namespace tardex {
namespace {

using test::Zeile;

const std::string S = "\x1D";  // value separator

std::string Lesbar(std::string Text) {
    for (char& Zeichen : Text) {
        if (Zeichen == '\x1D') Zeichen = '|';
    }
    return Text;
}

// A course as "Lehrer/Klasse/Fach/Gruppe/Tage/Stunden/Raeume@Quellzeile".
std::vector<std::string> Kurse(const TTardexLauf& Lauf) {
    std::vector<std::string> Texte;
    for (const auto& K : *Lauf.Kurse) {
        std::string Text;
        for (const TText Teil : {K.Lehrer, K.Klasse, K.Fach, K.Gruppe, K.Tage, K.Stunden, K.Raeume}) {
            Text.append(Lauf.Kurse->Text(Teil)).append("/");
        }
        Text.back() = '@';
        Texte.push_back(Lesbar(Text + std::to_string(K.Quellzeile)));
    }
    return Texte;
}

std::vector<std::string> Eintraege(const TKatalog& Katalog) {
    std::vector<std::string> Texte;
    for (std::size_t I = 0; I < Katalog.Anzahl(); ++I) Texte.push_back(std::string(Katalog[I].Kuerzel) + "=" + std::string(Katalog[I].Name));
    return Texte;
}

class LeseKurse : public ::testing::TestWithParam<std::size_t> {
protected:
    // Reads Bytes as a course export, through the buffer size of the test.
    TTardexLauf& Lies(const std::string& Bytes) {
        test::SchreibeDatei(Ordner / "Kurse.TXT", Bytes);
        Lauf.Puffergroesse = GetParam();
        Lauf.SetzeFortschritt(&Aufzeichnung);
        Lauf.Importiere(Ordner / "Kurse.TXT");
        return Lauf;
    }

    test::TTempOrdner Ordner;
    TTardexLauf Lauf;
    test::TAufzeichnung Aufzeichnung;
};

TEST_P(LeseKurse, ExampleOfFiveRows) {
    Lies(test::LiesDatei(TARDEX_BEISPIELE "/Kurse.TXT"));
    EXPECT_EQ(Kurse(Lauf), (std::vector<std::string>{
                               "MUE  /7a   |7b   /Ma//3/4/R12@1",
                               "SCHMI|KOCH /8a   /Rel|Eth/G1/2|2/5|5/Aula|104@3",
                               "MUE  /7a   |7b   /Ma//1/2/R12@1",
                           }));
    EXPECT_EQ(Eintraege(*Lauf.LehrerListe),
              (std::vector<std::string>{"MUE  =M\xFCller", "SCHMI=Schmidt", "KOCH =Koch", "BAUER=Bauer"}));
    EXPECT_EQ(Eintraege(*Lauf.KlassenListe), (std::vector<std::string>{"7a   =Klasse 7a", "7b   =Klasse 7b",
                                                                       "8a   =Klasse 8a", "9c   =Klasse 9c"}));
    EXPECT_EQ(Eintraege(*Lauf.RaumListe), (std::vector<std::string>{"R12  =Raum 12", "Aula =Aula", "104  =Raum 104"}));
    EXPECT_EQ(Lauf.MaxTag, 4);
    EXPECT_EQ(Lauf.MaxStunde, 5);
}

TEST_P(LeseKurse, RowKindsFollowTheRememberedKey) {
    Lies(Zeile({{0, "-1"}, {4, "A"}, {6, "X"}, {8, "1a"}, {13, "1"}})  // "-1" without a lead: no course
         + Zeile({{0, "5"}, {4, "B"}, {8, "5a"}, {13, "1"}})           // no subject: rejected
         + Zeile({{0, "5"}, {4, "C"}, {6, "Y"}, {8, "5b"}, {13, "2"}}) // key of a rejected row: a lead row
         + Zeile({{0, "5"}, {4, "D"}, {6, "Z"}, {8, "5c"}, {13, "3"}}) // continuation: only its class joins
         + "5\r"                                                        // no TAB: an empty class joins
         + Zeile({{0, "5"}, {4, "E"}, {6, "Z"}, {13, "3"}})            // continuation without a class
         + Zeile({{0, "6"}, {4, "F"}, {6, "W"}, {8, "6a"}, {13, "4"}})
         + "6\t\tx");                                                   // unterminated: dropped
    EXPECT_EQ(Kurse(Lauf), (std::vector<std::string>{"C    /5b   |5c   ||/Y//2//@3", "F    /6a   /W//4//@7"}));
    EXPECT_EQ(Eintraege(*Lauf.LehrerListe),
              (std::vector<std::string>{"A    =", "B    =", "C    =", "D    =", "E    =", "F    ="}));
    EXPECT_EQ(Lauf.MaxTag, 4);
    // The counts shown at the start of each row: courses accepted before it.
    EXPECT_EQ(Aufzeichnung.Nur("KursZahl"),
              (std::vector<std::string>{"KursZahl 0", "KursZahl 0", "KursZahl 0", "KursZahl 1", "KursZahl 1",
                                        "KursZahl 1", "KursZahl 1", "KursZahl 2"}));
}

TEST_P(LeseKurse, CrLfPutsTheLineFeedIntoTheNextKey) {
    const std::string Rumpf = "\t\t\t\tT\t\tF\t\tK\t\t\t\t\t1\r\n";
    Lies("7" + Rumpf + "7" + Rumpf + "7" + Rumpf);
    // Row 2's key is LF 7, so it leads; row 3 continues it; the last LF is dropped.
    EXPECT_EQ(Kurse(Lauf), (std::vector<std::string>{"T    /K    /F//1//@1", "T    /K    |K    /F//1//@2"}));
}

TEST_P(LeseKurse, MissingAndSurplusColumns) {
    std::vector<std::string> Lang(40, "");
    Lang[0] = "1"; Lang[4] = "T"; Lang[6] = "F"; Lang[8] = "K"; Lang[13] = "2"; Lang[39] = "99";
    Lies(Zeile(Lang) + Zeile({"2", "", "", "", "T", "", "F", "", "K", "", "", "", ""}));  // no column 13: rejected
    EXPECT_EQ(Kurse(Lauf), std::vector<std::string>{"T    /K    /F//2//@1"});
}

TEST_P(LeseKurse, CodesAreFiveCharactersAndKeepTheirFirstName) {
    Lies(Zeile({{0, "1"}, {4, "AB"}, {5, ""}, {8, "k"}, {9, "Erste"}})
         + Zeile({{0, "2"}, {4, "AB "}, {5, "Zweiter"}, {8, "k"}, {9, "Zweite"}})
         + Zeile({{0, "3"}, {4, "AB   "}, {8, "K"}})
         + Zeile({{0, "4"}, {4, "ABCDEFG"}, {5, "Lang"}})
         + Zeile({{0, "5"}, {4, "ABCDE"}, {5, "Kurz"}})
         + Zeile({{0, "6"}, {4, "abcde"}, {5, "klein"}}));
    EXPECT_EQ(Eintraege(*Lauf.LehrerListe), (std::vector<std::string>{"AB   =", "ABCDE=Lang", "abcde=klein"}));
    EXPECT_EQ(Eintraege(*Lauf.KlassenListe), (std::vector<std::string>{"k    =Erste", "K    ="}));
    EXPECT_TRUE(Lauf.Kurse->empty());
}

TEST_P(LeseKurse, RoomNamesStopAdvancingWhenTheirSeparatorsRunOut) {
    Lies(Zeile({{0, "1"}, {15, "R1" + S + "R2" + S + "R3"}, {16, "N1" + S + "N2"}})
         + Zeile({{0, "2"}, {15, "Q1" + S + "Q2"}, {16, "M1" + S}})
         + Zeile({{0, "3"}, {15, "P1" + S + "P2"}})
         + Zeile({{0, "4"}, {15, S + "Saal123456" + S}, {16, "Leer" + S + "Saal"}})
         // A known code in front of a new one: the new one still takes the
         // name in its own place.
         + Zeile({{0, "5"}, {15, "R1" + S + "Z9"}, {16, "anders" + S + "Neu"}}));
    EXPECT_EQ(Eintraege(*Lauf.RaumListe),
              (std::vector<std::string>{"R1   =N1", "R2   =N2", "R3   =N2", "Q1   =M1", "Q2   =", "P1   =", "P2   =",
                                        "     =Leer", "Saal1=Saal", "Z9   =Neu"}));
}

TEST_P(LeseKurse, MaximaComeFromEveryClosedDayAndPeriodColumn) {
    Lies(Zeile({{0, "1"}, {4, "T"}, {6, "F"}, {8, "K"}, {13, "1" + S + "3" + S + "2"}, {14, "-5" + S + " 07" + S}})
         + Zeile({{0, "1"}, {13, "6"}, {14, "+8"}})                                    // continuation
         + Zeile({{0, "2"}, {13, "7"}, {14, "9"}})                                     // rejected
         + std::string("3\t\t\t\t\t\t\t\t\t\t\t\t\t11\t12\t"));                          // unterminated
    EXPECT_EQ(Lauf.MaxTag, 11);
    EXPECT_EQ(Lauf.MaxStunde, 12);
    EXPECT_EQ(Lauf.Kurse->size(), 3u);  // split into its three days
}

TEST_P(LeseKurse, BadDayOrPeriodStopsTheReaderAndKeepsWhatWasRead) {
    // The message names the value; its second line, the row and the column.
    struct Fall { std::string Spalte13, Spalte14, Wert, Ort; };
    const Fall Faelle[] = {{"3 ", "", "3 ", "Zeile 2, Spalte Tage"},
                           {"1" + S + S + "2", "", "", "Zeile 2, Spalte Tage"},
                           {"x", "", "x", "Zeile 2, Spalte Tage"},
                           {S + "1", "", "", "Zeile 2, Spalte Tage"},
                           {"1", "4" + S + "\x9F", "\xFC", "Zeile 2, Spalte Stunden"},
                           {"2147483648", "", "2147483648", "Zeile 2, Spalte Tage"}};
    for (const auto& F : Faelle) {
        SCOPED_TRACE(Lesbar(F.Spalte13 + "/" + F.Spalte14));
        TTardexLauf Neu;
        Neu.Puffergroesse = GetParam();
        const std::string Kursexport = Zeile({{0, "1"}, {4, "T"}, {6, "F"}, {8, "K"}, {13, "1" + S + "2"}}) +
                                       Zeile({{0, "2"}, {4, "U"}, {6, "F"}, {8, "K"}, {13, F.Spalte13}, {14, F.Spalte14}});
        test::SchreibeDatei(Ordner / "Kurse.TXT", Kursexport);
        EXPECT_THROW_MSG_GRUND(Neu.Importiere(Ordner / "Kurse.TXT"), EKonvertierungsFehler,
                               "'" + AnsiAlsText(F.Wert) + "' ist kein gültiger Integerwert", F.Ort);
        // The first course is kept, not split: splitting never ran.
        EXPECT_EQ(Kurse(Neu), std::vector<std::string>{"T    /K    /F//1|2//@1"});
        EXPECT_EQ(Neu.MaxTag, 2);
        // The catalogues hold the first row, and nothing of the second.
        EXPECT_EQ(Eintraege(*Neu.LehrerListe), std::vector<std::string>{"T    ="});
        EXPECT_EQ(Eintraege(*Neu.KlassenListe), std::vector<std::string>{"K    ="});
    }
    // The error also comes from a last row that no CR ends.
    test::SchreibeDatei(Ordner / "Kurse.TXT", "1\t\t\t\t\t\t\t\t\t\t\t\t\tx\t");
    EXPECT_THROW_MSG_GRUND(Lauf.Importiere(Ordner / "Kurse.TXT"), EKonvertierungsFehler,
                           "'x' ist kein gültiger Integerwert", "Zeile 1, Spalte Tage");
}

TEST_P(LeseKurse, EmptyInputShowsProgressOnceAndMakesNothing) {
    Lies("");
    EXPECT_TRUE(Lauf.Kurse->empty());
    EXPECT_EQ(Lauf.LehrerListe->Anzahl() + Lauf.KlassenListe->Anzahl() + Lauf.RaumListe->Anzahl(), 0u);
    EXPECT_EQ(Aufzeichnung.Aufrufe, (std::vector<std::string>{"ImportDatei Kurse.TXT", "ImportGroesse 0",
                                                              "ImportPosition 0", "FensterZeichnen"}));
}

TEST_P(LeseKurse, ReadProgressBeforeEveryHundredthByte) {
    // 2150 bytes: shown at the start and before bytes 100, 200 ... 2100.
    Lies(std::string(2149, 'x') + "\r");
    const auto Positionen = Aufzeichnung.Nur("ImportPosition");
    ASSERT_EQ(Positionen.size(), 22u);
    EXPECT_EQ(Positionen[0], "ImportPosition 0");
    EXPECT_EQ(Positionen[10], "ImportPosition 0");   // after 999 bytes
    EXPECT_EQ(Positionen[11], "ImportPosition 1");   // after 1099 bytes
    EXPECT_EQ(Positionen[21], "ImportPosition 2");   // after 2099 bytes
    EXPECT_EQ(Aufzeichnung.Nur("ImportGroesse"), std::vector<std::string>{"ImportGroesse 2"});
}

INSTANTIATE_TEST_SUITE_P(Puffer, LeseKurse, ::testing::ValuesIn(test::Puffergroessen()));

// The reader holds the current row and what was read after it in a window
// of at least 64 KiB, whose edges fall elsewhere for each buffer size.  A
// course and its continuation row that lie across an edge, wherever it
// cuts them, and a row far longer than the window, read as anywhere else.
TEST(LeseKurseFenster, RowsAcrossTheWindowsEdgeAndLongerThanIt) {
    test::TTempOrdner Ordner;
    const std::string Lang(300 * 1024, 'F');
    // The rows that continue the course compare their teacher with its
    // first row's, which the window may have let go of by then.
    const std::string Kurs = Zeile({{0, "7"}, {4, "MUELLER"}, {6, "Ma"}, {8, "7a"}, {10, "G"}, {13, "1"}, {14, "2"}}) +
                             Zeile({{0, "7"}, {4, "MUELLER"}, {8, "7b"}}) + Zeile({{0, "7"}, {4, "MEIER"}, {8, "7c"}});
    const std::string LangerKurs = Zeile({{0, "8"}, {4, "X"}, {6, Lang}, {8, "8a"}, {13, "3"}});
    for (const std::size_t Puffer : {std::size_t{7}, TDateiStrom::StandardPuffer}) {
        const std::size_t Kante = std::max<std::size_t>(2 * Puffer, 64 * 1024);
        for (std::size_t Davor = Kante - Kurs.size() - 1; Davor <= Kante + 1; ++Davor) {
            SCOPED_TRACE(std::to_string(Puffer) + "-byte buffer, " + std::to_string(Davor) + " bytes before");
            // A row without a TAB is rejected as a lead row.
            const bool MitLangem = Davor == Kante;
            const std::string Export = std::string(Davor - 1, 'x') + "\r" + Kurs + (MitLangem ? LangerKurs : "");
            test::SchreibeDatei(Ordner / "Kurse.TXT", Export);
            TTardexLauf Lauf;
            test::TAufzeichnung Aufzeichnung;
            Lauf.Puffergroesse = Puffer;
            Lauf.SetzeFortschritt(&Aufzeichnung);
            Lauf.Importiere(Ordner / "Kurse.TXT");
            std::vector<std::string> Erwartet{"MUELL/7a   |7b   |7c   /Ma/G/1/2/@2"};
            if (MitLangem) Erwartet.push_back("X    /8a   /" + Lang + "//3//@5");
            ASSERT_EQ(Kurse(Lauf), Erwartet);
            ASSERT_EQ(Lauf.Hinweise->Anzahl(THinweisArt::Folgezeile), 1u);
            for (std::size_t I = 0; I < Lauf.Hinweise->Anzahl(); ++I) {
                if (Lauf.Hinweise->Art(I) != THinweisArt::Folgezeile) continue;
                ASSERT_EQ(Lauf.Hinweise->Zeile(I), 4u);
                ASSERT_TRUE(Lauf.Hinweise->Als<hinweis::TFolgezeile>(I).Anders.Hat(TSpalte::Lehrer));
            }
            ASSERT_EQ(Aufzeichnung.Nur("ImportPosition").size(), 1 + Export.size() / 100);
        }
    }
}

// The reader looks at the export 32 bytes at a time, with vector
// instructions or with the plain loop.  Both must read alike at every buffer
// size, wherever a TAB, a CR, a value separator or a byte from 0x80 on
// falls in a block: a first row of 0 to 31 bytes moves every byte of the
// rows after it through each place of a block.  The import file, the hints
// and the progress calls must match, and so must a run that stops at a
// value that is no integer; and so must an export whose very last byte is
// one of those.
TEST(LeseKurseFeldsuche, BothWaysReadAlikeWithEachByteAtEachPlaceOfABlock) {
    struct TErgebnis {
        std::string Importdatei;  // its lines, without writing it
        std::vector<std::string> Hinweise;
        std::vector<std::string> Aufrufe;
        std::string Fehler;
    };
    test::TTempOrdner Ordner;
    const auto Wandle = [&](const std::string& Export, std::size_t Puffer, TFeldsuche Suche) {
        test::SchreibeDatei(Ordner / "Kurse.TXT", Export);
        TTardexLauf Lauf;
        test::TAufzeichnung Aufzeichnung;
        Lauf.Puffergroesse = Puffer;
        Lauf.Feldsuche = Suche;
        Lauf.SetzeFortschritt(&Aufzeichnung);
        TErgebnis E;
        try {
            Lauf.Importiere(Ordner / "Kurse.TXT");
            Lauf.Wandle();
            E.Importdatei = std::to_string(Lauf.MaxTag) + "/" + std::to_string(Lauf.MaxStunde) + "\n";
            for (const TKatalog* Katalog : {Lauf.RaumListe.get(), Lauf.LehrerListe.get(), Lauf.KlassenListe.get()}) {
                for (const std::string& Eintrag : Eintraege(*Katalog)) E.Importdatei += Eintrag + "\n";
            }
            for (const TKurs& Kurs : *Lauf.Kurse) E.Importdatei.append(Lauf.Kurse->Text(Kurs.Zeilen));
        } catch (const ETardexFehler& Fehler) {
            E.Fehler = Fehler.what();
        }
        for (std::size_t I = 0; Lauf.Hinweise != nullptr && I < Lauf.Hinweise->Anzahl(); ++I) {
            E.Hinweise.push_back(HinweisZeile("Kurse.TXT", *Lauf.Hinweise, I));
        }
        E.Aufrufe = Aufzeichnung.Aufrufe;
        return E;
    };
    // Codes and names with Macintosh letters, value lists, a continuation
    // row, a long code, a course that joins another.
    const std::string Zeilen =
        Zeile({{0, "1"}, {4, "M\x9F" "LLER"}, {5, "M\x9Fller"}, {6, "Ma"}, {8, "7a"}, {9, "Kl\x8A" "sse"},
               {10, "G1"}, {13, "1" + S + "3"}, {14, "2" + S + "4"}, {15, "R1" + S + "R\xA7"}, {16, "Raum" + S + "Sa\x80l"}}) +
        Zeile({{0, "1"}, {4, "M\x9F" "LLEX"}, {6, "Ph"}, {8, "7b"}, {13, "2"}}) +
        Zeile({{0, "2"}, {4, "K\x85"}, {6, "Ma"}, {8, "8a"}, {10, "G1"}, {13, "3"}, {14, "4"}, {15, "R1"}}) +
        Zeile({{0, "3"}, {4, "\x86" "BER"}, {6, "Bio"}, {8, "9c"}, {13, "5" + S + "1" + S}, {14, "6"}});
    const std::string Schwaenze[] = {"", "9\t", "9\r", "9" + S, "9\x9A",
                                     Zeile({{0, "4"}, {4, "T"}, {6, "F"}, {8, "K"}, {13, "1" + S + "\x9F"}})};
    for (const std::string& Schwanz : Schwaenze) {
        const TErgebnis Vorbild = Wandle("\r" + Zeilen + Schwanz, TDateiStrom::StandardPuffer, TFeldsuche::Einfach);
        for (std::size_t Vorne = 0; Vorne < BlockBreite; ++Vorne) {
            const std::string Export = std::string(Vorne, 'x') + "\r" + Zeilen + Schwanz;
            for (const std::size_t Puffer : test::Puffergroessen()) {
                SCOPED_TRACE(Lesbar(Schwanz) + ", " + std::to_string(Vorne) + " bytes in front, " +
                             std::to_string(Puffer) + "-byte buffer");
                const TErgebnis Vektor = Wandle(Export, Puffer, TFeldsuche::Vektor);
                const TErgebnis Einfach = Wandle(Export, Puffer, TFeldsuche::Einfach);
                ASSERT_EQ(Vektor.Importdatei, Einfach.Importdatei);
                ASSERT_EQ(Vektor.Hinweise, Einfach.Hinweise);
                ASSERT_EQ(Vektor.Aufrufe, Einfach.Aufrufe);
                ASSERT_EQ(Vektor.Fehler, Einfach.Fehler);
                // The first row changes nothing but a hint of its own.
                ASSERT_EQ(Vektor.Importdatei, Vorbild.Importdatei);
                ASSERT_EQ(Vektor.Fehler, Vorbild.Fehler);
                std::vector<std::string> Hinweise = Vektor.Hinweise;
                if (Vorne > 0) {
                    ASSERT_FALSE(Hinweise.empty());
                    ASSERT_EQ(Hinweise.front().rfind("Kurse.TXT:1: ", 0), 0u);
                    Hinweise.erase(Hinweise.begin());
                }
                ASSERT_EQ(Hinweise, Vorbild.Hinweise);
            }
        }
    }
}

}  // namespace
}  // namespace tardex
