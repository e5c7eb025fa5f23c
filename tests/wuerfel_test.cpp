// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The dice, one throw, and the dice move.
#include "skriptzufall.h"
#include "spielfeld.h"
#include "stellung.h"
#include "wuerfel.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

namespace taku {
namespace {


// Checks the dice from the table upwards: face values, the field a pair of them names, how many
// dice pairs reach a field, the spread of random throws, and last whole dice moves on a Spielfeld.
// The move tests share a fixture whose scripted random source fixes the values thrown. In them a
// player's stone is placed first, because wuerfelzug() refuses to run while the player is to move.
TEST(WuerfelTabelleTest, EveryValueStandsOnExactlyTwoDiceAndEachDieAddsUpTo30)
{
    for (int w = 1; w <= 9; ++w) {
        int wuerfel_mit_w = 0;
        // The count is of faces over all dice: 9 values twice make 18, which is 3 dice with 6
        // faces each.
        for (int d = 1; d <= wuerfel_anzahl; ++d)
            for (int s = 1; s <= seiten_anzahl; ++s)
                wuerfel_mit_w += augenzahl(d, s) == w ? 1 : 0;
        EXPECT_EQ(wuerfel_mit_w, 2) << "value " << w;
    }
    for (int d = 1; d <= wuerfel_anzahl; ++d) {
        int summe = 0;
        for (int s = 1; s <= seiten_anzahl; ++s)
            summe += augenzahl(d, s);
        EXPECT_EQ(summe, 30) << "die " << d;
    }
}

TEST(WuerfelTabelleTest, EachDieBeatsTheNextInACycleBy17To16)
{
    const std::pair<int, int> duelle[] = {{1, 2}, {2, 3}, {3, 1}};
    // Every face meets every face, so a duel has 6 x 6 = 36 outcomes and the three counts must add
    // up to that: 17 + 16 + 3. The pair {3, 1} closes the cycle.
    for (const auto& [a, b] : duelle) {
        int siege = 0, niederlagen = 0, gleich = 0;
        for (int s = 1; s <= seiten_anzahl; ++s)
            for (int t = 1; t <= seiten_anzahl; ++t) {
                const int x = augenzahl(a, s), y = augenzahl(b, t);
                (x > y ? siege : x < y ? niederlagen : gleich)++;
            }
        EXPECT_EQ(siege, 17) << a << " against " << b;
        EXPECT_EQ(niederlagen, 16) << a << " against " << b;
        EXPECT_EQ(gleich, 3) << a << " against " << b;
    }
}

TEST(ZielfeldTest, The81ValuePairsNameEachFieldOnceInRowAAndColumn9MinusB)
{
    std::set<int> felder;
    for (int a = 1; a <= 9; ++a)
        for (int b = 1; b <= 9; ++b) {
            // The number comes to 9 x a - b: a = 5 and b = 3 give 42, and 42 / 9 = 4 is the row,
            // 42 % 9 = 6 the column.
            const int n = zielfeld(a, b);
            EXPECT_EQ(n / 9, a - 1);
            EXPECT_EQ(n % 9, 9 - b);
            felder.insert(n);
        }
    EXPECT_EQ(felder.size(), 81u);
    EXPECT_EQ(*felder.begin(), 0);
    EXPECT_EQ(*felder.rbegin(), 80);
}

TEST(TrefferTest, CountsThePairsWhoseTargetsCanLandOnTheFieldInARealDiceMove)
{
    // Every face of every die in each of the three throws: the pair that throw names targets
    // a field, and each pair counts once per field it can reach.
    std::array<std::set<int>, 3> erreichbar;
    for (int wurf = 0; wurf < 3; ++wurf)
        for (int s1 = 1; s1 <= seiten_anzahl; ++s1)
            for (int s2 = 1; s2 <= seiten_anzahl; ++s2)
                for (int s3 = 1; s3 <= seiten_anzahl; ++s3) {
                    std::array<Dreiertabelle<std::int16_t>, 3> wuerfe{};
                    // The other two throws get filler values. Their targets are ignored, since
                    // only entry wurf + 1 of the target table, which counts from 1, is read below.
                    for (Dreiertabelle<std::int16_t>& w : wuerfe)
                        w = {{1, 1, 2}};
                    wuerfe[static_cast<std::size_t>(wurf)] = {{static_cast<std::int16_t>(augenzahl(1, s1)),
                                                               static_cast<std::int16_t>(augenzahl(2, s2)),
                                                               static_cast<std::int16_t>(augenzahl(3, s3))}};
                    erreichbar[static_cast<std::size_t>(wurf)].insert(ziele_aus(wuerfe)[wurf + 1]);
                }
    // With every field reached by one pair or by two, the surplus 108 - 81 = 27 is the number of
    // fields reached by two.
    int zwei = 0;
    for (int n = 0; n < feld_anzahl; ++n) {
        int paare = 0;
        for (const std::set<int>& felder : erreichbar)
            paare += static_cast<int>(felder.count(n));
        EXPECT_EQ(treffer(n), paare) << "field " << n;
        EXPECT_TRUE(paare == 1 || paare == 2) << "field " << n;
        zwei += paare == 2;
    }
    // Each pair reaches 36 fields: 108 in all over 81 fields.
    EXPECT_EQ(zwei, 27);
}

TEST(WerfenTest, FaceIndicesComeOutEvenlyWithAFixedSeed)
{
    Uhrzufall zufall(20091203);
    Spielfeld feld(zufall);
    // The standard deviation of one face's count is sqrt(60000 x 1/6 x 5/6), about 91, so five of
    // them come to about 456.
    constexpr int wuerfe = 60000;
    // Indexed by die and by the value shown, both from 1, so row 0 and column 0 stay unused. A
    // value standing twice on one die would count near 20000 instead of 10000 and miss the bound.
    int haeufigkeit[wuerfel_anzahl + 1][10] = {};
    for (int i = 0; i < wuerfe; ++i) {
        feld.werfen();
        for (int d = 1; d <= wuerfel_anzahl; ++d)
            ++haeufigkeit[d][feld.wurf()[d]];
    }
    // Each face near 1/6; the bound is 5 standard deviations, and the seed is fixed.
    for (int d = 1; d <= wuerfel_anzahl; ++d)
        for (int s = 1; s <= seiten_anzahl; ++s)
            EXPECT_NEAR(haeufigkeit[d][augenzahl(d, s)], wuerfe / 6.0, 460) << "die " << d << " face " << s;
}

class WuerfelzugTest : public ::testing::Test {
protected:
    void SetUp() override { feld.neues_spiel(); }

    // Three throws of (die 1, die 2, die 3) values.
    void werfe(const std::vector<std::array<int, 3>>& wuerfe) { zufall.seiten_setzen(test::seiten_fuer(wuerfe)); }

    // Must stay declared before feld, which is built from it: members are constructed in this
    // order and destroyed in reverse. feld goes on drawing from this object, so a script set later
    // by werfe() still reaches it.
    test::Skriptzufall zufall;
    Spielfeld feld{zufall};
};

TEST_F(WuerfelzugTest, RefusedWhileThePlayerIsToMove_ChangesNothing)
{
    EXPECT_FALSE(feld.wuerfelzug().gelaufen) << "the player moves first";
    // A round played leaves throws, targets and stones that a refused dice move must keep.
    werfe({{{1, 9, 2}, {5, 3, 8}, {9, 1, 2}}});
    ASSERT_TRUE(feld.setzen(40).angenommen);
    ASSERT_TRUE(feld.wuerfelzug().gelaufen);
    // Plain auto makes copies, so the checks below compare with the state before the refused move
    // even if a getter returns a reference.
    const auto wurf = feld.wurf();
    const auto ziele = feld.zielfelder();
    const auto spieler = feld.spieler_steine();
    const auto wuerfel = feld.wuerfel_steine();
    EXPECT_FALSE(feld.wuerfelzug().gelaufen);
    EXPECT_EQ(feld.wurf(), wurf);
    EXPECT_EQ(feld.zielfelder(), ziele);
    EXPECT_EQ(feld.spieler_steine(), spieler);
    EXPECT_EQ(feld.wuerfel_steine(), wuerfel);
    EXPECT_TRUE(feld.setzen_erlaubt());
}

TEST_F(WuerfelzugTest, PairsTheThrowsOneTwoTwoThreeThreeOne)
{
    // Throw 1: die 1 = 1, die 2 = 9 -> field 0. Throw 2: die 2 = 3, die 3 = 8 -> 19.
    // Throw 3: die 3 = 2, die 1 = 9 -> 9.
    werfe({{{1, 9, 2}, {5, 3, 8}, {9, 1, 2}}});
    ASSERT_TRUE(feld.setzen(40).angenommen);

    const Wuerfelergebnis ergebnis = feld.wuerfelzug();

    ASSERT_TRUE(ergebnis.gelaufen);
    const Dreiertabelle<std::int16_t> erwartet{{0, 19, 9}};
    EXPECT_EQ(ergebnis.ziele, erwartet);
    EXPECT_EQ(feld.zielfelder(), erwartet);
    for (int n : {0, 19, 9})
        EXPECT_EQ(feld.zustand(n), Feldzustand::wuerfel) << n;
    // The values kept are those of the third throw.
    const Dreiertabelle<std::int16_t> dritter_wurf{{9, 1, 2}};
    EXPECT_EQ(feld.wurf(), dritter_wurf);
    EXPECT_TRUE(feld.setzen_erlaubt());
}

TEST_F(WuerfelzugTest, ExtremePairsNameTheCorners)
{
    // The first target is 9 x die 1 - die 2: (1, 9) names field 0, (1, 1) field 8, (9, 9) field
    // 72 and (9, 1) field 80; the later throws only fill the other two targets.
    struct Fall {
        std::array<int, 3> erster_wurf;
        int ecke;
    };
    const Fall faelle[] = {{{1, 9, 2}, 0}, {{1, 1, 2}, 8}, {{9, 9, 2}, 72}, {{9, 1, 2}, 80}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ecke);
        // Each case needs a fresh board, as field 40 would still hold the stone of the case
        // before. The later throws give 9 x 1 - 2 = 7 and 9 x 2 - 2 = 16, clear of the corners and
        // of 40.
        feld.neues_spiel();
        werfe({f.erster_wurf, {1, 1, 2}, {2, 1, 2}});
        ASSERT_TRUE(feld.setzen(40).angenommen);
        EXPECT_EQ(feld.wuerfelzug().ziele[1], f.ecke);
    }
}

TEST_F(WuerfelzugTest, TargetOnAPlayersStone_KnocksItOffAndSaysWhich)
{
    werfe({{{2, 9, 2}, {5, 3, 8}, {5, 1, 8}}}); // targets 9, 19, 67
    // The second throw hits field 19; no throw hits 10, so that stone must stay. Putting stones
    // down through Stellung leaves the turn with the player, and setzen(67) is still accepted.
    test::Stellung::spielerstein(feld, 19);
    test::Stellung::spielerstein(feld, 10);
    ASSERT_TRUE(feld.setzen(67).angenommen);

    const Wuerfelergebnis ergebnis = feld.wuerfelzug();

    for (int n : {19, 67}) {
        EXPECT_EQ(feld.spieler_steine()[static_cast<std::size_t>(n)], LEER) << n;
        EXPECT_EQ(feld.zustand(n), Feldzustand::wuerfel) << n;
    }
    EXPECT_EQ(feld.zustand(10), Feldzustand::spieler);
    const std::vector<int> geschlagen(ergebnis.geschlagen.begin(), ergebnis.geschlagen.end());
    EXPECT_EQ(geschlagen, (std::vector<int>{19, 67}));
}

TEST_F(WuerfelzugTest, TwoTargetsOnTheSameField_PutTwoStones)
{
    // Die 1 shows 1 and die 2 shows 8; then die 2 shows 1 and die 3 shows 8: field 1 twice.
    werfe({{{1, 8, 2}, {2, 1, 8}, {5, 1, 4}}}); // third target 9*4-5 = 31
    test::Stellung::spielerstein(feld, 1);
    ASSERT_TRUE(feld.setzen(40).angenommen);

    const Wuerfelergebnis ergebnis = feld.wuerfelzug();

    EXPECT_EQ(ergebnis.ziele[1], 1);
    EXPECT_EQ(ergebnis.ziele[2], 1);
    ASSERT_EQ(ergebnis.geschlagen.size(), 1u) << "a stone is knocked off once";
    EXPECT_EQ(ergebnis.geschlagen[0], 1);
    // Fields 1 and 31 hold one dice stone each: a repeated target does not stack, so three targets
    // leave two stones.
    int wuerfelsteine = 0;
    for (int n = 0; n < feld_anzahl; ++n)
        wuerfelsteine += feld.zustand(n) == Feldzustand::wuerfel ? 1 : 0;
    EXPECT_EQ(wuerfelsteine, 2);
}

TEST_F(WuerfelzugTest, NoSweepRunsAfterADiceMove)
{
    werfe({{{1, 9, 2}, {1, 9, 2}, {2, 9, 2}}}); // 0, 9*9-2 = 79, 9*2-2 = 16
    // Field 0 is still empty when setzen(9) closes the corner, so there is nothing to catch at
    // that moment. The dice stone lands between 1 and 9 afterwards and must stay; the other
    // targets, 79 and 16, leave the enclosing stones alone.
    test::Stellung::spielerstein(feld, 1);
    ASSERT_TRUE(feld.setzen(9).angenommen); // corner 0 is now enclosed by 1 and 9

    feld.wuerfelzug();

    EXPECT_EQ(feld.zustand(0), Feldzustand::wuerfel);
}

} // namespace
} // namespace taku
