// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "schlicht.h"

#include <algorithm>

namespace taku::test::schlicht {

namespace {

// Stands for "no way". A real chain costs 81 at most, so the two cannot be confused, and the sum
// of two such values is still far from overflowing.
constexpr int weit = 1000;

// Fields are numbered row by row, nine to a row, from 0 at the top left to 80 at the bottom right.
bool oben(int n) { return n < 9; }
bool unten(int n) { return n >= 72; }
bool links(int n) { return n % 9 == 0; }
bool rechts(int n) { return n % 9 == 8; }

// The neighbours of n by sides, -1 past the board's edge.
std::array<int, 4> nachbarn(int n)
{
    // In the order up, down, left, right. The column tests keep a row from running on into the
    // next: 8 has the neighbours 17 and 7, but not 9.
    return {n >= 9 ? n - 9 : -1, n < 72 ? n + 9 : -1, n % 9 > 0 ? n - 1 : -1, n % 9 < 8 ? n + 1 : -1};
}

// Whether a walk over the fields offen[n] leads from a field of start to a field of ziel.
template <typename Seite>
bool erreicht(const std::array<bool, feld_anzahl>& offen, Seite start, Seite ziel)
{
    // One place for each field is enough, because a field is marked as seen when it goes in and so
    // never enters twice.
    std::array<int, feld_anzahl> schlange{};
    std::array<bool, feld_anzahl> gesehen{};
    int kopf = 0, ende = 0;
    for (int n = 0; n < feld_anzahl; ++n)
        if (start(n) && offen[static_cast<std::size_t>(n)]) {
            gesehen[static_cast<std::size_t>(n)] = true;
            schlange[static_cast<std::size_t>(ende++)] = n;
        }
    while (kopf < ende) {
        const int n = schlange[static_cast<std::size_t>(kopf++)];
        if (ziel(n))
            return true;
        for (const int m : nachbarn(n))
            if (m >= 0 && offen[static_cast<std::size_t>(m)] && !gesehen[static_cast<std::size_t>(m)]) {
                gesehen[static_cast<std::size_t>(m)] = true;
                schlange[static_cast<std::size_t>(ende++)] = m;
            }
    }
    return false;
}

bool zwei_seiten(const std::array<bool, feld_anzahl>& offen) { return erreicht(offen, oben, unten) || erreicht(offen, links, rechts); }

// What a chain pays to pass over n: nothing for an own stone, one placement for a free field. Any
// dice stone blocks here, even one that could still be captured.
int kosten(const Brett& brett, int n)
{
    const std::uint8_t s = brett[static_cast<std::size_t>(n)];
    return s == eigen ? 0 : s == frei ? 1 : weit;
}

// The cost of the cheapest way in from a side to each field, the field's own cost counted: a
// 0-1 search, with a deque held in a ring.
template <typename Seite>
std::array<int, feld_anzahl> von_seite(const Brett& brett, Seite auf_seite)
{
    std::array<int, feld_anzahl> d;
    d.fill(weit);
    // No field goes in more often than once and once per neighbour: 405 entries at most.
    std::array<int, 512> ring{};
    // Both counters may wrap around: the first entry at the front takes kopf from 0 to the largest
    // unsigned value, which modulo 512 is place 511. This works because the ring's size is a power
    // of two.
    unsigned kopf = 0, ende = 0;
    // A field that costs nothing is as near as the one it was reached from and goes to the front;
    // one that costs 1 goes behind. This keeps the entries in order of cost.
    auto hinein = [&](int n) {
        if (kosten(brett, n) == 0)
            ring[--kopf % ring.size()] = n;
        else
            ring[ende++ % ring.size()] = n;
    };
    for (int n = 0; n < feld_anzahl; ++n)
        if (auf_seite(n) && kosten(brett, n) < weit) {
            d[static_cast<std::size_t>(n)] = kosten(brett, n);
            hinein(n);
        }
    // Compared with != and not <, since kopf may have wrapped and then be the larger number while
    // entries are waiting.
    while (kopf != ende) {
        const int n = ring[kopf++ % ring.size()];
        for (const int m : nachbarn(n)) {
            if (m < 0 || kosten(brett, m) >= weit)
                continue;
            const int neu = d[static_cast<std::size_t>(n)] + kosten(brett, m);
            // Only a real improvement goes in again, which is what brings the search to an end.
            // Fields never reached keep weit.
            if (neu < d[static_cast<std::size_t>(m)]) {
                d[static_cast<std::size_t>(m)] = neu;
                hinein(m);
            }
        }
    }
    return d;
}

// One direction across the board: how many free fields its cheapest chain still needs, and which
// free fields lie on some chain of that cost. No field is marked when the direction is closed or
// already connected.
struct Richtung {
    int kosten = weit;
    std::array<bool, feld_anzahl> auf_kette{};
};

template <typename Seite>
Richtung richtung(const Brett& brett, Seite a, Seite b)
{
    const std::array<int, feld_anzahl> von_a = von_seite(brett, a), von_b = von_seite(brett, b);
    Richtung r;
    for (int n = 0; n < feld_anzahl; ++n)
        if (b(n))
            r.kosten = std::min(r.kosten, von_a[static_cast<std::size_t>(n)]);
    // Without this test a closed direction would mark fields: a free one on side a with von_a 1
    // and von_b 1000 gives 1 + 1000 - 1 = 1000, the same as r.kosten.
    if (r.kosten < weit)
        for (int n = 0; n < feld_anzahl; ++n) {
            const auto i = static_cast<std::size_t>(n);
            // Both costs count the field itself, hence the -1. On an empty board a field in the
            // fifth row has 5 + 5 - 1 = 9, the full cost from top to bottom, so it is on a chain.
            r.auf_kette[i] = kosten(brett, n) == 1 && von_a[i] + von_b[i] - 1 == r.kosten;
        }
    return r;
}

} // namespace

Brett von(const Spielfeld& feld)
{
    Brett brett{};
    for (int n = 0; n < feld_anzahl; ++n) {
        const Feldzustand z = feld.zustand(n);
        brett[static_cast<std::size_t>(n)] = z == Feldzustand::spieler ? eigen : z == Feldzustand::wuerfel ? wuerfel : frei;
    }
    return brett;
}

// Gives the free fields on the cheapest chains of the cheaper direction, or of both when they cost
// the same. If both are closed, every free field counts; if one is connected, the result is empty.
Felder regel(const Brett& brett)
{
    const Richtung senkrecht = richtung(brett, oben, unten);
    const Richtung waagerecht = richtung(brett, links, rechts);
    const bool keine = senkrecht.kosten >= weit && waagerecht.kosten >= weit;
    Felder felder;
    for (int n = 0; n < feld_anzahl; ++n) {
        const auto i = static_cast<std::size_t>(n);
        const bool gewaehlt = keine ? brett[i] == frei
                                    : (senkrecht.kosten <= waagerecht.kosten && senkrecht.auf_kette[i])
                                          || (waagerecht.kosten <= senkrecht.kosten && waagerecht.auf_kette[i]);
        if (gewaehlt)
            felder.feld[static_cast<std::size_t>(felder.anzahl++)] = static_cast<std::uint8_t>(n);
    }
    return felder;
}

int kettenkosten(const Brett& brett) { return std::min(richtung(brett, oben, unten).kosten, richtung(brett, links, rechts).kosten); }

// How many of the three dice pairs, 0 to 3, can hit n. A pair's first die gives a and the next one
// b, the third being paired with the first again; 5 and 5 hit 9 * 5 - 5 = 40.
int treffer(int n)
{
    int paare = 0;
    for (std::size_t paar = 0; paar < 3; ++paar) {
        // A pair counts once, however many of its faces lead to n.
        bool trifft = false;
        for (const int a : wuerfel_tabelle[paar])
            for (const int b : wuerfel_tabelle[(paar + 1) % 3])
                trifft = trifft || 9 * a - b == n;
        paare += trifft;
    }
    return paare;
}

// Narrows the reference fields down in three steps, and the first step that finds a field decides.
// schritt tells which one it was; it is left untouched when regel finds no field.
Felder fangregel(const Brett& brett)
{
    Felder felder;
    const Felder referenz = regel(brett);
    if (referenz.anzahl == 0)
        return felder;
    auto steine = [](const Brett& b, std::uint8_t art) { return static_cast<int>(std::count(b.begin(), b.end(), art)); };

    // 1. Every free field tried: does it capture, and what does the chain cost then?
    const int vorher = kettenkosten(brett);
    int beste = vorher;
    for (int n = 0; n < feld_anzahl; ++n) {
        if (brett[static_cast<std::size_t>(n)] != frei)
            continue;
        Brett danach = brett;
        setzen(danach, n);
        // As many dice stones as before means that nothing was captured.
        if (steine(danach, wuerfel) == steine(brett, wuerfel))
            continue;
        const int kosten = kettenkosten(danach);
        if (kosten < beste) {
            beste = kosten;
            felder.anzahl = 0;
        }
        // The second condition keeps out captures that do not shorten the chain. With vorher 4 and
        // captures leading to 4, 3, 2 and 2, the first is passed over, the second taken and then
        // dropped, and the last two stay.
        if (kosten == beste && kosten < vorher)
            felder.feld[static_cast<std::size_t>(felder.anzahl++)] = static_cast<std::uint8_t>(n);
    }
    if (felder.anzahl > 0) {
        felder.schritt = 1;
        return felder;
    }

    // 2. The reference fields beside a loose dice stone, scored.
    auto offene_nach = [&](int w, int f) {
        // Counts the sides of w that still lack an own stone once f is taken. The board's edge
        // needs none.
        int offen = 0;
        for (const int k : nachbarn(w))
            offen += k >= 0 && k != f && brett[static_cast<std::size_t>(k)] != eigen;
        return offen;
    };
    // Only a dice stone without another beside it can be captured, as two neighbours keep each
    // other open.
    auto lose = [&](int w) {
        if (brett[static_cast<std::size_t>(w)] != wuerfel)
            return false;
        for (const int k : nachbarn(w))
            if (k >= 0 && brett[static_cast<std::size_t>(k)] == wuerfel)
                return false;
        return true;
    };
    int kleinste = weit;
    for (int i = 0; i < referenz.anzahl; ++i) {
        const int f = referenz.feld[static_cast<std::size_t>(i)];
        int m = weit;
        for (const int w : nachbarn(f))
            if (w >= 0 && lose(w))
                m = std::min(m, offene_nach(w, f));
        if (m == weit)
            continue;
        // An open side weighs twice as much as a pair that can hit the field: one open side and
        // three pairs give 2 + 3 - 1 = 4, as do two open sides and one pair with 4 + 1 - 1.
        const int wert = 2 * m + treffer(f) - 1;
        if (wert < kleinste) {
            kleinste = wert;
            felder.anzahl = 0;
        }
        if (wert == kleinste)
            felder.feld[static_cast<std::size_t>(felder.anzahl++)] = static_cast<std::uint8_t>(f);
    }
    if (felder.anzahl > 0) {
        felder.schritt = 2;
        return felder;
    }

    // 3. The reference fields only one pair can hit, or all of them.
    for (int i = 0; i < referenz.anzahl; ++i)
        if (treffer(referenz.feld[static_cast<std::size_t>(i)]) == 1)
            felder.feld[static_cast<std::size_t>(felder.anzahl++)] = referenz.feld[static_cast<std::size_t>(i)];
    if (felder.anzahl == 0)
        felder = referenz;
    // Set last, because taking over referenz also replaces schritt.
    felder.schritt = 3;
    return felder;
}

// Puts an own stone on n and turns each enclosed dice stone into an own one. Whether n was free is
// not checked.
void setzen(Brett& brett, int n)
{
    brett[static_cast<std::size_t>(n)] = eigen;
    for (int m = 0; m < feld_anzahl; ++m) {
        if (brett[static_cast<std::size_t>(m)] != wuerfel)
            continue;
        bool umschlossen = true;
        // The edge closes a side like an own stone, so a dice stone in corner 0 is enclosed by 1
        // and 9 alone.
        for (const int k : nachbarn(m))
            umschlossen = umschlossen && (k < 0 || brett[static_cast<std::size_t>(k)] == eigen);
        // Changing the board during the pass is harmless: a captured stone had no dice stone
        // beside it, so no other capture can depend on it.
        if (umschlossen)
            brett[static_cast<std::size_t>(m)] = eigen;
    }
}

bool verbunden(const Brett& brett)
{
    std::array<bool, feld_anzahl> offen{};
    for (int n = 0; n < feld_anzahl; ++n)
        offen[static_cast<std::size_t>(n)] = brett[static_cast<std::size_t>(n)] == eigen;
    return zwei_seiten(offen);
}

// Only dice stones that touch another one are walls here. A single one may still be captured and
// counts as passable, so a position can have a chain cost of weit and yet not be hopeless.
bool aussichtslos(const Brett& brett)
{
    std::array<bool, feld_anzahl> offen{};
    for (int n = 0; n < feld_anzahl; ++n) {
        bool fest = false;
        if (brett[static_cast<std::size_t>(n)] == wuerfel)
            for (const int m : nachbarn(n))
                fest = fest || (m >= 0 && brett[static_cast<std::size_t>(m)] == wuerfel);
        offen[static_cast<std::size_t>(n)] = !fest;
    }
    return !zwei_seiten(offen);
}

} // namespace taku::test::schlicht
