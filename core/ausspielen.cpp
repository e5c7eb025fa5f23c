// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ausspielen.h"

#include "wuerfel.h"

#include <array>
#include <cmath>
#include <limits>

namespace taku {

using namespace bits;

namespace {

constexpr int unerreichbar = std::numeric_limits<int>::max();

// The cost of the cheapest way in from a side to every field, own stones costing 0, free fields
// 1, dice stones impassable: genau[k] holds the fields whose cost is exactly k.
struct Kosten {
    std::array<Brett, feld_anzahl + 1> genau{};
    int schichten = 0;
};

Kosten kosten_von(Brett spieler, Brett frei, Brett seite)
{
    Kosten k;
    Brett erreicht = flut(spieler, spieler & seite);
    k.genau[0] = erreicht;
    k.schichten = 1;
    for (int c = 1; c <= feld_anzahl; ++c) {
        // Free fields entered at cost c: beside what cost less, or on the side itself at cost 1.
        const Brett rand = (nachbarn(erreicht) | (c == 1 ? seite : 0)) & frei & ~erreicht;
        if (!rand)
            break;
        // Own stones joined to them cost no more.
        const Brett neu = rand | flut(spieler & ~erreicht, nachbarn(rand) & spieler);
        k.genau[static_cast<std::size_t>(c)] = neu;
        erreicht |= neu;
        k.schichten = c + 1;
    }
    return k;
}

// The free fields on a cheapest chain from seite_a to seite_b, and its cost.
struct Richtung {
    int kosten = unerreichbar;
    Brett felder = 0;
};

Richtung richtung(Brett spieler, Brett frei, Brett seite_a, Brett seite_b)
{
    const Kosten a = kosten_von(spieler, frei, seite_a);
    Richtung r;
    for (int c = 0; c < a.schichten; ++c)
        if (a.genau[static_cast<std::size_t>(c)] & seite_b) {
            r.kosten = c;
            break;
        }
    if (r.kosten == unerreichbar)
        return r;
    // A free field lies on such a chain when its cost from one side and from the other, itself
    // counted in both, add up to the chain's cost plus one.
    const Kosten b = kosten_von(spieler, frei, seite_b);
    for (int c = 1; c <= r.kosten; ++c)
        if (const int rest = r.kosten + 1 - c; rest < b.schichten)
            r.felder |= a.genau[static_cast<std::size_t>(c)] & b.genau[static_cast<std::size_t>(rest)] & frei;
    return r;
}

int anzahl(Brett b) { return std::popcount(static_cast<std::uint64_t>(b)) + std::popcount(static_cast<std::uint64_t>(b >> 64)); }

} // namespace

Brett referenzfelder(const Bitstellung& stellung)
{
    const Brett frei = alle_felder & ~stellung.spieler & ~stellung.wuerfel;
    const Richtung senkrecht = richtung(stellung.spieler, frei, oben, unten);
    const Richtung waagerecht = richtung(stellung.spieler, frei, links, rechts);
    if (senkrecht.kosten == unerreichbar && waagerecht.kosten == unerreichbar)
        return frei;
    if (senkrecht.kosten != waagerecht.kosten)
        return senkrecht.kosten < waagerecht.kosten ? senkrecht.felder : waagerecht.felder;
    return senkrecht.felder | waagerecht.felder;
}

int referenzzug(const Bitstellung& stellung, Ausspielzufall& zufall)
{
    Brett felder = referenzfelder(stellung);
    if (!felder)
        return -1;
    for (int i = zufall.unter(anzahl(felder)); i > 0; --i)
        felder &= felder - 1;
    return niedrigstes_feld(felder);
}

bool ausspielen(Bitstellung stellung, std::uint64_t saat)
{
    if (verbunden(stellung.spieler))
        return true;
    if (aussichtslos(stellung.wuerfel))
        return false;
    Ausspielzufall zufall(saat);
    for (int zug = 0; zug < 200; ++zug) {
        const int feld = referenzzug(stellung, zufall);
        if (feld < 0)
            return false;
        stellung.setzen(feld);
        if (verbunden(stellung.spieler))
            return true;
        Dreiertabelle<std::int16_t> letzter_wurf;
        stellung.wuerfel_setzen(ziele_werfen([&zufall] { return zufall.gleichverteilt(); }, letzter_wurf));
        if (aussichtslos(stellung.wuerfel))
            return false;
    }
    return false;
}

Gewinnchance gewinnchance(const Bitstellung& stellung, int anzahl, std::uint64_t erste)
{
    if (anzahl <= 0)
        return {};
    int gewonnen = 0;
    for (int i = 0; i < anzahl; ++i)
        gewonnen += ausspielen(stellung, erste + static_cast<std::uint64_t>(i));
    const double p = static_cast<double>(gewonnen) / anzahl;
    return {p, std::sqrt(p * (1 - p) / anzahl)};
}

} // namespace taku
