// The import file writer: the order and layout of its lines.
#include "tests/TestHilfe.h"
#include "core/SchreibeDatei.h"

namespace tardex {
namespace {

// Fills a run's course list and catalogues by hand, without an import, and checks the bytes
// written from them or the progress calls recorded meanwhile. A test first sets up Lauf through
// its lists, its maxima and NeuerKurs, then calls Schreibe, which returns the file as read back
// from the disk. Lauf and Aufzeichnung keep their contents between calls of Schreibe, so a test
// with several cases must reset what may not carry over.
class SchreibeDateiTest : public ::testing::Test {
protected:
    SchreibeDateiTest() {
        Lauf.Kurse = std::make_unique<TKursListe>();
        Lauf.LehrerListe = std::make_unique<TKatalog>();
        Lauf.KlassenListe = std::make_unique<TKatalog>();
        Lauf.RaumListe = std::make_unique<TKatalog>();
        Lauf.SetzeFortschritt(&Aufzeichnung);
    }

    std::string Schreibe() {
        Lauf.Datei = std::make_unique<TBuffer>(Ordner / "Extern.MPL", TDateiStrom::Modus::Erstellen);
        SchreibeDatei(*Lauf.Datei, *Lauf.Kurse, *Lauf.LehrerListe, *Lauf.KlassenListe, *Lauf.RaumListe, Lauf.MaxTag,
                      Lauf.MaxStunde, Aufzeichnung);
        // Puts the finished file under its name, so it must come before the stream is dropped and
        // the file read.
        Lauf.Datei->Uebernehmen();
        Lauf.Datei.reset();
        return test::LiesDatei(Ordner / "Extern.MPL");
    }

    void NeuerKurs(std::vector<std::string> Zeilen) {
        Lauf.Kurse->emplace_back();
        // The lines go in without CR LF, which the writer adds; an empty list leaves a course
        // without lines.
        for (const auto& Zeile : Zeilen) test::NeueZeile(*Lauf.Kurse, test::LetzterKurs(*Lauf.Kurse), Zeile);
    }

    // Declared first and so destroyed last, after Lauf.
    test::TTempOrdner Ordner;
    TTardexLauf Lauf;
    test::TAufzeichnung Aufzeichnung;
};

TEST_F(SchreibeDateiTest, WorkedExample) {
    Lauf.MaxTag = 5;
    Lauf.MaxStunde = 8;
    // Codes fill five columns, blanks included, because the name follows with nothing between.
    // HALLE stays behind R-101: the order is that of adding, not the alphabet.
    Lauf.RaumListe->Aufnehmen("R-101", "Raum 101");
    Lauf.RaumListe->Aufnehmen("HALLE", "Turnhalle");
    Lauf.LehrerListe->Aufnehmen("HUB  ", "Huber");
    Lauf.LehrerListe->Aufnehmen("MUE  ", "M\xFCller");
    Lauf.KlassenListe->Aufnehmen("5B   ", "Klasse 5b");
    Lauf.KlassenListe->Aufnehmen("7A   ", "Klasse 7a");
    NeuerKurs({"U1   5B   HUB  De", "PL204R-101", "U0"});
    NeuerKurs({"U1   7A   MUE  Sp", "PL508HALLE", "U0"});
    const std::string Datei = Schreibe();
    EXPECT_EQ(Datei,
              "A0\r\nA1Schulname\r\nB30508\r\nR0R-101Raum 101\r\nR0HALLETurnhalle\r\nL0HUB  Huber\r\n"
              "L0MUE  M\xFCller\r\nK05B   Klasse 5b\r\nK07A   Klasse 7a\r\nU1   5B   HUB  De\r\nPL204R-101\r\nU0\r\n"
              "U1   7A   MUE  Sp\r\nPL508HALLE\r\nU0\r\nDateiende\r\n");
    EXPECT_EQ(Datei.size(), 206u);
}

TEST_F(SchreibeDateiTest, NothingReadGivesTheFourLines) {
    EXPECT_EQ(Schreibe(), "A0\r\nA1Schulname\r\nB30000\r\nDateiende\r\n");
    EXPECT_EQ(Aufzeichnung.Aufrufe, std::vector<std::string>{"FensterZeichnen"});
}

TEST_F(SchreibeDateiTest, MaximaLine) {
    // Two digits are a minimum width: 7 becomes 07, but 100 stays whole, giving B306100.
    const struct { std::int32_t Tag, Stunde; const char* Zeile; } Faelle[] = {
        {0, 0, "B30000"}, {5, 8, "B30508"}, {5, 12, "B30512"}, {10, 7, "B31007"}, {6, 100, "B306100"}};
    for (const auto& F : Faelle) {
        Lauf.MaxTag = F.Tag;
        Lauf.MaxStunde = F.Stunde;
        EXPECT_EQ(Schreibe(), std::string("A0\r\nA1Schulname\r\n") + F.Zeile + "\r\nDateiende\r\n");
    }
}

TEST_F(SchreibeDateiTest, EmptyNameAndEmptyBlock) {
    Lauf.KlassenListe->Aufnehmen("5B   ", "");
    NeuerKurs({});
    EXPECT_EQ(Schreibe(), "A0\r\nA1Schulname\r\nB30000\r\nK05B   \r\nDateiende\r\n");
}

TEST_F(SchreibeDateiTest, ExportBarBeforeEveryTenthCourse) {
    // The bar moves before courses 0, 10 and 20, so the eleventh course brings the second call.
    const struct { int Kurse; std::vector<std::string> Positionen; } Faelle[] = {
        {0, {}}, {10, {"ExpPosition 0"}}, {11, {"ExpPosition 0", "ExpPosition 10"}},
        {25, {"ExpPosition 0", "ExpPosition 10", "ExpPosition 20"}}};
    for (const auto& F : Faelle) {
        // Without this, the case of 11 would write 21 courses.
        Lauf.Kurse->Kuerze(0);
        Aufzeichnung.Aufrufe.clear();
        for (int I = 0; I < F.Kurse; ++I) NeuerKurs({"U0"});
        Schreibe();
        EXPECT_EQ(Aufzeichnung.Nur("ExpPosition"), F.Positionen) << F.Kurse << " courses";
        EXPECT_EQ(Aufzeichnung.Aufrufe.front(), "FensterZeichnen");
    }
}

}  // namespace
}  // namespace tardex
