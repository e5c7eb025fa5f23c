// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ausspielen.h"

#include "wuerfel.h"

#include <algorithm>
#include <array>
#include <cassert>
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

// The reference rule's fields and the position's chain cost; mit_feldern false leaves the fields
// out, for a look at the cost alone.
Wahl waehlen(const Bitstellung& stellung, bool mit_feldern = true)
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
            if (s_da && mit_feldern)
                w.felder |= auf_kette(senkrecht, stellung.spieler, frei, unten, c);
            if (w_da && mit_feldern)
                w.felder |= auf_kette(waagerecht, stellung.spieler, frei, rechts, c);
            return w;
        }
        s_weiter = s_weiter && senkrecht.weiter();
        w_weiter = w_weiter && waagerecht.weiter();
        if (!s_weiter && !w_weiter)
            return {mit_feldern ? frei : 0, unerreichbar};
    }
}

// The fields two of the dice move's targets can hit.
constexpr Brett zwei_treffer = [] {
    Brett b = 0;
    for (int n = 0; n < feld_anzahl; ++n) {
        assert(treffer(n) == 1 || treffer(n) == 2);
        if (treffer(n) == 2)
            b |= feldbit(n);
    }
    return b;
}();

// For every field, how many fields beside it are not the player's (the border counts as the
// player's, as in the capture sweep), as three bit planes of that count: four planes of "such a
// neighbour on this side", added bitwise.
class Offene {
public:
    explicit Offene(Brett spieler)
    {
        const Brett nicht = alle_felder & ~spieler;
        const Brett oben_her = (nicht << seitenlaenge) & alle_felder, unten_her = nicht >> seitenlaenge;
        const Brett links_her = (nicht << 1) & ~links & alle_felder, rechts_her = (nicht >> 1) & ~rechts;
        const Brett s1 = oben_her ^ unten_her, c1 = oben_her & unten_her;
        const Brett s2 = links_her ^ rechts_her, c2 = links_her & rechts_her;
        // c1 leaves s1 empty and c2 s2, so the middle carry never meets a second one.
        b0_ = s1 ^ s2;
        b1_ = c1 ^ c2 ^ (s1 & s2);
        b2_ = c1 & c2;
    }

    // The fields with exactly k such neighbours, k in 0..4.
    Brett genau(int k) const { return (k & 1 ? b0_ : ~b0_) & (k & 2 ? b1_ : ~b1_) & (k & 4 ? b2_ : ~b2_) & alle_felder; }

private:
    Brett b0_, b1_, b2_;
};

// The capture rule's fields, from the reference rule's choice for the same position.
Wahl fangwahl(const Bitstellung& stellung, const Wahl& referenz)
{
    if (!referenz.felder)
        return referenz;
    const Brett frei = alle_felder & ~stellung.spieler & ~stellung.wuerfel;
    const Offene offen(stellung.spieler);

    // A dice stone with one field beside it not the player's is taken by a stone there, if that
    // field is free; beside such stones lie the captures there are. A dice move may land a stone
    // where the player's stones enclose it already: the next placement, wherever it goes,
    // captures it.
    const Brett fangbar = stellung.wuerfel & offen.genau(0) ? frei : nachbarn(stellung.wuerfel & offen.genau(1)) & frei;
    if (fangbar) {
        Brett beste = 0;
        int beste_kosten = referenz.kosten; // only a capture that lowers the cost counts
        for (Brett rest = fangbar; rest; rest &= rest - 1) {
            const int feld = niedrigstes_feld(rest);
            Bitstellung danach = stellung;
            danach.setzen(feld);
            const int kosten = waehlen(danach, false).kosten;
            if (kosten < beste_kosten) {
                beste_kosten = kosten;
                beste = 0;
            }
            if (kosten == beste_kosten && kosten < referenz.kosten)
                beste |= feldbit(feld);
        }
        if (beste)
            return {beste, referenz.kosten};
    }

    // A loose stone can be enclosed; its fewest open sides after the placement count twice the
    // hits, so that of two set-ups the one nearer its capture wins, and among equals the field the
    // dice hit less often.
    const Brett lose = stellung.wuerfel & ~nachbarn(stellung.wuerfel);
    if (const Brett neben = referenz.felder & nachbarn(lose)) {
        // k open sides before the placement, the field's own among them: m = k - 1.
        for (int k = 1; k <= 4; ++k)
            if (const Brett felder = neben & nachbarn(lose & offen.genau(k)))
                return {(felder & ~zwei_treffer) ? felder & ~zwei_treffer : felder, referenz.kosten};
    }

    const Brett einfach = referenz.felder & ~zwei_treffer;
    return {einfach ? einfach : referenz.felder, referenz.kosten};
}

Wahl regelwahl(const Bitstellung& stellung, Regel regel)
{
    const Wahl referenz = waehlen(stellung);
    return regel == Regel::fangen ? fangwahl(stellung, referenz) : referenz;
}

int anzahl(Brett b) { return std::popcount(static_cast<std::uint64_t>(b)) + std::popcount(static_cast<std::uint64_t>(b >> 64)); }

// The rule's move among its fields: the reference rule draws one uniformly, the capture rule
// takes the lowest and draws nothing.
int ziehen(Brett felder, Ausspielzufall& zufall, Regel regel)
{
    if (!felder)
        return -1;
    if (regel == Regel::referenz)
        for (int i = zufall.unter(anzahl(felder)); i > 0; --i)
            felder &= felder - 1;
    return niedrigstes_feld(felder);
}

} // namespace

Brett referenzfelder(const Bitstellung& stellung) { return waehlen(stellung).felder; }

int referenzzug(const Bitstellung& stellung, Ausspielzufall& zufall) { return ziehen(referenzfelder(stellung), zufall, Regel::referenz); }

Brett fangfelder(const Bitstellung& stellung) { return regelwahl(stellung, Regel::fangen).felder; }

int fangzug(const Bitstellung& stellung)
{
    const Brett felder = fangfelder(stellung);
    return felder ? niedrigstes_feld(felder) : -1;
}

namespace {

// The game from a placement on, zuege player moves at most in all: won at a connection, lost
// when it can no longer be won or the moves run out. The rule's search answers most of the
// looks at the board on the way.
bool weiterspielen(Bitstellung& stellung, int feld, Ausspielzufall& zufall, int zuege, Regel regel)
{
    int kosten = 0; // of the cheapest chain before the placement; 0: not known
    for (int zug = 0; zug < zuege; ++zug) {
        if (zug > 0) {
            const Wahl wahl = regelwahl(stellung, regel);
            // Some chain is open, so the game can still be won; only with none is it worth asking.
            if (wahl.kosten == unerreichbar && aussichtslos(stellung.wuerfel))
                return false;
            kosten = wahl.kosten;
            feld = ziehen(wahl.felder, zufall, regel);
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

bool ausspielen(Bitstellung stellung, std::uint64_t saat, Regel regel)
{
    if (verbunden(stellung.spieler))
        return true;
    if (aussichtslos(stellung.wuerfel))
        return false;
    Ausspielzufall zufall(saat);
    return weiterspielen(stellung, ziehen(regelwahl(stellung, regel).felder, zufall, regel), zufall, zuege_hoechstens, regel);
}

bool ausspielen_nach(Bitstellung stellung, int feld, std::uint64_t saat, Regel regel)
{
    Ausspielzufall zufall(saat);
    return weiterspielen(stellung, feld, zufall, zuege_hoechstens, regel);
}

Gewinnchance gewinnchance(const Bitstellung& stellung, int anzahl, std::uint64_t erste, Regel regel)
{
    if (anzahl <= 0)
        return {};
    int gewonnen = 0;
    for (int i = 0; i < anzahl; ++i)
        gewonnen += ausspielen(stellung, erste + static_cast<std::uint64_t>(i), regel);
    const double p = static_cast<double>(gewonnen) / anzahl;
    return {p, std::sqrt(p * (1 - p) / anzahl)};
}

namespace {

// The seed of playout j, in a series of its own: the rounds' and the final measure's playouts
// never share a seed. Every field's playout j has the same one: a rule's move draws the same
// count of numbers whatever it chooses (the reference rule one, the capture rule none), so the
// fields face the same dice, and what tells them apart is the field, not the luck of their throws.
std::uint64_t saat(std::uint64_t reihe, int j) { return (reihe << saatreihe::stelle) | static_cast<std::uint64_t>(j); }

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
    siege.assign(anzahl, 0);
    // Playouts differ in length: each thread takes the next few as it comes free, so that none
    // sits idle while another finishes a long slice. Every playout still writes its own entry.
    constexpr std::size_t stueck = 8;
    // A small batch on many cores starts no thread that would find nothing left to take.
    threads = static_cast<unsigned>(std::clamp<std::size_t>((anzahl + stueck - 1) / stueck, 1, threads));
    std::atomic<std::size_t> naechstes{0};
    std::atomic<bool> gestoppt{false};
    auto arbeiten = [&] {
        for (;;) {
            const std::size_t anfang = naechstes.fetch_add(stueck, std::memory_order_relaxed);
            if (anfang >= anzahl)
                return;
            for (std::size_t i = anfang; i < std::min(anzahl, anfang + stueck); ++i) {
                if (abbruch && abbruch->load(std::memory_order_relaxed)) {
                    gestoppt = true;
                    return;
                }
                siege[i] = spiel(i);
            }
        }
    };
    std::vector<std::thread> helfer;
    helfer.reserve(threads - 1);
    try {
        while (helfer.size() + 1 < threads)
            helfer.emplace_back(arbeiten);
    } catch (const std::system_error&) {
        // A machine out of threads still gets its answer: what no helper takes is played here,
        // and the answer is the same.
    }
    arbeiten();
    for (std::thread& h : helfer)
        h.join();
    return !gestoppt;
}

std::optional<Gewinnchance> messen(const std::function<bool(std::size_t)>& spiel, int hoechstens, std::optional<double> schaetzung,
                                   const std::atomic<bool>* abbruch, unsigned threads)
{
    if (hoechstens <= 0)
        return Gewinnchance{};
    if (schaetzung && !(*schaetzung >= 0 && *schaetzung <= 1))
        schaetzung.reset(); // not a share: measured as with no estimate
    // A share near 0 or 1 is known to a point after few playouts, one near a half needs 2,500.
    // Never fewer than a first look that tells the two apart.
    static constexpr int mindestens = 400;
    const auto noetig = [hoechstens](double p) {
        const int fuer_einen_punkt = static_cast<int>(std::ceil(p * (1 - p) * 10000 - 1e-9));
        return std::min(hoechstens, std::max(mindestens, fuer_einen_punkt));
    };
    int gespielt = 0, gewonnen = 0;
    std::vector<int> siege;
    int ziel = schaetzung ? noetig(*schaetzung) : std::min(hoechstens, mindestens);
    while (gespielt < ziel) {
        const auto erste = static_cast<std::size_t>(gespielt);
        if (!spielen(static_cast<std::size_t>(ziel - gespielt), [&](std::size_t i) { return spiel(erste + i); }, siege, abbruch, threads))
            return std::nullopt;
        for (int sieg : siege)
            gewonnen += sieg;
        gespielt = ziel;
        ziel = noetig(static_cast<double>(gewonnen) / gespielt);
    }
    const double p = static_cast<double>(gewonnen) / gespielt;
    return Gewinnchance{p, std::sqrt(p * (1 - p) / gespielt)};
}

namespace {

// The fields' playouts auftraege[i] = (field, playout number), seeded from both.
bool felder_spielen(const Bitstellung& stellung, const std::vector<std::pair<int, int>>& auftraege, std::uint64_t reihe,
                    std::vector<int>& siege, const std::atomic<bool>* abbruch, unsigned threads, Regel regel)
{
    return spielen(
        auftraege.size(),
        [&](std::size_t i) {
            const auto [feld, j] = auftraege[i];
            return ausspielen_nach(stellung, feld, saat(reihe, j), regel);
        },
        siege, abbruch, threads);
}

} // namespace

std::optional<Tipp> tipp(const Bitstellung& stellung, int budget, int messung, const std::atomic<bool>* abbruch, unsigned threads,
                         Regel regel)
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
    // A placement that joins two sides wins every playout. Where the rule wins nearly every game
    // from many fields, a few rounds' ties could drop it before its playouts tell it apart.
    for (const Kandidat& k : kandidaten) {
        Bitstellung danach = stellung;
        danach.setzen(k.feld);
        if (verbunden(danach.spieler))
            return Tipp{k.feld, messung > 0 ? Gewinnchance{1, 0} : Gewinnchance{}};
    }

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
        if (!felder_spielen(stellung, auftraege, saatreihe::runden, siege, abbruch, threads, regel))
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

    const Kandidat& gewaehlt = kandidaten.front();
    if (messung <= 0)
        return Tipp{gewaehlt.feld, {}};
    const std::optional<Gewinnchance> chance = messen(
        [&](std::size_t j) { return ausspielen_nach(stellung, gewaehlt.feld, saat(saatreihe::messung, static_cast<int>(j)), regel); },
        messung, static_cast<double>(gewaehlt.gewonnen) / std::max(1, gewaehlt.gespielt), abbruch, threads);
    if (!chance)
        return std::nullopt;
    return Tipp{gewaehlt.feld, *chance};
}

} // namespace taku
