// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Playing strength over seeded games from the empty board: a random free field, the reference
// rule, the capture rule, always the hint by the reference rule's playouts and always the hint
// by the capture rule's (the menu's). Game i throws the same dice for every player, so each is
// also compared game by game with the reference rule's hint: the paired difference has a far
// smaller error than two shares apart.
// Usage: spielstaerke [games per hint=600] [hint budget=the menu's] [reference hint budget=20000, 0: none]
//                    [first game=0; a sample apart from the usual one starts at its count for
//                    the hints, at four times it for the rules, which play four times as many]
#include "ausspielen.h"
#include "wuerfel.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace taku;

namespace {

using Waehlen = std::function<int(const Bitstellung&, Ausspielzufall&)>;

// One game: won when the player's stones join two sides, lost when it can no longer be won or
// after 200 player moves; the dice throw from the game's own seeded generator.
bool spiel(std::uint64_t nummer, const Waehlen& waehlen, long& zuege)
{
    Bitstellung stellung = Bitstellung::von(Spielfeld());
    Ausspielzufall wuerfel(0xD1CE0000u + nummer), spieler(0x5E1E0000u + nummer);
    for (int zug = 0; zug < 200; ++zug) {
        const int feld = waehlen(stellung, spieler);
        ++zuege;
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

struct Spieler {
    std::string name;
    std::vector<int> siege; // game i: 1 for a win
};

Spieler messen(const char* name, std::uint64_t erstes_spiel, int spiele, const Waehlen& waehlen)
{
    Spieler s{name, {}};
    long zuege = 0;
    const auto anfang = std::chrono::steady_clock::now();
    for (int i = 0; i < spiele; ++i)
        s.siege.push_back(spiel(erstes_spiel + static_cast<std::uint64_t>(i), waehlen, zuege));
    const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
    int gewonnen = 0;
    for (int g : s.siege)
        gewonnen += g;
    const double p = static_cast<double>(gewonnen) / spiele;
    std::printf("%-36s %5d games  %5.1f %% +- %.1f   %9.1f us a move\n", name, spiele, 100 * p, 100 * std::sqrt(p * (1 - p) / spiele),
                1e6 * sekunden / static_cast<double>(zuege));
    std::fflush(stdout);
    return s;
}

// The mean of a's wins less b's over the games both played, in points, with its standard error.
void gepaart(const Spieler& a, const Spieler& b)
{
    const std::size_t n = std::min(a.siege.size(), b.siege.size());
    double summe = 0, quadrate = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double d = a.siege[i] - b.siege[i];
        summe += d;
        quadrate += d * d;
    }
    const double mittel = summe / static_cast<double>(n);
    const double varianz = n > 1 ? (quadrate - static_cast<double>(n) * mittel * mittel) / static_cast<double>(n - 1) : 0;
    std::printf("%-36s %+6.1f +- %.1f points against %s (%zu games paired)\n", a.name.c_str(), 100 * mittel,
                100 * std::sqrt(varianz / static_cast<double>(n)), b.name.c_str(), n);
}

int zufallsfeld(const Bitstellung& s, Ausspielzufall& z)
{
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
}

Waehlen hinweis(int budget, Regel regel)
{
    return [budget, regel](const Bitstellung& s, Ausspielzufall&) {
        const std::optional<Tipp> t = tipp(s, budget, 0, nullptr, 0, regel);
        return t ? t->feld : -1;
    };
}

} // namespace

int main(int argc, char* argv[])
{
    const int spiele = argc > 1 ? std::atoi(argv[1]) : 600;
    const int budget = argc > 2 ? std::atoi(argv[2]) : tipp_budget;
    const int referenzbudget = argc > 3 ? std::atoi(argv[3]) : 20000;
    const std::uint64_t erstes = argc > 4 ? std::strtoull(argv[4], nullptr, 10) : 0;
    // The rules alone are cheap: four times the games.
    std::vector<Spieler> spieler;
    spieler.push_back(messen("random free field", erstes, spiele * 4, zufallsfeld));
    spieler.push_back(messen("the reference rule", erstes, spiele * 4, referenzzug));
    spieler.push_back(messen("the capture rule", erstes, spiele * 4, [](const Bitstellung& s, Ausspielzufall&) { return fangzug(s); }));
    if (referenzbudget > 0)
        spieler.push_back(messen(("hint, reference rule, " + std::to_string(referenzbudget)).c_str(), erstes, spiele, hinweis(referenzbudget, Regel::referenz)));
    spieler.push_back(messen(("hint, capture rule, " + std::to_string(budget)).c_str(), erstes, spiele, hinweis(budget, Regel::fangen)));
    if (referenzbudget > 0) {
        std::printf("\n");
        for (const Spieler& s : spieler)
            if (&s != &spieler[3])
                gepaart(s, spieler[3]);
    }
    return 0;
}
