// The course record and its line list, and the store behind their texts:
// whatever order texts are set, appended to or filled in, each must read back
// as its setter left it.
#include <random>

#include "tests/TestHilfe.h"

namespace tardex {
namespace {

TEST(TKurs, NewCourseIsEmpty) {
    TKurs Kurs;
    for (unsigned F = 0; F < TKurs::FeldAnzahl; ++F) EXPECT_EQ(Kurs.Feld(TKurs::TFeld(F)), "");
    EXPECT_FALSE(Kurs.Folgezeile());
    EXPECT_TRUE(Kurs.Zeilen.Leer());
}

TEST(TKurs, TextsBehaveLikeSeparateStrings) {
    std::mt19937 Zufall(7);
    const std::string Werte[] = {"", "a", " MUE ", std::string("\x1D\x00\xFC", 3), std::string(40, 'x'), "7a   "};
    for (int Runde = 0; Runde < 200; ++Runde) {
        TKurs Kurs;
        std::array<std::string, TKurs::FeldAnzahl> Modell;
        for (int Schritt = 0; Schritt < 40; ++Schritt) {
            const auto F = TKurs::TFeld(Zufall() % TKurs::FeldAnzahl);
            const std::string& Wert = Werte[Zufall() % std::size(Werte)];
            switch (Zufall() % 4) {
                case 0: Kurs.Setze(F, Wert); Modell[F] = Wert; break;
                case 1: Kurs.HaengeAn(F, Wert); Modell[F] += Wert; break;
                case 2: {
                    // A text of the course itself, set into another of its texts.
                    const auto Quelle = TKurs::TFeld(Zufall() % TKurs::FeldAnzahl);
                    Kurs.Setze(F, Kurs.Feld(Quelle));
                    Modell[F] = Modell[Quelle];
                    break;
                }
                default: {
                    std::array<std::string_view, TKurs::FeldAnzahl> Texte;
                    for (unsigned I = 0; I < TKurs::FeldAnzahl; ++I) Texte[I] = Kurs.Feld(TKurs::TFeld((I + 1) % TKurs::FeldAnzahl));
                    std::array<std::string, TKurs::FeldAnzahl> Gedreht;
                    for (unsigned I = 0; I < TKurs::FeldAnzahl; ++I) Gedreht[I] = Modell[(I + 1) % TKurs::FeldAnzahl];
                    Kurs.Fuelle(Texte);
                    Modell = Gedreht;
                }
            }
            const TKurs Kopie = Kurs;
            for (unsigned I = 0; I < TKurs::FeldAnzahl; ++I) {
                ASSERT_EQ(Kurs.Feld(TKurs::TFeld(I)), Modell[I]) << "round " << Runde << " step " << Schritt;
                ASSERT_EQ(Kopie.Feld(TKurs::TFeld(I)), Modell[I]);
            }
        }
    }
}

TEST(TKurs, LinesReadBackAsAdded) {
    TZeilen Zeilen;
    Zeilen.Hinzufuegen("U1   7a   MUE  Ma");
    Zeilen.Hinzufuegen("");
    Zeilen.Hinzufuegen(std::string("\xFC\n\0", 3));
    EXPECT_EQ(Zeilen.Liste(), (std::vector<std::string>{"U1   7a   MUE  Ma", "", std::string("\xFC\n\0", 3)}));
    EXPECT_EQ(Zeilen.Text(), std::string("U1   7a   MUE  Ma\r\n\r\n\xFC\n\0\r\n", 26));
}

// Lines added one by one live in the list's own buffer; copies and moves
// keep them, and lines taken from elsewhere are replaced, not appended to.
TEST(TKurs, LinesSurviveCopyMoveAndGrowth) {
    TZeilen Zeilen;
    std::vector<std::string> Modell;
    for (int I = 0; I < 500; ++I) {
        Modell.push_back("PL" + std::to_string(I * 7919));
        Zeilen.Hinzufuegen(Modell.back());
    }
    TZeilen Kopie = Zeilen;
    TZeilen Verschoben = std::move(Zeilen);
    EXPECT_TRUE(Zeilen.Leer());
    EXPECT_EQ(Kopie.Liste(), Modell);
    EXPECT_EQ(Verschoben.Liste(), Modell);
    Kopie.Hinzufuegen("U0");
    EXPECT_EQ(Verschoben.Anzahl(), 500u);
    EXPECT_EQ(Kopie.Anzahl(), 501u);

    const std::string Anderswo = "U1   7a   MUE  Ma\r\nU0\r\n";
    Verschoben.Verweise(Anderswo, 2);
    EXPECT_EQ(Verschoben.Liste(), (std::vector<std::string>{"U1   7a   MUE  Ma", "U0"}));
    Verschoben.Hinzufuegen("");
    EXPECT_EQ(Verschoben.Liste(), (std::vector<std::string>{"U1   7a   MUE  Ma", "U0", ""}));
    EXPECT_EQ(Anderswo, "U1   7a   MUE  Ma\r\nU0\r\n");
}

// The store hands out room that stays put; a text grows where it lies only
// while nothing was handed out after it.
TEST(TTextLager, TextsStayPutAndGrowInPlaceOnlyAtTheEnd) {
    TTextLager Lager;
    std::vector<std::pair<std::string_view, std::string>> Texte;
    std::string_view Wachsend = Lager.Kopie("7a   ");
    std::string Modell = "7a   ";
    std::mt19937 Zufall(7);
    int ImPlatz = 0;
    for (int I = 0; I < 20000; ++I) {
        const std::string Teil = "\x1D" + std::string(Zufall() % 6, static_cast<char>('a' + I % 26));
        const char* Vorher = Wachsend.data();
        const std::size_t BelegtVorher = Lager.Belegt();
        Wachsend = Lager.Verlaengere(Wachsend, Teil);
        Modell += Teil;
        ASSERT_EQ(Wachsend, Modell);
        // Without a new block, the text grew where it lies.
        if (Lager.Belegt() == BelegtVorher && I % 1000 != 0) {
            ASSERT_EQ(Wachsend.data(), Vorher) << I;
            ++ImPlatz;
        }
        if (I % 1000 == 999) {
            // Something handed out in between: the next growth is a copy.
            const std::string Neu(Zufall() % 3000, 'x');
            Texte.emplace_back(Lager.Kopie(Neu), Neu);
            const std::string_view Kopiert = Lager.Verlaengere(Wachsend, "!");
            EXPECT_NE(Kopiert.data(), Wachsend.data());
            Wachsend = Kopiert;
            Modell += "!";
        }
    }
    EXPECT_GT(ImPlatz, 19000);
    for (const auto& [Sicht, Inhalt] : Texte) EXPECT_EQ(Sicht, Inhalt);
    EXPECT_EQ(Wachsend, Modell);
    // A text too large for any block gets one of its own.
    const std::string Gross(5 * 1024 * 1024, 'g');
    EXPECT_EQ(Lager.Kopie(Gross), Gross);
    for (const auto& [Sicht, Inhalt] : Texte) EXPECT_EQ(Sicht, Inhalt);
}

}  // namespace
}  // namespace tardex
