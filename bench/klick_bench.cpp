// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A field click through the window system to the repainted button, offscreen; also while the
// analysis for a hint runs.
#include "pruef_taku.h"
#include "stellung.h"
#include "plattform.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

namespace {

// With state.range(0) set, an analysis for a hint runs when the click comes: the click stops it.
void BM_feldklick(benchmark::State& state)
{
    QTemporaryDir ordner;
    taku::test::PruefTAKU fenster(ordner.path());
    fenster.show();
    if (!QTest::qWaitForWindowExposed(&fenster))
        state.SkipWithError("the window was not exposed");
    QCoreApplication::processEvents();
    int naechstes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh board now and then, and always the player to move on a free field.
        if (naechstes == taku::feld_anzahl) {
            fenster.mnu_neu->trigger();
            QCoreApplication::processEvents();
            naechstes = 0;
        }
        taku::test::Stellung::am_zug(fenster.partie(), true);
        fenster.brett_zeigen(); // the hint's menu entry comes back with the player's move
        while (fenster.partie().spielfeld().zustand(naechstes) != taku::Feldzustand::frei)
            ++naechstes;
        QPushButton* knopf = fenster.cmd_Feld[static_cast<std::size_t>(naechstes++)];
        const QPoint mitte = knopf->mapTo(&fenster, knopf->rect().center());
        if (state.range(0))
            fenster.mnu_tipp->trigger();
        state.ResumeTiming();

        QTest::mouseClick(fenster.windowHandle(), Qt::LeftButton, {}, mitte);
        QCoreApplication::processEvents(); // the repaint of the button
    }
}
BENCHMARK(BM_feldklick)->ArgName("waehrend_tipp")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char* argv[])
{
    taku::offscreen_wenn_nicht_gesetzt();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
