// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Connection and hopelessness as flood fills over the board held as 81 bits.
#include "verbindung.h"

#include <array>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace taku {

namespace {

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

int niedrigstes_feld(Brett b)
{
    const auto unterer = static_cast<std::uint64_t>(b);
    return unterer ? std::countr_zero(unterer) : 64 + std::countr_zero(static_cast<std::uint64_t>(b >> 64));
}

Brett als_brett(const std::array<std::uint8_t, feld_anzahl>& steine)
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

// A breadth-first search over the fields of frei from start towards ziel, one layer of fields
// per step.
struct Suche {
    Suche(Brett frei_, Brett start, Brett ziel_) : frei(frei_), ziel(ziel_), front(start & frei_), erreicht(front) {}

    // Takes the next layer; false when there is none.
    bool schritt()
    {
        if (!front || angekommen)
            return false;
        schichten[tiefe++] = front;
        angekommen = (front & ziel) != 0;
        front = nachbarn(front) & frei & ~erreicht;
        erreicht |= front;
        return true;
    }

    // The chain, once angekommen: backwards from the lowest field reached on the far side,
    // each step to the lowest neighbour one layer nearer the start.
    Feldliste kette() const
    {
        std::array<std::uint8_t, feld_anzahl> rueckwaerts;
        int feld = niedrigstes_feld(schichten[tiefe - 1] & ziel);
        rueckwaerts[0] = static_cast<std::uint8_t>(feld);
        for (std::size_t i = 1; i < tiefe; ++i) {
            feld = niedrigstes_feld(schichten[tiefe - 1 - i] & nachbarn(feldbit(feld)));
            rueckwaerts[i] = static_cast<std::uint8_t>(feld);
        }
        Feldliste k;
        for (std::size_t i = tiefe; i-- > 0;)
            k.anhaengen(rueckwaerts[i]);
        return k;
    }

    Brett frei, ziel, front, erreicht;
    std::array<Brett, feld_anzahl> schichten;
    std::size_t tiefe = 0;
    bool angekommen = false;
};

// Every field of frei that can be reached from start.
Brett flut(Brett frei, Brett start)
{
    Brett gebiet = start & frei, vorher = 0;
    while (gebiet != vorher) {
        vorher = gebiet;
        gebiet |= nachbarn(gebiet) & frei;
    }
    return gebiet;
}

// The walls of steine that join rand_a to rand_b: their groups of stones touching by sides or
// corners. Only such a wall blocks every path between the other two sides.
Brett mauern(Brett steine, Brett rand_a, Brett rand_b)
{
    Brett gefunden = 0;
    for (Brett offen = steine & rand_a; offen;) {
        Brett gruppe = feldbit(niedrigstes_feld(offen)), vorher = 0;
        while (gruppe != vorher) {
            vorher = gruppe;
            gruppe |= mit_nachbarn8(gruppe) & steine;
        }
        if (gruppe & rand_b)
            gefunden |= gruppe;
        offen &= ~gruppe;
    }
    return gefunden;
}

Feldliste als_liste(Brett b)
{
    Feldliste liste;
    for (; b; b &= b - 1)
        liste.anhaengen(static_cast<std::uint8_t>(niedrigstes_feld(b)));
    return liste;
}

} // namespace

Feldliste verbindung(const Spielfeld& feld)
{
    const Brett spieler = als_brett(feld.spieler_steine());
    // Both directions a layer at a time: the first to arrive has the shortest chain, and
    // at equal length top to bottom comes first.
    Suche senkrecht(spieler, oben, unten), waagerecht(spieler, links, rechts);
    for (;;) {
        // Both take their step every round: || would leave the second behind by a layer.
        const bool weiter = senkrecht.schritt() | waagerecht.schritt();
        if (senkrecht.angekommen)
            return senkrecht.kette();
        if (waagerecht.angekommen)
            return waagerecht.kette();
        if (!weiter)
            return {};
    }
}

Aussichtslos nicht_mehr_gewinnbar(const Spielfeld& feld)
{
    const Brett wuerfel = als_brett(feld.wuerfel_steine());
    const Brett dauerhaft = wuerfel & nachbarn(wuerfel);
    const Brett offen = alle_felder & ~dauerhaft;
    const Brett von_oben = flut(offen, oben);
    if (von_oben & unten)
        return {};
    const Brett von_links = flut(offen, links);
    if (von_links & rechts)
        return {};
    return {true, als_liste(mauern(dauerhaft, links, rechts) | mauern(dauerhaft, oben, unten))};
}

} // namespace taku
