// The course line builder: one course into its block of U1, PL and U0 lines.
#include "../import/TKurs.h"
#include "../import/Werte.h"

namespace tardex {
namespace {

constexpr std::string_view FuenfLeer = "     ";

std::string_view OderLeer(std::string_view Wert) { return Wert.empty() ? FuenfLeer : Wert; }

}  // namespace

void TKurs::ErzeugeZeilen() {
    // One U1 line per class or teacher value, whichever list is longer.
    TWertLeser Klassen(Klasse), Lehrerwerte(Lehrer), Faecher(Fach);
    while (!Klassen.Leer() || !Lehrerwerte.Leer()) {
        const std::string_view K = Klassen.Naechster();
        const std::string_view L = Lehrerwerte.Naechster();
        const std::string_view F = Faecher.Naechster();
        std::string Zeile = "U1   ";
        Zeile.append(OderLeer(K)).append(OderLeer(L)).append(OderLeer(F));
        Zeilen.push_back(std::move(Zeile));
    }

    // Time slots of day, period and room, three to a PL line.
    TWertLeser Tagwerte(Tage), Stundenwerte(Stunden), Raumwerte(Raeume);
    std::string Zeile = "PL";
    std::size_t Slots = 0;
    while (!Tagwerte.Leer()) {
        Zeile.append(Tagwerte.Naechster());
        const std::string_view Stunde = Stundenwerte.Naechster();
        if (Stunde.size() < 2) Zeile.push_back('0');
        Zeile.append(Stunde);
        Zeile.append(FuenfZeichen(Raumwerte.Naechster()));
        if (++Slots % 3 == 0) {
            Zeilen.push_back(std::move(Zeile));
            Zeile = "PL";
        }
    }
    if (Slots % 3 != 0) Zeilen.push_back(std::move(Zeile));
    Zeilen.emplace_back("U0");
}

}  // namespace tardex
