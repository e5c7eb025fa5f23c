// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game, the reference rule and the capture rule as plainly as they can be said: a byte per
// field and a queue per search. The fast playouts are checked against this, and measured
// against it.
#pragma once

#include "spielfeld.h"
#include "wuerfel.h"

#include <array>
#include <cstdint>

namespace taku::test::schlicht {

enum Stein : std::uint8_t { frei, eigen, wuerfel };
using Brett = std::array<std::uint8_t, feld_anzahl>;

Brett von(const Spielfeld& feld);

struct Felder {
    std::array<std::uint8_t, feld_anzahl> feld{}; // ascending
    int anzahl = 0;
    int schritt = 0; // of the capture rule, the step that chose them: 1 to 3
};
// The free fields the reference rule chooses among.
Felder regel(const Brett& brett);
// The free fields the capture rule chooses among, each step tried on every free field in turn.
Felder fangregel(const Brett& brett);
// The cost of the cheapest chain: free fields on it, 1000 where none is open.
int kettenkosten(const Brett& brett);
// How many of the three pairs of dice can name field n, over every face of both dice.
int treffer(int n);

// The player's stone on a free field, then every dice stone with only the player's stones
// beside it becomes the player's.
void setzen(Brett& brett, int n);
bool verbunden(const Brett& brett);
// No chain can be made any more over the fields not held by two dice stones side by side.
bool aussichtslos(const Brett& brett);

// One playout under a rule (the reference rule unless told), drawing as the fast one draws:
// the reference rule picks among its fields in ascending order by zufall.unter(n), the capture
// rule takes the first and draws nothing, zufall.gleichverteilt() throws each die.
template <typename Zufall>
bool ausspielen(Brett brett, Zufall& zufall, Felder (*waehlen)(const Brett&) = regel)
{
    if (verbunden(brett))
        return true;
    if (aussichtslos(brett))
        return false;
    for (int zug = 0; zug < 200; ++zug) {
        const Felder felder = waehlen(brett);
        if (felder.anzahl == 0)
            return false;
        setzen(brett, felder.feld[static_cast<std::size_t>(waehlen == fangregel ? 0 : zufall.unter(felder.anzahl))]);
        if (verbunden(brett))
            return true;
        // Three throws of all three dice; each names a field by its pair: 1-2, 2-3, 3-1.
        for (std::size_t paar = 0; paar < 3; ++paar) {
            std::array<int, 3> augen{};
            for (std::size_t d = 0; d < 3; ++d)
                augen[d] = wuerfel_tabelle[d][static_cast<std::size_t>(zufall.gleichverteilt() * 6)];
            brett[static_cast<std::size_t>(9 * augen[paar] - augen[(paar + 1) % 3])] = wuerfel;
        }
        if (aussichtslos(brett))
            return false;
    }
    return false;
}

} // namespace taku::test::schlicht
