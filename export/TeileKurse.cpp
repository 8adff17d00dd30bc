// Splitting: every time slot of a course becomes a course of its own.
#include "../app/TardexLauf.h"
#include "../import/Werte.h"

namespace tardex {
namespace {

// Moves the value in front of the next separator (from Stelle on) out of a
// slot list; without a separator left, the value is empty and the list
// keeps what it has.
std::string NimmVorderenWert(const std::string& Liste, std::size_t& Stelle) {
    const auto Trenner = Liste.find(WertTrenner, Stelle);
    if (Trenner == std::string::npos) return {};
    std::string Wert = Liste.substr(Stelle, Trenner - Stelle);
    Stelle = Trenner + 1;
    return Wert;
}

}  // namespace

void TTardexLauf::TeileKurse() {
    TKursListe& Liste = *Kurse;
    // From the last course to the first; the courses split off are appended
    // behind the visited ones and are not visited themselves.
    for (std::size_t Position = Liste.size(); Position-- > 0;) {
        TKurs& Kurs = *Liste[Position];
        std::size_t Tag = 0, Stunde = 0, Raum = 0, Name = 0;
        while (Kurs.Tage.find(WertTrenner, Tag) != std::string::npos) {
            auto Neu = std::make_unique<TKurs>();
            Neu->SetLehrer(Kurs.Lehrer);
            Neu->SetKlasse(Kurs.Klasse);
            Neu->SetFach(Kurs.Fach);
            Neu->SetGruppe(Kurs.Gruppe);
            Neu->SetTage(NimmVorderenWert(Kurs.Tage, Tag));
            Neu->SetStunden(NimmVorderenWert(Kurs.Stunden, Stunde));
            Neu->SetRaeume(NimmVorderenWert(Kurs.Raeume, Raum));
            Neu->SetRaumNamen(NimmVorderenWert(Kurs.RaumNamen, Name));
            Liste.push_back(std::move(Neu));
        }
        // The course keeps what is left after the values taken off.
        Kurs.Tage.erase(0, Tag);
        Kurs.Stunden.erase(0, Stunde);
        Kurs.Raeume.erase(0, Raum);
        Kurs.RaumNamen.erase(0, Name);
    }
}

}  // namespace tardex
