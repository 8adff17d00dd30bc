#include "core/TKurs.h"

namespace tardex {

void TZeilen::Hinzufuegen(TTextLager& Lager, std::string_view Zeile) {
    const std::string_view Alt = Text;
    Text = Lager.Verlaengere(Lager.Verlaengere(Alt, Zeile), "\r\n");
    ++Anzahl;
}

std::string_view TZeilen::operator[](std::size_t Index) const {
    std::size_t Anfang = 0;
    for (std::size_t I = 0; I < Index; ++I) Anfang = Text.find("\r\n", Anfang) + 2;
    return Text.substr(Anfang, Text.find("\r\n", Anfang) - Anfang);
}

std::vector<std::string> TZeilen::Liste() const {
    std::vector<std::string> Zeilen;
    for (std::size_t I = 0; I < Anzahl; ++I) Zeilen.emplace_back((*this)[I]);
    return Zeilen;
}

}  // namespace tardex
