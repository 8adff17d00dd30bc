// Course exports that no office would write on purpose: only separators,
// NUL bytes, thousands of columns, integers at the edges of 32 bits, cells of
// tens of megabytes.  Each run either writes the whole import file or names
// the bad value, and the files in the folder stay what they were.
#include "tests/TestHilfe.h"
#include "core/Fehler.h"

namespace tardex {
namespace {

using namespace std::string_literals;
using test::LiesDatei;
using test::Zeile;

const std::string S = "\x1D";  // value separator

// The import file of header, maxima line, the given lines and end line.
std::string Importdatei(const std::string& Maxima, const std::vector<std::string>& Zeilen) {
    std::string Datei = "A0\r\nA1Schulname\r\n" + Maxima + "\r\n";
    for (const auto& Z : Zeilen) Datei += Z + "\r\n";
    return Datei + "Dateiende\r\n";
}

const std::string Minimal = Importdatei("B30000", {});

// One course: teacher T, subject F, class K, the given days and periods.
std::string EinKurs(const std::string& Tage, const std::string& Stunden) {
    return Zeile({{0, "1"}, {4, "T"}, {6, "F"}, {8, "K"}, {13, Tage}, {14, Stunden}});
}
std::string EinKursDatei(const std::string& Maxima, const std::string& Pl) {
    return Importdatei(Maxima, {"L0T    ", "K0K    ", "U1   K    T    F", Pl, "U0"});
}

// Converts Kursexport over an existing import file.  Gives the new import
// file, or the text of the error box; checks that a failed run left the old
// file, that nothing else is left in the folder and that the course export
// was not touched.
struct Ausgang {
    std::string Datei, Meldung;
};
Ausgang Konvertiere(const std::string& Kursexport) {
    test::TTempOrdner Ordner;
    test::SchreibeDatei(Ordner / "Kurse.TXT", Kursexport);
    test::SchreibeDatei(Ordner / "Extern.MPL", "alt");
    Ausgang A;
    try {
        TTardexLauf Lauf;
        Lauf.Konvertiere(Ordner / "Kurse.TXT", Ordner / "Extern.MPL");
    } catch (const ETardexFehler& Fehler) {
        A.Meldung = MitPunkt(Fehler.what());
    }
    const std::string Datei = LiesDatei(Ordner / "Extern.MPL");
    if (A.Meldung.empty()) {
        A.Datei = Datei;
    } else {
        EXPECT_EQ(Datei, "alt");
    }
    EXPECT_EQ(Ordner.Inhalt(), (std::vector<std::string>{"Extern.MPL", "Kurse.TXT"}));
    EXPECT_TRUE(LiesDatei(Ordner / "Kurse.TXT") == Kursexport);
    return A;
}

struct Fall {
    std::string Name, Kursexport, Datei, Meldung;
};

void PruefeFaelle(const std::vector<Fall>& Faelle) {
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        const Ausgang A = Konvertiere(F.Kursexport);
        EXPECT_EQ(A.Meldung, F.Meldung);
        // Compared as a flag, so that a mismatch of megabytes is not printed.
        EXPECT_TRUE(A.Datei == F.Datei) << "import file of " << A.Datei.size() << " bytes, expected "
                                        << F.Datei.size();
        if (A.Datei.size() < 1000) {
            EXPECT_EQ(A.Datei, F.Datei);
        }
    }
}

std::string Fehler(const std::string& Wert) { return "'" + AnsiAlsText(Wert) + "' ist kein gültiger Integerwert."; }

TEST(Stoerfall, OnlySeparatorsNulBytesAndManyColumns) {
    std::vector<std::string> VieleSpalten(5000, "x");
    VieleSpalten[0] = "1"; VieleSpalten[4] = "T"; VieleSpalten[6] = "F"; VieleSpalten[8] = "K";
    VieleSpalten[13] = "3"; VieleSpalten[14] = "4"; VieleSpalten[15] = "R"; VieleSpalten[16] = "N";
    std::string LeereZeilen;
    for (int I = 0; I < 300; ++I) LeereZeilen += std::string(16, '\t') + "\r";
    PruefeFaelle({
        {"only TABs", std::string(5000, '\t'), Minimal, ""},
        {"only CRs", std::string(5000, '\r'), Minimal, ""},
        {"only value separators", std::string(5000, '\x1D'), Minimal, ""},
        {"rows of empty fields", LeereZeilen, Minimal, ""},
        {"a value separator in every column", Zeile(std::vector<std::string>(17, S)), "", Fehler("")},
        {"NUL bytes in codes and names",
         Zeile({{0, "\0"s}, {4, "L\0"s}, {5, "\0n"s}, {6, "\0"s}, {8, "\0K"s}, {13, "1"}, {15, "R\0"s}, {16, "\0"s}}),
         Importdatei("B30100", {"R0R\0   \0"s, "L0L\0   \0n"s, "K0\0K   "s, "U1   \0K   L\0   \0"s, "PL10R\0   "s, "U0"}),
         ""},
        {"a NUL byte after a day", EinKurs("1\0"s, ""), "", Fehler("1\0"s)},
        {"5000 columns", Zeile(VieleSpalten),
         Importdatei("B30304", {"R0R    N", "L0T    x", "K0K    x", "U1   K    T    F", "PL304R    ", "U0"}), ""},
    });
}

TEST(Stoerfall, IntegersAtTheEdgesOf32Bits) {
    PruefeFaelle({
        {"largest and smallest", EinKurs("2147483647", "-2147483648"),
         EinKursDatei("B3214748364700", "PL2147483647-2147483648     "), ""},
        {"blanks, sign and zeros", EinKurs("  +00000000000000002147483647", "0000012"),
         EinKursDatei("B3214748364712", "PL  +000000000000000021474836470000012     "), ""},
        {"negative only", EinKurs("-2147483648", "+0"), EinKursDatei("B30000", "PL-2147483648+0     "), ""},
        {"one above", EinKurs("2147483648", ""), "", Fehler("2147483648")},
        {"one below", EinKurs("1", "-2147483649"), "", Fehler("-2147483649")},
        {"one below after zeros", EinKurs("-00000000002147483649", ""), "", Fehler("-00000000002147483649")},
        {"twenty digits", EinKurs("1" + S + "99999999999999999999", ""), "", Fehler("99999999999999999999")},
        {"trailing blank", EinKurs(" 1 ", ""), "", Fehler(" 1 ")},
        {"blank after the sign", EinKurs("+ 1", ""), "", Fehler("+ 1")},
        {"two signs", EinKurs("+-1", ""), "", Fehler("+-1")},
    });
}

// Tens of megabytes in one cell.  Two of these once took hours: a million
// room codes beside one long room name (every code copied the name again),
// and a long room list beside many days (every day searched it again).
TEST(Stoerfall, CellsOfTensOfMegabytes) {
    const std::size_t Mb24 = 24u << 20;
    const std::string Gross(Mb24, 'n');
    const std::string Nullen(Mb24, '0');
    // Every day but the last (the list ends in a separator) splits off a
    // course without a room; the first course keeps the room list and no day.
    std::string Tage;
    std::vector<std::string> Zeilen{"R0nnnnn", "L0T    ", "K0K    ", "U1   K    T    F", "U0"};
    for (int I = 0; I < 100000; ++I) {
        Tage += "1" + S;
        Zeilen.insert(Zeilen.end(), {"U1   K    T    F", "PL10     ", "U0"});
    }
    PruefeFaelle({
        {"teacher name", Zeile({{0, "1"}, {4, "T"}, {5, Gross}, {6, "F"}, {8, "K"}, {13, "1"}}),
         Importdatei("B30100", {"L0T    " + Gross, "K0K    ", "U1   K    T    F", "PL10     ", "U0"}), ""},
        {"subject", Zeile({{0, "1"}, {4, "T"}, {6, Gross}, {8, "K"}, {13, "1"}}),
         Importdatei("B30100", {"L0T    ", "K0K    ", "U1   K    T    " + Gross, "PL10     ", "U0"}), ""},
        {"room name beside a million codes",
         Zeile({{0, "1"}, {4, "T"}, {6, "F"}, {8, "K"}, {13, "1"}, {15, std::string(1u << 20, '\x1D')}, {16, Gross}}),
         Importdatei("B30100", {"R0     " + Gross, "L0T    ", "K0K    ", "U1   K    T    F", "PL10     ", "U0"}), ""},
        {"room list beside 100,000 days", Zeile({{0, "1"}, {4, "T"}, {6, "F"}, {8, "K"}, {13, Tage}, {15, Gross}}),
         Importdatei("B30100", Zeilen), ""},
        {"leading zeros of a day", EinKurs(Nullen + "7", ""),
         EinKursDatei("B30700", "PL" + Nullen + "70     "), ""},
        {"digits of a day", EinKurs(std::string(Mb24, '1'), ""), "", Fehler(std::string(Mb24, '1'))},
    });
}

}  // namespace
}  // namespace tardex
