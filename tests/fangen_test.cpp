// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The capture sweep over enclosed dice stones.
#include "skriptzufall.h"
#include "spielfeld.h"
#include "stellung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace taku {
namespace {

// Drives the capture sweep on a board built stone by stone: dice stones and player stones are put
// down directly, then a placement through setzen or a direct call of fangen runs the sweep. Stones
// from the helpers stay uncaptured until then, so a test can enclose a stone first and check
// afterwards which call reports it. Fields count row by row in nines, so the neighbours of 40 are
// 31, 49, 39 and 41.
class FangenTest : public ::testing::Test {
protected:
    void SetUp() override { feld.neues_spiel(); }

    void wuerfelstein(int n) { test::Stellung::wuerfelstein(feld, n); }
    void spielersteine(const std::vector<int>& felder)
    {
        for (int n : felder)
            test::Stellung::spielerstein(feld, n);
    }
    static std::vector<int> liste(const Feldliste& f) { return {f.begin(), f.end()}; }

    // Declared before feld, which is built with it; members are constructed in this order, and
    // throws scripted later still reach the board.
    test::Skriptzufall zufall;
    Spielfeld feld{zufall};
};

TEST_F(FangenTest, EnclosedStone_IsCapturedOnlyWhenEveryBoardNeighbourIsThePlayers)
{
    // A dice stone and its orthogonal neighbours on the board. Diagonals don't count, nor does the
    // next number across a row's end: 44 lists 43 but not 45, which starts the row below.
    struct Fall {
        std::string name;
        int stein;
        std::vector<int> nachbarn;
    };
    const Fall faelle[] = {
        {"top-left corner", 0, {1, 9}},
        {"top-right corner", 8, {7, 17}},
        {"bottom-left corner", 72, {63, 73}},
        {"bottom-right corner", 80, {71, 79}},
        {"top edge", 4, {3, 5, 13}},
        {"bottom edge", 76, {75, 77, 67}},
        {"left edge", 36, {27, 45, 37}},
        {"right edge", 44, {35, 53, 43}},
        {"inner field", 40, {31, 49, 41, 39}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each neighbour missing in turn leaves the stone on the board.
        for (std::size_t fehlt = 0; fehlt < f.nachbarn.size(); ++fehlt) {
            // A fresh board each round, or stones of the previous round would fill the gap under
            // test.
            feld.neues_spiel();
            wuerfelstein(f.stein);
            std::vector<int> teil = f.nachbarn;
            teil.erase(teil.begin() + static_cast<std::ptrdiff_t>(fehlt));
            spielersteine(teil);
            EXPECT_TRUE(feld.fangen().empty()) << "without neighbour " << f.nachbarn[fehlt];
            EXPECT_EQ(feld.zustand(f.stein), Feldzustand::wuerfel);
        }
        // With all of them, the next placement anywhere captures it.
        feld.neues_spiel();
        wuerfelstein(f.stein);
        spielersteine(f.nachbarn);
        // The placement must not land on the stone itself, so corner 80 is tested by placing on 0;
        // in the other cases 80 is free.
        const Setzergebnis ergebnis = feld.setzen(f.stein == 80 ? 0 : 80);
        ASSERT_TRUE(ergebnis.angenommen);
        EXPECT_EQ(liste(ergebnis.gefangen), std::vector<int>{f.stein});
        EXPECT_EQ(feld.zustand(f.stein), Feldzustand::spieler);
        // A captured field changes owner: the player's array holds the field's own number at that
        // index, the dice array LEER.
        EXPECT_EQ(feld.spieler_steine()[static_cast<std::size_t>(f.stein)], f.stein);
        EXPECT_EQ(feld.wuerfel_steine()[static_cast<std::size_t>(f.stein)], LEER);
    }
}

TEST_F(FangenTest, PlacingTheLastEnclosingStone_CapturesInTheSameMove)
{
    wuerfelstein(40);
    spielersteine({31, 49, 41});
    const Setzergebnis ergebnis = feld.setzen(39);
    EXPECT_EQ(liste(ergebnis.gefangen), std::vector<int>{40});
}

TEST_F(FangenTest, OneSweep_ReportsEveryCaptureInVisitingOrder)
{
    // One stone of each group, enclosed; the visiting order is corners, top, bottom, left,
    // right edge, then inner rows.
    for (int n : {40, 44, 36, 76, 4, 80, 0, 22})
        wuerfelstein(n);
    // 13 and 31 appear twice because neighbouring groups share them: 13 encloses 4 and 22, 31
    // encloses 22 and 40.
    spielersteine({1, 9, 71, 79, 3, 5, 13, 75, 77, 67, 27, 45, 37, 35, 53, 43, 31, 49, 41, 39, 21, 23, 13, 31});

    const Setzergebnis ergebnis = feld.setzen(60);

    EXPECT_EQ(liste(ergebnis.gefangen), (std::vector<int>{0, 80, 4, 76, 36, 44, 22, 40}));
}

TEST_F(FangenTest, DiceStoneDroppedIntoAnEnclosedHole_FallsToTheNextPlacementAnywhere)
{
    // Throw 1: die 1 = 5, die 2 = 5 -> field 40, inside the ring 31, 49, 41, 39.
    zufall.seiten_setzen({test::seite_fuer(1, 5), test::seite_fuer(2, 5), 1});
    spielersteine({31, 49, 41});
    ASSERT_TRUE(feld.setzen(39).angenommen);
    ASSERT_TRUE(feld.wuerfelzug().gelaufen);
    // The dice move alone captures nothing, although the ring was closed before the stone fell
    // into it.
    ASSERT_EQ(feld.zustand(40), Feldzustand::wuerfel);

    int weit_weg = 0;
    while (feld.zustand(weit_weg) != Feldzustand::frei)
        ++weit_weg;
    EXPECT_EQ(liste(feld.setzen(weit_weg).gefangen), std::vector<int>{40});
}

TEST_F(FangenTest, NeighbouringDiceStones_AreNeverCaptured)
{
    wuerfelstein(40);
    wuerfelstein(41);
    // Every other field holds the player's stone.
    for (int n = 0; n < feld_anzahl; ++n)
        if (n != 40 && n != 41)
            spielersteine({n});
    // Called directly, since a full board leaves no field for a placement. Each of the two stones
    // has the other as a neighbour, which keeps both.
    EXPECT_TRUE(feld.fangen().empty());
    EXPECT_EQ(feld.zustand(40), Feldzustand::wuerfel);
    EXPECT_EQ(feld.zustand(41), Feldzustand::wuerfel);
}

TEST(FeldlisteTest, ListsAreEqualWithTheSameEntriesInTheSameOrder)
{
    auto liste = [](std::initializer_list<int> felder) {
        Feldliste l;
        for (int n : felder)
            l.anhaengen(static_cast<std::uint8_t>(n));
        return l;
    };
    EXPECT_EQ(liste({3, 7}), liste({3, 7}));
    EXPECT_EQ(liste({}), liste({}));
    EXPECT_NE(liste({3, 7}), liste({7, 3}));
    EXPECT_NE(liste({3, 7}), liste({3}));
    // Field 0 is a real entry, so a list holding only it must differ from an empty one.
    EXPECT_NE(liste({}), liste({0}));
}

} // namespace
} // namespace taku
