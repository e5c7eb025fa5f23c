// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The resident memory after 100,000 moves must equal that after 1,000 within 1 MiB: a game
// that runs long allocates nothing it keeps. Prints both figures; fails when it grows.
#include "pruef_taku.h"
#include "plattform.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace {

long belegte_bytes()
{
    long seiten_gesamt = 0, seiten_belegt = 0;
    std::ifstream("/proc/self/statm") >> seiten_gesamt >> seiten_belegt;
    return seiten_belegt * sysconf(_SC_PAGESIZE);
}

} // namespace

int main(int argc, char* argv[])
{
    taku::offscreen_wenn_nicht_gesetzt();
    QApplication app(argc, argv);
    QTemporaryDir ordner;
    taku::test::PruefTAKU fenster(ordner.path());
    fenster.show();

    int zug = 0;
    auto spielen = [&](int bis) {
        for (; zug < bis; ++zug) {
            if (zug % 30 == 0)
                fenster.mnu_neu->trigger();
            fenster.cmd_Feld_Click((zug * 7) % taku::feld_anzahl);
            fenster.cmd_wuerfeln_Click();
            if (zug % 10 == 0)
                QCoreApplication::processEvents(); // repaints what the last moves changed
        }
    };
    spielen(1000);
    const long nach_tausend = belegte_bytes();
    spielen(100000);
    const long nach_hunderttausend = belegte_bytes();
    const long wachstum = nach_hunderttausend - nach_tausend;
    std::printf("resident after 1,000 moves: %.2f MiB, after 100,000: %.2f MiB, growth %+.3f MiB\n",
                nach_tausend / 1048576.0, nach_hunderttausend / 1048576.0, wachstum / 1048576.0);
    return wachstum <= 1024 * 1024 ? 0 : 1;
}
