// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Positions for tests and benchmarks, set directly instead of played: the one way into the
// board's tables from outside the game.
#pragma once

#include "spielfeld.h"

#include <string_view>

namespace taku::test {

struct Stellung {
    // A board drawn as text: nine rows of 'x' (the player's stone), 'o' (a dice stone) and '.'
    // (free); anything else, such as the blanks between rows, is skipped. Clears the board of
    // feld and sets the stones; the player is to move. Throws unless bild names 81 fields.
    static void aufstellen(Spielfeld& feld, std::string_view bild);
    // One stone more; one of the other side on that field goes.
    static void spielerstein(Spielfeld& feld, int n);
    static void wuerfelstein(Spielfeld& feld, int n);
    // Whose move it is, as if the other side had just moved. Inline: benchmarks call it in their
    // timed loops.
    static void am_zug(Spielfeld& feld, bool spieler) { feld.setzen_erlaubt_ = spieler; }
};

} // namespace taku::test
