// The messages the user sees, and how bytes inside them are shown.
#include "tests/TestHilfe.h"
#include "core/Fehler.h"

namespace tardex {
namespace {

TEST(Meldungen, TextsAreExact) {
    EXPECT_STREQ(EOeffnenFehler("/tmp/a b/Kurse.TXT").what(), "Datei /tmp/a b/Kurse.TXT kann nicht geöffnet werden");
    EXPECT_STREQ(EErstellenFehler("/x/Extern.MPL").what(), "Datei /x/Extern.MPL kann nicht erstellt werden");
    EXPECT_STREQ(EKonvertierungsFehler("x1").what(), "'x1' ist kein gültiger Integerwert");
    EXPECT_STREQ(ELeseFehler().what(), "Stream-Read-Fehler");
    EXPECT_STREQ(ESchreibFehler().what(), "Stream-Write-Fehler");
}

TEST(Meldungen, FullStopOnlyAfterCharactersAboveThePoint) {
    EXPECT_EQ(MitPunkt("Stream-Read-Fehler"), "Stream-Read-Fehler.");
    EXPECT_EQ(MitPunkt("Ende."), "Ende.");
    EXPECT_EQ(MitPunkt("Wert -"), "Wert -");  // '-' sorts before '.'
    EXPECT_EQ(MitPunkt("Wert /"), "Wert /.");
    EXPECT_EQ(MitPunkt(""), "");
}

// What the front ends show for an error that ended a run.
TEST(Meldungen, ErrorBoxTextForEveryKindOfError) {
    const auto Text = [](auto Ausnahme) {
        try {
            throw Ausnahme;
        } catch (...) {
            return MeldungDesFehlers();
        }
    };
    EXPECT_EQ(Text(ESchreibFehler()), "Stream-Write-Fehler.");
    // The system's reason, where known, is a second line with its own full stop.
    EXPECT_EQ(Text(ESchreibFehler("Der Datenträger ist voll")), "Stream-Write-Fehler.\nDer Datenträger ist voll.");
    EXPECT_EQ(Text(EErstellenFehler("/x/E.MPL", "Zugriff verweigert")),
              "Datei /x/E.MPL kann nicht erstellt werden.\nZugriff verweigert.");
    EXPECT_EQ(Text(EErstellenFehler("/x/E.MPL", "Access is denied.")),
              "Datei /x/E.MPL kann nicht erstellt werden.\nAccess is denied.");
    EXPECT_EQ(Text(EKonvertierungsFehler("\x9F")), "'Ÿ' ist kein gültiger Integerwert.");
    EXPECT_EQ(Text(std::bad_alloc()), "Zu wenig Arbeitsspeicher.");
    EXPECT_EQ(Text(std::length_error("course text too long")), "Zu wenig Arbeitsspeicher.");
    EXPECT_EQ(Text(std::runtime_error("x\ny")), "x\\x0Ay.");
    EXPECT_EQ(Text(42), "Unbekannter Fehler.");
}

// The system's reason for a create or write error, as the second line.
// The system-failure tests check the common cases through the system's
// numbers; here are the reasons without one, and the system's own words,
// made one line, their control characters and bad bytes escaped as in a
// path.
TEST(Meldungen, ReasonOfTheSystem) {
    using A = plattform::TFehlergrund::TArt;
    const struct {
        A Art;
        long Nummer;
        std::string Text;
        std::string Grund;
    } Faelle[] = {
        {A::Keiner, 0, "", ""},
        {A::DateiSchreibgeschuetzt, 0, "", "Die Datei ist schreibgeschützt"},
        {A::Ordner, 0, "", "Das ist ein Ordner, keine Datei"},
        {A::DatentraegerVoll, 112, "There is not enough space on the disk.\r\n", "Der Datenträger ist voll"},
        {A::Anderer, 23, "Datenfehler (CRC-Prüfung).\r\n", "Datenfehler (CRC-Prüfung)."},
        {A::Anderer, 1, " Zeile eins\r\n\tZeile  zwei\r\n", "Zeile eins Zeile zwei"},
        {A::Anderer, 1, "a\x1B[2J\xFF", "a\\x1B[2J\\xFF"},
        {A::Anderer, 1117, "", "Systemfehler 1117"},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Grund);
        EXPECT_EQ(Grundtext({F.Art, F.Nummer, F.Text}), F.Grund);
    }
}

TEST(Meldungen, ExportBytesShowAsWindowsAnsiWithControlsEscaped) {
    // 0xFC is ü, 0x80 is the euro sign in Windows ANSI; 0x81 has no character.
    EXPECT_EQ(AnsiAlsText("M\xFC" "ller \x80"), "Müller €");
    EXPECT_EQ(AnsiAlsText(std::string("a\x1D\x0A\x00\x1B[2J\x81\x7F", 10)), "a\\x1D\\x0A\\x00\\x1B[2J\\x81\\x7F");
    EXPECT_EQ(EKonvertierungsFehler("\x1B]0;x\x07").what(), std::string("'\\x1B]0;x\\x07' ist kein gültiger Integerwert"));
    EXPECT_EQ(EKonvertierungsFehler("\x9F").Argument(), "\x9F");
}

TEST(Meldungen, PathsShowAsUtf8WithBadBytesEscaped) {
    EXPECT_EQ(PfadAlsText("/home/jörg/Kurse.TXT"), "/home/jörg/Kurse.TXT");
    EXPECT_EQ(PfadAlsText("/a\nb/\xFF\xC3"), "/a\\x0Ab/\\xFF\\xC3");
    EXPECT_EQ(PfadAlsText("\xC2\x85"), "\\xC2\\x85");  // U+0085 is a control character
    EXPECT_EQ(PfadAlsText("\xC0\xAF"), "\\xC0\\xAF");  // overlong '/'
}

// Day and period values: leading blanks, a sign, digits, nothing else, 32 bits.
TEST(Ganzzahl, StrictConversion) {
    const struct { const char* Text; std::int32_t Wert; } Gut[] = {
        {"0", 0}, {"7", 7}, {"007", 7}, {"   12", 12}, {"+5", 5}, {"-3", -3}, {" -0", 0},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}, {"0000000000002147483647", 2147483647},
    };
    for (const auto& Fall : Gut) {
        SCOPED_TRACE(Fall.Text);
        EXPECT_EQ(test::TextZuGanzzahl(Fall.Text), Fall.Wert);
    }
    const char* Schlecht[] = {"", " ", "+", "-", "1 ", "1a", "a1", "\t1", "1.0", "0x1A", "$1A", "- 1", "++1",
                              "2147483648", "-2147483649", "99999999999999999999"};
    for (const char* Text : Schlecht) {
        SCOPED_TRACE(Text);
        EXPECT_THROW_MSG(test::TextZuGanzzahl(Text), EKonvertierungsFehler,
                         "'" + AnsiAlsText(Text) + "' ist kein gültiger Integerwert");
    }
}

}  // namespace
}  // namespace tardex
