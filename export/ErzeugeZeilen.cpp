// The course line builder: one course into its block of U1, PL and U0 lines.
#include <algorithm>
#include <vector>

#include "../import/TKurs.h"
#include "../import/Werte.h"

namespace tardex {
namespace {

// Writes a block of lines into room made for it beforehand.
class TBlockSchreiber {
public:
    explicit TBlockSchreiber(char* Anfang) : Anfang_(Anfang), Stelle_(Anfang) {}

    void Text(std::string_view Text) {
        for (const char Zeichen : Text) *Stelle_++ = Zeichen;
    }
    void Zeichen(char Zeichen) { *Stelle_++ = Zeichen; }
    // A value, or five blanks for an empty one.
    void WertOderLeer(std::string_view Wert) { Text(Wert.empty() ? std::string_view("     ") : Wert); }
    void ZeilenEnde() {
        Stelle_[0] = '\r';
        Stelle_[1] = '\n';
        Stelle_ += 2;
        ++Zeilen_;
    }
    std::string_view Block() const { return std::string_view(Anfang_, static_cast<std::size_t>(Stelle_ - Anfang_)); }
    std::size_t Zeilen() const { return Zeilen_; }

private:
    char* Anfang_;
    char* Stelle_;
    std::size_t Zeilen_ = 0;
};

// Room enough for the block of a course, found from the lengths of its texts
// alone: a list of n bytes holds at most n + 1 values.  A U1 line is its
// fixed 5 characters, at most 15 for blanks in place of empty values, its
// values and CR LF; a time slot is its day, its period with a 0 in front, a
// room of 5 and a share of "PL" and CR LF; then U0.
std::size_t Hoechstens(const TKurs& Kurs) {
    const std::size_t U1Zeilen = std::max(Kurs.Klasse().size(), Kurs.Lehrer().size()) + 1;
    return U1Zeilen * 22 + Kurs.Klasse().size() + Kurs.Lehrer().size() + Kurs.Fach().size() +
           (Kurs.Tage().size() + 1) * 10 + Kurs.Tage().size() + Kurs.Stunden().size() + 4 + 4;
}

void Baue(const TKurs& Kurs, TBlockSchreiber& Block) {
    // One U1 line per class or teacher value, whichever list is longer.
    TWertLeser Klassen(Kurs.Klasse()), Lehrerwerte(Kurs.Lehrer()), Faecher(Kurs.Fach());
    while (!Klassen.Leer() || !Lehrerwerte.Leer()) {
        const std::string_view K = Klassen.Naechster();
        const std::string_view L = Lehrerwerte.Naechster();
        const std::string_view F = Faecher.Naechster();
        Block.Text("U1   ");
        Block.WertOderLeer(K);
        Block.WertOderLeer(L);
        Block.WertOderLeer(F);
        Block.ZeilenEnde();
    }

    // Time slots of day, period and room, three to a PL line.
    TWertLeser Tagwerte(Kurs.Tage()), Stundenwerte(Kurs.Stunden()), Raumwerte(Kurs.Raeume());
    std::size_t Slot = 0;
    while (!Tagwerte.Leer()) {
        if (Slot % 3 == 0) Block.Text("PL");
        Block.Text(Tagwerte.Naechster());
        const std::string_view Stunde = Stundenwerte.Naechster();
        if (Stunde.size() < 2) Block.Zeichen('0');
        Block.Text(Stunde);
        Block.Text(TFuenfZeichen(Raumwerte.Naechster()));
        if (++Slot % 3 == 0) Block.ZeilenEnde();
    }
    if (Slot % 3 != 0) Block.ZeilenEnde();
    Block.Text("U0");
    Block.ZeilenEnde();
}

}  // namespace

void TKurs::ErzeugeZeilen() {
    std::vector<char> Raum(Hoechstens(*this));
    TBlockSchreiber Block(Raum.data());
    Baue(*this, Block);
    Zeilen.Anhaengen(Block.Block(), Block.Zeilen());
}

void TKurs::ErzeugeZeilen(TTextLager& Lager) {
    if (!Zeilen.Leer()) {
        ErzeugeZeilen();
        return;
    }
    TBlockSchreiber Block(Lager.Platz(Hoechstens(*this)));
    Baue(*this, Block);
    const std::string_view Fertig = Block.Block();
    Lager.GibZurueck(Fertig.data() + Fertig.size());
    Zeilen.Verweise(Fertig, Block.Zeilen());
}

}  // namespace tardex
