// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bitstellung.h"

#include <cassert>

namespace taku {

using namespace bits;

Bitstellung Bitstellung::von(const Spielfeld& feld) { return {als_brett(feld.spieler_steine()), als_brett(feld.wuerfel_steine())}; }

void Bitstellung::setzen(int n)
{
    assert(!(wuerfel & feldbit(n)) && "the game refuses a dice stone's field");
    spieler |= feldbit(n);
    fangen();
}

void Bitstellung::wuerfel_setzen(const Dreiertabelle<std::int16_t>& ziele)
{
    const Brett getroffen = feldbit(ziele[1]) | feldbit(ziele[2]) | feldbit(ziele[3]);
    wuerfel |= getroffen;
    spieler &= ~getroffen;
}

void Bitstellung::fangen()
{
    // Enclosed: no neighbour on the board that is not the player's. All at once, as the game's
    // sweep in its order comes to the same: a stone it captures has only the player's stones
    // around it, so no other dice stone's enclosure changes with it.
    const Brett gefangen = wuerfel & ~nachbarn(alle_felder & ~spieler);
    wuerfel &= ~gefangen;
    spieler |= gefangen;
}

} // namespace taku
