// Writes a synthetic course export for the benchmark.
//
//   erzeuge-kursexport PROFIL ZEILEN DATEI
//
// PROFIL "schule": a school's export scaled up: courses over one to three
// classes (continuation rows), one to three time slots, many groups of
// parallel courses, teacher and room names with Macintosh umlauts.
// PROFIL "unsauber": the school's export as offices send it, with what the
// conversion tells about: rows without a subject, continuation rows with
// another teacher, parallel courses of other classes, periods missing,
// teacher codes longer than five characters and names that vary.
// PROFIL "gegner": every row a course of one of a handful of groups, each
// with its own day and period and its own teacher, class and room code;
// what makes merging and the catalogues quadratic when done naively.
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

const char Trenner = '\x1D';

// A code of five characters from a number, distinct for numbers below 36^5.
std::string Code(unsigned long Zahl) {
    static const char Zeichen[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string Text(5, '0');
    for (int I = 4; I >= 0; --I, Zahl /= 36) Text[I] = Zeichen[Zahl % 36];
    return Text;
}

struct Zeile {
    std::string Spalten[17];
    void Schreibe(std::string& Ziel) const {
        for (int I = 0; I < 17; ++I) {
            if (I > 0) Ziel += '\t';
            Ziel += Spalten[I];
        }
        Ziel += '\r';
    }
};

void Schule(long Zeilen, std::FILE* Ziel, bool Unsauber) {
    std::mt19937 Zufall(42);
    auto Bis = [&](int N) { return static_cast<int>(Zufall() % static_cast<unsigned>(N)); };
    // Names in the Macintosh character set: 0x9F is ü, 0x8A ä, 0x9A ö, 0xA7 ß.
    const char* Lehrer[] = {"M\x9Fller", "B\x8A" "cker", "Sch\x9Anfeld", "Gro\xA7", "Koch", "Wei\xA7",
                            "Kr\x8Amer", "H\x9A" "fer", "Becker", "Schulz"};
    const char* Faecher[] = {"Ma", "De", "En", "Fr", "Bio", "Ch", "Ph", "Ge", "Ek", "Sp", "Mu", "Ku", "Rel", "Eth"};
    // Seven-letter codes of one teacher in ten, which meet in their first five.
    const char* Lang[] = {"SCHMIDT", "SCHMITZ", "MUELLER", "MUELLEK", "WAGNERS", "WAGNERT"};
    std::mt19937 Schmutz(7);
    auto Selten = [&](int Prozent) { return Unsauber && static_cast<int>(Schmutz() % 100) < Prozent; };
    std::string Puffer;
    long Schluessel = 1000;
    long Geschrieben = 0;
    long Gruppe = 0;
    while (Geschrieben < Zeilen) {
        // A block of parallel courses of one group, or a single course.
        const bool Parallel = Bis(10) < 4;
        const int Kurse = Parallel ? 2 + Bis(4) : 1;
        const std::string GruppenName = Parallel ? "G" + std::to_string(++Gruppe) : "";
        const int Slots = 1 + Bis(3);
        std::string Tage, Stunden;
        for (int S = 0; S < Slots; ++S) {
            if (S > 0) { Tage += Trenner; Stunden += Trenner; }
            Tage += std::to_string(1 + Bis(5));
            Stunden += std::to_string(1 + Bis(12));
        }
        const int Klassen = 1 + (Bis(10) < 3 ? 1 + Bis(2) : 0);
        const int ErsteKlasse = Bis(60);
        // Parallel courses of other classes: only the first one's stay.
        const bool AndereKlassen = Selten(50);
        for (int K = 0; K < Kurse && Geschrieben < Zeilen; ++K) {
            const int L = Bis(300);
            Zeile Z;
            Z.Spalten[0] = std::to_string(++Schluessel);
            Z.Spalten[2] = "1";
            Z.Spalten[4] = Code(static_cast<unsigned long>(L)).substr(2) + "K";
            Z.Spalten[5] = std::string(Lehrer[L % 10]) + " " + std::to_string(L);
            Z.Spalten[6] = Faecher[Bis(14)];
            if (Unsauber) {
                if (L % 10 == 0) Z.Spalten[4] = Lang[L / 10 % 6];
                if (Selten(2)) Z.Spalten[5] = "Vertretung";
                if (Selten(5)) Z.Spalten[6].clear();
            }
            Z.Spalten[10] = GruppenName;
            Z.Spalten[13] = Tage;
            Z.Spalten[14] = Stunden;
            // The last period left out.
            if (Selten(2)) {
                const auto Letzter = Z.Spalten[14].rfind(Trenner);
                Z.Spalten[14].erase(Letzter == std::string::npos ? 0 : Letzter);
            }
            for (int S = 0; S < Slots; ++S) {
                const int Raum = Bis(120);
                if (S > 0) { Z.Spalten[15] += Trenner; Z.Spalten[16] += Trenner; }
                Z.Spalten[15] += "R" + std::to_string(Raum);
                Z.Spalten[16] += "Raum " + std::to_string(Raum) + (Raum % 7 == 0 ? " (K\x9F" "che)" : "");
            }
            for (int C = 0; C < Klassen && Geschrieben < Zeilen; ++C) {
                const int Klasse = (ErsteKlasse + C + (AndereKlassen ? 3 * K : 0)) % 60;
                // A continuation row with a teacher of its own.
                if (C > 0 && Selten(10)) Z.Spalten[4] = "TEAM";
                Z.Spalten[8] = std::to_string(5 + Klasse / 6) + static_cast<char>('a' + Klasse % 6);
                Z.Spalten[9] = "Klasse " + Z.Spalten[8];
                Z.Schreibe(Puffer);
                ++Geschrieben;
            }
        }
        if (Puffer.size() > (1u << 20)) {
            std::fwrite(Puffer.data(), 1, Puffer.size(), Ziel);
            Puffer.clear();
        }
    }
    std::fwrite(Puffer.data(), 1, Puffer.size(), Ziel);
}

void Gegner(long Zeilen, std::FILE* Ziel) {
    std::string Puffer;
    for (long I = 0; I < Zeilen; ++I) {
        Zeile Z;
        Z.Spalten[0] = std::to_string(I + 1);
        Z.Spalten[4] = "L" + Code(static_cast<unsigned long>(I)).substr(1);
        Z.Spalten[5] = "Lehrer " + std::to_string(I);
        Z.Spalten[6] = "Fa";
        Z.Spalten[8] = "K" + Code(static_cast<unsigned long>(I)).substr(1);
        Z.Spalten[9] = "Klasse " + std::to_string(I);
        Z.Spalten[10] = "G" + std::to_string(I % 5);
        Z.Spalten[13] = std::to_string(1 + I % 5);
        Z.Spalten[14] = std::to_string(I);
        Z.Spalten[15] = "R" + Code(static_cast<unsigned long>(I)).substr(1);
        Z.Spalten[16] = "Raum " + std::to_string(I);
        Z.Schreibe(Puffer);
        if (Puffer.size() > (1u << 20)) {
            std::fwrite(Puffer.data(), 1, Puffer.size(), Ziel);
            Puffer.clear();
        }
    }
    std::fwrite(Puffer.data(), 1, Puffer.size(), Ziel);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("Aufruf: erzeuge-kursexport schule|unsauber|gegner ZEILEN DATEI\n", stderr);
        return 2;
    }
    const std::string Profil = argv[1];
    const long Zeilen = std::atol(argv[2]);
    std::FILE* Ziel = std::fopen(argv[3], "wb");
    if (Ziel == nullptr || Zeilen < 0 || (Profil != "schule" && Profil != "unsauber" && Profil != "gegner")) {
        std::fputs("Aufruf: erzeuge-kursexport schule|unsauber|gegner ZEILEN DATEI\n", stderr);
        return 2;
    }
    if (Profil == "gegner") Gegner(Zeilen, Ziel); else Schule(Zeilen, Ziel, Profil == "unsauber");
    return std::fclose(Ziel) == 0 ? 0 : 1;
}
