// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ausspielen.h"

#include "wuerfel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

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

namespace {

// The game from a placement on, zuege player moves at most in all: won at a connection, lost
// when it can no longer be won or the moves run out.
bool weiterspielen(Bitstellung& stellung, int feld, Ausspielzufall& zufall, int zuege)
{
    for (int zug = 0; zug < zuege; ++zug) {
        if (zug > 0)
            feld = referenzzug(stellung, zufall);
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

constexpr int zuege_hoechstens = 200;

} // namespace

bool ausspielen(Bitstellung stellung, std::uint64_t saat)
{
    if (verbunden(stellung.spieler))
        return true;
    if (aussichtslos(stellung.wuerfel))
        return false;
    Ausspielzufall zufall(saat);
    return weiterspielen(stellung, referenzzug(stellung, zufall), zufall, zuege_hoechstens);
}

bool ausspielen_nach(Bitstellung stellung, int feld, std::uint64_t saat)
{
    Ausspielzufall zufall(saat);
    return weiterspielen(stellung, feld, zufall, zuege_hoechstens);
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

namespace {

// The seed of playout j of a field, in a series of its own: the rounds' and the final measure's
// playouts never share a seed.
std::uint64_t saat(int feld, std::uint64_t reihe, int j)
{
    return (reihe << 40) | (static_cast<std::uint64_t>(feld) << 24) | static_cast<std::uint64_t>(j);
}

// Wins of the playouts auftraege[i] = (field, playout number), spread over threads in equal
// slices; false when stopped.
bool spielen(const Bitstellung& stellung, const std::vector<std::pair<int, int>>& auftraege, std::uint64_t reihe, std::vector<int>& siege,
             const std::atomic<bool>* abbruch, unsigned threads)
{
    std::vector<std::vector<int>> je_thread(threads, std::vector<int>(auftraege.size(), 0));
    std::atomic<bool> gestoppt{false};
    auto arbeiten = [&](unsigned t) {
        for (std::size_t i = t; i < auftraege.size(); i += threads) {
            if (abbruch && abbruch->load(std::memory_order_relaxed)) {
                gestoppt = true;
                return;
            }
            const auto [feld, j] = auftraege[i];
            je_thread[t][i] = ausspielen_nach(stellung, feld, saat(feld, reihe, j));
        }
    };
    std::vector<std::thread> helfer;
    for (unsigned t = 1; t < threads; ++t)
        helfer.emplace_back(arbeiten, t);
    arbeiten(0);
    for (std::thread& h : helfer)
        h.join();
    siege.assign(auftraege.size(), 0);
    for (const std::vector<int>& teil : je_thread)
        for (std::size_t i = 0; i < teil.size(); ++i)
            siege[i] += teil[i];
    return !gestoppt;
}

} // namespace

std::optional<Tipp> tipp(const Bitstellung& stellung, int budget, int messung, const std::atomic<bool>* abbruch, unsigned threads)
{
    if (threads == 0)
        threads = std::max(1u, std::thread::hardware_concurrency());
    struct Kandidat {
        int feld;
        int gespielt = 0, gewonnen = 0;
    };
    std::vector<Kandidat> kandidaten;
    const Brett frei = alle_felder & ~stellung.spieler & ~stellung.wuerfel;
    for (int n = 0; n < feld_anzahl; ++n)
        if (frei & feldbit(n))
            kandidaten.push_back({n});
    if (kandidaten.empty())
        return std::nullopt;

    // Successive halving: as many rounds as halvings to one, each with its share of the budget.
    int runden = 1;
    while ((std::size_t{1} << runden) < kandidaten.size())
        ++runden;
    std::vector<int> siege;
    while (kandidaten.size() > 1) {
        const int je_kandidat = std::max(1, budget / runden / static_cast<int>(kandidaten.size()));
        std::vector<std::pair<int, int>> auftraege;
        for (const Kandidat& k : kandidaten)
            for (int j = 0; j < je_kandidat; ++j)
                auftraege.emplace_back(k.feld, k.gespielt + j);
        if (!spielen(stellung, auftraege, 1, siege, abbruch, threads))
            return std::nullopt;
        for (std::size_t i = 0; i < auftraege.size(); ++i) {
            Kandidat& k = kandidaten[i / static_cast<std::size_t>(je_kandidat)];
            k.gewonnen += siege[i];
        }
        for (Kandidat& k : kandidaten)
            k.gespielt += je_kandidat;
        // The better half goes on; among equals the lower field, so the answer never depends on
        // the order things finished in.
        std::stable_sort(kandidaten.begin(), kandidaten.end(), [](const Kandidat& a, const Kandidat& b) {
            return a.gewonnen * b.gespielt > b.gewonnen * a.gespielt;
        });
        kandidaten.resize((kandidaten.size() + 1) / 2);
    }

    std::vector<std::pair<int, int>> auftraege;
    for (int j = 0; j < messung; ++j)
        auftraege.emplace_back(kandidaten.front().feld, j);
    if (!spielen(stellung, auftraege, 2, siege, abbruch, threads))
        return std::nullopt;
    int gewonnen = 0;
    for (int s : siege)
        gewonnen += s;
    const double p = messung > 0 ? static_cast<double>(gewonnen) / messung : 0.0;
    return Tipp{kandidaten.front().feld, {p, messung > 0 ? std::sqrt(p * (1 - p) / messung) : 0.0}};
}

} // namespace taku
