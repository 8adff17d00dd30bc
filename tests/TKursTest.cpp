// The course record and its line list, and the store behind their texts:
// whatever order texts are set, appended to or filled in, each must read back
// as its setter left it.
#include <random>

#include "tests/TestHilfe.h"
#include "core/TKatalog.h"
#include "core/TStreuTabelle.h"

namespace tardex {
namespace {

std::vector<std::string_view> Texte(const TKurs& K) {
    return {K.Kennung, K.Spalte2, K.Spalte3, K.Lehrer, K.LehrerName, K.Fach, K.Spalte7,
            K.Klasse, K.KlassenName, K.Gruppe, K.Tage, K.Stunden, K.Raeume, K.RaumNamen, K.Zeilen.Text};
}

bool IstLeer(const TKurs& K) {
    for (const auto Text : Texte(K)) {
        if (!Text.empty()) return false;
    }
    return !K.Folgezeile && K.Zeilen.Leer();
}

void Fuelle(TKurs& K, TTextLager& Lager) {
    const std::string_view Bytes = Lager.Kopie(std::string_view("\x1D\x00\xFC ", 4));
    K.SetKennung("101"); K.SetFolgezeile(true); K.SetSpalte2(" a "); K.SetSpalte3(Bytes);
    K.SetLehrer("MUE  "); K.SetLehrerName("M\xFCller"); K.SetFach("Ma"); K.SetSpalte7("x");
    K.SetKlasse("7a   "); K.SetKlassenName("Klasse 7a"); K.SetGruppe("G1"); K.SetTage("1\x1D" "3");
    K.SetStunden("2\x1D" "4"); K.SetRaeume("R12\x1DR12"); K.SetRaumNamen("Raum 12");
    K.Zeilen.Hinzufuegen(Lager, "U0");
}

TEST(TKurs, NewCourseIsEmptyAndSettersStoreBytesUnchanged) {
    TTextLager Lager;
    TKurs Kurs;
    EXPECT_TRUE(IstLeer(Kurs));
    Fuelle(Kurs, Lager);
    EXPECT_EQ(Kurs.Spalte3, std::string_view("\x1D\x00\xFC ", 4));
    EXPECT_EQ(Kurs.Spalte2, " a ");
    Kurs.SetFach("");
    EXPECT_TRUE(Kurs.Fach.empty());
}

// A course moved from is empty and can be filled again; the one moved to
// has every text, the lines included.
TEST(TKurs, MoveLeavesAnEmptyUsableCourse) {
    TTextLager Lager;
    TKurs Quelle;
    Fuelle(Quelle, Lager);
    const TKurs Kopie = Quelle;
    TKurs Ziel(std::move(Quelle));
    EXPECT_TRUE(IstLeer(Quelle));
    EXPECT_EQ(Texte(Ziel), Texte(Kopie));
    EXPECT_TRUE(Ziel.Folgezeile);

    TKurs Weiter;
    Weiter = std::move(Ziel);
    EXPECT_TRUE(IstLeer(Ziel));
    EXPECT_EQ(Texte(Weiter), Texte(Kopie));
    Fuelle(Ziel, Lager);
    EXPECT_EQ(Ziel.Zeilen.Liste(), std::vector<std::string>{"U0"});
}

TEST(TKurs, LinesReadBackAsAdded) {
    TTextLager Lager;
    TZeilen Zeilen;
    Zeilen.Hinzufuegen(Lager, "U1   7a   MUE  Ma");
    Zeilen.Hinzufuegen(Lager, "");
    Zeilen.Hinzufuegen(Lager, std::string("\xFC\n\0", 3));
    EXPECT_EQ(Zeilen.Liste(), (std::vector<std::string>{"U1   7a   MUE  Ma", "", std::string("\xFC\n\0", 3)}));
    EXPECT_EQ(Zeilen.Text, std::string("U1   7a   MUE  Ma\r\n\r\n\xFC\n\0\r\n", 26));
    EXPECT_EQ(Zeilen.Anzahl, 3u);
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
    EXPECT_GT(ImPlatz, 18000);
    for (const auto& [Sicht, Inhalt] : Texte) EXPECT_EQ(Sicht, Inhalt);
    EXPECT_EQ(Wachsend, Modell);
    // A text too large for any block gets one of its own.
    const std::string Gross(5 * 1024 * 1024, 'g');
    EXPECT_EQ(Lager.Kopie(Gross), Gross);
    for (const auto& [Sicht, Inhalt] : Texte) EXPECT_EQ(Sicht, Inhalt);
}

// A store that takes over another's blocks keeps their texts; the one
// taken from is empty and can be used again.
TEST(TTextLager, TakenOverTextsLiveOn) {
    TTextLager Lager;
    const std::string_view Eigener = Lager.Kopie("eigen");
    std::vector<std::pair<std::string_view, std::string>> Texte;
    {
        TTextLager Anderer;
        for (const std::size_t Laenge : {std::size_t{3}, std::size_t{5000}, std::size_t{3 * 1024 * 1024}}) {
            const std::string Text(Laenge, static_cast<char>('a' + Laenge % 26));
            Texte.emplace_back(Anderer.Kopie(Text), Text);
        }
        const std::size_t Belegt = Lager.Belegt() + Anderer.Belegt();
        Lager.Uebernimm(Anderer);
        EXPECT_EQ(Lager.Belegt(), Belegt);
        EXPECT_EQ(Anderer.Belegt(), 0u);
        EXPECT_EQ(Anderer.Kopie("neu"), "neu");
    }
    for (const auto& [Sicht, Inhalt] : Texte) EXPECT_EQ(Sicht, Inhalt);
    EXPECT_EQ(Eigener, "eigen");
    EXPECT_EQ(Lager.Verlaengere(Eigener, "!"), "eigen!");
}

// The hash table finds each index by its key, also when every key has the
// same hash, and keeps them all as it grows.
TEST(TStreuTabelle, FindsEveryKeyThroughCollisionsAndGrowth) {
    for (const bool GleicherHash : {false, true}) {
        std::vector<std::string> Schluessel;
        TStreuTabelle Tabelle;
        auto Hash = [&](const std::string& S) { return GleicherHash ? 42u : Streuwert(S); };
        const int Anzahl = GleicherHash ? 300 : 20000;
        for (int I = 0; I < Anzahl; ++I) {
            const std::string S = "K" + std::to_string(I * 7);
            auto Gleich = [&](std::uint32_t J) { return Schluessel[J] == S; };
            ASSERT_EQ(Tabelle.Finde(Hash(S), Gleich), TStreuTabelle::Keiner);
            Tabelle.NimmAuf(Hash(S), static_cast<std::uint32_t>(Schluessel.size()));
            Schluessel.push_back(S);
        }
        EXPECT_EQ(Tabelle.Anzahl(), Schluessel.size());
        for (std::uint32_t I = 0; I < Schluessel.size(); ++I) {
            const std::string& S = Schluessel[I];
            EXPECT_EQ(Tabelle.Finde(Hash(S), [&](std::uint32_t J) { return Schluessel[J] == S; }), I);
        }
        EXPECT_EQ(Tabelle.Finde(Hash("fehlt"), [&](std::uint32_t J) { return Schluessel[J] == "fehlt"; }),
                  TStreuTabelle::Keiner);
    }
}

// Keys that differ only in where one text ends and the next begins hash
// differently, and a catalogue keeps each code once with its first name.
TEST(TKatalog, EachCodeOnceWithItsFirstName) {
    EXPECT_NE(Streuwert("c", Streuwert("ab")), Streuwert("bc", Streuwert("a")));
    TKatalog Katalog;
    std::string Name = "Huber";
    EXPECT_EQ(Katalog.Aufnehmen("HUB  ", Name), "HUB  ");
    Name = "anders";
    Katalog.Aufnehmen("HUB  ", Name);
    Katalog.Aufnehmen("hub  ", "");
    ASSERT_EQ(Katalog.Anzahl(), 2u);
    EXPECT_EQ(Katalog[0].Name, "Huber");  // a copy, not the caller's text
    EXPECT_EQ(Katalog[1].Kuerzel, "hub  ");
}

}  // namespace
}  // namespace tardex
