// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The history at the size of years of play, 10,000 games: opening its window (the file read, the
// summary, the chart and the list made and painted), and what a result's press spends on it
// beside the count (the short lock, the read, the append, the atomic replace).
#include "frm_verlauf.h"
#include "plattform.h"
#include "statistik.h"
#include "verlauf.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int spiele = 10000;

// A history of that many games, as the game writes them, in a folder of its own.
QString geschrieben(const QTemporaryDir& ordner)
{
    std::vector<taku::Verlaufseintrag> eintraege;
    for (int i = 0; i < spiele; ++i)
        eintraege.push_back({{2026, 1 + i % 12, 1 + i % 28, i % 24, i % 60, i % 60, 60}, (i * 7) % 10 < 6, 10 + i % 40,
                             static_cast<taku::Brettstand>(i % 3)});
    const QString pfad = QDir(ordner.path()).filePath(taku::verlauf_dateiname);
    QFile f(pfad);
    if (f.open(QIODevice::WriteOnly))
        f.write(QByteArray::fromStdString(taku::verlauf_anfuegen(taku::verlauf_neu(), eintraege)));
    return pfad;
}

void BM_verlauf_oeffnen(benchmark::State& state)
{
    QTemporaryDir ordner;
    const QString pfad = geschrieben(ordner);
    const taku::Verlauf verlauf([&] { return pfad; });
    QWidget haupt;
    for (auto _ : state) {
        auto* fenster = new taku::frm_Verlauf(verlauf.lesen(), haupt);
        fenster->show();
        benchmark::DoNotOptimize(fenster->grab());
        delete fenster;
    }
}
BENCHMARK(BM_verlauf_oeffnen)->Unit(benchmark::kMillisecond)->UseRealTime();

// state.range(0): 0 the count alone, 1 the history's write alone.
void BM_ergebnis_schreiben(benchmark::State& state)
{
    QTemporaryDir ordner;
    const QString pfad = geschrieben(ordner);
    taku::Statistik statistik(ordner.path());
    statistik.statistik_laden();
    taku::Verlauf verlauf([&] { return pfad; });
    const taku::Verlaufseintrag eintrag{{2026, 12, 15, 20, 14, 3, 60}, true, 23, taku::Brettstand::verbunden};
    for (auto _ : state) {
        const bool gut = state.range(0) == 0 ? static_cast<bool>(statistik.gewonnen()) : static_cast<bool>(verlauf.eintragen(eintrag));
        if (!gut)
            state.SkipWithError("the write failed");
    }
}
BENCHMARK(BM_ergebnis_schreiben)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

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
