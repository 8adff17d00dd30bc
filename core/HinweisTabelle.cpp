/*
 * Builds the hint table as bytes: Tabelle puts Kopf first and then one Zeile per hint, in the
 * order THinweise holds them. Both pass their cells through HaengeAn to Zelle, so quoting is
 * decided in one place.
 */
#include "core/HinweisTabelle.h"

#include "core/Hinweise.h"

namespace tardex::hinweistabelle {

std::string Zelle(std::string_view Text) {
    const bool Formel = !Text.empty() && (Text[0] == '=' || Text[0] == '+' || Text[0] == '-' || Text[0] == '@' ||
                                          Text[0] == '\t' || Text[0] == '\r');
    const bool Quoten = Formel || Text.find_first_of(";\"\r\n") != std::string_view::npos;
    if (!Quoten) return std::string(Text);
    // The apostrophe goes inside the opening quote, and quotes in the text are doubled: -5"a
    // becomes "'-5""a".
    std::string Ergebnis = Formel ? "\"'" : "\"";
    for (const char Zeichen : Text) {
        if (Zeichen == '"') Ergebnis += '"';
        Ergebnis += Zeichen;
    }
    Ergebnis += '"';
    return Ergebnis;
}

namespace {

void HaengeAn(std::string& Ziel, std::initializer_list<std::string_view> Zellen) {
    bool Erste = true;
    for (const std::string_view Text : Zellen) {
        if (!Erste) Ziel += ';';
        Erste = false;
        Ziel += Zelle(Text);
    }
    Ziel += "\r\n";
}

}  // namespace

std::string Kopf() {
    std::string Bytes = "\xEF\xBB\xBF";
    HaengeAn(Bytes, {"Zeile", "Art", "Schl\u00FCssel", "Lehrer", "Lehrername", "Fach", "Klasse", "Hinweis"});
    return Bytes;
}

std::string Zeile(const THinweise& Hinweise, std::size_t I) {
    const std::uint32_t Nummer = Hinweise.Zeile(I);
    const TKursZellen K = Hinweise.KursZellen(I);
    std::string Bytes;
    // The cells must keep the order of the head row in Kopf. Row number 0, which the hint on line
    // ends has, gives an empty first cell.
    HaengeAn(Bytes, {Nummer == 0 ? std::string() : std::to_string(Nummer), Stichwort(Hinweise.Art(I)), K.Schluessel,
                     K.Lehrer, K.Lehrername, K.Fach, K.Klasse, Hinweise.Satz(I)});
    return Bytes;
}

std::string Tabelle(const THinweise& Hinweise) {
    std::string Bytes = Kopf();
    for (std::size_t I = 0; I < Hinweise.Anzahl(); ++I) Bytes += Zeile(Hinweise, I);
    return Bytes;
}

}  // namespace tardex::hinweistabelle
