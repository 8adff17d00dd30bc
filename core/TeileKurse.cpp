#include "core/TeileKurse.h"

#include <algorithm>

#include "core/Werte.h"

namespace tardex {
namespace {

// One of a course's value lists while it is split: its first value is taken
// off, as long as it holds a separator; a list without one gives empty
// values and stays as it is.
class TAbnahme {
public:
    explicit TAbnahme(std::string_view& Feld) : Feld_(Feld) {}

    // Whether the list had no separator left when a value was asked for.
    bool Erschoepft() const { return Erschoepft_; }

    std::string_view Erster() {
        if (Erschoepft_) return {};
        const std::size_t Trenner = StelleDesTrenners(Feld_);
        if (Trenner == Feld_.size()) {
            // Not searched again: a long last value would cost the square.
            Erschoepft_ = true;
            return {};
        }
        const std::string_view Wert = Feld_.substr(0, Trenner);
        Feld_.remove_prefix(Trenner + 1);
        return Wert;
    }

private:
    std::string_view& Feld_;
    bool Erschoepft_ = false;
};

}  // namespace

void TeileKurse(TKursListe& Kurse) {
    const std::size_t Anzahl = Kurse.size();
    // Room for every course the pass adds, one per separator in Tage, so
    // that the list is never moved while a course of it is split.
    std::size_t Neue = 0;
    for (const TKurs& Kurs : Kurse) Neue += static_cast<std::size_t>(std::count(Kurs.Tage.begin(), Kurs.Tage.end(), WertTrenner));
    Kurse.reserve(Anzahl + Neue);

    for (std::size_t I = Anzahl; I-- > 0;) {
        TKurs& Kurs = Kurse[I];
        TAbnahme Tage(Kurs.Tage), Stunden(Kurs.Stunden), Raeume(Kurs.Raeume), RaumNamen(Kurs.RaumNamen);
        for (;;) {
            const std::string_view Tag = Tage.Erster();
            if (Tage.Erschoepft()) break;
            // Made in its place: the room is there, and Kurs stays where it is.
            TKurs& Neu = Kurse.emplace_back();
            Neu.SetLehrer(Kurs.Lehrer);
            Neu.SetKlasse(Kurs.Klasse);
            Neu.SetFach(Kurs.Fach);
            Neu.SetGruppe(Kurs.Gruppe);
            Neu.SetTage(Tag);
            Neu.SetStunden(Stunden.Erster());
            Neu.SetRaeume(Raeume.Erster());
            Neu.SetRaumNamen(RaumNamen.Erster());
        }
    }
}

}  // namespace tardex
