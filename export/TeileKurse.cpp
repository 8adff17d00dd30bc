// Splitting: every time slot of a course becomes a course of its own.
#include <array>

#include "../app/TardexLauf.h"
#include "../import/Werte.h"

namespace tardex {
namespace {

// Takes the value in front of the next separator (from Stelle on) off a
// slot list; without a separator left, the value is empty and the list
// keeps what it has.
std::string_view NimmVorderenWert(std::string_view Liste, std::size_t& Stelle) {
    std::size_t Trenner = Stelle;
    while (Trenner < Liste.size() && Liste[Trenner] != WertTrenner) ++Trenner;
    if (Trenner == Liste.size()) return {};
    const std::string_view Wert = Liste.substr(Stelle, Trenner - Stelle);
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
        const std::string_view Tage = Kurs.Tage(), Stunden = Kurs.Stunden(), Raeume = Kurs.Raeume(),
                               RaumNamen = Kurs.RaumNamen();
        std::size_t Tag = 0, Stunde = 0, Raum = 0, Name = 0;
        std::array<std::string_view, TKurs::FeldAnzahl> Texte;
        while (Tage.find(WertTrenner, Tag) != std::string_view::npos) {
            // The new course gets the course's teacher, class, subject and
            // group whole, and the first value of each slot list.
            Texte = {};
            Texte[TKurs::FLehrer] = Kurs.Lehrer();
            Texte[TKurs::FKlasse] = Kurs.Klasse();
            Texte[TKurs::FFach] = Kurs.Fach();
            Texte[TKurs::FGruppe] = Kurs.Gruppe();
            Texte[TKurs::FTage] = NimmVorderenWert(Tage, Tag);
            Texte[TKurs::FStunden] = NimmVorderenWert(Stunden, Stunde);
            Texte[TKurs::FRaeume] = NimmVorderenWert(Raeume, Raum);
            Texte[TKurs::FRaumNamen] = NimmVorderenWert(RaumNamen, Name);
            auto Neu = std::make_unique<TKurs>();
            Neu->Fuelle(Texte);
            Liste.push_back(std::move(Neu));
        }
        if (Tag == 0) continue;
        // The course keeps what is left after the values taken off.
        for (unsigned F = 0; F < TKurs::FeldAnzahl; ++F) Texte[F] = Kurs.Feld(static_cast<TKurs::TFeld>(F));
        Texte[TKurs::FTage] = Tage.substr(Tag);
        Texte[TKurs::FStunden] = Stunden.substr(Stunde);
        Texte[TKurs::FRaeume] = Raeume.substr(Raum);
        Texte[TKurs::FRaumNamen] = RaumNamen.substr(Name);
        Kurs.Fuelle(Texte);
    }
}

}  // namespace tardex
