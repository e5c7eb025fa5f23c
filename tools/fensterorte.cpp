// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: prints where the scripts that drive a real TAKU window must click, as shell
// variables, in logical pixels: the controls from the windows' tables, the menu titles from a
// real main window laid out offscreen (their places depend on the font); and the colours they
// look for, from the same tables. Usage: fensterorte > fensterorte.sh
#include "aussehen.h"
#include "frm_taku.h"
#include "sitzung.h"

#include <QApplication>
#include <QMenuBar>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void mitte(const char* name, const QRect& r)
{
    std::printf("%s=\"%d %d\"\n", name, r.center().x(), r.center().y());
}

// As ImageMagick names a pixel's colour.
void farbe(const char* name, const QColor& c)
{
    std::printf("%s=\"srgb(%d,%d,%d)\"\n", name, c.red(), c.green(), c.blue());
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    namespace haupt = taku::aussehen::haupt;
    std::printf("# Made by tools/fensterorte: places in logical pixels. Controls of the main window count\n"
                "# from the top of its inner area, below the menu bar; menu titles from the window's top.\n");
    std::printf("INNEN_HOEHE=%d\n", taku::pixel(haupt::hoehe));
    std::printf("FELD_MITTEN=(");
    for (int n = 0; n < taku::feld_anzahl; ++n)
        std::printf("%s\"%d %d\"", n ? " " : "", haupt::feld(n).center().x(), haupt::feld(n).center().y());
    std::printf(")\n");
    mitte("WUERFELN_MITTE", haupt::wuerfeln);
    mitte("GEWONNEN_MITTE", haupt::gewonnen);
    mitte("VERLOREN_MITTE", haupt::verloren);
    mitte("OK_MITTE", taku::aussehen::statistik::ok);
    farbe("FELD_FREI", haupt::feld_frei);
    farbe("FELD_SPIELER", haupt::feld_spieler);
    farbe("HAUPT_HINTERGRUND", haupt::hintergrund);
    farbe("BILD_HINTERGRUND", taku::aussehen::statistik::bild_hintergrund);
    farbe("REGELN_HINTERGRUND", taku::aussehen::seiten::regeln_hintergrund);
    farbe("TVK_HINTERGRUND", taku::aussehen::seiten::tvk_hintergrund);

    QTemporaryDir ordner;
    taku::Sitzung sitzung({ordner.path(), {}, {}});
    taku::frm_TAKU fenster(sitzung);
    fenster.show();
    QApplication::processEvents();
    QMenuBar* leiste = fenster.menuBar();
    const char* namen[] = {"SPIEL_MENUE_MITTE", "REGELN_MENUE_MITTE", "OPTIONEN_MENUE_MITTE", "TVK_MENUE_MITTE"};
    const QList<QAction*> titel = leiste->actions();
    for (qsizetype i = 0; i < titel.size() && i < 4; ++i)
        mitte(namen[i], leiste->actionGeometry(titel[i]).translated(leiste->pos()));
    return 0;
}
