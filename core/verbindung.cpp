// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Connection and hopelessness as flood fills over the board held as 81 bits.
#include "verbindung.h"

#include "brett.h"

#include <array>

namespace taku {

namespace {

using namespace bits;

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
    if (!aussichtslos(wuerfel))
        return {};
    const Brett dauerhaft = wuerfel & nachbarn(wuerfel);
    return {true, als_liste(mauern(dauerhaft, links, rechts) | mauern(dauerhaft, oben, unten))};
}

} // namespace taku
