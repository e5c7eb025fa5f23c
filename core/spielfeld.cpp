// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "spielfeld.h"

#include "wuerfel.h"

namespace taku {

Spielfeld::Spielfeld(Zufallsquelle* zufall) : zufall_(zufall ? zufall : &eigener_zufall_) { brett_leeren(); }

void Spielfeld::brett_leeren()
{
    spieler_steine.fill(LEER);
    wuerfel_steine.fill(LEER);
}

void Spielfeld::neues_spiel()
{
    brett_leeren();
    zufall_->aus_uhr_saeen();
    setzen_erlaubt = true;
}

Setzergebnis Spielfeld::setzen(int n)
{
    Setzergebnis ergebnis;
    if (!setzen_erlaubt || n < 0 || n >= feld_anzahl)
        return ergebnis;
    const auto feld = static_cast<std::size_t>(n);
    if (wuerfel_steine[feld] != LEER)
        return ergebnis;

    gedrueckte_zahl = static_cast<std::int16_t>(n);
    spieler_steine[feld] = static_cast<std::uint8_t>(n);
    ergebnis.gefangen = fangen();
    setzen_erlaubt = false;
    ergebnis.angenommen = true;
    return ergebnis;
}

void Spielfeld::werfen()
{
    // Draw the three face indices first, in die order, then look the values up.
    Dreiertabelle<int> seite;
    for (int d = 1; d <= wuerfel_anzahl; ++d)
        seite[d] = static_cast<int>(zufall_->gleichverteilt() * seiten_anzahl) + 1;
    for (int d = 1; d <= wuerfel_anzahl; ++d)
        wurf[d] = static_cast<std::int16_t>(augenzahl(d, seite[d]));
}

Wuerfelergebnis Spielfeld::wuerfelzug()
{
    Wuerfelergebnis ergebnis;
    if (setzen_erlaubt)
        return ergebnis;

    // Each target takes a fresh throw and a fixed pair of dice: 1-2, 2-3, 3-1.
    werfen();
    zielfelder[1] = static_cast<std::int16_t>(zielfeld(wurf[1], wurf[2]));
    werfen();
    zielfelder[2] = static_cast<std::int16_t>(zielfeld(wurf[2], wurf[3]));
    werfen();
    zielfelder[3] = static_cast<std::int16_t>(zielfeld(wurf[3], wurf[1]));

    for (int k = 1; k <= 3; ++k) {
        const auto ziel = static_cast<std::size_t>(zielfelder[k]);
        wuerfel_steine[ziel] = static_cast<std::uint8_t>(ziel);
    }
    for (int k = 1; k <= 3; ++k) {
        const auto ziel = static_cast<std::size_t>(zielfelder[k]);
        if (spieler_steine[ziel] == ziel) {
            spieler_steine[ziel] = LEER;
            ergebnis.geschlagen.anhaengen(static_cast<std::uint8_t>(ziel));
        }
    }

    setzen_erlaubt = true;
    ergebnis.gelaufen = true;
    ergebnis.ziele = zielfelder;
    return ergebnis;
}

Feldzustand Spielfeld::zustand(int n) const
{
    if (n < 0 || n >= feld_anzahl)
        return Feldzustand::frei;
    const auto feld = static_cast<std::size_t>(n);
    if (spieler_steine[feld] != LEER)
        return Feldzustand::spieler;
    if (wuerfel_steine[feld] != LEER)
        return Feldzustand::wuerfel;
    return Feldzustand::frei;
}

} // namespace taku
