// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The drawings of the main window: die faces with 1 to 9 pips, and the emblem.
#pragma once

#include <QColor>

namespace taku {

class Zeichenflaeche;

// One die face showing wert pips, framed, at reference point (x, y) in twips. A value outside
// 1..9 draws nothing. Drawing it again in the background colour erases it exactly.
void wuerfel_zeichnen(Zeichenflaeche& flaeche, int wert, double x, double y, const QColor& farbe);

// The emblem: a circle in a triangle open on the right, an arrow and an arc.
void logo_zeichnen(Zeichenflaeche& flaeche, float cx, float cy, float R, const QColor& farbe);

} // namespace taku
