// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Positions for tests and benchmarks, set directly instead of played: the one way into the
// board's tables from outside the game.
#pragma once

#include "partie.h"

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

    // The same on a game: a hint awaited or shown goes, and what the board says is looked at
    // anew. The record starts afresh, for no record leads to a position set from outside.
    static void aufstellen(Partie& partie, std::string_view bild);
    static void spielerstein(Partie& partie, int n);
    static void wuerfelstein(Partie& partie, int n);
    static void am_zug(Partie& partie, bool spieler);

private:
    template <typename Aenderung>
    static void an_partie(Partie& partie, Aenderung&& aenderung);
};

// A free field of the position drawn uniformly, as a player who does not think would place;
// -1 when none is free.
int zufallsfeld(const Bitstellung& stellung, Ausspielzufall& zufall);

} // namespace taku::test
