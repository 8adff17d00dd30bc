#include "core/TKurs.h"

#include <stdexcept>

namespace tardex {

TKurs& TKursListe::at(std::size_t I) {
    if (I >= Anzahl_) throw std::out_of_range("no such course");
    return Kurse()[I];
}

void TKursListe::NeueZeile(TKurs& Kurs, std::string_view Zeile) {
    Kurs.Zeilen = Texte.Verlaengere(Texte.Verlaengere(Kurs.Zeilen, Zeile), "\r\n");
}

std::vector<std::string> TKursListe::Zeilen(const TKurs& Kurs) const {
    std::vector<std::string> Liste;
    std::string_view Rest = Text(Kurs.Zeilen);
    while (!Rest.empty()) {
        const std::size_t Ende = Rest.find("\r\n");
        Liste.emplace_back(Rest.substr(0, Ende));
        Rest.remove_prefix(Ende == std::string_view::npos ? Rest.size() : Ende + 2);
    }
    return Liste;
}

}  // namespace tardex
