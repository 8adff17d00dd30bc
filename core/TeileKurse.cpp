#include "core/TeileKurse.h"

#include <algorithm>

#include "core/Werte.h"

namespace tardex {
namespace {

// One of a course's value lists while it is split: its first value is taken
// off, as long as it holds a separator; a list without one gives empty
// values and stays as it is.  The values are parts of the list's text, so
// splitting copies no text.
class TAbnahme {
public:
    TAbnahme(const TTextLager& Texte, TText& Feld) : Texte_(Texte), Feld_(Feld) {}

    // Whether the list had no separator left when a value was asked for.
    bool Erschoepft() const { return Erschoepft_; }

    TText Erster() {
        if (Erschoepft_) return {};
        const std::size_t Trenner = StelleDesTrenners(Texte_[Feld_]);
        if (Trenner == Feld_.Laenge) {
            // Not searched again: a long last value would cost the square.
            Erschoepft_ = true;
            return {};
        }
        const TText Wert = Feld_.Vorne(static_cast<std::uint32_t>(Trenner));
        Feld_ = Feld_.Ohne(static_cast<std::uint32_t>(Trenner));
        return Wert;
    }

private:
    const TTextLager& Texte_;
    TText& Feld_;
    bool Erschoepft_ = false;
};

}  // namespace

void TeileKurse(TKursListe& Kurse, TFortschritt* Fortschritt) {
    TFortschritt OhneAnzeige;
    TFortschritt& Anzeige = Fortschritt != nullptr ? *Fortschritt : OhneAnzeige;
    const std::size_t Anzahl = Kurse.size();
    // Room for every course the pass adds, one per separator in Tage, so
    // that the list is never moved while a course of it is split.
    std::size_t Neue = 0;
    for (const TKurs& Kurs : Kurse) {
        const std::string_view Tage = Kurse.Text(Kurs.Tage);
        Neue += static_cast<std::size_t>(std::count(Tage.begin(), Tage.end(), WertTrenner));
    }
    Kurse.reserve(Anzahl + Neue);

    for (std::size_t I = Anzahl; I-- > 0;) {
        TKurs& Kurs = Kurse[I];
        TAbnahme Tage(Kurse.Texte, Kurs.Tage), Stunden(Kurse.Texte, Kurs.Stunden), Raeume(Kurse.Texte, Kurs.Raeume);
        for (;;) {
            Anzeige.Puls();
            const TText Tag = Tage.Erster();
            if (Tage.Erschoepft()) break;
            // Made in its place: the room is there, and Kurs stays where it is.
            TKurs& Neu = Kurse.emplace_back();
            Neu.SetQuellzeile(Kurs.Quellzeile);
            Neu.SetLehrer(Kurs.Lehrer);
            Neu.SetKlasse(Kurs.Klasse);
            Neu.SetFach(Kurs.Fach);
            Neu.SetGruppe(Kurs.Gruppe);
            Neu.SetTage(Tag);
            Neu.SetStunden(Stunden.Erster());
            Neu.SetRaeume(Raeume.Erster());
        }
    }
}

}  // namespace tardex
