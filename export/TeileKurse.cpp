// Splitting: every time slot of a course becomes a course of its own.
#include <array>

#include "../app/TardexLauf.h"
#include "../import/Werte.h"

namespace tardex {
namespace {

// A slot list of the course being split: the values are taken off from the
// front, up to Stelle.
struct TRest {
    std::string_view Liste;
    std::size_t Stelle = 0;
    bool OhneTrenner = false;  // no separator left: never searched again

    // The value in front of the next separator, which is taken off with it;
    // without a separator left, the value is empty and the list keeps what it
    // has.  (Searching the rest again for every further day would make a
    // course with many days beside a long room list cost the square.)
    std::string_view NimmVorderenWert() {
        if (OhneTrenner) return {};
        std::size_t Trenner = Stelle;
        while (Trenner < Liste.size() && Liste[Trenner] != WertTrenner) ++Trenner;
        if (Trenner == Liste.size()) {
            OhneTrenner = true;
            return {};
        }
        const std::string_view Wert = Liste.substr(Stelle, Trenner - Stelle);
        Stelle = Trenner + 1;
        return Wert;
    }
    std::string_view Behalten() const { return Liste.substr(Stelle); }
};

}  // namespace

void TTardexLauf::TeileKurse() {
    TKursListe& Liste = *Kurse;
    // From the last course to the first; the courses split off are appended
    // behind the visited ones and are not visited themselves.
    for (std::size_t Position = Liste.size(); Position-- > 0;) {
        TKurs& Kurs = *Liste[Position];
        TRest Tag{Kurs.Tage()}, Stunde{Kurs.Stunden()}, Raum{Kurs.Raeume()}, Name{Kurs.RaumNamen()};
        std::array<std::string_view, TKurs::FeldAnzahl> Texte;
        while (Tag.Liste.find(WertTrenner, Tag.Stelle) != std::string_view::npos) {
            // The new course gets the course's teacher, class, subject and
            // group whole, and the first value of each slot list.
            Texte = {};
            Texte[TKurs::FLehrer] = Kurs.Lehrer();
            Texte[TKurs::FKlasse] = Kurs.Klasse();
            Texte[TKurs::FFach] = Kurs.Fach();
            Texte[TKurs::FGruppe] = Kurs.Gruppe();
            Texte[TKurs::FTage] = Tag.NimmVorderenWert();
            Texte[TKurs::FStunden] = Stunde.NimmVorderenWert();
            Texte[TKurs::FRaeume] = Raum.NimmVorderenWert();
            Texte[TKurs::FRaumNamen] = Name.NimmVorderenWert();
            auto Neu = std::make_unique<TKurs>();
            Neu->Fuelle(Texte);
            Liste.push_back(std::move(Neu));
        }
        if (Tag.Stelle == 0) continue;
        // The course keeps what is left after the values taken off.
        for (unsigned F = 0; F < TKurs::FeldAnzahl; ++F) Texte[F] = Kurs.Feld(static_cast<TKurs::TFeld>(F));
        Texte[TKurs::FTage] = Tag.Behalten();
        Texte[TKurs::FStunden] = Stunde.Behalten();
        Texte[TKurs::FRaeume] = Raum.Behalten();
        Texte[TKurs::FRaumNamen] = Name.Behalten();
        Kurs.Fuelle(Texte);
    }
}

}  // namespace tardex
