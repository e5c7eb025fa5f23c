// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How long the review of a game takes at the hint's budgets: games of 10, 30 and 60 placements,
// each followed by its dice move, on 1 and 2 threads.
#include "partie.h"
#include "rueckblick.h"
#include "skriptzufall.h"
#include "stellung.h"

#include <benchmark/benchmark.h>

namespace {

using namespace taku;

// The first game from seed 1 on still undecided after zuege placements and their dice moves: a
// weak player's, two moves in three on a random free field, the rest by the reference rule.
// Games that long are rare: among the first 20000 seeds, the longest.
Spielverlauf unentschiedene_partie(int zuege)
{
    Spielverlauf laengste;
    for (std::uint64_t saat = 1; saat <= 20000; ++saat) {
        test::FesterZufall wuerfel(saat);
        Partie partie(&wuerfel);
        partie.neues_spiel();
        Ausspielzufall spieler(saat);
        int zug = 0;
        for (; zug < zuege; ++zug) {
            const Bitstellung s = Bitstellung::von(partie.spielfeld());
            partie.setzen(spieler.unter(3) == 0 ? referenzzug(s, spieler) : test::zufallsfeld(s, spieler));
            if (partie.lage().meldung == Meldung::verbindung)
                break;
            partie.wuerfelzug();
            if (partie.lage().meldung == Meldung::aussichtslos)
                break;
        }
        if (zug == zuege)
            return partie.verlauf();
        if (rueckblick_laenge(partie.verlauf()) > rueckblick_laenge(laengste))
            laengste = partie.verlauf();
    }
    return laengste;
}

void BM_rueckblick(benchmark::State& state)
{
    const Spielverlauf verlauf = unentschiedene_partie(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(rueckblick(verlauf, {}, [](const Bewertung&) {}, nullptr, static_cast<unsigned>(state.range(1))));
    state.counters["bewertet"] = static_cast<double>(rueckblick_laenge(verlauf));
}
BENCHMARK(BM_rueckblick)
    ->ArgsProduct({{10, 30, 60}, {1, 2}})
    ->ArgNames({"zuege", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
