// Work shared by two threads: the same steps, calls and error as a plain loop.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/ZweiHaelften.h"

namespace tardex {
namespace {

struct TFall {
    const char* Name;
    std::size_t Anzahl;
    std::size_t Ab;
    std::set<std::size_t> Fehlschritte;   // steps that throw
    std::size_t VorherFehler = SIZE_MAX;  // the Vorher call that throws
};

// What the plain loop does: the calls of Vorher, the steps done and the
// error that comes out.
struct TErgebnis {
    std::vector<std::size_t> Vorher;
    std::vector<char> Getan;
    std::string Fehler;
};

TErgebnis Schleife(const TFall& F) {
    TErgebnis E;
    E.Getan.assign(F.Anzahl, 0);
    for (std::size_t I = 0; I < F.Anzahl; ++I) {
        E.Vorher.push_back(I);
        if (I == F.VorherFehler) return E.Fehler = "vorher " + std::to_string(I), E;
        if (F.Fehlschritte.count(I) > 0) return E.Fehler = "schritt " + std::to_string(I), E;
        E.Getan[I] = 1;
    }
    return E;
}

TEST(InZweiHaelften, SameStepsCallsAndErrorAsAPlainLoop) {
    const TFall Faelle[] = {
        {"empty", 0, 1, {}},
        {"one step", 1, 1, {}},
        {"below the threshold", 7, 100, {}},
        {"shared", 1001, 2, {}},
        {"second half fails", 1000, 2, {700}},
        {"both halves fail: the first half's error", 1000, 2, {700, 300}},
        {"first half fails", 1000, 2, {300}},
        {"first step of the second half fails", 1000, 2, {500}},
        {"fails without a thread", 1000, 2000, {700}},
        {"Vorher fails while the second half works", 1000, 2, {}, 100},
        {"Vorher fails after the second half", 1000, 2, {800}, 600},
    };
    const std::thread::id Hier = std::this_thread::get_id();
    for (const TFall& F : Faelle) {
        SCOPED_TRACE(F.Name);
        TErgebnis E;
        E.Getan.assign(F.Anzahl, 0);
        std::vector<std::thread::id> Faden(F.Anzahl);
        std::vector<int> Haelfte(F.Anzahl, -1);
        try {
            InZweiHaelften(
                F.Anzahl,
                [&](std::size_t I) {
                    ASSERT_EQ(std::this_thread::get_id(), Hier);
                    E.Vorher.push_back(I);
                    if (I == F.VorherFehler) throw std::runtime_error("vorher " + std::to_string(I));
                },
                [&](std::size_t I, int H) {
                    Faden[I] = std::this_thread::get_id();
                    Haelfte[I] = H;
                    if (F.Fehlschritte.count(I) > 0) throw std::runtime_error("schritt " + std::to_string(I));
                    E.Getan[I] = 1;
                },
                F.Ab);
        } catch (const std::runtime_error& Fehler) {
            E.Fehler = Fehler.what();
        }
        const TErgebnis Erwartet = Schleife(F);
        EXPECT_EQ(E.Vorher, Erwartet.Vorher);
        EXPECT_EQ(E.Fehler, Erwartet.Fehler);
        // Up to the failing step, every step is done; a half stops at its
        // own failing step.
        const std::size_t Bis = Erwartet.Vorher.empty() ? 0 : Erwartet.Vorher.back();
        for (std::size_t I = 0; I < F.Anzahl; ++I) {
            if (!Erwartet.Fehler.empty() && I >= Bis) break;
            ASSERT_TRUE(E.Getan[I]) << I;
        }
        const bool Geteilt = F.Anzahl >= F.Ab && F.Anzahl >= 2;
        const std::size_t Mitte = F.Anzahl / 2;
        for (std::size_t I = 0; I < F.Anzahl; ++I) {
            if (Haelfte[I] < 0) continue;
            const bool Zweite = Geteilt && I >= Mitte;
            ASSERT_EQ(Haelfte[I], Zweite ? 1 : 0) << I;
            ASSERT_EQ(Faden[I] != Hier, Zweite) << I;
        }
        for (std::size_t I : F.Fehlschritte) {
            // The step behind a failing one in its half is left out.
            if (I + 1 < F.Anzahl && (!Geteilt || I + 1 != Mitte)) {
                EXPECT_EQ(Haelfte[I + 1], -1) << I + 1;
            }
        }
    }
}

}  // namespace
}  // namespace tardex
