/*
 * Turns the faults of a run into UTF-8 text that can be shown. An error fixes its message when it
 * is built: AnsiAlsText or PfadAlsText renders the raw argument, Fuelle puts it into the template,
 * and the raw bytes and the reason are kept beside it. Grundtext words the platform's reason for
 * use as that second line. MeldungDesFehlers comes last: called while an error is being handled,
 * it tells the errors apart by type and joins their lines, each passed through MitPunkt.
 */
#include "core/Fehler.h"

#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>

namespace tardex {
namespace {

// Appends one code point as UTF-8: the lead byte holds the top bits, each further byte six more.
// U+20AC takes the third branch and gives E2 82 AC. Surrogates and values above 0x10FFFF are not
// tested here; PfadAlsText sorts them out before it calls.
void HaengeAn(std::string& Ziel, char32_t Zeichen) {
    if (Zeichen < 0x80) {
        Ziel += static_cast<char>(Zeichen);
    } else if (Zeichen < 0x800) {
        Ziel += static_cast<char>(0xC0 | (Zeichen >> 6));
        Ziel += static_cast<char>(0x80 | (Zeichen & 0x3F));
    } else if (Zeichen < 0x10000) {
        Ziel += static_cast<char>(0xE0 | (Zeichen >> 12));
        Ziel += static_cast<char>(0x80 | ((Zeichen >> 6) & 0x3F));
        Ziel += static_cast<char>(0x80 | (Zeichen & 0x3F));
    } else {
        Ziel += static_cast<char>(0xF0 | (Zeichen >> 18));
        Ziel += static_cast<char>(0x80 | ((Zeichen >> 12) & 0x3F));
        Ziel += static_cast<char>(0x80 | ((Zeichen >> 6) & 0x3F));
        Ziel += static_cast<char>(0x80 | (Zeichen & 0x3F));
    }
}

void HaengeMaskiertAn(std::string& Ziel, unsigned char Byte) {
    static const char Ziffern[] = "0123456789ABCDEF";
    Ziel += "\\x";
    Ziel += Ziffern[Byte >> 4];
    Ziel += Ziffern[Byte & 0x0F];
}

bool IstSteuerzeichen(char32_t Zeichen) {
    return Zeichen < 0x20 || (Zeichen >= 0x7F && Zeichen < 0xA0);
}

// Code page 1252 at 0x80..0x9F; 0 where the code page has no character.
constexpr char16_t Cp1252Oben[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Only the first %s is replaced, and the argument goes in after the search, so a %s inside a file
// name stays as it is. With Keins the template is returned unchanged.
std::string Fuelle(const char* Vorlage, const std::string& Argument, ETardexFehler::Art ArgumentArt) {
    std::string Text(Vorlage);
    const auto Stelle = Text.find("%s");
    if (Stelle == std::string::npos || ArgumentArt == ETardexFehler::Art::Keins) return Text;
    const std::string Wert =
        ArgumentArt == ETardexFehler::Art::Ansi ? AnsiAlsText(Argument) : PfadAlsText(Argument);
    return Text.replace(Stelle, 2, Wert);
}

// The system's text on one line: line ends and tabs become single blanks,
// and blanks at either end go.
std::string Einzeilig(const std::string& Text) {
    std::string Zeile;
    bool Luecke = false;
    for (const char Zeichen : Text) {
        if (Zeichen == ' ' || Zeichen == '\r' || Zeichen == '\n' || Zeichen == '\t') {
            // A blank is only noted here and written before the next visible character, so none
            // gets in at the end; at the start Zeile is empty and nothing is noted. "a\r\n b\n"
            // becomes "a b".
            Luecke = !Zeile.empty();
            continue;
        }
        if (Luecke) Zeile += ' ';
        Luecke = false;
        Zeile += Zeichen;
    }
    return Zeile;
}

}  // namespace

std::string Grundtext(const plattform::TFehlergrund& Grund) {
    using A = plattform::TFehlergrund::TArt;
    switch (Grund.Art) {
        case A::Keiner: return {};
        case A::DatentraegerVoll: return "Der Datenträger ist voll";
        case A::Kontingent: return "Das Speicherkontingent auf dem Datenträger ist erschöpft";
        case A::KeinZugriff: return "Zugriff verweigert";
        case A::Belegt: return "Die Datei ist in einem anderen Programm geöffnet";
        case A::DateiSchreibgeschuetzt: return "Die Datei ist schreibgeschützt";
        case A::DatentraegerSchreibgeschuetzt: return "Der Datenträger ist schreibgeschützt";
        case A::NichtErreichbar: return "Das Laufwerk oder die Netzwerkverbindung ist nicht erreichbar";
        case A::OrdnerFehlt: return "Der Ordner wurde nicht gefunden";
        case A::DateiFehlt: return "Die Datei wurde nicht gefunden";
        case A::Ordner: return "Das ist ein Ordner, keine Datei";
        case A::KeineDatei: return "Das ist keine gewöhnliche Datei, sondern ein Gerät";
        case A::KeinAnlegen:
            return "In diesem Ordner dürfen keine neuen Dateien angelegt werden. Speichern Sie in einen anderen "
                   "Ordner und kopieren Sie die Datei von dort über die vorhandene";
        case A::UeberwachterOrdner:
            return "Zugriff verweigert, wohl vom Virenschutz (überwachter Ordnerzugriff); speichern Sie in einen "
                   "anderen Ordner, etwa C:\\Stundenplan";
        case A::CloudLaeuftNicht:
            return "Der Cloud-Speicher dieses Ordners (etwa OneDrive) läuft nicht; starten Sie ihn und versuchen Sie "
                   "es noch einmal";
        case A::CloudAnmeldung:
            return "Die Anmeldung beim Cloud-Speicher (etwa OneDrive) ist fehlgeschlagen; melden Sie sich dort neu an";
        case A::CloudZeit:
            return "Der Cloud-Speicher (etwa OneDrive) hat nicht rechtzeitig geantwortet; versuchen Sie es noch einmal";
        case A::Anderer: break;
    }
    // Of the listed kinds only Anderer gets here. The text is made one line first, because
    // PfadAlsText would write a line end as \x0D\x0A. If nothing is left, the number stands in:
    // "Systemfehler 5".
    const std::string Text = PfadAlsText(Einzeilig(Grund.Text));
    return Text.empty() ? "Systemfehler " + std::to_string(Grund.Nummer) : Text;
}

std::string AnsiAlsText(const std::string& Bytes) {
    std::string Text;
    Text.reserve(Bytes.size());
    for (const char Roh : Bytes) {
        const auto Byte = static_cast<unsigned char>(Roh);
        char32_t Zeichen = Byte;
        // Outside this range the code page agrees with Unicode and the byte is the code point.
        // Here 0x80 becomes U+20AC, while 0x81 gives 0 and is shown as \x81.
        if (Byte >= 0x80 && Byte < 0xA0) Zeichen = Cp1252Oben[Byte - 0x80];
        if (Zeichen == 0 || IstSteuerzeichen(Zeichen)) {
            HaengeMaskiertAn(Text, Byte);
        } else {
            HaengeAn(Text, Zeichen);
        }
    }
    return Text;
}

std::string PfadAlsText(const std::string& Bytes) {
    std::string Text;
    Text.reserve(Bytes.size());
    const auto* Daten = reinterpret_cast<const unsigned char*>(Bytes.data());
    const std::size_t Laenge = Bytes.size();
    std::size_t I = 0;
    while (I < Laenge) {
        const unsigned char Byte = Daten[I];
        // Length and smallest code point of a well-formed UTF-8 sequence.
        std::size_t Folge = 0;
        char32_t Zeichen = Byte;
        char32_t Kleinstes = 0;
        // C0, C1 and F5 to FF start no valid sequence, and 80 to BF only continue one; these fall
        // to the last branch and are masked singly.
        if (Byte >= 0xC2 && Byte <= 0xDF) { Folge = 1; Zeichen = Byte & 0x1F; Kleinstes = 0x80; }
        else if (Byte >= 0xE0 && Byte <= 0xEF) { Folge = 2; Zeichen = Byte & 0x0F; Kleinstes = 0x800; }
        else if (Byte >= 0xF0 && Byte <= 0xF4) { Folge = 3; Zeichen = Byte & 0x07; Kleinstes = 0x10000; }
        else if (Byte >= 0x80) { HaengeMaskiertAn(Text, Byte); ++I; continue; }
        // The whole sequence must lie inside the text before its bytes are read; one cut off at
        // the end counts as invalid.
        bool Gueltig = I + Folge < Laenge || Folge == 0;
        for (std::size_t K = 1; Gueltig && K <= Folge; ++K) {
            const unsigned char Weiter = Daten[I + K];
            Gueltig = (Weiter & 0xC0) == 0x80;
            Zeichen = (Zeichen << 6) | (Weiter & 0x3F);
        }
        // Right bit patterns are not enough: E0 80 80 decodes to 0, below its smallest value
        // 0x800, and ED A0 80 to the surrogate 0xD800.
        if (Gueltig && Folge > 0) {
            Gueltig = Zeichen >= Kleinstes && Zeichen <= 0x10FFFF && !(Zeichen >= 0xD800 && Zeichen <= 0xDFFF);
        }
        // Only the first byte is masked and the next round starts right after it, so good text
        // behind a broken sequence survives: E2 41 becomes \xE2A.
        if (!Gueltig) { HaengeMaskiertAn(Text, Byte); ++I; continue; }
        if (IstSteuerzeichen(Zeichen)) {
            for (std::size_t K = 0; K <= Folge; ++K) HaengeMaskiertAn(Text, Daten[I + K]);
        } else {
            HaengeAn(Text, Zeichen);
        }
        I += Folge + 1;
    }
    return Text;
}

std::string MitPunkt(std::string Meldung) {
    // Compared as unsigned, so that a text ending in a non-ASCII UTF-8 character gets its stop
    // even where char is signed. "!" sorts before "." and gets none.
    if (!Meldung.empty() && static_cast<unsigned char>(Meldung.back()) > static_cast<unsigned char>('.')) {
        Meldung += '.';
    }
    return Meldung;
}

std::string MeldungDesFehlers() {
    try {
        // Rethrows the current error to find its type; with none being handled this ends the
        // program through std::terminate. The handlers above std::exception must stay above it,
        // since their types derive from it and it would take them first.
        throw;
    } catch (const ETardexFehler& Fehler) {
        if (Fehler.Grund().empty()) return MitPunkt(Fehler.what());
        return MitPunkt(Fehler.what()) + "\n" + MitPunkt(Fehler.Grund());
    } catch (const std::bad_alloc&) {
        return MitPunkt("Zu wenig Arbeitsspeicher");
    } catch (const std::length_error&) {
        return MitPunkt("Zu wenig Arbeitsspeicher");
    } catch (const std::exception& Fehler) {
        return MitPunkt(PfadAlsText(Fehler.what()));
    } catch (...) {
        // Nothing of the run throws anything else; should a library, the
        // run still ends in a message instead of ending the program.
        return MitPunkt("Unbekannter Fehler");
    }
}

// A base is initialised before the members, so Fuelle still sees the full Argument, and only then
// is it moved into Argument_. what() thus holds the rendered form, Argument() the raw bytes.
ETardexFehler::ETardexFehler(const char* Vorlage, std::string Argument, Art ArgumentArt, std::string Grund)
    : std::runtime_error(Fuelle(Vorlage, Argument, ArgumentArt)),
      Argument_(std::move(Argument)),
      Grund_(std::move(Grund)) {}

EOeffnenFehler::EOeffnenFehler(std::string Pfad, std::string Grund)
    : ETardexFehler("Datei %s kann nicht geöffnet werden", std::move(Pfad), Art::Pfad, std::move(Grund)) {}

EErstellenFehler::EErstellenFehler(std::string Pfad, std::string Grund)
    : ETardexFehler("Datei %s kann nicht erstellt werden", std::move(Pfad), Art::Pfad, std::move(Grund)) {}

// The place takes the slot of the reason, so MeldungDesFehlers shows it as the second line without
// a case of its own.
EKonvertierungsFehler::EKonvertierungsFehler(std::string Wert, std::string Ort)
    : ETardexFehler("'%s' ist kein gültiger Integerwert", std::move(Wert), Art::Ansi, std::move(Ort)) {}

ELeseFehler::ELeseFehler(std::string Grund)
    : ETardexFehler("Stream-Read-Fehler", {}, Art::Keins, std::move(Grund)) {}

ESchreibFehler::ESchreibFehler(std::string Grund)
    : ETardexFehler("Stream-Write-Fehler", {}, Art::Keins, std::move(Grund)) {}

}  // namespace tardex
