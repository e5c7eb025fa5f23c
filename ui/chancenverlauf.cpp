// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chancenverlauf.h"

#include "aussehen.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace taku {

double chance_danach(const Bewertung& b)
{
    if (const auto* zug = std::get_if<Zugbewertung>(&b))
        return zug->gespielt;
    return std::get<Wuerfelbewertung>(b).nachher;
}

namespace {

namespace tabelle = aussehen::rueckblick;

// The points 1 to laenge between the labels' column and the right margin; one point or none
// stands at the left of a span of two. Points per logical pixel.
double punkte_je_pixel(std::size_t laenge)
{
    const double anzahl = static_cast<double>(std::max<std::size_t>(laenge, 2));
    return (anzahl - 1) / (static_cast<double>(tabelle::verlauf.width()) - tabelle::verlauf_links - tabelle::verlauf_rechts);
}

} // namespace

std::size_t chancenverlauf_punkt(double x, std::size_t laenge)
{
    const double punkt = std::round((x - tabelle::verlauf_links) * punkte_je_pixel(laenge));
    return static_cast<std::size_t>(std::clamp(punkt, 0.0, static_cast<double>(std::max<std::size_t>(laenge, 1) - 1)));
}

void chancenverlauf_zeichnen(Zeichenflaeche& f, const std::vector<Bewertung>& bewertungen, std::size_t laenge, int gewaehlt)
{
    f.loeschen();
    const double anzahl = static_cast<double>(std::max<std::size_t>(laenge, 2));
    const double je_pixel = punkte_je_pixel(laenge);
    const double x1 = 1 - tabelle::verlauf_links * je_pixel, x2 = anzahl + tabelle::verlauf_rechts * je_pixel;
    f.skala(x1, tabelle::chance_oben, x2, tabelle::chance_unten);
    const double y_je_pixel = (tabelle::chance_oben - tabelle::chance_unten) / tabelle::verlauf.height();

    for (const int prozent : {0, 25, 50, 75, 100}) {
        const double y = prozent / 100.0;
        f.linie(1, y, anzahl, y, tabelle::gitter);
        if (prozent % 50 == 0) {
            // Centred on its line: a line of text is about 14 pixels high.
            f.position_setzen(x1 + 3 * je_pixel, y + 7 * y_je_pixel);
            f.drucken(QCoreApplication::translate("Chancenverlauf", "%1 %").arg(prozent));
        }
    }

    // The line first, the points over it.
    for (std::size_t i = 1; i < bewertungen.size(); ++i)
        f.linie(static_cast<double>(i), chance_danach(bewertungen[i - 1]), static_cast<double>(i + 1), chance_danach(bewertungen[i]),
                tabelle::linie);
    const double r = tabelle::punkt_radius * je_pixel;    // a disc's radius, in x units
    const double ry = tabelle::punkt_radius * y_je_pixel; // and in y units
    if (gewaehlt >= 0 && static_cast<std::size_t>(gewaehlt) < bewertungen.size()) {
        const double x = gewaehlt + 1, y = chance_danach(bewertungen[static_cast<std::size_t>(gewaehlt)]);
        f.linie(x, tabelle::chance_oben, x, tabelle::chance_unten, tabelle::gitter);
        // Within the right margin at the last point.
        f.rechteck(x - 2 * r, y - 2 * ry, x + 2 * r, y + 2 * ry, tabelle::linie);
    }
    f.fuellstil_setzen(Fuellstil::ausgefuellt);
    for (std::size_t i = 0; i < bewertungen.size(); ++i) {
        const double x = static_cast<double>(i + 1), y = chance_danach(bewertungen[i]);
        if (const auto* zug = std::get_if<Zugbewertung>(&bewertungen[i])) {
            // The cross behind the disc: its arms stand out, the disc keeps its colour.
            if (zug->verlust() >= tabelle::fehler_ab) {
                f.linie(x - 2 * r, y - 2 * ry, x + 2 * r, y + 2 * ry, tabelle::linie);
                f.linie(x - 2 * r, y + 2 * ry, x + 2 * r, y - 2 * ry, tabelle::linie);
            }
            f.fuellfarbe_setzen(tabelle::zug_farbe);
            f.kreis(x, y, r, tabelle::linie);
        } else {
            f.fuellfarbe_setzen(tabelle::wuerfel_farbe);
            f.rechteck(x - r, y - ry, x + r, y + ry, tabelle::linie);
        }
    }
    f.fuellstil_setzen(Fuellstil::transparent);
}

} // namespace taku
