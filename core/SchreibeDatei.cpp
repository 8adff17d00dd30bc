#include "core/SchreibeDatei.h"

#include <string>

namespace tardex {
namespace {

// A maximum in decimal digits, at least two of them.
std::string ZahlText(std::int32_t Wert) {
    std::string Text = std::to_string(Wert);
    if (Text.size() < 2) Text.insert(0, 1, '0');
    return Text;
}

// The tag, the code and the name, with nothing between them.
void SchreibeKatalog(TBuffer& Datei, std::string_view Kennzeichen, const TKatalog& Katalog) {
    std::string Zeile;
    const std::size_t Anzahl = Katalog.Anzahl();
    for (std::size_t I = 0; I < Anzahl; ++I) {
        Zeile.assign(Kennzeichen);
        Zeile.append(Katalog[I].Kuerzel).append(Katalog[I].Name);
        Datei.SchreibeZeile(Zeile);
    }
}

}  // namespace

void SchreibeDatei(TBuffer& Datei, const TKursListe& Kurse, const TKatalog& LehrerListe,
                   const TKatalog& KlassenListe, const TKatalog& RaumListe, std::int32_t MaxTag,
                   std::int32_t MaxStunde, TFortschritt& Fortschritt) {
    Fortschritt.FensterZeichnen();
    Datei.SchreibeZeile("A0");
    Datei.SchreibeZeile("A1Schulname");
    Datei.SchreibeZeile("B3" + ZahlText(MaxTag) + ZahlText(MaxStunde));

    SchreibeKatalog(Datei, "R0", RaumListe);
    SchreibeKatalog(Datei, "L0", LehrerListe);
    SchreibeKatalog(Datei, "K0", KlassenListe);

    // A course's lines are kept with their CR LF and go out as one block.
    const std::size_t Anzahl = Kurse.size();
    for (std::size_t I = 0; I < Anzahl; ++I) {
        if (I % 10 == 0) Fortschritt.ExpPosition(I);
        Fortschritt.Puls();
        const std::string_view Block = Kurse.Text(Kurse[I].Zeilen);
        Datei.Schreibe(Block.data(), Block.size());
    }
    Datei.SchreibeZeile("Dateiende");
}

}  // namespace tardex
