// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the ten die faces (0 to 9) and the emblem into a PNG, for a look by eye.
#include "malflaeche.h"
#include "plattform.h"
#include "zeichnungen.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    taku::offscreen_wenn_nicht_gesetzt();
    QApplication app(argc, argv);
    const QString ziel = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("zeichnungen.png");

    taku::Malflaeche m(QColor(0, 128, 0));
    m.resize(10 * 40 + 80, 130);
    taku::Zeichenflaeche& f = m.flaeche();
    f.persistenz_einschalten();
    const QColor farben[] = {QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 0, 0)};
    for (int wert = 0; wert <= 9; ++wert)
        taku::wuerfel_zeichnen(f, wert, 1200 + 600 * wert, 0, farben[wert % 3]);
    taku::logo_zeichnen(f, 600, 1300, 200, QColor(225, 126, 126));
    return f.bild().save(ziel) ? 0 : 1;
}
