// Splitting: every time slot of a course becomes a course of its own.
#include <algorithm>

#include "core/TardexLauf.h"
#include "core/Werte.h"
#include "core/Treffpunkt.h"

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
    // Says whether there was one.
    bool NimmVorderenWert(std::string_view& Wert) {
        Wert = {};
        if (OhneTrenner) return false;
        const std::size_t Trenner = StelleDesTrenners(Liste, Stelle);
        if (Trenner == Liste.size()) {
            OhneTrenner = true;
            return false;
        }
        Wert = Liste.substr(Stelle, Trenner - Stelle);
        Stelle = Trenner + 1;
        return true;
    }
    std::string_view NimmVorderenWert() {
        std::string_view Wert;
        NimmVorderenWert(Wert);
        return Wert;
    }
    std::string_view Behalten() const { return Liste.substr(Stelle); }
};

}  // namespace

void TTardexLauf::TeileKurse() { TeileKurse(nullptr); }

void TTardexLauf::TeileKurse(TTreffpunkte* Treffpunkte) {
    TKursListe& Liste = *Kurse;
    // Each course's meeting point is taken as the course is done with,
    // while its texts are at hand.
    if (Treffpunkte != nullptr) Treffpunkte->assign(Liste.size(), 0);
    // From the last course to the first; the courses split off are appended
    // behind the visited ones and are not visited themselves.  A new course
    // takes its texts as views of the course's texts: they all live in the
    // store of the course list, and nothing is copied.
    for (std::size_t Position = Liste.size(); Position-- > 0;) {
        TRest Tag{Liste[Position].Tage()};
        if (StelleDesTrenners(Tag.Liste) == Tag.Liste.size()) {
            if (Treffpunkte != nullptr) (*Treffpunkte)[Position] = Treffpunkt(Liste[Position]);
            continue;
        }
        Liste[Position].VerlegeNach(Liste.Texte);
        Tag = TRest{Liste[Position].Tage()};
        TRest Stunde{Liste[Position].Stunden()}, Raum{Liste[Position].Raeume()}, Name{Liste[Position].RaumNamen()};
        for (std::string_view Tagwert; Tag.NimmVorderenWert(Tagwert);) {
            // The new course gets the course's teacher, class, subject and
            // group whole, and the first value of each slot list.
            TKurs& Neu = Liste.emplace_back();
            const TKurs& Kurs = Liste[Position];
            Neu.Verweise(TKurs::FLehrer, Kurs.Lehrer());
            Neu.Verweise(TKurs::FKlasse, Kurs.Klasse());
            Neu.Verweise(TKurs::FFach, Kurs.Fach());
            Neu.Verweise(TKurs::FGruppe, Kurs.Gruppe());
            Neu.Verweise(TKurs::FTage, Tagwert);
            Neu.Verweise(TKurs::FStunden, Stunde.NimmVorderenWert());
            Neu.Verweise(TKurs::FRaeume, Raum.NimmVorderenWert());
            Neu.Verweise(TKurs::FRaumNamen, Name.NimmVorderenWert());
            if (Treffpunkte != nullptr) Treffpunkte->push_back(Treffpunkt(Neu));
        }
        // The course keeps what is left after the values taken off.
        TKurs& Kurs = Liste[Position];
        Kurs.Verweise(TKurs::FTage, Tag.Behalten());
        Kurs.Verweise(TKurs::FStunden, Stunde.Behalten());
        Kurs.Verweise(TKurs::FRaeume, Raum.Behalten());
        Kurs.Verweise(TKurs::FRaumNamen, Name.Behalten());
        if (Treffpunkte != nullptr) (*Treffpunkte)[Position] = Treffpunkt(Kurs);
    }
}

}  // namespace tardex
