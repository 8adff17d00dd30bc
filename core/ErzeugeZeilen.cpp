#include "core/ErzeugeZeilen.h"

#include "core/Werte.h"

namespace tardex {
namespace {

constexpr std::string_view FuenfLeer = "     ";

std::string_view OderLeer(std::string_view Wert) { return Wert.empty() ? FuenfLeer : Wert; }

}  // namespace

void ErzeugeZeilen(TKurs& Kurs, TTextLager& Lager) {
    // The block is written straight into Lager, behind the course's lines:
    // the lines of the courses of a run are the last texts of their store,
    // and grow where they lie.
    TZeilen& Zeilen = Kurs.Zeilen;
    struct TAnhang {
        TTextLager& Lager;
        std::string_view& Text;
        void operator+=(std::string_view Teil) { Text = Lager.Verlaengere(Text, Teil); }
        void operator+=(char Zeichen) { Text = Lager.Verlaengere(Text, std::string_view(&Zeichen, 1)); }
    } Block{Lager, Zeilen.Text};
    auto Zeilenende = [&] {
        Block += "\r\n";
        ++Zeilen.Anzahl;
    };

    // A line per class or teacher: class, teacher, subject.
    TWertLeser Klassen(Kurs.Klasse), Lehrer(Kurs.Lehrer), Faecher(Kurs.Fach);
    while (!Klassen.Leer() || !Lehrer.Leer()) {
        Block += "U1   ";
        Block += OderLeer(Klassen.Naechster());
        Block += OderLeer(Lehrer.Naechster());
        Block += OderLeer(Faecher.Naechster());
        Zeilenende();
    }

    // A line per three time slots: day, period, room.
    TWertLeser Tage(Kurs.Tage), Stunden(Kurs.Stunden), Raeume(Kurs.Raeume);
    std::size_t Slots = 0;
    while (!Tage.Leer()) {
        if (Slots % 3 == 0) Block += "PL";
        Block += Tage.Naechster();
        const std::string_view Stunde = Stunden.Naechster();
        if (Stunde.size() < 2) Block += '0';
        Block += Stunde;
        Block += TFuenfZeichen(Raeume.Naechster()).Text();
        if (++Slots % 3 == 0) Zeilenende();
    }
    if (Slots % 3 != 0) Zeilenende();

    Block += "U0";
    Zeilenende();
}

}  // namespace tardex
