// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Renders every window offscreen into PNGs, the same pixels at every run (scripted dice, a fixed
// board): the README's picture of a made connection, and a before-and-after check for changes
// that must not change what is shown. Usage: fenster_vorschau [folder]
#include "brettbild.h"
#include "frm_taku.h"
#include "plattform.h"
#include "skriptzufall.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

using namespace taku;

namespace {

bool speichern(QWidget* fenster, const QDir& ziel, const QString& name)
{
    QApplication::processEvents();
    return fenster && fenster->grab().save(ziel.filePath(name));
}

} // namespace

int main(int argc, char* argv[])
{
    taku::offscreen_wenn_nicht_gesetzt();
    QApplication app(argc, argv);
    const QDir ziel(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    QTemporaryDir ordner;
    // Three dice moves with fixed throws (faces of dice 1, 2, 3 per throw).
    test::Skriptzufall zufall({5, 5, 2, 1, 5, 6, 6, 4, 6, 2, 3, 4, 4, 1, 3, 3, 6, 2, 1, 2, 5, 6, 3, 1, 2, 2, 4});
    frm_TAKU fenster(ordner.path(), &zufall);
    fenster.move(300, 40);
    fenster.show();
    QApplication::processEvents();
    for (int feld : {40, 31, 49}) {
        fenster.cmd_Feld_Click(feld);
        fenster.cmd_wuerfeln_Click();
    }
    fenster.cmd_Feld_Click(22);
    bool gut = speichern(&fenster, ziel, QStringLiteral("hauptfenster.png"));

    for (int spiel = 0; spiel < 5; ++spiel) {
        spiel % 2 ? fenster.cmd_verloren_Click() : fenster.cmd_gewonnen_Click();
        QWidget* statistik = QApplication::activeModalWidget();
        if (spiel == 4)
            gut = speichern(statistik, ziel, QStringLiteral("statistik.png")) && gut;
        if (statistik)
            statistik->hide();
    }
    for (QAction* menue : {fenster.mnu_Regeln, fenster.mnu_TovakWuerfel}) {
        menue->trigger();
        QWidget* seite = QApplication::activeModalWidget();
        gut = speichern(seite, ziel, menue == fenster.mnu_Regeln ? QStringLiteral("regeln.png") : QStringLiteral("tvk.png")) && gut;
        if (seite)
            seite->close();
    }

    // A game late in its course: a winding chain from top to bottom, the dice all around.
    fenster.mnu_neu->trigger();
    test::brett_aufstellen(fenster.spielfeld(), "..o.x.o.. o..xx.... ...x..o.x .o.xx.... ....x..o. o...xxo.. ..o..x... .x..xx.o. ....x...o");
    fenster.brett_zeigen();
    fenster.cmd_Feld_Click(40);
    gut = speichern(&fenster, ziel, QStringLiteral("verbindung.png")) && gut;
    return gut ? 0 : 1;
}
