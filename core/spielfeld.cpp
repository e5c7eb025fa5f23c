// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "spielfeld.h"

#include "wuerfel.h"

namespace taku {

// A given source is not owned and must outlive the board. With null, zufall_ points into this very
// object, so a memberwise copy would still draw from the other board's generator. The tables have
// no initial values of their own and are filled here.
Spielfeld::Spielfeld(Zufallsquelle* zufall) : zufall_(zufall ? zufall : &eigener_zufall_) { brett_leeren(); }

void Spielfeld::brett_leeren()
{
    spieler_steine_.fill(LEER);
    wuerfel_steine_.fill(LEER);
}

void Spielfeld::neues_spiel()
{
    brett_leeren();
    zufall_->aus_uhr_saeen();
    setzen_erlaubt_ = true;
}

Setzergebnis Spielfeld::setzen(int n)
{
    Setzergebnis ergebnis;
    if (!setzen_erlaubt_ || n < 0 || n >= feld_anzahl)
        return ergebnis;
    const auto feld = static_cast<std::size_t>(n);
    // Only dice stones block a field. A field that already holds the player's stone is accepted
    // and uses up the move.
    if (wuerfel_steine_[feld] != LEER)
        return ergebnis;

    gedrueckte_zahl_ = static_cast<std::int16_t>(n);
    spieler_steine_[feld] = static_cast<std::uint8_t>(n);
    // The sweep comes after the stone is entered, so that the new stone counts as a neighbour.
    ergebnis.gefangen = fangen();
    setzen_erlaubt_ = false;
    ergebnis.angenommen = true;
    return ergebnis;
}

void Spielfeld::werfen()
{
    // The qualifier is needed because the member of the same name hides the free function.
    wurf_ = taku::werfen([this] { return zufall_->gleichverteilt(); });
}

Wuerfelergebnis Spielfeld::wuerfelzug()
{
    Wuerfelergebnis ergebnis;
    if (setzen_erlaubt_)
        return ergebnis;

    ergebnis.wuerfe = drei_wuerfe([this] { return zufall_->gleichverteilt(); });
    wurf_ = ergebnis.wuerfe[2];
    zielfelder_ = ziele_aus(ergebnis.wuerfe);

    // Targets need no range check: die values 1..9 give 9 * 1 - 9 = 0 up to 9 * 9 - 1 = 80. A
    // field may stand in both tables until the next loop has removed the player's stone.
    for (int k = 1; k <= 3; ++k) {
        const auto ziel = static_cast<std::size_t>(zielfelder_[k]);
        wuerfel_steine_[ziel] = static_cast<std::uint8_t>(ziel);
    }
    for (int k = 1; k <= 3; ++k) {
        const auto ziel = static_cast<std::size_t>(zielfelder_[k]);
        // LEER never equals a field number. A repeated target finds the entry already LEER, so its
        // stone is listed once.
        if (spieler_steine_[ziel] == ziel) {
            spieler_steine_[ziel] = LEER;
            ergebnis.geschlagen.anhaengen(static_cast<std::uint8_t>(ziel));
        }
    }

    setzen_erlaubt_ = true;
    ergebnis.gelaufen = true;
    ergebnis.ziele = zielfelder_;
    return ergebnis;
}

Feldzustand Spielfeld::zustand(int n) const
{
    if (n < 0 || n >= feld_anzahl)
        return Feldzustand::frei;
    const auto feld = static_cast<std::size_t>(n);
    if (spieler_steine_[feld] != LEER)
        return Feldzustand::spieler;
    if (wuerfel_steine_[feld] != LEER)
        return Feldzustand::wuerfel;
    return Feldzustand::frei;
}

} // namespace taku
