// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The three nontransitive Tovak dice: faces 1..6 carrying the numbers 1..9.
#pragma once

#include "dreiertabelle.h"

#include <array>
#include <cstdint>

namespace taku {

constexpr int wuerfel_anzahl = 3;
constexpr int seiten_anzahl = 6;

// wuerfel_tabelle[d - 1][s - 1] is the value of die d on face s.
constexpr std::array<std::array<std::uint8_t, seiten_anzahl>, wuerfel_anzahl> wuerfel_tabelle{{
    {1, 2, 5, 6, 7, 9},
    {1, 3, 4, 5, 8, 9},
    {2, 3, 4, 6, 7, 8},
}};

// Value of die d (1..3) on face s (1..6).
constexpr int augenzahl(int d, int s)
{
    return wuerfel_tabelle[static_cast<std::size_t>(d - 1)][static_cast<std::size_t>(s - 1)];
}

// The face index of die d (1..3) that shows value w, or 0 where the die carries no such value;
// a value stands at most once on a die.
constexpr int seite_mit(int d, int w)
{
    for (int s = 1; s <= seiten_anzahl; ++s)
        if (augenzahl(d, s) == w)
            return s;
    return 0;
}

// A uniform value that a throw turns into face s (1..6): the middle of the face's sixth of [0, 1).
constexpr double gleichverteilt_fuer(int s) { return (s - 0.5) / seiten_anzahl; }

// The field named by a pair of die values a, b in 1..9: row a - 1, column 9 - b.
constexpr int zielfeld(int a, int b) { return 9 * a - b; }

// One throw of all three dice from uniform values in [0, 1): the three face indices first, in
// die order, then their values.
template <typename Gleichverteilt>
Dreiertabelle<std::int16_t> werfen(Gleichverteilt&& gleichverteilt)
{
    Dreiertabelle<int> seite;
    for (int d = 1; d <= wuerfel_anzahl; ++d)
        seite[d] = static_cast<int>(gleichverteilt() * seiten_anzahl) + 1;
    Dreiertabelle<std::int16_t> wurf;
    for (int d = 1; d <= wuerfel_anzahl; ++d)
        wurf[d] = static_cast<std::int16_t>(augenzahl(d, seite[d]));
    return wurf;
}

// How many of a dice move's three targets can land on field n: the pairs 1-2, 2-3 and 3-1 each
// name it where the first die of the pair carries its row's value and the second its column's.
// Every value stands on two of the three dice, so each field is hit by one pair or two.
constexpr int treffer(int n)
{
    const int a = n / 9 + 1, b = 9 - n % 9;
    int paare = 0;
    for (int d = 1; d <= wuerfel_anzahl; ++d)
        paare += seite_mit(d, a) != 0 && seite_mit(d % wuerfel_anzahl + 1, b) != 0;
    return paare;
}

// The three throws of a dice move, each a fresh throw of all three dice.
template <typename Gleichverteilt>
std::array<Dreiertabelle<std::int16_t>, 3> drei_wuerfe(Gleichverteilt&& gleichverteilt)
{
    // A braced list is evaluated from left to right.
    return {werfen(gleichverteilt), werfen(gleichverteilt), werfen(gleichverteilt)};
}

// The targets of three throws: a fixed pair of dice each, 1-2 of the first, 2-3 of the second,
// 3-1 of the third.
constexpr Dreiertabelle<std::int16_t> ziele_aus(const std::array<Dreiertabelle<std::int16_t>, 3>& wuerfe)
{
    Dreiertabelle<std::int16_t> ziele;
    ziele[1] = static_cast<std::int16_t>(zielfeld(wuerfe[0][1], wuerfe[0][2]));
    ziele[2] = static_cast<std::int16_t>(zielfeld(wuerfe[1][2], wuerfe[1][3]));
    ziele[3] = static_cast<std::int16_t>(zielfeld(wuerfe[2][3], wuerfe[2][1]));
    return ziele;
}

// The three targets of a dice move. letzter_wurf gets the third throw.
template <typename Gleichverteilt>
Dreiertabelle<std::int16_t> ziele_werfen(Gleichverteilt&& gleichverteilt, Dreiertabelle<std::int16_t>& letzter_wurf)
{
    const std::array<Dreiertabelle<std::int16_t>, 3> wuerfe = drei_wuerfe(gleichverteilt);
    letzter_wurf = wuerfe[2];
    return ziele_aus(wuerfe);
}

} // namespace taku
