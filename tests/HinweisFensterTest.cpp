// The hint window's description in core, which every front end draws: its
// headline and summary, the words of its list's rows, the hint file and
// where its parts go.
#include <algorithm>

#include "core/Fehler.h"
#include "core/fenster/HinweisFenster.h"
#include "core/fenster/HinweisIndex.h"
#include "tests/TestHilfe.h"

namespace tardex {
namespace {

namespace hf = hinweisfenster;
using test::Zeile;

const std::string S = "\x1D";  // value separator

// A course export with a hint of every kind: an LF after the fourth row,
// and a last row without CR.
std::string AlleArten() {
    return Zeile({{0, "1"}, {4, "SCHMIDT"}, {5, "Schmidt"}, {6, "Ma"}, {8, "7a"}, {10, "G"}, {13, "1" + S + "2"}, {14, "1"}}) +
           Zeile({{0, "1"}, {4, "X"}, {8, "7b"}}) +
           Zeile({{0, "2"}, {4, "SCHMITZ"}, {6, "De"}, {8, "8a"}, {10, "G"}, {13, "2"}, {14, "1"}}) +
           Zeile({{0, "3"}, {4, "SCHMIDT"}, {5, "Schulz"}, {6, "Ma"}, {8, "7a"}, {13, "1"}, {14, "1"}}) + "\n" +
           Zeile({{0, "4"}, {4, "A"}, {8, "7a"}, {13, "1"}}) + Zeile({{0, "5"}, {4, "A"}, {8, "7a"}, {13, "1"}}) + "x";
}

// The hints of a course export, read by a run that stays for the test.
class HinweisFenster : public ::testing::Test {
protected:
    const THinweise& Lies(const std::string& Kursexport, const std::string& Name = "Kurse.TXT") {
        Pfad = Ordner / Name;
        test::SchreibeDatei(Pfad, Kursexport);
        Lauf.Importiere(Pfad);
        Lauf.Freigeben();
        return *Lauf.Hinweise;
    }

    test::TTempOrdner Ordner;
    TTardexLauf Lauf;
    std::string Pfad;
};

TEST_F(HinweisFenster, HeadlineAndSummaryInTheOrderOfTheReadme) {
    const THinweise& H = Lies(AlleArten());
    EXPECT_EQ(hf::Ueberschrift(H), "Die Umwandlung hat 9 Hinweise.");
    EXPECT_EQ(hf::Zusammenfassung(H), (std::vector<std::string>{
                                          "2 Zeilen nicht übernommen",
                                          "1 Folgezeile mit verlorenen Angaben",
                                          "1 Kürzel, gekürzt gleich einem anderen",
                                          "1 abweichender Name, der erste gilt",
                                          "1 Kurs zusammengelegt, Klassen verloren",
                                          "1 Zeile mit ungleich vielen Tagen und Stunden",
                                          "1 Datei mit Zeilenenden CR LF statt CR",
                                          "1 letzte Zeile ohne CR, nicht übernommen",
                                      }));

    TTardexLauf Einer;
    test::SchreibeDatei(Ordner / "Einer.TXT", Zeile({{0, "1"}, {4, "A"}, {8, "7a"}, {13, "1"}}));
    Einer.Importiere(Ordner / "Einer.TXT");
    EXPECT_EQ(hf::Ueberschrift(*Einer.Hinweise), "Die Umwandlung hat einen Hinweis.");
    EXPECT_EQ(hf::Zusammenfassung(*Einer.Hinweise), std::vector<std::string>{"1 Zeile nicht übernommen"});

    // The choice of kinds: every hint, then each kind in the summary's order.
    const auto Wahl = [](const THinweise& Hinweise) {
        std::vector<std::string> Texte;
        for (const hf::TArtenWahl& W : hf::Artenwahl(Hinweise)) Texte.push_back(W.Text);
        return Texte;
    };
    EXPECT_EQ(Wahl(H), (std::vector<std::string>{"Alle Arten (9)", "Übergangen (2)", "Folgezeile (1)", "Kürzel (1)",
                                                 "Name (1)", "Zusammengelegt (1)", "Termine (1)", "Zeilenende (1)",
                                                 "Unvollständig (1)"}));
    EXPECT_EQ(hf::Artenwahl(H)[0].Art, std::nullopt);
    EXPECT_EQ(hf::Artenwahl(H)[1].Art, THinweisArt::Uebergangen);
    EXPECT_EQ(hf::Artenwahl(H)[8].Art, THinweisArt::Unvollstaendig);
    EXPECT_EQ(Wahl(*Einer.Hinweise), (std::vector<std::string>{"Alle Arten (1)", "Übergangen (1)"}));
}

TEST(HinweisFensterZahl, ADotBetweenEachThreeDigits) {
    const struct { std::size_t N; const char* Text; } Faelle[] = {
        {0, "0"}, {59, "59"}, {999, "999"}, {1000, "1.000"}, {363376, "363.376"}, {1234567, "1.234.567"},
    };
    for (const auto& F : Faelle) EXPECT_EQ(hf::Zahl(F.N), F.Text);
}

TEST_F(HinweisFenster, EachRowsCellsAreItsRowItsKeywordAndItsSentence) {
    const THinweise& H = Lies(AlleArten());
    ASSERT_EQ(H.Art(0), THinweisArt::Zeilenende);
    EXPECT_EQ(hf::Zelle(H, 0, hf::THinweisSpalte::Zeile), "");
    for (std::size_t I = 0; I < H.Anzahl(); ++I) {
        SCOPED_TRACE(I);
        if (I > 0) {
            EXPECT_EQ(hf::Zelle(H, I, hf::THinweisSpalte::Zeile), std::to_string(H.Zeile(I)));
        }
        EXPECT_EQ(hf::Zelle(H, I, hf::THinweisSpalte::Art), Stichwort(H.Art(I)));
        EXPECT_EQ(hf::Zelle(H, I, hf::THinweisSpalte::Hinweis), H.Satz(I));
        EXPECT_EQ(std::string(Stichwort(H.Art(I))) + ": " + hf::Zelle(H, I, hf::THinweisSpalte::Hinweis), H.Text(I));
    }
}

// The hint file holds --pruefen's lines for the file name without its
// folder, as UTF-8 with a BOM and CR LF; it is saved as the import file is.
TEST_F(HinweisFenster, TheHintFileIsTheCheckOfTheCommandLineAsWindowsText) {
    const THinweise& H = Lies(AlleArten());
    std::string Erwartet = "\xEF\xBB\xBF";
    for (std::size_t I = 0; I < H.Anzahl(); ++I) Erwartet += HinweisZeile("Kurse.TXT", H, I) + "\r\n";
    EXPECT_EQ(hf::Inhalt(H, "Kurse.TXT"), Erwartet);
    EXPECT_EQ(hf::Inhalt(H, "Kurse.TXT").substr(3, 60),
              "Kurse.TXT: Zeilenende: Die Zeilen enden mit CR LF statt mit ");

    test::SchreibeDatei(Ordner / "Hinweise.txt", "alt");
    hf::Speichere(H, "Kurse.TXT", Ordner / "Hinweise.txt");
    EXPECT_EQ(test::LiesDatei(Ordner / "Hinweise.txt"), Erwartet);
    EXPECT_EQ(Ordner.Inhalt(), (std::vector<std::string>{"Hinweise.txt", "Kurse.TXT"}));
}

// Some hundred thousand hints are written a piece at a time, the same bytes.
TEST_F(HinweisFenster, ManyHintsAreSavedWhole) {
    std::string Kursexport;
    for (int I = 1; I <= 3000; ++I) Kursexport += std::to_string(I) + "\t\t\t\tT\t\t\t\tK\t\t\t\t\t1\r";
    const THinweise& H = Lies(Kursexport);
    ASSERT_EQ(H.Anzahl(), 3000u);
    hf::Speichere(H, "Kurse.TXT", Ordner / "Hinweise.txt");
    EXPECT_EQ(test::LiesDatei(Ordner / "Hinweise.txt"), hf::Inhalt(H, "Kurse.TXT"));
}

// A hint file that cannot be written fails as the import file does, with
// the system's reason, and leaves an existing file as it was.
TEST_F(HinweisFenster, AFailedSaveSaysWhyAndLeavesTheOldFile) {
    const THinweise& H = Lies(AlleArten());
    test::ErstelleOrdner(Ordner / "Ordner");
    // What the error box shows.
    const auto Meldung = [&](const std::string& Ziel) {
        try {
            hf::Speichere(H, "Kurse.TXT", Ziel);
        } catch (...) {
            return MeldungDesFehlers();
        }
        return std::string("saved");
    };
    const std::string Fehlt = Ordner / "fehlt" + test::Trenner + "Hinweise.txt";
    EXPECT_EQ(Meldung(Fehlt),
              "Datei " + Fehlt + " kann nicht erstellt werden.\n" + std::string("Der Ordner wurde nicht gefunden."));
    EXPECT_EQ(Meldung(Ordner / "Ordner"),
              "Datei " + (Ordner / "Ordner") + " kann nicht erstellt werden.\nDas ist ein Ordner, keine Datei.");
    EXPECT_EQ(Ordner.Inhalt(), (std::vector<std::string>{"Kurse.TXT", "Ordner"}));
}

TEST(HinweisFensterVorschlag, HinweiseTxtInTheFolderOfTheCourseExport) {
#ifdef _WIN32
    const struct { const char* Export; const char* Vorschlag; } Faelle[] = {
        {"C:\\Stundenplan\\Kurse.TXT", "C:\\Stundenplan\\Hinweise.txt"},
        {"C:\\Kurse.TXT", "C:\\Hinweise.txt"},
        {"\\\\server\\freigabe\\Kurse.TXT", "\\\\server\\freigabe\\Hinweise.txt"},
        {"C:Kurse.TXT", "C:Hinweise.txt"},
    };
#else
    const struct { const char* Export; const char* Vorschlag; } Faelle[] = {
        {"/home/sekretariat/Stundenplan/Kurse.TXT", "/home/sekretariat/Stundenplan/Hinweise.txt"},
        {"/Kurse.TXT", "/Hinweise.txt"},
        {"Kurse.TXT", "Hinweise.txt"},
    };
#endif
    for (const auto& F : Faelle) EXPECT_EQ(hf::Vorschlag(F.Export), F.Vorschlag) << F.Export;
}

TEST_F(HinweisFenster, ACopyOfSelectedRowsHasTheirLinesInTheListsOrder) {
    const THinweise& H = Lies(AlleArten());
    hf::THinweisIndex Liste(H);
    Liste.Sortiere(hf::THinweisSpalte::Zeile, true);  // hints 8, 7, 6, 5, 3, 4, ...
    EXPECT_EQ(hf::Kopie(Liste, "Kurse.TXT", {5, 1, 5, 99}, "\r\n"),
              HinweisZeile("Kurse.TXT", H, 7) + "\r\n" + HinweisZeile("Kurse.TXT", H, 4) + "\r\n");
    EXPECT_EQ(hf::Kopie(Liste, "Kurse.TXT", {}, "\n"), "");
}

// The list's rows for each column both ways and for a kind.  The hints of
// AlleArten, as numbered by the core: 0 the file's CR LF, 1 Termine (row
// 1), 2 Folgezeile (2), 3 Kürzel (3), 4 Zusammengelegt (3), 5 Name (4),
// 6 and 7 Übergangen (5, 6), 8 Unvollständig (7).
TEST_F(HinweisFenster, TheListSortsByEachColumnBothWaysAndFiltersByKind) {
    const THinweise& H = Lies(AlleArten());
    using S = hf::THinweisSpalte;
    const struct {
        std::optional<S> Spalte;
        bool Absteigend;
        std::optional<THinweisArt> Art;
        std::vector<std::size_t> Zeilen;
    } Faelle[] = {
        {std::nullopt, false, std::nullopt, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {S::Zeile, false, std::nullopt, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        // Equal keys keep the hints' order, descending too.
        {S::Zeile, true, std::nullopt, {8, 7, 6, 5, 3, 4, 2, 1, 0}},
        // Keywords as texts: Folgezeile, Kürzel, Name, Termine, Übergangen,
        // Unvollständig, Zeilenende, Zusammengelegt.
        {S::Art, false, std::nullopt, {2, 3, 5, 1, 6, 7, 8, 0, 4}},
        {S::Art, true, std::nullopt, {4, 0, 8, 6, 7, 1, 5, 3, 2}},
        // "Das Lehrerkürzel", "Der Lehrer", "Die Datei", "Die Klasse", "Die
        // Zeile nennt", "Die Zeile setzt", "Die Zeilen", "Zeile ohne" twice.
        {S::Hinweis, false, std::nullopt, {3, 5, 8, 4, 1, 2, 0, 6, 7}},
        {S::Hinweis, true, std::nullopt, {6, 7, 0, 2, 1, 4, 8, 5, 3}},
        {std::nullopt, false, THinweisArt::Uebergangen, {6, 7}},
        {S::Zeile, true, THinweisArt::Uebergangen, {7, 6}},
        {S::Hinweis, false, THinweisArt::Zusammengelegt, {4}},
        {S::Art, true, THinweisArt::Zeilenende, {0}},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(::testing::Message() << (F.Spalte ? int(*F.Spalte) : -1) << " " << F.Absteigend << " "
                                          << (F.Art ? int(*F.Art) : -1));
        // Filtered before and after sorting, from another order: the same rows.
        for (const bool ZuerstGefiltert : {false, true}) {
            hf::THinweisIndex Liste(H);
            Liste.Sortiere(hf::THinweisSpalte::Hinweis, true);
            if (ZuerstGefiltert) Liste.Filtere(F.Art);
            Liste.Sortiere(F.Spalte, F.Absteigend);
            if (!ZuerstGefiltert) Liste.Filtere(F.Art);
            std::vector<std::size_t> Zeilen;
            for (std::size_t Z = 0; Z < Liste.Anzahl(); ++Z) Zeilen.push_back(Liste[Z]);
            EXPECT_EQ(Zeilen, F.Zeilen);
        }
    }
}

TEST(HinweisFensterVergleichsform, LettersBeforeTheirCaseAndUmlauts) {
    const struct { const char* Text; const char* Form; } Faelle[] = {
        {"Müller", "muller"}, {"ÄÖÜäöüß", "aouaouss"}, {"Straße 7a-B", "strasse 7a-b"},
        {"é", "é"}, {"\xC3", "\xC3"}, {"", ""},
    };
    for (const auto& F : Faelle) EXPECT_EQ(hf::Vergleichsform(F.Text), F.Form) << F.Text;
}

// Where the parts go, for captions of made-up widths: nothing cut, nothing
// overlapping, the list taking what the window grows by.
TEST_F(HinweisFenster, PartsGoWhereTheirCaptionsFitAndTheListGrows) {
    const THinweise& H = Lies(AlleArten());
    const hf::TMasse Masse{[](const std::string& Text, bool Fett) { return int(Text.size()) * (Fett ? 7 : 6); },
                           [](const std::string& Text) { return int(Text.size()) * 6 + 20; }, 14,
                           [](const std::string& Text) { return int(Text.size()) * 6 + 30; }};
    const hf::TAnordnung Klein = hf::Anordnung(H, 0, 0, Masse);
    const hf::TAnordnung Start = hf::Anordnung(H, hf::StartBreite, hf::StartHoehe, Masse);
    const hf::TAnordnung Gross = hf::Anordnung(H, 1200, 900, Masse);

    EXPECT_EQ(Start.Ueberschrift.Breite, int(hf::Ueberschrift(H).size()) * 7);
    ASSERT_EQ(Start.Zusammenfassung.size(), 8u);
    EXPECT_EQ(Start.Zusammenfassung[0].Breite, int(hf::Zusammenfassung(H)[0].size()) * 6);
    EXPECT_EQ(Start.Speichern.Breite, std::max(75, int(hf::OhneKuerzel(hf::Speichern.Text).size()) * 6 + 20));
    EXPECT_EQ(Start.Weiter.Breite, 75);
    EXPECT_EQ(Start.Artenwahl.Breite, int(std::string("Zusammengelegt (1)").size()) * 6 + 30);  // the widest choice
    // The window is never smaller than its widest caption needs.
    int Breiteste = 0;
    for (const auto& R : Start.Erklaerung) Breiteste = std::max(Breiteste, R.Links + R.Breite);
    EXPECT_GE(Start.MindestBreite, Breiteste + 11);
    EXPECT_EQ(Klein.Liste.Breite + 22, Klein.MindestBreite);

    for (const hf::TAnordnung* A : {&Klein, &Start, &Gross}) {
        std::vector<layout::TRechteck> Teile{A->Symbol,    A->Ueberschrift, A->Liste,  A->Zeigen,
                                             A->Artenwahl, A->Speichern,    A->Weiter};
        Teile.insert(Teile.end(), A->Zusammenfassung.begin(), A->Zusammenfassung.end());
        Teile.insert(Teile.end(), A->Erklaerung.begin(), A->Erklaerung.end());
        for (std::size_t I = 0; I < Teile.size(); ++I) {
            for (std::size_t K = I + 1; K < Teile.size(); ++K) {
                const auto& P = Teile[I];
                const auto& Q = Teile[K];
                const bool Ueber = P.Links < Q.Links + Q.Breite && Q.Links < P.Links + P.Breite &&
                                   P.Oben < Q.Oben + Q.Hoehe && Q.Oben < P.Oben + P.Hoehe;
                EXPECT_FALSE(Ueber) << "parts " << I << " and " << K;
            }
        }
        EXPECT_GE(A->Liste.Hoehe, 120);
        EXPECT_EQ(A->Artenwahl.Oben, A->Speichern.Oben);
        EXPECT_GE(A->Artenwahl.Links, A->Zeigen.Links + A->Zeigen.Breite);
    }
    // Bigger, the list grows by as much; the buttons keep to the bottom right.
    EXPECT_EQ(Gross.Liste.Breite - Start.Liste.Breite, 1200 - hf::StartBreite);
    EXPECT_EQ(Gross.Liste.Hoehe - Start.Liste.Hoehe, 900 - hf::StartHoehe);
    EXPECT_EQ(Gross.Weiter.Links + Gross.Weiter.Breite, 1200 - 11);
    EXPECT_EQ(Gross.Weiter.Oben + Gross.Weiter.Hoehe, 900 - 11);
    EXPECT_EQ(Gross.Ueberschrift, Start.Ueberschrift);
}

TEST_F(HinweisFenster, AColumnIsAsWideAsItsWidestCaption) {
    const THinweise& H = Lies(AlleArten());
    const auto Breite = [](const std::string& Text) { return int(Text.size()) * 6; };
    EXPECT_EQ(hf::Spaltenbreite(H, hf::THinweisSpalte::Zeile, Breite), 5 * 6 + 16);  // "Zeile"
    EXPECT_EQ(hf::Spaltenbreite(H, hf::THinweisSpalte::Art, Breite), 14 * 6 + 16);   // "Zusammengelegt"
    std::size_t Laengste = 0;
    for (std::size_t I = 0; I < H.Anzahl(); ++I) Laengste = std::max(Laengste, H.Satz(I).size());
    EXPECT_EQ(hf::Spaltenbreite(H, hf::THinweisSpalte::Hinweis, Breite), int(Laengste) * 6 + 16);
}

}  // namespace
}  // namespace tardex
