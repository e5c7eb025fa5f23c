// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Board and turns: the turn rule, placements and the start of a game.
#include "skriptzufall.h"
#include "spielfeld.h"
#include "stellung.h"

#include <gtest/gtest.h>

#include <string>

namespace taku {
namespace {

// Stones set this way do not pass the move: in RefusedPlacements the player may still place on 7
// after two of them.
void wuerfelstein(Spielfeld& s, int n) { test::Stellung::wuerfelstein(s, n); }
void spielerstein(Spielfeld& s, int n) { test::Stellung::spielerstein(s, n); }

// Everything a refused move must leave alone.
struct Schnappschuss {
    // Held by value, so the picture stays as it was while the board plays on.
    std::array<std::uint8_t, feld_anzahl> spieler, wuerfel;
    bool setzen_erlaubt;
    std::int16_t gedrueckte_zahl;
    Dreiertabelle<std::int16_t> wurf, zielfelder, gezeigter_wurf;

    explicit Schnappschuss(const Spielfeld& s)
        : spieler(s.spieler_steine()), wuerfel(s.wuerfel_steine()), setzen_erlaubt(s.setzen_erlaubt()),
          gedrueckte_zahl(s.gedrueckte_zahl()), wurf(s.wurf()), zielfelder(s.zielfelder()), gezeigter_wurf(s.gezeigter_wurf())
    {
    }
    // Compares member by member in the order above, so a value added here and filled in the
    // constructor is checked too.
    bool operator==(const Schnappschuss&) const = default;
};

class SpielfeldTest : public ::testing::Test {
protected:
    void SetUp() override { feld.neues_spiel(); }

    test::Skriptzufall zufall{1, 1, 1};
    // Declared after zufall because members are built in this order and the board draws from that
    // source.
    Spielfeld feld{zufall};
};

TEST_F(SpielfeldTest, NewGame_ClearsTheBoardGivesThePlayerTheMoveAndReseeds)
{
    ASSERT_TRUE(feld.setzen(17).angenommen);
    ASSERT_TRUE(feld.wuerfelzug().gelaufen);
    feld.wurf_gezeigt();
    const Dreiertabelle<std::int16_t> gezeigt = feld.gezeigter_wurf();
    // Without a real throw here the comparison at the end would hold even for a cleared table.
    ASSERT_NE(gezeigt[2], 0);
    // Pairs 0/1, 4/5 up to 76/77, twenty stones of each colour; the bound keeps n + 1 on the
    // board, so 80 gets none.
    for (int n = 0; n + 1 < feld_anzahl; n += 4) {
        spielerstein(feld, n);
        wuerfelstein(feld, n + 1);
    }
    // The dice get the move, so that a permitted placement afterwards is the new game's doing.
    test::Stellung::am_zug(feld, false);
    const int saat_vorher = zufall.saat_aufrufe;

    feld.neues_spiel();

    for (int n = 0; n < feld_anzahl; ++n)
        EXPECT_EQ(feld.zustand(n), Feldzustand::frei) << "field " << n;
    EXPECT_TRUE(feld.setzen_erlaubt());
    // Counted from saat_vorher, since SetUp has already seeded once by starting a game.
    EXPECT_EQ(zufall.saat_aufrufe, saat_vorher + 1);
    // The last move's numbers survive a new game; only the window clears their texts.
    EXPECT_EQ(feld.gedrueckte_zahl(), 17);
    EXPECT_EQ(feld.gezeigter_wurf(), gezeigt);
}

TEST_F(SpielfeldTest, RefusedPlacements_ChangeNothing)
{
    struct Fall {
        std::string name;
        bool setzen_erlaubt;
        int feld_nr;
    };
    const Fall faelle[] = {
        {"on a dice stone", true, 30},
        {"free field while the dice are to move", false, 40},
        {"own stone while the dice are to move", false, 12},
        {"below the board", true, -1},
        {"past the board", true, 81},
        {"far past the board", true, 100000},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        feld.neues_spiel();
        wuerfelstein(feld, 30);
        spielerstein(feld, 12);
        // Leaves 7 as the pressed number, so a refused field that overwrote it would show in the
        // snapshot.
        ASSERT_TRUE(feld.setzen(7).angenommen);
        test::Stellung::am_zug(feld, f.setzen_erlaubt);
        const Schnappschuss vorher(feld);

        const Setzergebnis ergebnis = feld.setzen(f.feld_nr);

        EXPECT_FALSE(ergebnis.angenommen);
        EXPECT_TRUE(ergebnis.gefangen.empty());
        EXPECT_TRUE(Schnappschuss(feld) == vorher);
    }
}

TEST_F(SpielfeldTest, AcceptedPlacement_MarksTheFieldAndPassesTheMoveToTheDice)
{
    const Setzergebnis ergebnis = feld.setzen(40);

    EXPECT_TRUE(ergebnis.angenommen);
    // A taken field holds its own number, which is why field 0 needs the test after this one.
    EXPECT_EQ(feld.spieler_steine()[40], 40);
    EXPECT_EQ(feld.zustand(40), Feldzustand::spieler);
    EXPECT_EQ(feld.gedrueckte_zahl(), 40);
    EXPECT_FALSE(feld.setzen_erlaubt());
}

TEST_F(SpielfeldTest, PlacementOnField0_IsToldApartFromFree)
{
    ASSERT_TRUE(feld.setzen(0).angenommen);
    EXPECT_EQ(feld.spieler_steine()[0], 0);
    EXPECT_NE(feld.spieler_steine()[0], LEER);
    EXPECT_EQ(feld.zustand(0), Feldzustand::spieler);
    EXPECT_EQ(feld.gedrueckte_zahl(), 0);
}

TEST_F(SpielfeldTest, PlacementOnOwnStone_IsAcceptedAndRunsTheSweep)
{
    // A dice stone on corner 80, already enclosed by 71 and 79.
    wuerfelstein(feld, 80);
    spielerstein(feld, 71);
    spielerstein(feld, 79);
    spielerstein(feld, 5);

    // Field 5 touches neither 80 nor its neighbours 71 (80 - 9) and 79 (80 - 1), so catching 80
    // shows that the sweep covers more than the fields around the placement.
    const Setzergebnis ergebnis = feld.setzen(5);

    EXPECT_TRUE(ergebnis.angenommen);
    EXPECT_EQ(feld.gedrueckte_zahl(), 5);
    EXPECT_EQ(feld.zustand(5), Feldzustand::spieler);
    ASSERT_EQ(ergebnis.gefangen.size(), 1u);
    EXPECT_EQ(ergebnis.gefangen[0], 80);
    EXPECT_FALSE(feld.setzen_erlaubt());
}

TEST_F(SpielfeldTest, Turns_AlternateBetweenPlayerAndDice)
{
    // The refused dice move must not use up the turn, or the placement on 40 would fail.
    EXPECT_FALSE(feld.wuerfelzug().gelaufen) << "the player moves first";
    EXPECT_TRUE(feld.setzen(40).angenommen);
    EXPECT_FALSE(feld.setzen(41).angenommen) << "a second placement in a row";
    EXPECT_TRUE(feld.wuerfelzug().gelaufen);
    EXPECT_FALSE(feld.wuerfelzug().gelaufen) << "a second dice move in a row";
    EXPECT_TRUE(feld.setzen_erlaubt());
}

TEST(UhrzufallTest, ValuesLieInTheHalfOpenUnitInterval)
{
    Uhrzufall zufall(7);
    for (int i = 0; i < 100000; ++i) {
        const double u = zufall.gleichverteilt();
        ASSERT_GE(u, 0.0);
        // A die takes the whole part of u * 6 as its place in a table of six, 0 to 5; exactly 1.0
        // would give 6.
        ASSERT_LT(u, 1.0);
    }
}

TEST(UhrzufallTest, ReseedingFromTheClockGivesANewSequenceEachTime)
{
    // Two new games in quick succession must not replay the same dice.
    Uhrzufall zufall(7);
    zufall.aus_uhr_saeen();
    const double erster = zufall.gleichverteilt();
    zufall.aus_uhr_saeen();
    EXPECT_NE(zufall.gleichverteilt(), erster);
}

} // namespace
} // namespace taku
