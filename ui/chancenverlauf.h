// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The review's chart: the chance to win after every rated event, placements as red discs, dice
// moves as green squares, a placement that gave much away crossed out.
#pragma once

#include "rueckblick.h"
#include "zeichenflaeche.h"

#include <vector>

namespace taku {

// Draws the ratings so far on a surface laid out for laenge of them, so the points keep their
// places as more come; the point of the entry gewaehlt, where it has come, framed by a square
// with a line through it.
void chancenverlauf_zeichnen(Zeichenflaeche& f, const std::vector<Bewertung>& bewertungen, std::size_t laenge, int gewaehlt = -1);
// The entry (from 0) whose point stands nearest to x logical pixels from the chart's left edge.
std::size_t chancenverlauf_punkt(double x, std::size_t laenge);

// The chance a rating leaves the game with: after the placement, or after the dice.
double chance_danach(const Bewertung& b);

} // namespace taku
