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
        Text("\r\n");
        ++Zeilen_;
    }
    std::string_view Block() const { return std::string_view(Anfang_, static_cast<std::size_t>(Stelle_ - Anfang_)); }
    std::size_t Zeilen() const { return Zeilen_; }

private:
    char* Anfang_;
    char* Stelle_;
    std::size_t Zeilen_ = 0;
};

}  // namespace

void TKurs::ErzeugeZeilen() {
    const std::string_view KlassenWerte = Klasse(), LehrerWerte = Lehrer(), FachWerte = Fach();
    const std::string_view TagWerte = Tage(), StundenWerte = Stunden(), RaumWerte = Raeume();

    // Room for the block: a U1 line is its fixed 5 characters, at most 15
    // for blanks in place of empty values, its values and CR LF; a time slot
    // is its day, its period with a 0 in front, a room of 5 and a share of
    // "PL" and CR LF; then U0.
    const std::size_t U1Zeilen = std::max(AnzahlWerte(KlassenWerte), AnzahlWerte(LehrerWerte));
    const std::size_t Slots = AnzahlWerte(TagWerte);
    const std::size_t Platz = U1Zeilen * 22 + KlassenWerte.size() + LehrerWerte.size() + FachWerte.size() +
                              Slots * 10 + TagWerte.size() + StundenWerte.size() + 4 + 4;
    thread_local std::vector<char> Raum;
    if (Raum.size() < Platz) Raum.resize(std::max(Platz, 2 * Raum.size()));
    TBlockSchreiber Block(Raum.data());

    // One U1 line per class or teacher value, whichever list is longer.
    TWertLeser Klassen(KlassenWerte), Lehrerwerte(LehrerWerte), Faecher(FachWerte);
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
    TWertLeser Tagwerte(TagWerte), Stundenwerte(StundenWerte), Raumwerte(RaumWerte);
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
    Zeilen.Anhaengen(Block.Block(), Block.Zeilen());
}

}  // namespace tardex
