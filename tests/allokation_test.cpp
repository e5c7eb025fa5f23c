// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Proves that a running game allocates nothing: placements, dice moves and the looks at what
// the player built stay off the heap.
#include "ausspielen.h"
#include "spielfeld.h"
#include "verbindung.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Counts heap requests by replacing the global operator new for the whole test program, so
// allocations made inside the game code are seen too. The tests read the counter before and after
// a long loop of play and expect no difference, and the last test shows that the counter does
// move.
std::atomic<long> allokationen{0};
}

void* operator new(std::size_t groesse)
{
    // Counted before malloc is tried, so a failing request counts too.
    ++allokationen;
    // malloc(0) may return null, which would be taken for exhausted memory, so an empty request
    // asks for one byte.
    if (void* p = std::malloc(groesse == 0 ? 1 : groesse))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace taku {
namespace {

TEST(AllokationTest, PlacementsDiceMovesNewGamesAndConnectionChecksAllocateNothing)
{
    Uhrzufall zufall(99);
    Spielfeld feld(zufall);
    feld.neues_spiel();

    // Read after the board is set up, so only the loop is measured.
    const long vorher = allokationen.load();
    long angenommen = 0;
    std::size_t gefunden = 0;
    for (int zug = 0; zug < 20000; ++zug) {
        if (zug % 20 == 0)
            feld.neues_spiel();
        angenommen += feld.setzen(static_cast<int>(zufall.gleichverteilt() * feld_anzahl)).angenommen ? 1 : 0;
        feld.wuerfelzug();
        gefunden += verbindung(feld).size() + nicht_mehr_gewinnbar(feld).sperrsteine.size();
    }

    EXPECT_EQ(allokationen.load() - vorher, 0);
    EXPECT_GT(angenommen, 10000) << "the loop must really play";
    EXPECT_GT(gefunden, 0u) << "and really find chains or walls";
}

TEST(AllokationTest, PlayoutsUnderEitherRuleAllocateNothing)
{
    const Bitstellung leer = Bitstellung::von(Spielfeld());
    for (const Regel regel : {Regel::fangen, Regel::referenz}) {
        const long vorher = allokationen.load();
        int gewonnen = 0;
        // Two playouts per seed make 4000 for each rule, and saat % feld_anzahl tries every field
        // as the first placement.
        for (std::uint64_t saat = 0; saat < 2000; ++saat)
            gewonnen += ausspielen(leer, saat, regel) + ausspielen_nach(leer, static_cast<int>(saat % feld_anzahl), saat, regel);
        EXPECT_EQ(allokationen.load() - vorher, 0);
        EXPECT_GT(gewonnen, 1000) << "the playouts must really play";
    }
}

TEST(AllokationTest, TheCounterSeesAnAllocation)
{
    const long vorher = allokationen.load();
    auto* p = new int(3);
    EXPECT_EQ(allokationen.load() - vorher, 1);
    delete p;
}

} // namespace
} // namespace taku
