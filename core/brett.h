// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board as 81 bits, for the searches and the playouts: sets of fields and their neighbours.
#pragma once

#include "spielfeld.h"

#include <array>
#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace taku::bits {

// One bit per field, bit n for field n: a flood step is a handful of shifts.
__extension__ typedef unsigned __int128 Brett;

constexpr Brett feldbit(int n) { return Brett{1} << n; }

constexpr Brett alle_felder = feldbit(feld_anzahl) - 1;

constexpr Brett zeile(int z)
{
    Brett b = 0;
    for (int s = 0; s < seitenlaenge; ++s)
        b |= feldbit(z * seitenlaenge + s);
    return b;
}

constexpr Brett spalte(int s)
{
    Brett b = 0;
    for (int z = 0; z < seitenlaenge; ++z)
        b |= feldbit(z * seitenlaenge + s);
    return b;
}

constexpr Brett oben = zeile(0), unten = zeile(seitenlaenge - 1);
constexpr Brett links = spalte(0), rechts = spalte(seitenlaenge - 1);

// Every field beside one of b's, by sides only; a row's end does not run into the next row.
constexpr Brett nachbarn(Brett b)
{
    return ((b >> seitenlaenge) | (b << seitenlaenge) | ((b >> 1) & ~rechts) | ((b << 1) & ~links)) & alle_felder;
}

// Every field of b and every field beside one of them, diagonals included.
constexpr Brett mit_nachbarn8(Brett b)
{
    // Masked before the rows shift: field 80's right neighbour would otherwise come back as 72.
    const Brett zeile_breit = (b | ((b >> 1) & ~rechts) | ((b << 1) & ~links)) & alle_felder;
    return (zeile_breit | (zeile_breit >> seitenlaenge) | (zeile_breit << seitenlaenge)) & alle_felder;
}

inline int niedrigstes_feld(Brett b)
{
    const auto unterer = static_cast<std::uint64_t>(b);
    return unterer ? std::countr_zero(unterer) : 64 + std::countr_zero(static_cast<std::uint64_t>(b >> 64));
}

// Every field of frei that can be reached from start.
constexpr Brett flut(Brett frei, Brett start)
{
    Brett gebiet = start & frei, vorher = 0;
    while (gebiet != vorher) {
        vorher = gebiet;
        gebiet |= nachbarn(gebiet) & frei;
    }
    return gebiet;
}

// Whether the player's stones join the top row to the bottom row or the left column to the right.
constexpr bool verbunden(Brett spieler) { return (flut(spieler, oben) & unten) || (flut(spieler, links) & rechts); }

// Whether no connection can be made any more: a dice stone beside another can never be captured,
// and neither direction has a path over the fields free of such stones.
constexpr bool aussichtslos(Brett wuerfel)
{
    const Brett offen = alle_felder & ~(wuerfel & nachbarn(wuerfel));
    return !(flut(offen, oben) & unten) && !(flut(offen, links) & rechts);
}

inline Brett als_brett(const std::array<std::uint8_t, feld_anzahl>& steine)
{
    Brett b = 0;
    int n = 0;
#if defined(__SSE2__)
    // Sixteen fields at a time: one compare and one mask instead of sixteen tests. This is most
    // of what a search over a long chain costs otherwise.
    const __m128i leer = _mm_set1_epi8(static_cast<char>(LEER));
    for (; n + 16 <= feld_anzahl; n += 16) {
        const __m128i sechzehn = _mm_loadu_si128(reinterpret_cast<const __m128i*>(steine.data() + n));
        const auto frei = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(sechzehn, leer)));
        b |= Brett{~frei & 0xFFFFu} << n;
    }
#endif
    for (; n < feld_anzahl; ++n)
        if (steine[static_cast<std::size_t>(n)] != LEER)
            b |= feldbit(n);
    return b;
}

} // namespace taku::bits
