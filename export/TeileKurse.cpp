// Splitting: every time slot of a course becomes a course of its own.
#include "../app/TardexLauf.h"
#include "../import/Werte.h"

namespace tardex {
namespace {

// A slot list of the course being split: the values are taken off from
// the front, up to Stelle.
struct TRest {
    const std::string& Liste;
    std::size_t Stelle = 0;
    bool OhneTrenner = false;  // no separator left: never searched again
};

// Moves the value in front of the next separator out of a slot list;
// without a separator left, the value is empty and the list keeps what it
// has.  (Searching the rest again for every further day cost a course with
// many days beside a long room list hours.)
std::string NimmVorderenWert(TRest& Rest) {
    if (Rest.OhneTrenner) return {};
    const auto Trenner = Rest.Liste.find(WertTrenner, Rest.Stelle);
    if (Trenner == std::string::npos) {
        Rest.OhneTrenner = true;
        return {};
    }
    std::string Wert = Rest.Liste.substr(Rest.Stelle, Trenner - Rest.Stelle);
    Rest.Stelle = Trenner + 1;
    return Wert;
}

}  // namespace

void TTardexLauf::TeileKurse() {
    TKursListe& Liste = *Kurse;
    // From the last course to the first; the courses split off are appended
    // behind the visited ones and are not visited themselves.
    for (std::size_t Position = Liste.size(); Position-- > 0;) {
        TKurs& Kurs = *Liste[Position];
        TRest Tag{Kurs.Tage}, Stunde{Kurs.Stunden}, Raum{Kurs.Raeume}, Name{Kurs.RaumNamen};
        while (Kurs.Tage.find(WertTrenner, Tag.Stelle) != std::string::npos) {
            auto Neu = std::make_unique<TKurs>();
            Neu->SetLehrer(Kurs.Lehrer);
            Neu->SetKlasse(Kurs.Klasse);
            Neu->SetFach(Kurs.Fach);
            Neu->SetGruppe(Kurs.Gruppe);
            Neu->SetTage(NimmVorderenWert(Tag));
            Neu->SetStunden(NimmVorderenWert(Stunde));
            Neu->SetRaeume(NimmVorderenWert(Raum));
            Neu->SetRaumNamen(NimmVorderenWert(Name));
            Liste.push_back(std::move(Neu));
        }
        // The course keeps what is left after the values taken off.
        Kurs.Tage.erase(0, Tag.Stelle);
        Kurs.Stunden.erase(0, Stunde.Stelle);
        Kurs.Raeume.erase(0, Raum.Stelle);
        Kurs.RaumNamen.erase(0, Name.Stelle);
    }
}

}  // namespace tardex
