// The course list's lines and the store behind every text of a run:
// whatever order texts are copied, appended to or written in place, each
// must read back as it was left.
#include <cstring>
#include <new>
#include <random>

#include "tests/TestHilfe.h"
#include "core/TKatalog.h"
#include "core/Werte.h"
#include "core/TStreuTabelle.h"
#include "platform/Plattform.h"

namespace tardex {
namespace {

TEST(TKursListe, LinesReadBackAsAdded) {
    TKursListe Liste;
    TKurs& Kurs = Liste.emplace_back();
    test::NeueZeile(Liste, Kurs, "U1   7a   MUE  Ma");
    test::NeueZeile(Liste, Kurs, "");
    test::NeueZeile(Liste, Kurs, std::string("\xFC\n\0", 3));
    EXPECT_EQ(test::KursZeilen(Liste, Kurs), (std::vector<std::string>{"U1   7a   MUE  Ma", "", std::string("\xFC\n\0", 3)}));
    EXPECT_EQ(Liste.Text(Kurs.Zeilen), std::string("U1   7a   MUE  Ma\r\n\r\n\xFC\n\0\r\n", 26));
}

// Courses keep their values while the list grows past many steps of its
// block and moves; after reserve, adding that many moves nothing; a list
// asked for more than memory can hold refuses and keeps what it has.
TEST(TKursListe, CoursesKeepTheirValuesAsTheListGrowsAndReserveHoldsItsPlace) {
    TKursListe Liste;
    for (std::uint32_t I = 1; I <= 200000; ++I) {
        TKurs& Kurs = Liste.emplace_back();
        Kurs.SetQuellzeile(I);
        Kurs.SetFach({I, I % 7});
    }
    ASSERT_EQ(Liste.size(), 200000u);
    for (std::uint32_t I = 1; I <= 200000; ++I) {
        ASSERT_EQ(Liste[I - 1].Quellzeile, I);
        ASSERT_EQ(Liste[I - 1].Fach.Anfang, I);
        ASSERT_EQ(Liste[I - 1].Fach.Laenge, I % 7);
    }
    EXPECT_TRUE(test::KursAn(Liste, 99999).Lehrer.Leer());
    EXPECT_THROW(test::KursAn(Liste, 200000), std::out_of_range);

    Liste.reserve(300000);
    const TKurs* const Erster = &Liste[0];
    while (Liste.size() < 300000) Liste.emplace_back();
    EXPECT_EQ(&Liste[0], Erster);

    EXPECT_THROW(Liste.reserve(static_cast<std::size_t>(-1) / 8), std::bad_alloc);
    EXPECT_EQ(Liste.size(), 300000u);
    EXPECT_EQ(test::LetzterKurs(Liste).Quellzeile, 0u);
    EXPECT_EQ(Liste[199999].Quellzeile, 200000u);
}

// A text keeps its place in the store; it grows where it lies only while it
// is the last one, and is otherwise copied to the end first.  Past many
// growths of the store, and whatever the order, each text reads back as
// its model.
TEST(TTextLager, TextsKeepTheirPlaceAndGrowInPlaceOnlyAtTheEnd) {
    TTextLager Lager;
    std::vector<std::pair<TText, std::string>> Texte;
    TText Wachsend = Lager.Kopie("7a   ");
    std::string Modell = "7a   ";
    std::mt19937 Zufall(7);
    for (int I = 0; I < 20000; ++I) {
        const std::string Teil = "\x1D" + std::string(Zufall() % 600, static_cast<char>('a' + I % 26));
        const TText Vorher = Wachsend;
        Wachsend = Lager.Verlaengere(Wachsend, Teil);
        Modell += Teil;
        ASSERT_EQ(Wachsend.Anfang, Vorher.Anfang) << I;
        if (I % 1000 == 999) {
            // Something added in between: the next growth is a copy, and the
            // text it grew from stays as it was.
            const std::string Neu(Zufall() % 3000, 'x');
            Texte.emplace_back(Lager.Kopie(Neu), Neu);
            Texte.emplace_back(Wachsend, Modell);
            Wachsend = Lager.Verlaengere(Wachsend, "!");
            EXPECT_GT(Wachsend.Anfang, Texte.back().first.Anfang);
            Modell += "!";
        }
    }
    EXPECT_GT(Lager.Belegt(), 2 * plattform::BlockSchritt);
    // Written in place: room for more than is taken, and a text of the store
    // itself appended to another, while the store grows for it.
    TText Zeilen;
    std::memcpy(Lager.Platz(Zeilen, 100), "U0\r\n", 4);
    Lager.Nimm(Zeilen, 4);
    while (Lager.Raum() - Lager.Belegt() >= Lager[Texte.front().first].size()) Lager.Kopie("Platz");
    Zeilen = Lager.Verlaengere(Zeilen, Lager[Texte.front().first]);
    Texte.emplace_back(Zeilen, "U0\r\n" + Texte.front().second);
    for (const auto& [Text, Inhalt] : Texte) EXPECT_EQ(Lager[Text], Inhalt);
    EXPECT_EQ(Lager[Wachsend], Modell);
}

// A text the store cannot name in 32 bits is refused before anything is
// taken from the system, and the store stays as it was.
TEST(TTextLager, MoreThanTheStoreCanNameIsRefused) {
    TTextLager Lager;
    const TText Text = Lager.Kopie("geht");
    const std::size_t Raum = Lager.Raum();
    TText Zu;
    // Where size_t has 32 bits (WebAssembly), no size passes what the store
    // can name.
    if constexpr (sizeof(std::size_t) > sizeof(std::uint32_t)) {
        EXPECT_THROW(Lager.Platz(Zu, TTextLager::Hoechstens + std::size_t{1}), std::bad_alloc);
    }
    TText Weiter = Text;
    EXPECT_THROW(Lager.Platz(Weiter, TTextLager::Hoechstens), std::bad_alloc);
    EXPECT_EQ(Lager.Belegt(), 4u);
    EXPECT_EQ(Lager.Raum(), Raum);
    EXPECT_EQ(Lager[Text], "geht");
    EXPECT_EQ(Weiter.Laenge, 4u);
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
        EXPECT_EQ(test::TEinblick::Anzahl(Tabelle), Schluessel.size());
        for (std::uint32_t I = 0; I < Schluessel.size(); ++I) {
            const std::string& S = Schluessel[I];
            EXPECT_EQ(Tabelle.Finde(Hash(S), [&](std::uint32_t J) { return Schluessel[J] == S; }), I);
        }
        EXPECT_EQ(Tabelle.Finde(Hash("fehlt"), [&](std::uint32_t J) { return Schluessel[J] == "fehlt"; }),
                  TStreuTabelle::Keiner);
    }
}

// Hashes that differ only in their high half are told apart by the table
// itself: a search compares keys only where the hash matches, about once
// each, rather than walking one crowded run of places.  (The hint of a
// joined course hashes its two rows so, and a base that takes tens of
// thousands of courses made every search walk them all.)
TEST(TStreuTabelle, HashesThatDifferInTheirHighHalfDoNotCrowdTogether) {
    TStreuTabelle Tabelle;
    const std::uint32_t Anzahl = 4000;
    const auto Hash = [](std::uint32_t I) { return std::uint64_t{I} << 32 | 7u; };
    std::uint64_t Vergleiche = 0;
    for (std::uint32_t I = 0; I < Anzahl; ++I) {
        auto Gleich = [&](std::uint32_t J) { return ++Vergleiche, J == I; };
        ASSERT_EQ(Tabelle.Finde(Hash(I), Gleich), TStreuTabelle::Keiner);
        Tabelle.NimmAuf(Hash(I), I);
    }
    for (std::uint32_t I = 0; I < Anzahl; ++I) {
        ASSERT_EQ(Tabelle.Finde(Hash(I), [&](std::uint32_t J) { return ++Vergleiche, J == I; }), I);
    }
    EXPECT_LT(Vergleiche, 2u * Anzahl);
}

// Keys that differ only in where one text ends and the next begins hash
// differently, and a catalogue keeps each code once with its first name.
TEST(TKatalog, EachCodeOnceWithItsFirstName) {
    EXPECT_NE(Streuwert("c", Streuwert("ab")), Streuwert("bc", Streuwert("a")));
    TKatalog Katalog;
    std::string Name = "Huber";
    EXPECT_EQ(Katalog.Aufnehmen("HUB  ", Name), 0u);
    Name = "anders";
    EXPECT_EQ(Katalog.Aufnehmen("HUB  ", Name), 0u);
    EXPECT_EQ(Katalog.Aufnehmen("hub  ", ""), 1u);
    ASSERT_EQ(Katalog.Anzahl(), 2u);
    EXPECT_EQ(Katalog[0].Name, "Huber");  // a copy, not the caller's text
    EXPECT_EQ(Katalog[1].Kuerzel, "hub  ");
}

// An entry keeps the code that made it, as its row gave it, and that row,
// whatever codes of the same five characters come after it.
TEST(TKatalog, EachEntryKeepsItsFirstCodeAndRow) {
    TKatalog Katalog;
    const struct { const char* Code; std::uint32_t Zeile; std::uint32_t Eintrag; } Aufnahmen[] = {
        {"SCHMIDT  ", 3, 0}, {"SCHMITZ", 4, 0}, {"AB ", 5, 1}, {"AB", 6, 1}, {"SCHMI", 7, 0}, {"X", 8, 2},
    };
    for (const auto& A : Aufnahmen) {
        EXPECT_EQ(Katalog.Aufnehmen(TFuenfZeichen(A.Code).Text(), "", A.Code, A.Zeile), A.Eintrag) << A.Code;
    }
    const struct { std::string_view Code; std::uint32_t Zeile; } Erste[] = {{"SCHMIDT", 3}, {"AB", 5}, {"X", 8}};
    ASSERT_EQ(Katalog.Anzahl(), 3u);
    for (std::size_t I = 0; I < 3; ++I) {
        EXPECT_EQ(Katalog.ErsterCode(I), Erste[I].Code);
        EXPECT_EQ(Katalog.ErsteZeile(I), Erste[I].Zeile);
    }
}

}  // namespace
}  // namespace tardex
