// The course record keeps fourteen texts in one buffer; whatever order they
// are set, appended to or filled in, each must read back as its setter left it.
#include <random>

#include "TestHilfe.h"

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

}  // namespace
}  // namespace tardex
