// The hints as a spreadsheet's table and in the order a column head asks
// for: the cells quoted so that every spreadsheet reads them back as they
// were, no value of the export taken for a formula, and a stable order
// that the windows and the page share.
#include "tests/TestHilfe.h"
#include "core/HinweisTabelle.h"
#include "core/Hinweise.h"
#include "core/fenster/HinweisOrdnung.h"

namespace tardex {
namespace {

using test::Zeile;

TEST(HinweisTabelle, QuotesCellsAsSpreadsheetsReadThem) {
    const struct {
        const char* Text;
        const char* Zelle;
    } Faelle[] = {
        {"", ""},
        {"Müller", "Müller"},
        {"a;b", "\"a;b\""},
        {"sagt \"nein\"", "\"sagt \"\"nein\"\"\""},
        {"a\rb", "\"a\rb\""},
        {"a\nb", "\"a\nb\""},
        {"=1+2", "\"'=1+2\""},
        {"+49", "\"'+49\""},
        {"-1", "\"'-1\""},
        {"@SUMME(A1)", "\"'@SUMME(A1)\""},
        {"\tx", "\"'\tx\""},
        {"\rx", "\"'\rx\""},
        {"=\"a\";b", "\"'=\"\"a\"\";b\""},
        {"a=b-c", "a=b-c"},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Text);
        EXPECT_EQ(hinweistabelle::Zelle(F.Text), F.Zelle);
    }
}

// The hints of a course export, from a run.
struct TLauf {
    explicit TLauf(const std::string& Kursexport) {
        test::SchreibeDatei(Ordner / "Kurse.TXT", Kursexport);
        Lauf.Importiere(Ordner / "Kurse.TXT");
    }
    const THinweise& Hinweise() const { return *Lauf.Hinweise; }
    test::TTempOrdner Ordner;
    TTardexLauf Lauf;
};

TEST(HinweisTabelle, OneRowForEachHintWithItsCourse) {
    const TLauf L(Zeile({{0, "17"}, {4, "=MUE"}, {5, "M\x9Fller; Hans"}, {8, "5a"}, {13, "1"}}) + "\n2\t");
    EXPECT_EQ(hinweistabelle::Tabelle(L.Hinweise()),
              "\xEF\xBB\xBFZeile;Art;Schlüssel;Lehrer;Lehrername;Fach;Klasse;Hinweis\r\n"
              ";Zeilenende;;;;;;\"Die Zeilen enden mit CR LF statt mit CR; jedes LF wird Teil des Schlüssels der "
              "nächsten Zeile.\"\r\n"
              "1;Übergangen;17;\"'=MUE\";\"Müller; Hans\";;5a;Zeile ohne Fach wird nicht übernommen.\r\n"
              "2;Unvollständig;2;;;;;\"Die Datei endet ohne CR; die letzten 3 Bytes werden nicht als Zeile "
              "übernommen.\"\r\n");
}

// Sorting by a column: numbers by value, case and umlauts alike, equal
// cells in the order shown in both directions, and a filter by kind.
TEST(HinweisOrdnung, SortsStablyByAColumnAndFiltersByKind) {
    const auto Kurs = [](const char* Schluessel, const char* Lehrer, const char* Fach) {
        return Zeile({{0, Schluessel}, {4, Lehrer}, {6, Fach}, {13, "1"}});  // no class: passed over
    };
    const TLauf L(Kurs("10", "\x80rger", "Ma") + Kurs("9", "arndt", "De") + Kurs("011", "Zorn", "Ma") +
                  Kurs("9", "ARNDT", "Ma") + Zeile({{0, "5"}, {4, "X"}, {6, "Ma"}, {8, "7a"}, {13, "1" "\x1D" "2"}, {14, "1"}}));
    using hinweisfenster::Reihenfolge;
    using hinweisfenster::TSortierung;
    const struct {
        TSortierung Nach;
        bool Absteigend;
        std::vector<std::uint32_t> Erwartet;
    } Faelle[] = {
        {TSortierung::Zeile, false, {0, 1, 2, 3, 4}},
        {TSortierung::Zeile, true, {4, 3, 2, 1, 0}},
        // "9" < "10" < "011" by value; the two 9s as shown.
        {TSortierung::Schluessel, false, {4, 1, 3, 0, 2}},
        {TSortierung::Schluessel, true, {2, 0, 1, 3, 4}},
        // Ärger, arndt and ARNDT all by "a": "arger" < "arndt" = "arndt".
        {TSortierung::Lehrer, false, {0, 1, 3, 4, 2}},
        {TSortierung::Fach, true, {0, 2, 3, 4, 1}},
        {TSortierung::Art, false, {4, 0, 1, 2, 3}},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(static_cast<int>(F.Nach) * 2 + F.Absteigend);
        EXPECT_EQ(Reihenfolge(L.Hinweise(), F.Nach, F.Absteigend), F.Erwartet);
    }
    EXPECT_EQ(Reihenfolge(L.Hinweise(), TSortierung::Lehrer, true, THinweisArt::Uebergangen),
              (std::vector<std::uint32_t>{2, 1, 3, 0}));
    const auto Wahlen = hinweisfenster::ArtWahlen(L.Hinweise());
    ASSERT_EQ(Wahlen.size(), 3u);
    EXPECT_EQ(Wahlen[0].Text, "Alle Arten (5)");
    EXPECT_EQ(Wahlen[1].Text, "Übergangen (4)");
    EXPECT_EQ(Wahlen[2].Text, "Termine (1)");
    EXPECT_EQ(Wahlen[2].Art, THinweisArt::Termine);
}

}  // namespace
}  // namespace tardex
