// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The capture sweep: corners, then the four edges, then the inner rows.
#include "spielfeld.h"

namespace taku {

namespace {

// A field and its neighbours on the board. Corners and edges have fewer than four; the list
// is padded by repeating a neighbour, so every test reads four entries without a branch.
struct Besuch {
    std::uint8_t feld = 0;
    std::array<std::uint8_t, 4> nachbarn{};
};

constexpr Besuch besuch_fuer(int n)
{
    Besuch b;
    b.feld = static_cast<std::uint8_t>(n);
    const int zeile = n / seitenlaenge;
    const int spalte = n % seitenlaenge;
    // The border of the board counts as closed: only neighbours on the board are tested.
    std::size_t anzahl = 0;
    auto dazu = [&](int m) { b.nachbarn[anzahl++] = static_cast<std::uint8_t>(m); };
    if (zeile > 0)
        dazu(n - seitenlaenge);
    if (zeile < seitenlaenge - 1)
        dazu(n + seitenlaenge);
    if (spalte < seitenlaenge - 1)
        dazu(n + 1);
    if (spalte > 0)
        dazu(n - 1);
    while (anzahl < b.nachbarn.size())
        dazu(b.nachbarn[0]);
    return b;
}

constexpr std::array<Besuch, feld_anzahl> besuchsreihenfolge()
{
    std::array<Besuch, feld_anzahl> reihenfolge{};
    std::size_t i = 0;
    auto besuche = [&](int n) { reihenfolge[i++] = besuch_fuer(n); };
    constexpr int letzte = seitenlaenge - 1;

    besuche(0);
    besuche(letzte);
    besuche(letzte * seitenlaenge);
    besuche(feld_anzahl - 1);
    for (int s = 1; s < letzte; ++s)
        besuche(s); // top edge
    for (int s = 1; s < letzte; ++s)
        besuche(letzte * seitenlaenge + s); // bottom edge
    for (int z = 1; z < letzte; ++z)
        besuche(z * seitenlaenge); // left edge
    for (int z = 1; z < letzte; ++z)
        besuche(z * seitenlaenge + letzte); // right edge
    for (int z = 1; z < letzte; ++z)
        for (int s = 1; s < letzte; ++s)
            besuche(z * seitenlaenge + s);
    return reihenfolge;
}

constexpr auto reihenfolge = besuchsreihenfolge();

} // namespace

Feldliste Spielfeld::fangen()
{
    Feldliste gefangen;
    for (const Besuch& b : reihenfolge) {
        if (wuerfel_steine_[b.feld] == LEER)
            continue;
        const bool umschlossen = (spieler_steine_[b.nachbarn[0]] != LEER) & (spieler_steine_[b.nachbarn[1]] != LEER)
                                 & (spieler_steine_[b.nachbarn[2]] != LEER) & (spieler_steine_[b.nachbarn[3]] != LEER);
        if (!umschlossen)
            continue;
        wuerfel_steine_[b.feld] = LEER;
        spieler_steine_[b.feld] = b.feld;
        gefangen.anhaengen(b.feld);
    }
    return gefangen;
}

} // namespace taku
