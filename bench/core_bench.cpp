// How fast a placement with its capture sweep and a dice move are.
#include "spielfeld.h"

#include <benchmark/benchmark.h>

namespace {

using namespace taku;

// A busy board: every third field the player's, every fifth the dice's.
void busy_board(Spielfeld& feld)
{
    feld.neues_spiel();
    for (int n = 0; n < feld_anzahl; ++n) {
        const auto i = static_cast<std::size_t>(n);
        if (n % 5 == 0)
            feld.wuerfel_steine[i] = static_cast<std::uint8_t>(n);
        else if (n % 3 == 0)
            feld.spieler_steine[i] = static_cast<std::uint8_t>(n);
    }
}

void BM_setzen_mit_fangen(benchmark::State& state)
{
    Uhrzufall zufall(1);
    Spielfeld feld(zufall);
    busy_board(feld);
    for (auto _ : state) {
        feld.setzen_erlaubt = true;
        benchmark::DoNotOptimize(feld.setzen(42));
    }
}
BENCHMARK(BM_setzen_mit_fangen);

void BM_wuerfelzug(benchmark::State& state)
{
    Uhrzufall zufall(1);
    Spielfeld feld(zufall);
    busy_board(feld);
    for (auto _ : state) {
        feld.setzen_erlaubt = false;
        benchmark::DoNotOptimize(feld.wuerfelzug());
    }
}
BENCHMARK(BM_wuerfelzug);

} // namespace

BENCHMARK_MAIN();
