#include "core/ErzeugeZeilen.h"

#include <cstdint>
#include <cstring>
#include <new>

#include "core/Werte.h"

namespace tardex {
namespace {

constexpr std::string_view FuenfLeer = "     ";

std::string_view OderLeer(std::string_view Wert) { return Wert.empty() ? FuenfLeer : Wert; }

// Writes the lines of a course where they are kept: each line straight
// into the store, behind the lines before it.  Room is asked for a line at
// a time, as much as the line can take at most, and what it did not take
// goes back.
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
    // The fields are read where they lie: the store does not move them
    // while the lines are added.
    TZeilenSchreiber Zeilen(Lager, Kurs.Zeilen);

    // A line per class or teacher: class, teacher, subject, each of at least
    // five characters, after "U1" and three blanks.
    TWertLeser Klassen(Lager[Kurs.Klasse]), Lehrer(Lager[Kurs.Lehrer]), Faecher(Lager[Kurs.Fach]);
    while (!Klassen.Leer() || !Lehrer.Leer()) {
        const std::string_view Klasse = OderLeer(Klassen.Naechster()), Wer = OderLeer(Lehrer.Naechster()),
                               Fach = OderLeer(Faecher.Naechster());
        Zeilen.Beginne(std::uint64_t{5} + Klasse.size() + Wer.size() + Fach.size() + 2);
        Zeilen.Schreibe("U1   ");
        Zeilen.Schreibe(Klasse);
        Zeilen.Schreibe(Wer);
        Zeilen.Schreibe(Fach);
        Zeilen.Beende();
    }

    // A line per three time slots: day, period of at least two characters,
    // room as a five-character code.
    TWertLeser Tage(Lager[Kurs.Tage]), Stunden(Lager[Kurs.Stunden]), Raeume(Lager[Kurs.Raeume]);
    while (!Tage.Leer()) {
        std::string_view Tag[3], Stunde[3], Raum[3];
        std::size_t Slots = 0;
        std::uint64_t Laenge = 2 + 2;
        for (; Slots < 3 && !Tage.Leer(); ++Slots) {
            Tag[Slots] = Tage.Naechster();
            Stunde[Slots] = Stunden.Naechster();
            Raum[Slots] = Raeume.Naechster();
            Laenge += std::uint64_t{Tag[Slots].size()} + 1 + Stunde[Slots].size() + 5;
        }
        Zeilen.Beginne(Laenge);
        Zeilen.Schreibe("PL");
        for (std::size_t S = 0; S < Slots; ++S) {
            Zeilen.Schreibe(Tag[S]);
            if (Stunde[S].size() < 2) Zeilen.Schreibe("0");
            Zeilen.Schreibe(Stunde[S]);
            Zeilen.Schreibe(TFuenfZeichen(Raum[S]).Text());
        }
        Zeilen.Beende();
    }

    Zeilen.Beginne(4);
    Zeilen.Schreibe("U0");
    Zeilen.Beende();
}

}  // namespace tardex
