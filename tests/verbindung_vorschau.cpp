// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the main window with a made connection into a PNG, for the README.
#include "brettbild.h"
#include "frm_taku.h"

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString ziel = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("verbindung.png");
    QTemporaryDir ordner;
    taku::frm_TAKU fenster(ordner.path());
    fenster.show();
    QApplication::processEvents();
    // A game late in its course: a winding chain from top to bottom, the dice all around.
    taku::test::brett_aufstellen(fenster.spielfeld(), "..o.x.o.. o..xx.... ...x..o.x .o.xx.... ....x..o. o...xxo.. ..o..x... .x..xx.o. ....x...o");
    fenster.brett_zeigen();
    fenster.cmd_Feld_Click(40);
    return fenster.grab().save(ziel) ? 0 : 1;
}
