// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A position as two sets of 81 bits with the game's own moves, for the many games an analysis
// plays out: no heap, no virtual call, a few instructions a move.
#pragma once

#include "brett.h"
#include "spielfeld.h"

namespace taku {

struct Bitstellung {
    bits::Brett spieler = 0;
    bits::Brett wuerfel = 0;

    static Bitstellung von(const Spielfeld& feld);

    // The player's stone on field n, free or already the player's, then the capture sweep.
    void setzen(int n);
    // The dice stones on the targets; a player's stone on one is knocked off.
    void wuerfel_setzen(const Dreiertabelle<std::int16_t>& ziele);

    friend bool operator==(const Bitstellung&, const Bitstellung&) = default;

private:
    void fangen();
};

} // namespace taku
