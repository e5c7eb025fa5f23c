// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A field click through the window system to the repainted button, offscreen, with the game kept
// after it as the program keeps it; also while the analysis for a hint runs. And in the review,
// a new entry chosen to its board painted.
#include "frm_rueckblick.h"
#include "pruef_taku.h"
#include "plattform.h"
#include "rueckblickbrett.h"
#include "skriptzufall.h"
#include "stellung.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// With state.range(0) set, an analysis for a hint runs when the click comes: the click stops it.
// With state.range(1) set, the game is kept after every move, as the program keeps it.
void BM_feldklick(benchmark::State& state)
{
    QTemporaryDir ordner;
    taku::test::PruefTAKU fenster(ordner.path(), nullptr, state.range(1) ? ordner.filePath(QStringLiteral("zustand")) : QString());
    fenster.show();
    if (!QTest::qWaitForWindowExposed(&fenster))
        state.SkipWithError("the window was not exposed");
    QCoreApplication::processEvents();
    int naechstes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The dice move between two clicks, as in a game, so the record kept grows as it does in play.
        if (!fenster.partie().spielfeld().setzen_erlaubt()) {
            fenster.cmd_wuerfeln_Click();
            QCoreApplication::processEvents(); // its faces' repaint is not the click's
        }
        while (naechstes < taku::feld_anzahl && fenster.partie().spielfeld().zustand(naechstes) != taku::Feldzustand::frei)
            ++naechstes;
        // A fresh board when this one is full.
        if (naechstes == taku::feld_anzahl) {
            fenster.mnu_neu->trigger();
            QCoreApplication::processEvents();
            naechstes = 0;
        }
        QPushButton* knopf = fenster.cmd_Feld[static_cast<std::size_t>(naechstes++)];
        const QPoint mitte = knopf->mapTo(&fenster, knopf->rect().center());
        if (state.range(0))
            fenster.mnu_tipp->trigger();
        state.ResumeTiming();

        QTest::mouseClick(fenster.windowHandle(), Qt::LeftButton, {}, mitte);
        QCoreApplication::processEvents(); // the repaint of the button
    }
}
BENCHMARK(BM_feldklick)->ArgNames({"waehrend_tipp", "gesichert"})->Args({0, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMicrosecond);

// A game of 40 placements on random fields, each followed by the dice, that nothing decided:
// the first such of the seeds.
taku::Spielverlauf vierzig_zuege()
{
    for (std::uint64_t saat = 1;; ++saat) {
        taku::test::FesterZufall wuerfel(saat);
        taku::Ausspielzufall spieler(saat);
        taku::Partie partie(&wuerfel);
        for (int zug = 0; zug < 40; ++zug) {
            const int feld = taku::test::zufallsfeld(taku::Bitstellung::von(partie.spielfeld()), spieler);
            if (feld < 0 || !partie.setzen(feld).angenommen)
                break;
            partie.wuerfelzug();
        }
        if (partie.verlauf().ereignisse.size() == 80 && taku::rueckblick_laenge(partie.verlauf()) == 80)
            return partie.verlauf();
    }
}

// Rated by hand: every choice of an entry, through the event loop to the board, the chart's frame
// and the list painted.
void BM_rueckblick_auswahl(benchmark::State& state)
{
    const taku::Spielverlauf verlauf = vierzig_zuege();
    QWidget haupt;
    taku::frm_Rueckblick r(verlauf, haupt);
    for (std::size_t i = 0; i < r.laenge(); ++i)
        r.eintragen(i % 2 ? taku::Bewertung(taku::Wuerfelbewertung{1, 0.4, 0.3}) : taku::Bewertung(taku::Zugbewertung{1, 40, 0.4, 41, 0.6}));
    r.show();
    if (!QTest::qWaitForWindowExposed(&r))
        state.SkipWithError("the window was not exposed");
    int zeile = 0;
    for (auto _ : state) {
        zeile = (zeile + 7) % r.lst_Zuege->count();
        r.lst_Zuege->setCurrentRow(zeile);
        QCoreApplication::processEvents();
    }
    state.counters["Eintraege"] = static_cast<double>(r.laenge());
}
BENCHMARK(BM_rueckblick_auswahl)->Unit(benchmark::kMicrosecond);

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
