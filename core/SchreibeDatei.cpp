// The import file writer: header, maxima, the catalogues of rooms, teachers
// and classes, every course's block, end line.
#include <string>

#include "core/TardexLauf.h"

namespace tardex {
namespace {

// A maximum in decimal digits, at least two of them.
std::string ZahlText(std::int32_t Wert) {
    std::string Text = std::to_string(Wert);
    if (Text.size() < 2) Text.insert(0, 1, '0');
    return Text;
}

// The tag, the code and the name, with nothing between them.  Each line is
// put together first and handed to the stream whole: a catalogue may hold
// hundreds of thousands of entries.
void SchreibeKatalog(TBuffer& Ausgabe, const char (&Kennzeichen)[3], const TKatalog& Katalog) {
    std::string Zeile;
    const std::size_t Anzahl = Katalog.Anzahl();
    for (std::size_t I = 0; I < Anzahl; ++I) {
        const TElement& Eintrag = Katalog[I];
        Zeile.assign(Kennzeichen, 2);
        Zeile.append(Eintrag.Kuerzel).append(Eintrag.Name).append("\r\n", 2);
        Ausgabe.Schreibe(Zeile.data(), Zeile.size());
    }
}

}  // namespace

void TTardexLauf::SchreibeDatei() {
    Fortschritt_->FensterZeichnen();
    TBuffer& Ausgabe = *Datei;
    Ausgabe.SchreibeZeile("A0");
    Ausgabe.SchreibeZeile("A1Schulname");
    Ausgabe.SchreibeZeile("B3" + ZahlText(MaxTag) + ZahlText(MaxStunde));

    SchreibeKatalog(Ausgabe, "R0", *RaumListe);
    SchreibeKatalog(Ausgabe, "L0", *LehrerListe);
    SchreibeKatalog(Ausgabe, "K0", *KlassenListe);

    // The courses' lines, each already followed by its CR LF.  The blocks of
    // consecutive courses mostly lie one after the other in the store of
    // lines; they go out together, a stretch at a time, as the stream's
    // buffer would send them.
    constexpr std::size_t Stueck = 256 * 1024;
    const char* Offen = nullptr;
    std::size_t OffenLaenge = 0;
    const std::size_t Anzahl = Kurse->size();
    for (std::size_t I = 0; I < Anzahl; ++I) {
        if (I % 10 == 0) Fortschritt_->ExpPosition(I);
        const std::string_view Block = (*Kurse)[I].Zeilen.Text();
        if (Block.empty()) continue;
        if (Offen != nullptr && Offen + OffenLaenge == Block.data() && OffenLaenge < Stueck) {
            OffenLaenge += Block.size();
            continue;
        }
        if (OffenLaenge > 0) Ausgabe.Schreibe(Offen, OffenLaenge);
        Offen = Block.data();
        OffenLaenge = Block.size();
    }
    if (OffenLaenge > 0) Ausgabe.Schreibe(Offen, OffenLaenge);
    Ausgabe.SchreibeZeile("Dateiende");
}

}  // namespace tardex
