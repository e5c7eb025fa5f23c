// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "zeichnungen.h"

#include "zeichenflaeche.h"

#include <array>
#include <cmath>
#include <span>
#include <utility>

namespace taku {

namespace {

// Pip positions on a face: three columns and the extra rows of the hexagon, triangle and diagonal.
enum Spalte { X1, X2, X3, Xl, Xr };
enum Zeile { Y1, Y2, Y3, Ya, Yb, Yc, Yd, Ye };
using Auge = std::pair<Spalte, Zeile>;

constexpr Auge neun[] = {{X1, Y1}, {X2, Y1}, {X3, Y1}, {X1, Y2}, {X2, Y2}, {X3, Y2}, {X1, Y3}, {X2, Y3}, {X3, Y3}};
constexpr Auge acht[] = {{X1, Y1}, {X2, Y1}, {X3, Y1}, {X1, Y2}, {X3, Y2}, {X1, Y3}, {X2, Y3}, {X3, Y3}};
constexpr Auge sieben[] = {{X1, Ya}, {X2, Y1}, {X3, Ya}, {X1, Yb}, {X2, Y2}, {X3, Yb}, {X2, Y3}};
constexpr Auge sechs[] = {{X1, Ya}, {X2, Y1}, {X3, Ya}, {X1, Yb}, {X2, Y3}, {X3, Yb}};
constexpr Auge fuenf[] = {{X2, Y1}, {X1, Y2}, {X2, Y2}, {X3, Y2}, {X2, Y3}};
constexpr Auge vier[] = {{X2, Y1}, {X1, Y2}, {X2, Y3}, {X3, Y2}};
constexpr Auge drei[] = {{Xl, Yc}, {X2, Yd}, {Xr, Yc}};
constexpr Auge zwei[] = {{Xl, Yd}, {Xr, Ye}};
constexpr Auge eins[] = {{X2, Y2}};

constexpr std::array<std::span<const Auge>, 10> augenbilder{
    std::span<const Auge>{}, eins, zwei, drei, vier, fuenf, sechs, sieben, acht, neun};

} // namespace

void wuerfel_zeichnen(Zeichenflaeche& flaeche, int wert, double x, double y, const QColor& farbe)
{
    constexpr double m = 15;      // base unit
    constexpr double o = 30;      // pip radius
    constexpr double r = 2 * o;   // frame margin
    const std::array<double, 5> spalten{x + 17 * m, x + 25 * m, x + 33 * m, x + 20 * m, x + 30 * m};
    const std::array<double, 8> zeilen{y + 17 * m, y + 25 * m, y + 33 * m, y + 21 * m,
                                       y + 29 * m, y + 28 * m, y + 20 * m, y + 30 * m};

    flaeche.fuellfarbe_setzen(farbe);
    if (wert < 1 || wert > 9)
        return;

    flaeche.fuellstil_setzen(Fuellstil::ausgefuellt);
    for (const auto& [spalte, zeile] : augenbilder[static_cast<std::size_t>(wert)])
        flaeche.kreis(spalten[spalte], zeilen[zeile], o, farbe);

    flaeche.fuellstil_setzen(Fuellstil::transparent);
    flaeche.rechteck(spalten[X1] - r, zeilen[Y1] - r, spalten[X3] + r, zeilen[Y3] + r, farbe);
}

void logo_zeichnen(Zeichenflaeche& flaeche, float cx, float cy, float R, const QColor& farbe)
{
    // In single precision throughout, as the emblem was drawn: the pixels depend on it.
    const float mitte_x = std::floor(cx);
    const float mitte_y = std::floor(cy);
    const float radius = R;
    const float hoehe = radius * std::sqrt(3.0f); // of the triangle's half

    flaeche.kreis(mitte_x, mitte_y, radius, farbe);
    flaeche.linie(mitte_x - hoehe, mitte_y + radius, mitte_x + hoehe, mitte_y + radius, farbe); // base of the triangle
    flaeche.linie(mitte_x - hoehe, mitte_y + radius, mitte_x, mitte_y - 2 * radius, farbe);     // left side; the right one stays open

    const float schaft_x = mitte_x + radius / 2;
    const float schaft_y = mitte_y - hoehe / 2;
    const float spitze_x = schaft_x + radius / 4;
    const float spitze_y = schaft_y - hoehe / 4;
    flaeche.linie(schaft_x, schaft_y, spitze_x, spitze_y, farbe); // arrow shaft
    flaeche.linie(spitze_x, spitze_y, spitze_x - hoehe / 4, spitze_y + radius / 8, farbe); // arrow head
    flaeche.linie(spitze_x, spitze_y, spitze_x + hoehe / 50, spitze_y + radius / 2.5f, farbe);

    flaeche.bogen(mitte_x - hoehe, mitte_y + radius, hoehe, farbe, 5.6, 1.58);
}

} // namespace taku
