#include "core/ErzeugeZeilen.h"

#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

#include "core/Werte.h"

namespace tardex {
namespace {

constexpr std::string_view FuenfLeer = "     ";

std::string_view OderLeer(std::string_view Wert) { return Wert.empty() ? FuenfLeer : Wert; }
std::uint64_t BreiteOderLeer(TText Wert) { return Wert.Leer() ? FuenfLeer.size() : Wert.Laenge; }

// The values of a value list of the store as texts of the store, taken off
// its front as TWertLeser takes them.  Writing a line appends to the store,
// which may move it: a value is looked at only once its line has its room.
class TTextWerte {
public:
    TTextWerte(const TTextLager& Lager, TText Liste) : Lager_(Lager), Rest_(Liste) {}

    bool Leer() const { return Rest_.Leer(); }

    TText Naechster() {
        if (Rest_.Leer()) return TText();
        const std::size_t Trenner = StelleDesTrenners(Lager_[Rest_]);
        if (Trenner == Rest_.Laenge) return std::exchange(Rest_, TText());
        const TText Wert = Rest_.Vorne(static_cast<std::uint32_t>(Trenner));
        Rest_ = Rest_.Ohne(static_cast<std::uint32_t>(Trenner));
        return Wert;
    }

private:
    const TTextLager& Lager_;
    TText Rest_;
};

// Writes the lines of a course where they are kept: each line straight
// into the store, behind the lines before it.  Room is asked for a line at
// a time, as much as the line can take at most, and what it did not take
// goes back.  Asking for room may move the store (the store's rule, see
// TTextLager): views of it are taken after Beginne, and held only until
// Beende.
class TZeilenSchreiber {
public:
    TZeilenSchreiber(TTextLager& Lager, TText& Zeilen) : Lager_(Lager), Zeilen_(Zeilen) {}

    // Room for a line of at most Hoechstens bytes.  The bound is a sum of
    // text lengths, counted in 64 bits, so that it cannot wrap around.
    void Beginne(std::uint64_t Hoechstens) {
        if (Hoechstens > TTextLager::Hoechstens) throw std::bad_alloc();
        Anfang_ = Ziel_ = Lager_.Platz(Zeilen_, static_cast<std::size_t>(Hoechstens));
    }
    void Schreibe(std::string_view Text) {
        if (!Text.empty()) std::memcpy(Ziel_, Text.data(), Text.size());
        Ziel_ += Text.size();
    }
    void Beende() {
        Schreibe("\r\n");
        Lager_.Nimm(Zeilen_, static_cast<std::size_t>(Ziel_ - Anfang_));
    }

private:
    TTextLager& Lager_;
    TText& Zeilen_;
    char* Anfang_ = nullptr;
    char* Ziel_ = nullptr;
};

}  // namespace

void ErzeugeZeilen(TKurs& Kurs, TTextLager& Lager) {
    TZeilenSchreiber Zeilen(Lager, Kurs.Zeilen);

    // A line per class or teacher: class, teacher, subject, each of at least
    // five characters, after "U1" and three blanks.
    TTextWerte Klassen(Lager, Kurs.Klasse), Lehrer(Lager, Kurs.Lehrer), Faecher(Lager, Kurs.Fach);
    while (!Klassen.Leer() || !Lehrer.Leer()) {
        const TText Klasse = Klassen.Naechster(), Wer = Lehrer.Naechster(), Fach = Faecher.Naechster();
        Zeilen.Beginne(5 + BreiteOderLeer(Klasse) + BreiteOderLeer(Wer) + BreiteOderLeer(Fach) + 2);
        Zeilen.Schreibe("U1   ");
        Zeilen.Schreibe(OderLeer(Lager[Klasse]));
        Zeilen.Schreibe(OderLeer(Lager[Wer]));
        Zeilen.Schreibe(OderLeer(Lager[Fach]));
        Zeilen.Beende();
    }

    // A line per three time slots: day, period of at least two characters,
    // room as a five-character code.
    TTextWerte Tage(Lager, Kurs.Tage), Stunden(Lager, Kurs.Stunden), Raeume(Lager, Kurs.Raeume);
    while (!Tage.Leer()) {
        TText Tag[3], Stunde[3], Raum[3];
        std::size_t Slots = 0;
        std::uint64_t Laenge = 2 + 2;
        for (; Slots < 3 && !Tage.Leer(); ++Slots) {
            Tag[Slots] = Tage.Naechster();
            Stunde[Slots] = Stunden.Naechster();
            Raum[Slots] = Raeume.Naechster();
            Laenge += std::uint64_t{Tag[Slots].Laenge} + 1 + Stunde[Slots].Laenge + 5;
        }
        Zeilen.Beginne(Laenge);
        Zeilen.Schreibe("PL");
        for (std::size_t S = 0; S < Slots; ++S) {
            Zeilen.Schreibe(Lager[Tag[S]]);
            if (Stunde[S].Laenge < 2) Zeilen.Schreibe("0");
            Zeilen.Schreibe(Lager[Stunde[S]]);
            Zeilen.Schreibe(TFuenfZeichen(Lager[Raum[S]]).Text());
        }
        Zeilen.Beende();
    }

    Zeilen.Beginne(4);
    Zeilen.Schreibe("U0");
    Zeilen.Beende();
}

}  // namespace tardex
