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

    flaeche.zeichenbreite_setzen(1);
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
    flaeche.zeichenbreite_setzen(1);
    const float X = std::floor(cx);
    const float Y = std::floor(cy);
    const float h = R * std::sqrt(3.0f);

    flaeche.kreis(X, Y, R, farbe);
    flaeche.linie(X - h, Y + R, X + h, Y + R, farbe);     // base of the triangle
    flaeche.linie(X - h, Y + R, X, Y - 2 * R, farbe);     // left side; the right one stays open

    const float w = X + R / 2;
    const float A = Y - h / 2;
    const float B = w + R / 4;
    const float C = A - h / 4;
    flaeche.linie(w, A, B, C, farbe);                     // arrow shaft
    flaeche.linie(B, C, B - h / 4, C + R / 8, farbe);     // arrow head
    flaeche.linie(B, C, B + h / 50, C + R / 2.5f, farbe);

    flaeche.bogen(X - h, Y + R, h, farbe, 5.6, 1.58);
    flaeche.zeichenbreite_setzen(1);
}

} // namespace taku
