// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the player has built: a chain joining two opposite sides, and whether one can still be
// made. Both look at the board only; neither changes it nor touches the heap.
#pragma once

#include "spielfeld.h"

namespace taku {

// The player's chain with the fewest stones that joins the top row to the bottom row or the
// left column to the right column, neighbours by sides only; empty when there is none. In
// chain order: from the top row down, or from the left column across.
// Ties are broken the same way every time: top to bottom wins over left to right; the chain ends
// on the lowest-numbered field of the far side that a shortest chain reaches, and each step back
// towards the start goes to the lowest-numbered field one step nearer to it.
Feldliste verbindung(const Spielfeld& feld);

struct Aussichtslos {
    bool aussichtslos = false;
    // The stones that wall off the player, when aussichtslos: the permanent dice stones (see
    // below) of every wall that joins the left column to the right or the top row to the bottom,
    // a wall being a group of such stones touching by sides or corners. Permanent stones
    // elsewhere block nothing and are not named. In field order.
    Feldliste sperrsteine;
};

// True when no connection can be made in this game any more, however the dice fall. A dice
// stone with a dice stone beside it can never be captured (each of the two has a neighbour that
// is not the player's, and dice stones leave the board only by capture), so it stays to the end
// of the game. The game is lost for good exactly when neither direction has a path over fields
// free of such stones; while one has, lucky dice can still let the player through.
Aussichtslos nicht_mehr_gewinnbar(const Spielfeld& feld);

} // namespace taku
