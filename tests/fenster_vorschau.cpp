// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Renders every window offscreen into PNGs, the same pixels at every run: the README's picture
// of a made connection, and a before-and-after check for changes that must not change what is
// shown. Usage: fenster_vorschau [folder]
#include "fensterbilder.h"
#include "plattform.h"
#include "uebersetzung.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    taku::offscreen_wenn_nicht_gesetzt();
    QApplication app(argc, argv);
    taku::sprache_einrichten(app);
    const QDir ziel(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    bool gut = true;
    for (const taku::test::Fensterbild& fenster : taku::test::fensterbilder())
        gut = !fenster.bild.isNull() && fenster.bild.save(ziel.filePath(fenster.name)) && gut;
    return gut ? 0 : 1;
}
