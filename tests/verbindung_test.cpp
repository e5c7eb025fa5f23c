// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The connection and the lost-for-good test, against plain searches written here and a table of shapes.
#include "stellung.h"
#include "verbindung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <string>
#include <vector>

namespace taku {
namespace {

// Splits n into row z and column s, so that a step never wraps round an edge: field 8 has only 7
// and 17, not 9, while 40 has 31, 39, 41 and 49.
std::vector<int> seitennachbarn(int n)
{
    std::vector<int> m;
    const int z = n / 9, s = n % 9;
    if (z > 0)
        m.push_back(n - 9);
    if (s > 0)
        m.push_back(n - 1);
    if (s < 8)
        m.push_back(n + 1);
    if (z < 8)
        m.push_back(n + 9);
    // Ascending order matters to kette_gesucht, whose walk back takes the first neighbour that
    // fits and so the lowest-numbered one.
    std::sort(m.begin(), m.end());
    return m;
}

bool spieler(const Spielfeld& f, int n) { return f.spieler_steine()[static_cast<std::size_t>(n)] != LEER; }
bool wuerfel(const Spielfeld& f, int n) { return f.wuerfel_steine()[static_cast<std::size_t>(n)] != LEER; }

// A plain breadth-first search over the fields that pass, with the documented tie rule.
template <typename Frei, typename Start, typename Ziel>
std::vector<int> kette_gesucht(Frei frei, Start start, Ziel ziel)
{
    // Steps from the nearest start field; -1 marks a field not reached, which also covers the
    // fields that do not pass.
    std::array<int, 81> abstand;
    abstand.fill(-1);
    std::deque<int> warteschlange;
    // All start fields enter the queue at distance 0, so one search measures from the whole side
    // at once.
    for (int n = 0; n < 81; ++n)
        if (frei(n) && start(n)) {
            abstand[static_cast<std::size_t>(n)] = 0;
            warteschlange.push_back(n);
        }
    while (!warteschlange.empty()) {
        const int n = warteschlange.front();
        warteschlange.pop_front();
        // A field gets its distance when it is queued, not when it is taken out. It is therefore
        // queued once, and breadth-first order makes that first distance the shortest.
        for (int m : seitennachbarn(n))
            if (frei(m) && abstand[static_cast<std::size_t>(m)] < 0) {
                abstand[static_cast<std::size_t>(m)] = abstand[static_cast<std::size_t>(n)] + 1;
                warteschlange.push_back(m);
            }
    }
    int ende = -1;
    // The strict comparison keeps the earlier field on a tie, so the lowest-numbered of the
    // nearest goal fields ends the chain.
    for (int n = 0; n < 81; ++n)
        if (ziel(n) && abstand[static_cast<std::size_t>(n)] >= 0 && (ende < 0 || abstand[static_cast<std::size_t>(n)] < abstand[static_cast<std::size_t>(ende)]))
            ende = n;
    if (ende < 0)
        return {};
    std::vector<int> weg{ende};
    // Walks from the goal back to a start, one step nearer each time. A field at distance d above
    // 0 was reached from a neighbour at d - 1, so a next field is always found.
    while (abstand[static_cast<std::size_t>(weg.back())] > 0)
        for (int m : seitennachbarn(weg.back()))
            if (abstand[static_cast<std::size_t>(m)] == abstand[static_cast<std::size_t>(weg.back())] - 1) {
                weg.push_back(m);
                // Needed because weg.back() is now m, while the loop still runs over the
                // neighbours of the field before it; going on would compare them with the wrong
                // distance.
                break;
            }
    // The walk ran from goal to start, and the chain is expected from start to goal.
    std::reverse(weg.begin(), weg.end());
    return weg;
}

// Searches top to bottom and left to right separately, each over the player's stones alone, and
// keeps the shorter chain.
std::vector<int> verbindung_gesucht(const Spielfeld& f)
{
    auto frei = [&](int n) { return spieler(f, n); };
    const auto senkrecht = kette_gesucht(frei, [](int n) { return n < 9; }, [](int n) { return n >= 72; });
    const auto waagerecht = kette_gesucht(frei, [](int n) { return n % 9 == 0; }, [](int n) { return n % 9 == 8; });
    // An empty chain means no connection, so it must not win as the shorter one. On equal length
    // top to bottom is taken; with neither chain present the empty senkrecht is returned.
    if (waagerecht.empty() || (!senkrecht.empty() && senkrecht.size() <= waagerecht.size()))
        return senkrecht;
    return waagerecht;
}

// A dice stone counts as permanent when another dice stone shares a side with it. Stones touching
// only by a corner do not make each other permanent.
bool dauerhaft(const Spielfeld& f, int n)
{
    if (!wuerfel(f, n))
        return false;
    for (int m : seitennachbarn(n))
        if (wuerfel(f, m))
            return true;
    return false;
}

// Every field a plain search reaches from the fields where start holds, over non-permanent fields.
template <typename Start>
std::array<bool, 81> gebiet_gesucht(const Spielfeld& f, Start start)
{
    // The search passes over free fields, the player's stones and lone dice stones alike; only
    // permanent stones stop it. Fields are marked when stacked, so none is stacked twice.
    std::array<bool, 81> erreicht{};
    std::vector<int> stapel;
    for (int n = 0; n < 81; ++n)
        if (start(n) && !dauerhaft(f, n)) {
            erreicht[static_cast<std::size_t>(n)] = true;
            stapel.push_back(n);
        }
    while (!stapel.empty()) {
        const int n = stapel.back();
        stapel.pop_back();
        for (int m : seitennachbarn(n))
            if (!dauerhaft(f, m) && !erreicht[static_cast<std::size_t>(m)]) {
                erreicht[static_cast<std::size_t>(m)] = true;
                stapel.push_back(m);
            }
    }
    return erreicht;
}

// The permanent stones in the same group as n, touching by sides or corners, by a plain search.
std::vector<int> gruppe_gesucht(const Spielfeld& f, int n)
{
    // n itself is taken in unchecked, so the caller must pass a permanent stone.
    std::vector<int> gruppe{n}, stapel{n};
    while (!stapel.empty()) {
        const int m = stapel.back();
        stapel.pop_back();
        for (int dz = -1; dz <= 1; ++dz)
            for (int ds = -1; ds <= 1; ++ds) {
                const int z = m / 9 + dz, sp = m % 9 + ds, k = 9 * z + sp;
                // The range tests must come before dauerhaft(f, k). From field 8 a step right
                // gives row 0, column 9 and k = 9, a real field but on the far side of the next
                // row. The step 0, 0 gives m itself, which is already in the group.
                if (z < 0 || z > 8 || sp < 0 || sp > 8 || !dauerhaft(f, k) || std::find(gruppe.begin(), gruppe.end(), k) != gruppe.end())
                    continue;
                gruppe.push_back(k);
                stapel.push_back(k);
            }
    }
    return gruppe;
}

// The position is lost when neither the flood from the top reaches the bottom row nor the one from
// the left reaches the right column. One open direction is enough to return the untouched result.
Aussichtslos aussichtslos_gesucht(const Spielfeld& f)
{
    const auto von_oben = gebiet_gesucht(f, [](int n) { return n < 9; });
    const auto von_links = gebiet_gesucht(f, [](int n) { return n % 9 == 0; });
    bool offen = false;
    // 72 + k runs along the bottom row, 9 * k + 8 down the right column.
    for (int k = 0; k < 9; ++k)
        offen = offen || von_oben[static_cast<std::size_t>(72 + k)] || von_links[static_cast<std::size_t>(9 * k + 8)];
    Aussichtslos a;
    if (offen)
        return a;
    a.aussichtslos = true;
    for (int n = 0; n < 81; ++n) {
        if (!dauerhaft(f, n))
            continue;
        bool links = false, rechts = false, oben = false, unten = false;
        // The group is searched anew for each stone, which is slow but simple and lists the stones
        // in ascending order, the order the comparison in the test expects. Corners count here
        // because a path moving by sides cannot slip between two stones that touch by a corner.
        for (int m : gruppe_gesucht(f, n)) {
            links = links || m % 9 == 0;
            rechts = rechts || m % 9 == 8;
            oben = oben || m < 9;
            unten = unten || m >= 72;
        }
        // Only a group that joins two opposite sides is a wall; one joining the left side and the
        // top leaves its stones out.
        if ((links && rechts) || (oben && unten))
            a.sperrsteine.anhaengen(static_cast<std::uint8_t>(n));
    }
    return a;
}

std::vector<int> als_vektor(const Feldliste& l) { return {l.begin(), l.end()}; }

TEST(VerbindungTest, AgreesWithAPlainSearchOnTenThousandRandomBoards)
{
    // The fixed seed gives the same boards on every run with the same standard library, so the
    // board number in a failure message can be found again.
    std::mt19937 zufall(20261213);
    std::uniform_real_distribution<double> anteil(0.0, 1.0);
    Spielfeld f;
    int verbunden = 0, verloren = 0;
    for (int stellung = 0; stellung < 10000; ++stellung) {
        // The dice share is drawn from what the player leaves, so the two never exceed 1. With 0.6
        // and a second draw of 0.5 it is 0.2: w below 0.6 sets a player's stone, below 0.8 a dice
        // stone, and the rest stays free.
        const double spieler_anteil = anteil(zufall), wuerfel_anteil = anteil(zufall) * (1.0 - spieler_anteil);
        f.neues_spiel();
        for (int n = 0; n < 81; ++n) {
            const double w = anteil(zufall);
            if (w < spieler_anteil)
                test::Stellung::spielerstein(f, n);
            else if (w < spieler_anteil + wuerfel_anteil)
                test::Stellung::wuerfelstein(f, n);
        }
        const std::vector<int> kette = als_vektor(verbindung(f));
        ASSERT_EQ(kette, verbindung_gesucht(f)) << "board " << stellung;
        const Aussichtslos a = nicht_mehr_gewinnbar(f), erwartet = aussichtslos_gesucht(f);
        ASSERT_EQ(a.aussichtslos, erwartet.aussichtslos) << "board " << stellung;
        ASSERT_EQ(als_vektor(a.sperrsteine), als_vektor(erwartet.sperrsteine)) << "board " << stellung;
        verbunden += !kette.empty();
        verloren += a.aussichtslos;
    }
    // Both answers must really occur, or the comparison proves little.
    EXPECT_GT(verbunden, 1000);
    EXPECT_GT(verloren, 1000);
}

TEST(VerbindungTest, ShapesOnTheBoard)
{
    struct Fall {
        const char* titel;
        std::string bild;
        // The exact chain in order from its starting side; empty when there is no connection.
        std::vector<int> kette;
        bool aussichtslos;
    };
    // The cases with the lone stone turn on field 34: alone it is not permanent and leaves a way
    // from left to right, but a stone on 25 above it makes it permanent, and it then closes the
    // wall by touching 42 at a corner. In the case of the shorter chain, the way down takes 11
    // fields and the way across 9.
    const Fall faelle[] = {
        {"a straight column", "....x.... ....x.... ....x.... ....x.... ....x.... ....x.... ....x.... ....x.... ....x....",
         {4, 13, 22, 31, 40, 49, 58, 67, 76}, false},
        {"a snake from left to right", "......... xxx...... ..x...... ..xxxxx.. ......x.. ......xxx ......... ......... .........",
         {9, 10, 11, 20, 29, 30, 31, 32, 33, 42, 51, 52, 53}, false},
        {"a chain joining two neighbouring sides", "....x.... ....x.... ....x.... xxxxx.... ......... ......... ......... ......... .........",
         {}, false},
        {"a staircase touching only by corners", "x........ .x....... ..x...... ...x..... ....x.... .....x... ......x.. .......x. ........x",
         {}, false},
        {"a column broken by a knock-off", "....x.... ....x.... ....x.... ....x.... ....o.... ....x.... ....x.... ....x.... ....x....",
         {}, false},
        {"the shorter of two, across", "x........ xx....... .x....... xx....... xxxxxxxxx x........ x........ x........ x........",
         {36, 37, 38, 39, 40, 41, 42, 43, 44}, false},
        {"a tie goes to top to bottom", "xxxxxxxxx x........ x........ x........ x........ x........ x........ x........ x........",
         {0, 9, 18, 27, 36, 45, 54, 63, 72}, false},
        {"two permanent walls crossing", "....o.... ....o.... ....o.... ....o.... ooooooooo ....o.... ....o.... ....o.... ....o....", {}, true},
        {"a wall of pairs in one direction only", "......... ......... ......... ......... ooooooooo ......... ......... ......... .........",
         {}, false},
        {"a wall with a lone stone in it", "......o.. ......o.. ......o.. .......o. ......o.. ......o.. ooooooooo ......o.. ......o..", {}, false},
        {"the same wall, the stone paired", "......o.. ......o.. ......oo. .......o. ......o.. ......o.. ooooooooo ......o.. ......o..", {}, true},
        {"a diagonal wall of lone stones", "o........ .o....... ..o...... ...o..... ....o.... .....o... ......o.. .......o. ........o", {}, false},
    };
    Spielfeld f;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.titel);
        // Clears the board first, so one Spielfeld serves all cases without stones carrying over.
        test::Stellung::aufstellen(f, fall.bild);
        EXPECT_EQ(als_vektor(verbindung(f)), fall.kette);
        EXPECT_EQ(nicht_mehr_gewinnbar(f).aussichtslos, fall.aussichtslos);
    }
}

TEST(VerbindungTest, TheWallsAreNamedAndAStrayPairIsNot)
{
    Spielfeld f;
    test::Stellung::aufstellen(f, "....o.... .oo.o.... ....o.... ....o.... ooooooooo ....o.... ....o.... ....o.... ....o....");
    std::vector<int> erwartet;
    // Row 4 and column 4 together, 17 fields in ascending order with the crossing at 40 named
    // once. The stones at 10 and 11 are permanent, but their group touches no side.
    for (int n = 0; n < 81; ++n)
        if (n / 9 == 4 || n % 9 == 4)
            erwartet.push_back(n);
    EXPECT_EQ(als_vektor(nicht_mehr_gewinnbar(f).sperrsteine), erwartet) << "the pair at 10 and 11 blocks nothing";

    // A wall across that bends by a corner still walls off.
    test::Stellung::aufstellen(f, "......... ......... ......... oooo..... ....ooooo ......... ......... ......... ......... ");
    EXPECT_EQ(als_vektor(verbindung(f)), std::vector<int>{});
    // Stones 30 and 40 meet at a corner, so the wall closes top to bottom; the rows above and
    // below it still run freely from left to right.
    EXPECT_FALSE(nicht_mehr_gewinnbar(f).aussichtslos) << "left to right is still open";
}

} // namespace
} // namespace taku
