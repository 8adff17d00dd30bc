#include "core/TKurs.h"

#include <cstdint>
#include <stdexcept>

namespace tardex {

void TKursListe::SieheVor(std::int64_t Exportgroesse) {
    if (Exportgroesse <= 0 || static_cast<std::uint64_t>(Exportgroesse) > SIZE_MAX / 2) return;
    const auto Bytes = static_cast<std::size_t>(Exportgroesse);
    Block_.SieheVor(Bytes / 48 * sizeof(TKurs));
    Texte.SieheVor(Bytes + Bytes / 4);
}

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
