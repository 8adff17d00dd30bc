// Splitting courses into time slots and merging parallel courses.
#include <random>

#include "tests/TestHilfe.h"
#include "core/Werte.h"

namespace tardex {
namespace {

// A course as "Lehrer/Klasse/Fach/Gruppe/Tage/Stunden/Raeume/RaumNamen",
// with | for the value separator, both ways.
std::string Ersetze(std::string Text, char Von, char Nach) {
    for (char& Zeichen : Text) {
        if (Zeichen == Von) Zeichen = Nach;
    }
    return Text;
}

TKurs Kurs(const std::string& Text) {
    std::vector<std::string> Teile(1);
    for (const char Zeichen : Ersetze(Text, '|', WertTrenner)) {
        if (Zeichen == '/') Teile.emplace_back(); else Teile.back() += Zeichen;
    }
    Teile.resize(8);
    TKurs K;
    K.SetLehrer(Teile[0]); K.SetKlasse(Teile[1]); K.SetFach(Teile[2]); K.SetGruppe(Teile[3]);
    K.SetTage(Teile[4]); K.SetStunden(Teile[5]); K.SetRaeume(Teile[6]); K.SetRaumNamen(Teile[7]);
    return K;
}

std::string Text(const TKurs& K) {
    std::string Text;
    for (const auto Teil : {K.Lehrer(), K.Klasse(), K.Fach(), K.Gruppe(), K.Tage(), K.Stunden(), K.Raeume()}) {
        Text.append(Teil).append("/");
    }
    return Ersetze(Text.append(K.RaumNamen()), WertTrenner, '|');
}

std::vector<std::string> Texte(const TKursListe& Liste) {
    std::vector<std::string> Ergebnis;
    for (const auto& K : Liste) Ergebnis.push_back(Text(K));
    return Ergebnis;
}

struct Fall {
    const char* Name;
    std::vector<std::string> Vorher;
    std::vector<std::string> Nachher;
};

void Pruefe(const Fall& F, bool Teilen, bool Verbinden) {
    SCOPED_TRACE(F.Name);
    TTardexLauf Lauf;
    Lauf.Kurse = std::make_unique<TKursListe>();
    for (const auto& T : F.Vorher) Lauf.Kurse->push_back(Kurs(T));
    if (Teilen) Lauf.TeileKurse();
    if (Verbinden) Lauf.VerbindeKurse();
    EXPECT_EQ(Texte(*Lauf.Kurse), F.Nachher);
}

TEST(TeilenUndVerbinden, WorkedExample) {
    Pruefe({"five courses",
            {"MUE/5a/Sp//1|3/2|5/TH1|TH2/", "KOC/7a|7b/Rk/R7/2/3/104/", "BER/7a|7b/Er/R7/2/3/105/",
             "SCH/7a|7b/Et/R7/2/3/106/", "NEU/8a/Ma/R7/2/4/201/"},
            {"MUE/5a/Sp//3/5/TH2/", "KOC|SCH|BER/7a|7b/Rk|Et|Er/R7/2|2|2/3|3|3/104|106|105/",
             "NEU/8a/Ma/R7/2/4/201/", "MUE/5a/Sp//1/2/TH1/"}},
           true, true);
}

TEST(TeilenUndVerbinden, Splitting) {
    const Fall Faelle[] = {
        {"empty list", {}, {}},
        {"one day, whatever the rest holds", {"T/K/F/G/4/1|2/R1|R2/N1|N2"}, {"T/K/F/G/4/1|2/R1|R2/N1|N2"}},
        {"fewer periods than days", {"T/K/F/G/1|2|3/4|5/R/N"},
         {"T/K/F/G/3/5/R/N", "T/K/F/G/1/4//", "T/K/F/G/2///"}},
        {"more periods than days", {"T/K/F//1|2/3|4|5//"}, {"T/K/F//2/4|5//", "T/K/F//1/3//"}},
        {"days ending in a separator", {"T/K/F//2|/7//"}, {"T/K/F///7//", "T/K/F//2///"}},
        {"later courses' slots come first", {"A/K/F//1|2/1|2//", "B/K/F//3|4/3|4//"},
         {"A/K/F//2/2//", "B/K/F//4/4//", "B/K/F//3/3//", "A/K/F//1/1//"}},
        {"values with separators copied whole", {"T1|T2/K1|K2/F1|F2/G/1|2/1|2/R1|R2/N1|N2"},
         {"T1|T2/K1|K2/F1|F2/G/2/2/R2/N2", "T1|T2/K1|K2/F1|F2/G/1/1/R1/N1"}},
    };
    for (const auto& F : Faelle) Pruefe(F, true, false);
}

TEST(TeilenUndVerbinden, Merging) {
    const Fall Faelle[] = {
        {"one course", {"A/K/F/G/1/1/R/"}, {"A/K/F/G/1/1/R/"}},
        {"the only two", {"A/K1/F/G/1/1/R1/N1", "B/K2/E/G/1/1/R2/N2"}, {"A|B/K1/F|E/G/1|1/1|1/R1|R2/N1"}},
        {"the last two of a longer list", {"X/K/F/H/1/1//", "A/K/F/G/2/2//", "B/K/F/G/2/2//"},
         {"X/K/F/H/1/1//", "A|B/K/F|F/G/2|2/2|2/|/"}},
        {"empty group never merges", {"A/K/F//1/1//", "B/K/F//1/1//"}, {"A/K/F//1/1//", "B/K/F//1/1//"}},
        {"other period, or 3 against 03", {"A/K/F/G/1/3//", "B/K/F/G/1/4//", "C/K/F/G/1/03//"},
         {"A/K/F/G/1/3//", "B/K/F/G/1/4//", "C/K/F/G/1/03//"}},
        {"three in a row join as 0, 2, 1", {"A/K/F/G/1/1/RA/", "B/L/F/G/1/1/RB/", "C/M/F/G/1/1/RC/"},
         {"A|C|B/K/F|F|F/G/1|1|1/1|1|1/RA|RC|RB/"}},
        {"empty day and period compare equal", {"A/K/F/G////", "B/K/F/G////"}, {"A|B/K/F|F/G/|/|/|/"}},
        {"group is case-sensitive", {"A/K/F/g/1/1//", "B/K/F/G/1/1//"}, {"A/K/F/g/1/1//", "B/K/F/G/1/1//"}},
        {"two groups interleaved",
         {"A/K/F/G/1/1//", "B/K/F/H/1/1//", "C/K/F/G/1/1//", "D/K/F/H/1/1//", "E/K/F/G/1/1//"},
         {"A|E|C/K/F|F|F/G/1|1|1/1|1|1/||/", "B|D/K/F|F/H/1|1/1|1/|/"}},
    };
    for (const auto& F : Faelle) Pruefe(F, false, true);
}

// The passes as plain loops over the list, step by step, to compare the
// real passes against on many random lists.
void TeileSchrittweise(TKursListe& Liste) {
    const std::size_t N = Liste.size();
    for (std::size_t P = N; P-- > 0;) {
        while (Liste[P].Tage().find(WertTrenner) != std::string::npos) {
            TKurs& C = Liste[P];
            TKurs Neu;
            Neu.SetLehrer(C.Lehrer()); Neu.SetKlasse(C.Klasse()); Neu.SetFach(C.Fach()); Neu.SetGruppe(C.Gruppe());
            for (auto Feld : {TKurs::FTage, TKurs::FStunden, TKurs::FRaeume, TKurs::FRaumNamen}) {
                const std::string Wert(C.Feld(Feld));
                const auto Stelle = Wert.find(WertTrenner);
                if (Stelle == std::string::npos) continue;
                Neu.Setze(Feld, Wert.substr(0, Stelle));
                C.Setze(Feld, Wert.substr(Stelle + 1));
            }
            Liste.push_back(std::move(Neu));
        }
    }
}

void VerbindeSchrittweise(TKursListe& Liste) {
    for (std::size_t I = 0; Liste.size() > 0 && I < Liste.size() - 1; ++I) {
        TKurs& B = Liste[I];
        if (B.Gruppe().empty()) continue;
        const std::string TB(B.Tage()), SB(B.Stunden());
        for (std::size_t J = Liste.size() - 1; J > I; --J) {
            TKurs& M = Liste[J];
            if (M.Gruppe() != B.Gruppe() || M.Tage() != TB || M.Stunden() != SB) continue;
            for (auto Feld : {TKurs::FLehrer, TKurs::FFach, TKurs::FRaeume, TKurs::FTage, TKurs::FStunden}) {
                B.Setze(Feld, std::string(B.Feld(Feld)) + WertTrenner + std::string(M.Feld(Feld)));
            }
            Liste.erase(Liste.begin() + static_cast<std::ptrdiff_t>(J));
        }
    }
}

TEST(TeilenUndVerbinden, SameResultAsTheStepByStepLoops) {
    std::mt19937 Zufall(20261215);
    auto Wahl = [&](std::initializer_list<const char*> Werte) {
        return std::string(*(Werte.begin() + Zufall() % Werte.size()));
    };
    for (int Runde = 0; Runde < 300; ++Runde) {
        TTardexLauf Lauf;
        Lauf.Kurse = std::make_unique<TKursListe>();
        TKursListe Vergleich;
        // The last round has thousands of groups: the table of merging
        // grows on the way.
        const bool Gross = Runde == 299;
        const int Anzahl = Gross ? 4000 : static_cast<int>(Zufall() % 25);
        for (int I = 0; I < Anzahl; ++I) {
            const std::string Gruppe = Gross ? "G" + std::to_string(Zufall() % 1500) : Wahl({"", "G", "H"});
            const std::string T = "L" + std::to_string(I) + "/K/F" + std::to_string(I) + "/" + Gruppe +
                                  "/" + Wahl({"1", "2", "1|2", "2|1|", "1|1|2", ""}) + "/" +
                                  Wahl({"1", "2", "1|2", "", "2|2|2"}) + "/" + Wahl({"R", "R|S", ""}) + "/" +
                                  Wahl({"N", "N|M|O", ""});
            Lauf.Kurse->push_back(Kurs(T));
            Vergleich.push_back(Kurs(T));
        }
        Lauf.TeileKurse();
        Lauf.VerbindeKurse();
        TeileSchrittweise(Vergleich);
        VerbindeSchrittweise(Vergleich);
        ASSERT_EQ(Texte(*Lauf.Kurse), Texte(Vergleich)) << "round " << Runde;
    }
}

}  // namespace
}  // namespace tardex
