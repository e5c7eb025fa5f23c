// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The playouts' positions move exactly as the game does.
#include "bitstellung.h"
#include "stellung.h"
#include "wuerfel.h"

#include <gtest/gtest.h>

#include <random>

namespace taku {
namespace {

TEST(BitstellungTest, MovesInLockStepWithTheGameOverTenThousandSeededGames)
{
    std::mt19937 wahl(2026); // the player's choice of field
    long gefangen = 0, geschlagen = 0;
    for (int spiel = 0; spiel < 10000; ++spiel) {
        // Two sources with the same seed: the game's throws and those made for the bits.
        Uhrzufall spiel_zufall(static_cast<std::uint64_t>(spiel)), bit_zufall(static_cast<std::uint64_t>(spiel));
        Spielfeld feld(spiel_zufall);
        Bitstellung bits = Bitstellung::von(feld);
        for (int zug = 0; zug < 40; ++zug) {
            // Any field the game accepts: free, or the player's own.
            int n = 0;
            do
                n = static_cast<int>(wahl() % feld_anzahl);
            while (feld.zustand(n) == Feldzustand::wuerfel);
            const Setzergebnis setzen = feld.setzen(n);
            ASSERT_TRUE(setzen.angenommen);
            bits.setzen(n);
            gefangen += static_cast<long>(setzen.gefangen.size());
            ASSERT_EQ(bits, Bitstellung::von(feld)) << "game " << spiel << ", placement " << zug;

            Dreiertabelle<std::int16_t> letzter_wurf;
            const Dreiertabelle<std::int16_t> ziele = ziele_werfen([&] { return bit_zufall.gleichverteilt(); }, letzter_wurf);
            const Wuerfelergebnis wuerfelzug = feld.wuerfelzug();
            ASSERT_EQ(ziele, wuerfelzug.ziele);
            ASSERT_EQ(letzter_wurf, feld.wurf());
            bits.wuerfel_setzen(ziele);
            geschlagen += static_cast<long>(wuerfelzug.geschlagen.size());
            ASSERT_EQ(bits, Bitstellung::von(feld)) << "game " << spiel << ", dice move " << zug;
        }
    }
    // The rare paths were taken often.
    EXPECT_GT(gefangen, 1000);
    EXPECT_GT(geschlagen, 1000);
}

TEST(BitstellungTest, CapturesEveryEnclosedDiceStoneAtOnceAsTheSweepDoes)
{
    // A corner, an edge and an inner dice stone, all three already enclosed: one placement takes them.
    Spielfeld feld;
    test::Stellung::aufstellen(feld, "ox.xox... x...x.... .x....... xox...... .x....... ......... ......... ......... .........");
    Bitstellung bits = Bitstellung::von(feld);
    ASSERT_TRUE(feld.setzen(8).angenommen);
    bits.setzen(8);
    EXPECT_EQ(bits, Bitstellung::von(feld));
    EXPECT_EQ(feld.zustand(0), Feldzustand::spieler);
    EXPECT_EQ(feld.zustand(4), Feldzustand::spieler);
    EXPECT_EQ(feld.zustand(28), Feldzustand::spieler);
}

} // namespace
} // namespace taku
