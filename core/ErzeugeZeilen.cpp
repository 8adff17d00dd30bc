#include "core/ErzeugeZeilen.h"

#include <string>

#include "core/Werte.h"

namespace tardex {
namespace {

constexpr std::string_view FuenfLeer = "     ";

std::string_view OderLeer(std::string_view Wert) { return Wert.empty() ? FuenfLeer : Wert; }

}  // namespace

void ErzeugeZeilen(TKurs& Kurs, TTextLager& Lager) {
    // The block is put together here and kept in Lager in one piece.  The
    // buffer serves one course after the other.
    static thread_local std::string Block;
    Block.clear();
    std::size_t Anzahl = 0;
    auto Zeilenende = [&] {
        Block += "\r\n";
        ++Anzahl;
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

    Kurs.Zeilen.Text = Lager.Verlaengere(Kurs.Zeilen.Text, Block);
    Kurs.Zeilen.Anzahl += Anzahl;
}

}  // namespace tardex
