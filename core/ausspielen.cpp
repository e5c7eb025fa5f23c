// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ausspielen.h"

#include "wuerfel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <system_error>
#include <thread>
#include <vector>

#include <sched.h>

namespace taku {

using namespace bits;

namespace {

constexpr int unerreichbar = std::numeric_limits<int>::max();

// The cheapest ways in from a side, layer by layer: own stones cost 0, free fields 1, dice stones
// are impassable, and genau[k] holds the fields whose cost is exactly k. Only as many layers are
// made as are asked for.
class Schichtsuche {
public:
    Schichtsuche(Brett spieler, Brett frei, Brett seite) : spieler_(spieler), frei_(frei), seite_(seite), am_rand_eigener_(nachbarn(spieler))
    {
        erreicht_ = flut(spieler, spieler & seite);
        genau[0] = erreicht_;
    }

    // The next layer; false when nothing more can be reached.
    bool weiter()
    {
        // Free fields entered at the next cost: beside the last layer (what lies beside an
        // earlier one is in already), or on the side itself at cost 1.
        const Brett rand = (nachbarn(genau[letzte_]) | (letzte_ == 0 ? seite_ : 0)) & frei_ & ~erreicht_;
        if (!rand)
            return false;
        // Own stones joined to them cost no more; most layers touch none, and the test for that
        // is cheaper than their neighbours.
        Brett neu = rand;
        if (rand & am_rand_eigener_)
            if (const Brett eigene = nachbarn(rand) & spieler_ & ~erreicht_)
                neu |= flut(spieler_ & ~erreicht_, eigene);
        genau[++letzte_] = neu;
        erreicht_ |= neu;
        return true;
    }

    int letzte() const { return letzte_; }

    // Not initialised: only layers 0 to letzte() are ever read.
    std::array<Brett, feld_anzahl + 1> genau;

private:
    Brett spieler_, frei_, seite_;
    Brett am_rand_eigener_; // the fields beside an own stone
    Brett erreicht_;
    int letzte_ = 0;
};

// The free fields lying on a chain of cost kosten from the side vorwaerts started from to ziel,
// traced back from ziel layer by layer: along such a chain the cost from the start only grows, by
// one at each free field, so each of its fields lies in the layer of its cost. Within a layer a
// chain runs over own stones only, entered at one of the layer's free fields.
Brett auf_kette(const Schichtsuche& vorwaerts, Brett spieler, Brett frei, Brett ziel, int kosten)
{
    Brett felder = 0;
    Brett auf = vorwaerts.genau[static_cast<std::size_t>(kosten)] & ziel; // of the layer, on a chain
    for (int c = kosten; c >= 1; --c) {
        const Brett schicht = vorwaerts.genau[static_cast<std::size_t>(c)];
        Brett eingang = auf & frei;
        if (const Brett eigene = auf & spieler)
            eingang |= nachbarn(flut(schicht & spieler, eigene)) & schicht & frei;
        felder |= eingang;
        auf = nachbarn(eingang) & vorwaerts.genau[static_cast<std::size_t>(c - 1)];
    }
    return felder;
}

struct Wahl {
    Brett felder = 0;
    int kosten = unerreichbar; // of the cheapest chain either way
};

Wahl waehlen(const Bitstellung& stellung)
{
    const Brett frei = alle_felder & ~stellung.spieler & ~stellung.wuerfel;
    // Both ways in step, layer by layer, until one of them arrives: the other can only tie.
    Schichtsuche senkrecht(stellung.spieler, frei, oben), waagerecht(stellung.spieler, frei, links);
    bool s_weiter = true, w_weiter = true;
    for (int c = 0;; ++c) {
        const bool s_da = s_weiter && (senkrecht.genau[static_cast<std::size_t>(c)] & unten);
        const bool w_da = w_weiter && (waagerecht.genau[static_cast<std::size_t>(c)] & rechts);
        if (s_da || w_da) {
            Wahl w{0, c};
            if (s_da)
                w.felder |= auf_kette(senkrecht, stellung.spieler, frei, unten, c);
            if (w_da)
                w.felder |= auf_kette(waagerecht, stellung.spieler, frei, rechts, c);
            return w;
        }
        s_weiter = s_weiter && senkrecht.weiter();
        w_weiter = w_weiter && waagerecht.weiter();
        if (!s_weiter && !w_weiter)
            return {frei, unerreichbar};
    }
}

int anzahl(Brett b) { return std::popcount(static_cast<std::uint64_t>(b)) + std::popcount(static_cast<std::uint64_t>(b >> 64)); }

int ziehen(Brett felder, Ausspielzufall& zufall)
{
    if (!felder)
        return -1;
    for (int i = zufall.unter(anzahl(felder)); i > 0; --i)
        felder &= felder - 1;
    return niedrigstes_feld(felder);
}

} // namespace

Brett referenzfelder(const Bitstellung& stellung) { return waehlen(stellung).felder; }

int referenzzug(const Bitstellung& stellung, Ausspielzufall& zufall) { return ziehen(referenzfelder(stellung), zufall); }

namespace {

// The game from a placement on, zuege player moves at most in all: won at a connection, lost
// when it can no longer be won or the moves run out. The rule's search answers most of the
// looks at the board on the way.
bool weiterspielen(Bitstellung& stellung, int feld, Ausspielzufall& zufall, int zuege)
{
    int kosten = 0; // of the cheapest chain before the placement; 0: not known
    for (int zug = 0; zug < zuege; ++zug) {
        if (zug > 0) {
            const Wahl wahl = waehlen(stellung);
            // Some chain is open, so the game can still be won; only with none is it worth asking.
            if (wahl.kosten == unerreichbar && aussichtslos(stellung.wuerfel))
                return false;
            kosten = wahl.kosten;
            feld = ziehen(wahl.felder, zufall);
        }
        if (feld < 0)
            return false;
        const Brett wuerfel_vorher = stellung.wuerfel;
        stellung.setzen(feld);
        // One stone takes at most one off a chain's cost; only a capture can do more.
        if ((kosten <= 1 || stellung.wuerfel != wuerfel_vorher) && verbunden(stellung.spieler))
            return true;
        Dreiertabelle<std::int16_t> letzter_wurf;
        stellung.wuerfel_setzen(ziele_werfen([&zufall] { return zufall.gleichverteilt(); }, letzter_wurf));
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
    return (reihe << saatreihe::stelle) | (static_cast<std::uint64_t>(feld) << 24) | static_cast<std::uint64_t>(j);
}

} // namespace

unsigned kerne()
{
    cpu_set_t menge;
    if (::sched_getaffinity(0, sizeof menge, &menge) == 0)
        return static_cast<unsigned>(std::max(1, CPU_COUNT(&menge)));
    return std::max(1u, std::thread::hardware_concurrency());
}

bool spielen(std::size_t anzahl, const std::function<bool(std::size_t)>& spiel, std::vector<int>& siege, const std::atomic<bool>* abbruch,
             unsigned threads)
{
    if (threads == 0)
        threads = kerne();
    std::vector<std::vector<int>> je_thread(threads, std::vector<int>(anzahl, 0));
    std::atomic<bool> gestoppt{false};
    auto arbeiten = [&](unsigned t) {
        for (std::size_t i = t; i < anzahl; i += threads) {
            if (abbruch && abbruch->load(std::memory_order_relaxed)) {
                gestoppt = true;
                return;
            }
            je_thread[t][i] = spiel(i);
        }
    };
    std::vector<std::thread> helfer;
    helfer.reserve(threads);
    unsigned gestartet = 1;
    try {
        for (; gestartet < threads; ++gestartet)
            helfer.emplace_back(arbeiten, gestartet);
    } catch (const std::system_error&) {
        // A machine out of threads still gets its answer: the slices no thread took are played
        // here, and the answer is the same.
    }
    arbeiten(0);
    for (unsigned t = gestartet; t < threads; ++t)
        arbeiten(t);
    for (std::thread& h : helfer)
        h.join();
    siege.assign(anzahl, 0);
    for (const std::vector<int>& teil : je_thread)
        for (std::size_t i = 0; i < teil.size(); ++i)
            siege[i] += teil[i];
    return !gestoppt;
}

namespace {

// The fields' playouts auftraege[i] = (field, playout number), seeded from both.
bool felder_spielen(const Bitstellung& stellung, const std::vector<std::pair<int, int>>& auftraege, std::uint64_t reihe,
                    std::vector<int>& siege, const std::atomic<bool>* abbruch, unsigned threads)
{
    return spielen(
        auftraege.size(),
        [&](std::size_t i) {
            const auto [feld, j] = auftraege[i];
            return ausspielen_nach(stellung, feld, saat(feld, reihe, j));
        },
        siege, abbruch, threads);
}

} // namespace

std::optional<Tipp> tipp(const Bitstellung& stellung, int budget, int messung, const std::atomic<bool>* abbruch, unsigned threads)
{
    if (threads == 0)
        threads = kerne();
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
        if (!felder_spielen(stellung, auftraege, saatreihe::runden, siege, abbruch, threads))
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

    if (messung <= 0)
        return Tipp{kandidaten.front().feld, {}};
    std::vector<std::pair<int, int>> auftraege;
    for (int j = 0; j < messung; ++j)
        auftraege.emplace_back(kandidaten.front().feld, j);
    if (!felder_spielen(stellung, auftraege, saatreihe::messung, siege, abbruch, threads))
        return std::nullopt;
    int gewonnen = 0;
    for (int s : siege)
        gewonnen += s;
    const double p = static_cast<double>(gewonnen) / messung;
    return Tipp{kandidaten.front().feld, {p, std::sqrt(p * (1 - p) / messung)}};
}

} // namespace taku
