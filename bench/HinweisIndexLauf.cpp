// The hint list's shared index on its own, as every window and the page's
// worker use it, for the benchmark:
//
//   tardex-hinweisindex-bench KURSE.TXT
//
// Converts the export, then sorts its hints by each column both ways and
// filters them by each kind and by none, and prints the longest of each,
// in seconds:
//
//   Index: 363376 Hinweise, sortiert in max. 0.250 s, gefiltert in max. 0.004 s
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

#include "core/Fehler.h"
#include "core/TardexLauf.h"
#include "core/fenster/HinweisIndex.h"

namespace hf = tardex::hinweisfenster;

namespace {

double Laengste(int Schritte, const std::function<void(int)>& Schritt) {
    double Dauer = 0;
    for (int I = 0; I < Schritte; ++I) {
        const auto Anfang = std::chrono::steady_clock::now();
        Schritt(I);
        Dauer = std::max(Dauer, std::chrono::duration<double>(std::chrono::steady_clock::now() - Anfang).count());
    }
    return Dauer;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Aufruf: tardex-hinweisindex-bench KURSE.TXT\n", stderr);
        return 2;
    }
    tardex::TTardexLauf Lauf;
    try {
        Lauf.Importiere(argv[1]);
        Lauf.Freigeben();
    } catch (...) {
        std::fprintf(stderr, "%s\n", tardex::MeldungDesFehlers().c_str());
        return 1;
    }
    const tardex::THinweise& Hinweise = *Lauf.Hinweise;
    hf::THinweisIndex Liste(Hinweise);
    const double Sortiert = Laengste(2 * int(hf::Spaltenzahl), [&](int I) {
        Liste.Sortiere(hf::THinweisSpalte(I / 2), I % 2 == 1);
    });
    const std::vector<hf::TArtenWahl> Wahl = hf::Artenwahl(Hinweise);
    const double Gefiltert = Laengste(int(Wahl.size()), [&](int I) { Liste.Filtere(Wahl[(I + 1) % Wahl.size()].Art); });
    std::printf("Index: %zu Hinweise, sortiert in max. %.3f s, gefiltert in max. %.3f s\n", Hinweise.Anzahl(), Sortiert,
                Gefiltert);
    return 0;
}
