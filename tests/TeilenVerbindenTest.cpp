// Splitting courses into time slots and merging parallel courses.
#include <random>

#include "tests/TestHilfe.h"
#include "core/TeileKurse.h"
#include "core/VerbindeKurse.h"
#include "core/Werte.h"

namespace tardex {
namespace {

// A course as "Lehrer/Klasse/Fach/Gruppe/Tage/Stunden/Raeume",
// with | for the value separator, both ways.
std::string Ersetze(std::string Text, char Von, char Nach) {
    // Swaps single characters, so the length stays the same; the text comes in by value and the
    // caller's string is left alone.
    for (char& Zeichen : Text) {
        if (Zeichen == Von) Zeichen = Nach;
    }
    return Text;
}

// Begins with one empty field and opens a new one at each slash, so two slashes in a row give an
// empty field. The resize fills up missing fields at the end, and callers can index all seven
// without a check.
std::vector<std::string> Teile(const std::string& Text) {
    std::vector<std::string> Teile(1);
    for (const char Zeichen : Ersetze(Text, '|', WertTrenner)) {
        if (Zeichen == '/') Teile.emplace_back(); else Teile.back() += Zeichen;
    }
    Teile.resize(7);
    return Teile;
}

// Appends the course to the list, its texts kept in the list's store.
void FuegeAn(TKursListe& Liste, const std::string& Text) {
    // T dies on return, which is why the course gets copies from the list's own store. K refers
    // into the list, so no further course may be added while it is being filled.
    const auto T = Teile(Text);
    TKurs& K = Liste.emplace_back();
    TTextLager& L = Liste.Texte;
    K.SetLehrer(L.Kopie(T[0])); K.SetKlasse(L.Kopie(T[1])); K.SetFach(L.Kopie(T[2])); K.SetGruppe(L.Kopie(T[3]));
    K.SetTage(L.Kopie(T[4])); K.SetStunden(L.Kopie(T[5])); K.SetRaeume(L.Kopie(T[6]));
}

std::vector<std::string> Texte(const TKursListe& Liste) {
    std::vector<std::string> Ergebnis;
    for (const auto& K : Liste) {
        std::string Text;
        // Every field is closed with a slash and the last slash is dropped afterwards. An empty
        // last field thus stays visible: no room gives "A/K/F/G/1/1/".
        for (const TText Teil : {K.Lehrer, K.Klasse, K.Fach, K.Gruppe, K.Tage, K.Stunden, K.Raeume}) {
            Text.append(Liste.Text(Teil)).append("/");
        }
        Text.pop_back();
        Ergebnis.push_back(Ersetze(Text, WertTrenner, '|'));
    }
    return Ergebnis;
}

// Nachher is compared as a whole list, so the order of the courses counts as much as their texts.
struct Fall {
    const char* Name;
    std::vector<std::string> Vorher;
    std::vector<std::string> Nachher;
};

// Splitting has to run before merging: only a course cut down to one day and one period can match
// another one's slot.
void Pruefe(const Fall& F, bool Teilen, bool Verbinden) {
    SCOPED_TRACE(F.Name);
    TKursListe Liste;
    for (const auto& T : F.Vorher) FuegeAn(Liste, T);
    if (Teilen) TeileKurse(Liste);
    if (Verbinden) VerbindeKurse(Liste);
    EXPECT_EQ(Texte(Liste), F.Nachher);
}

TEST(TeilenUndVerbinden, WorkedExample) {
    // MUE's first slot (day 1, period 2, TH1) moves to the end, and the course itself keeps day 3,
    // period 5, TH2. KOC then takes in its partners from the end of the list, SCH before BER. NEU
    // has the same group and day but period 4, so it stays alone.
    Pruefe({"five courses",
            {"MUE/5a/Sp//1|3/2|5/TH1|TH2", "KOC/7a|7b/Rk/R7/2/3/104", "BER/7a|7b/Er/R7/2/3/105",
             "SCH/7a|7b/Et/R7/2/3/106", "NEU/8a/Ma/R7/2/4/201"},
            {"MUE/5a/Sp//3/5/TH2", "KOC|SCH|BER/7a|7b/Rk|Et|Er/R7/2|2|2/3|3|3/104|106|105",
             "NEU/8a/Ma/R7/2/4/201", "MUE/5a/Sp//1/2/TH1"}},
           true, true);
}

TEST(TeilenUndVerbinden, Splitting) {
    // The days alone decide how often a course is cut. With days 1|2|3 and periods 4|5, the first
    // cut takes 1 and 4, the second takes 2 and finds no separator left in the periods, so that
    // slot gets none and 5 stays with day 3.
    const Fall Faelle[] = {
        {"empty list", {}, {}},
        {"one day, whatever the rest holds", {"T/K/F/G/4/1|2/R1|R2"}, {"T/K/F/G/4/1|2/R1|R2"}},
        {"fewer periods than days", {"T/K/F/G/1|2|3/4|5/R"},
         {"T/K/F/G/3/5/R", "T/K/F/G/1/4/", "T/K/F/G/2//"}},
        {"more periods than days", {"T/K/F//1|2/3|4|5/"}, {"T/K/F//2/4|5/", "T/K/F//1/3/"}},
        {"days ending in a separator", {"T/K/F//2|/7/"}, {"T/K/F///7/", "T/K/F//2//"}},
        {"later courses' slots come first", {"A/K/F//1|2/1|2/", "B/K/F//3|4/3|4/"},
         {"A/K/F//2/2/", "B/K/F//4/4/", "B/K/F//3/3/", "A/K/F//1/1/"}},
        {"values with separators copied whole", {"T1|T2/K1|K2/F1|F2/G/1|2/1|2/R1|R2"},
         {"T1|T2/K1|K2/F1|F2/G/2/2/R2", "T1|T2/K1|K2/F1|F2/G/1/1/R1"}},
    };
    for (const auto& F : Faelle) Pruefe(F, true, false);
}

TEST(TeilenUndVerbinden, Merging) {
    // Courses merge when group, day and period are equal as texts, which is why 3 and 03 stay
    // apart. The class is not joined: the first course's class stands for all.
    const Fall Faelle[] = {
        {"one course", {"A/K/F/G/1/1/R"}, {"A/K/F/G/1/1/R"}},
        {"the only two", {"A/K1/F/G/1/1/R1", "B/K2/E/G/1/1/R2"}, {"A|B/K1/F|E/G/1|1/1|1/R1|R2"}},
        {"the last two of a longer list", {"X/K/F/H/1/1/", "A/K/F/G/2/2/", "B/K/F/G/2/2/"},
         {"X/K/F/H/1/1/", "A|B/K/F|F/G/2|2/2|2/|"}},
        {"empty group never merges", {"A/K/F//1/1/", "B/K/F//1/1/"}, {"A/K/F//1/1/", "B/K/F//1/1/"}},
        {"other period, or 3 against 03", {"A/K/F/G/1/3/", "B/K/F/G/1/4/", "C/K/F/G/1/03/"},
         {"A/K/F/G/1/3/", "B/K/F/G/1/4/", "C/K/F/G/1/03/"}},
        {"three in a row join as 0, 2, 1", {"A/K/F/G/1/1/RA", "B/L/F/G/1/1/RB", "C/M/F/G/1/1/RC"},
         {"A|C|B/K/F|F|F/G/1|1|1/1|1|1/RA|RC|RB"}},
        {"empty day and period compare equal", {"A/K/F/G///", "B/K/F/G///"}, {"A|B/K/F|F/G/|/|/|"}},
        {"group is case-sensitive", {"A/K/F/g/1/1/", "B/K/F/G/1/1/"}, {"A/K/F/g/1/1/", "B/K/F/G/1/1/"}},
        {"two groups interleaved",
         {"A/K/F/G/1/1/", "B/K/F/H/1/1/", "C/K/F/G/1/1/", "D/K/F/H/1/1/", "E/K/F/G/1/1/"},
         {"A|E|C/K/F|F|F/G/1|1|1/1|1|1/||", "B|D/K/F|F/H/1|1/1|1/|"}},
    };
    for (const auto& F : Faelle) Pruefe(F, false, true);
}

// The passes as plain loops over courses of strings, step by step as the
// rules read, to compare the real passes against on many random lists.
// A course: Lehrer, Klasse, Fach, Gruppe, Tage, Stunden, Raeume.
using TModell = std::vector<std::string>;
// Same order as the fields from Teile, so its result serves as a TModell unchanged.
enum { L, K, F, G, T, S, R };

void TeileSchrittweise(std::vector<TModell>& Liste) {
    const std::size_t Anzahl = Liste.size();
    // Anzahl is taken before anything is appended, so the new slots are not visited; they hold a
    // single day and need no cut. Going from the last course to the first puts the later courses'
    // slots ahead.
    for (std::size_t P = Anzahl; P-- > 0;) {
        while (Liste[P][T].find(WertTrenner) != std::string::npos) {
            TModell Neu(7);
            for (int Feld : {L, K, F, G}) Neu[Feld] = Liste[P][Feld];
            for (int Feld : {T, S, R}) {
                std::string& Wert = Liste[P][Feld];
                const auto Stelle = Wert.find(WertTrenner);
                // A field without a separator stays with the old course, and the new slot's field
                // remains empty.
                if (Stelle == std::string::npos) continue;
                Neu[Feld] = Wert.substr(0, Stelle);
                // The separator goes too: "2|" leaves an empty day, which ends the loop.
                Wert.erase(0, Stelle + 1);
            }
            Liste.push_back(Neu);
        }
    }
}

void VerbindeSchrittweise(std::vector<TModell>& Liste) {
    // The size is unsigned: without the first test, an empty list would make size() - 1 wrap round
    // to a huge number.
    for (std::size_t I = 0; Liste.size() > 0 && I < Liste.size() - 1; ++I) {
        if (Liste[I][G].empty()) continue;
        // Copies, because joining lengthens the course's own day and period. After one merge the
        // day reads "1|1", and a third course on day 1 would no longer match it.
        const std::string TB = Liste[I][T], SB = Liste[I][S];
        // Backwards, so that an erase shifts only courses already looked at. This also gives the
        // order 0, 2, 1 for three partners.
        for (std::size_t J = Liste.size() - 1; J > I; --J) {
            const TModell M = Liste[J];
            if (M[G] != Liste[I][G] || M[T] != TB || M[S] != SB) continue;
            for (int Feld : {L, F, R, T, S}) Liste[I][Feld] += WertTrenner + M[Feld];
            Liste.erase(Liste.begin() + static_cast<std::ptrdiff_t>(J));
        }
    }
}

std::vector<std::string> Texte(const std::vector<TModell>& Liste) {
    std::vector<std::string> Ergebnis;
    for (const auto& M : Liste) {
        std::string Text;
        for (int Feld : {L, K, F, G, T, S, R}) Text.append(M[Feld]).append("/");
        Text.pop_back();
        Ergebnis.push_back(Ersetze(Text, WertTrenner, '|'));
    }
    return Ergebnis;
}

TEST(TeilenUndVerbinden, SameResultAsTheStepByStepLoops) {
    // The fixed seed brings the same lists on each run, so a round that fails can be repeated.
    std::mt19937 Zufall(20261215);
    auto Wahl = [&](std::initializer_list<const char*> Werte) {
        return std::string(*(Werte.begin() + Zufall() % Werte.size()));
    };
    for (int Runde = 0; Runde < 300; ++Runde) {
        TKursListe Liste;
        std::vector<TModell> Vergleich;
        // The last round has thousands of groups: the table of merging
        // grows on the way.
        const bool Gross = Runde == 299;
        // Small rounds have 0 to 24 courses, the empty list included.
        const int Anzahl = Gross ? 4000 : static_cast<int>(Zufall() % 25);
        for (int I = 0; I < Anzahl; ++I) {
            const std::string Gruppe = Gross ? "G" + std::to_string(Zufall() % 1500) : Wahl({"", "G", "H"});
            // The index in teacher and subject shows in the result which courses were joined and
            // in what order.
            const std::string Text = "L" + std::to_string(I) + "/K/F" + std::to_string(I) + "/" + Gruppe +
                                  "/" + Wahl({"1", "2", "1|2", "2|1|", "1|1|2", ""}) + "/" +
                                  Wahl({"1", "2", "1|2", "", "2|2|2"}) + "/" + Wahl({"R", "R|S", ""});
            FuegeAn(Liste, Text);
            Vergleich.push_back(Teile(Text));
        }
        TeileKurse(Liste);
        VerbindeKurse(Liste);
        TeileSchrittweise(Vergleich);
        VerbindeSchrittweise(Vergleich);
        ASSERT_EQ(Texte(Liste), Texte(Vergleich)) << "round " << Runde;
    }
}

}  // namespace
}  // namespace tardex
