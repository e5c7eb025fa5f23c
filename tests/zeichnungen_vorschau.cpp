// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the ten die faces (0 to 9) and the emblem into a PNG, for a look by eye.
#include "aussehen.h"
#include "malflaeche.h"
#include "plattform.h"
#include "zeichnungen.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    taku::offscreen_wenn_nicht_gesetzt();
    QApplication app(argc, argv);
    const QString ziel = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("zeichnungen.png");

    namespace haupt = taku::aussehen::haupt;
    taku::Malflaeche m(haupt::hintergrund);
    m.resize(10 * 40 + 80, 130);
    taku::Zeichenflaeche& f = m.flaeche();
    f.persistenz_einschalten();
    for (int wert = 0; wert <= 9; ++wert)
        taku::wuerfel_zeichnen(f, wert, 1200 + 600 * wert, 0, haupt::wuerfel_farben[wert % 3]);
    taku::logo_zeichnen(f, haupt::logo_x, haupt::logo_y, haupt::logo_radius, haupt::logo_farbe);
    return f.bild().save(ziel) ? 0 : 1;
}
