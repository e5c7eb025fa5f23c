// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How fast a placement with its capture sweep, a dice move, and the two looks at what the
// player built are.
#include "ausspielen.h"
#include "schlicht.h"
#include "spielfeld.h"
#include "stellung.h"
#include "verbindung.h"

#include <benchmark/benchmark.h>

#include <string_view>

namespace {

using namespace taku;

// A busy board: every third field the player's, every fifth the dice's.
void belebtes_brett(Spielfeld& feld)
{
    feld.neues_spiel();
    for (int n = 0; n < feld_anzahl; ++n) {
        if (n % 5 == 0)
            test::Stellung::wuerfelstein(feld, n);
        else if (n % 3 == 0)
            test::Stellung::spielerstein(feld, n);
    }
}

void BM_setzen_mit_fangen(benchmark::State& state)
{
    Uhrzufall zufall(1);
    Spielfeld feld(zufall);
    belebtes_brett(feld);
    for (auto _ : state) {
        test::Stellung::am_zug(feld, true);
        benchmark::DoNotOptimize(feld.setzen(42));
    }
}
BENCHMARK(BM_setzen_mit_fangen);

void BM_wuerfelzug(benchmark::State& state)
{
    Uhrzufall zufall(1);
    Spielfeld feld(zufall);
    belebtes_brett(feld);
    for (auto _ : state) {
        test::Stellung::am_zug(feld, false);
        benchmark::DoNotOptimize(feld.wuerfelzug());
    }
}
BENCHMARK(BM_wuerfelzug);

// A late game: a long winding chain from the top row down, with a short one across, and
// dice stones in the way; then the same board walled in by pairs of dice stones.
constexpr std::string_view spaetes_spiel = "xxxxxxxx. .......xo .xxxxxxx. .xo...... .xxxxxxxx o.......x xxxxxxx.x x.o...xxx xx.o.....";
constexpr std::string_view zugemauert = "xxxxxxxxo ooooooooo .xxxxxxxo .xo.....o .xxxxxxxo o.......o xxxxxxx.o x.o...xxo xx.o....o";
// Only the long way: a snake of 27 stones from the top row to the bottom row.
constexpr std::string_view schlange = ".xxxxxxx. .......x. .xxxxxxx. .x....... .xxxxxxx. .......x. .xxxxxxx. .x....... .x.......";

void BM_verbindung(benchmark::State& state, std::string_view brett)
{
    Spielfeld feld;
    test::Stellung::aufstellen(feld, brett);
    for (auto _ : state)
        benchmark::DoNotOptimize(verbindung(feld));
    state.counters["kette"] = static_cast<double>(verbindung(feld).size());
}
BENCHMARK_CAPTURE(BM_verbindung, spaetes_spiel, spaetes_spiel);
BENCHMARK_CAPTURE(BM_verbindung, lange_schlange, schlange);

void BM_nicht_mehr_gewinnbar(benchmark::State& state)
{
    Spielfeld feld;
    test::Stellung::aufstellen(feld, zugemauert);
    for (auto _ : state)
        benchmark::DoNotOptimize(nicht_mehr_gewinnbar(feld));
    state.counters["aussichtslos"] = nicht_mehr_gewinnbar(feld).aussichtslos ? 1 : 0;
}
BENCHMARK(BM_nicht_mehr_gewinnbar);

// One playout from the empty board under each rule; playouts per second per core, and on two
// threads at once. Each thread plays its own numbered games.
void BM_ausspielen(benchmark::State& state, Regel regel)
{
    const Bitstellung leer = Bitstellung::von(Spielfeld());
    std::uint64_t saat = static_cast<std::uint64_t>(state.thread_index()) << 32;
    int gewonnen = 0;
    for (auto _ : state)
        gewonnen += ausspielen(leer, saat++, regel);
    state.counters["gewonnen"] = benchmark::Counter(static_cast<double>(gewonnen) / static_cast<double>(state.iterations()), benchmark::Counter::kAvgThreads);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_ausspielen, fangregel, Regel::fangen)->Threads(1)->Threads(2)->UseRealTime();
BENCHMARK_CAPTURE(BM_ausspielen, referenzregel, Regel::referenz)->Threads(1)->Threads(2)->UseRealTime();

// The reference rule's games, played as plainly as they can be: a byte per field and a
// queue-based search for every look at the board. The ratio to the fast ones is what the bits buy.
void BM_ausspielen_schlicht(benchmark::State& state)
{
    const test::schlicht::Brett leer = test::schlicht::von(Spielfeld());
    std::uint64_t saat = 0;
    int gewonnen = 0;
    for (auto _ : state) {
        Ausspielzufall zufall(saat++);
        gewonnen += test::schlicht::ausspielen(leer, zufall);
    }
    state.counters["gewonnen"] = static_cast<double>(gewonnen) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ausspielen_schlicht);

// The hint from the empty board and from a game under way, at the menu's budget, on 1 and 2 threads.
void BM_tipp(benchmark::State& state, std::string_view brett)
{
    Spielfeld feld;
    test::Stellung::aufstellen(feld, brett);
    const Bitstellung stellung = Bitstellung::von(feld);
    for (auto _ : state)
        benchmark::DoNotOptimize(tipp(stellung, tipp_budget, tipp_messung, nullptr, static_cast<unsigned>(state.range(0))));
}
constexpr std::string_view leeres_brett = "......... ......... ......... ......... ......... ......... ......... ......... .........";
constexpr std::string_view spielmitte = "......... ..x...o.. ......... ....x.... ...o..... ....x.... ......... ..o...... .........";
BENCHMARK_CAPTURE(BM_tipp, leer, leeres_brett)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_tipp, spielmitte, spielmitte)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
