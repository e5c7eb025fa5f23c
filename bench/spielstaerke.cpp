// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Playing strength over seeded games from the empty board: a random free field, the reference
// rule, and always playing the hint. Usage: spielstaerke [games per player=600] [hint budget=4000]
#include "ausspielen.h"
#include "wuerfel.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

using namespace taku;

namespace {

// One game: won when the player's stones join two sides, lost when it can no longer be won or
// after 200 player moves; the dice throw from the game's own seeded generator.
bool spiel(std::uint64_t nummer, const std::function<int(const Bitstellung&, Ausspielzufall&)>& waehlen)
{
    Bitstellung stellung = Bitstellung::von(Spielfeld());
    Ausspielzufall wuerfel(0xD1CE0000u + nummer), spieler(0x5E1E0000u + nummer);
    for (int zug = 0; zug < 200; ++zug) {
        const int feld = waehlen(stellung, spieler);
        if (feld < 0)
            return false;
        stellung.setzen(feld);
        if (bits::verbunden(stellung.spieler))
            return true;
        Dreiertabelle<std::int16_t> letzter_wurf;
        stellung.wuerfel_setzen(ziele_werfen([&wuerfel] { return wuerfel.gleichverteilt(); }, letzter_wurf));
        if (bits::aussichtslos(stellung.wuerfel))
            return false;
    }
    return false;
}

void messen(const char* name, int spiele, const std::function<int(const Bitstellung&, Ausspielzufall&)>& waehlen)
{
    int gewonnen = 0;
    for (int i = 0; i < spiele; ++i)
        gewonnen += spiel(static_cast<std::uint64_t>(i), waehlen);
    const double p = static_cast<double>(gewonnen) / spiele;
    std::printf("%-28s %5.1f %% +- %.1f (%d games)\n", name, 100 * p, 100 * std::sqrt(p * (1 - p) / spiele), spiele);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    const int spiele = argc > 1 ? std::atoi(argv[1]) : 600;
    const int budget = argc > 2 ? std::atoi(argv[2]) : 4000;
    messen("random free field", spiele * 4, [](const Bitstellung& s, Ausspielzufall& z) {
        const bits::Brett frei = bits::alle_felder & ~s.spieler & ~s.wuerfel;
        int anzahl = 0;
        for (int n = 0; n < feld_anzahl; ++n)
            anzahl += (frei & bits::feldbit(n)) != 0;
        if (anzahl == 0)
            return -1;
        for (int n = 0, i = z.unter(anzahl); n < feld_anzahl; ++n)
            if ((frei & bits::feldbit(n)) && i-- == 0)
                return n;
        return -1;
    });
    messen("the reference rule", spiele * 4, [](const Bitstellung& s, Ausspielzufall& z) { return referenzzug(s, z); });
    messen("always the hint", spiele, [budget](const Bitstellung& s, Ausspielzufall&) {
        const std::optional<Tipp> t = tipp(s, budget, 0);
        return t ? t->feld : -1;
    });
    return 0;
}
