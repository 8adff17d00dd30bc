#include "core/ErzeugeZeilen.h"

#include <cstring>
#include <string>

#include "core/Werte.h"

namespace tardex {
namespace {

constexpr std::string_view FuenfLeer = "     ";

std::string_view OderLeer(std::string_view Wert) { return Wert.empty() ? FuenfLeer : Wert; }

}  // namespace

void ErzeugeZeilen(TKurs& Kurs, TTextLager& Lager) {
    // The block is written into a buffer that serves one course after the
    // other, and kept in Lager in one piece.  Every line takes at least one
    // character of its fields, so the buffer's size is bounded by theirs:
    // a U1 line has at most 22 characters beside its values, a time slot 11
    // (with its share of "PL" and CR LF) beside its day and period.
    const std::size_t Grenze = 23 * (Kurs.Klasse.size() + Kurs.Lehrer.size()) + Kurs.Fach.size() +
                               12 * Kurs.Tage.size() + Kurs.Stunden.size() + 4;
    static thread_local std::string Puffer;
    if (Puffer.size() < Grenze) Puffer.resize(Grenze);
    char* Ziel = Puffer.data();
    auto Schreibe = [&Ziel](std::string_view Text) {
        if (!Text.empty()) std::memcpy(Ziel, Text.data(), Text.size());
        Ziel += Text.size();
    };
    std::size_t Anzahl = 0;
    auto Zeilenende = [&] {
        Schreibe("\r\n");
        ++Anzahl;
    };

    // A line per class or teacher: class, teacher, subject.
    TWertLeser Klassen(Kurs.Klasse), Lehrer(Kurs.Lehrer), Faecher(Kurs.Fach);
    while (!Klassen.Leer() || !Lehrer.Leer()) {
        Schreibe("U1   ");
        Schreibe(OderLeer(Klassen.Naechster()));
        Schreibe(OderLeer(Lehrer.Naechster()));
        Schreibe(OderLeer(Faecher.Naechster()));
        Zeilenende();
    }

    // A line per three time slots: day, period, room.
    TWertLeser Tage(Kurs.Tage), Stunden(Kurs.Stunden), Raeume(Kurs.Raeume);
    std::size_t Slots = 0;
    while (!Tage.Leer()) {
        if (Slots % 3 == 0) Schreibe("PL");
        Schreibe(Tage.Naechster());
        const std::string_view Stunde = Stunden.Naechster();
        if (Stunde.size() < 2) Schreibe("0");
        Schreibe(Stunde);
        Schreibe(TFuenfZeichen(Raeume.Naechster()).Text());
        if (++Slots % 3 == 0) Zeilenende();
    }
    if (Slots % 3 != 0) Zeilenende();

    Schreibe("U0");
    Zeilenende();

    const std::string_view Block(Puffer.data(), static_cast<std::size_t>(Ziel - Puffer.data()));
    Kurs.Zeilen.Text = Lager.Verlaengere(Kurs.Zeilen.Text, Block);
    Kurs.Zeilen.Anzahl += Anzahl;
}

}  // namespace tardex
