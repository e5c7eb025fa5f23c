// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two rules and the playouts behind the chance to win.
#include "ausspielen.h"
#include "schlicht.h"
#include "stellung.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <string>
#include <random>
#include <set>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace taku {
namespace {

using bits::Brett;

std::set<int> regel_schlicht(const Spielfeld& feld)
{
    const test::schlicht::Felder felder = test::schlicht::regel(test::schlicht::von(feld));
    return {felder.feld.begin(), felder.feld.begin() + felder.anzahl};
}

std::set<int> als_menge(Brett b)
{
    std::set<int> m;
    for (int n = 0; n < feld_anzahl; ++n)
        if (b & bits::feldbit(n))
            m.insert(n);
    return m;
}

// A board of random stones, their shares drawn per board too, so that empty, crowded and
// walled boards all come up.
Bitstellung zufallsbrett(std::mt19937& zufall, Spielfeld& feld)
{
    test::Stellung::aufstellen(feld, std::string(81, '.'));
    const unsigned eigene = zufall() % 40, wuerfel = zufall() % 40;
    for (int n = 0; n < feld_anzahl; ++n) {
        const unsigned w = zufall() % 100;
        if (w < eigene)
            test::Stellung::spielerstein(feld, n);
        else if (w < eigene + wuerfel)
            test::Stellung::wuerfelstein(feld, n);
    }
    return Bitstellung::von(feld);
}

TEST(ReferenzregelTest, ChoosesTheFieldsThePlainRuleChoosesOnThreeThousandRandomBoards)
{
    std::mt19937 zufall(81);
    int mit_kette = 0, ohne = 0;
    for (int brett = 0; brett < 3000; ++brett) {
        Spielfeld feld;
        const Bitstellung stellung = zufallsbrett(zufall, feld);
        if (bits::verbunden(stellung.spieler))
            continue;
        const std::set<int> erwartet = regel_schlicht(feld);
        ASSERT_EQ(als_menge(referenzfelder(stellung)), erwartet) << "board " << brett;
        erwartet.size() < 30 ? ++mit_kette : ++ohne;
    }
    EXPECT_GT(mit_kette, 500);
    EXPECT_GT(ohne, 50) << "boards with no chain left at all";
}

TEST(FangregelTest, ChoosesTheWrittenOutFieldsInEachCase)
{
    struct Fall {
        const char* was;
        const char* brett;
        std::set<int> felder;
    };
    // Column 4 is the chain in most cases; the fields that decide are named in each.
    const std::vector<Fall> faelle = {
        // 41 captures 40 and closes the column; the reference rule walks round by 30 and 48.
        {"a capture that shortens the chain", //
         "....x.... ....x.... ....x.... ....x.... ...xo.... ....x.... ....x.... ....x.... ....x....", {41}},
        // 71 captures 80 but the chain still lacks 36.
        {"a capture that does not", //
         "x........ x........ x........ x........ ......... x........ x........ x........ x......xo", {36}},
        // 41 captures 40 and joins the column (cost 0); 21 captures 30, which leaves 48 (cost 1).
        {"two captures of different cost", //
         "....x.... ....x.... ....x.... ..xox.... ...xo.... ....x.... ....x.... ....x.... ....x....", {41}},
        // 31 is hit by one pair, 49 by two; 50 keeps one open side beside 49 (score 3), 30 two
        // beside 31 (score 4).
        {"a set-up decided by m", //
         "....x.... ....x.... ...xx.... ...o..... ......... .....ox.. ....xx... ....x.... ....x....", {49}},
        // Both stones keep one open side: the hits decide, 31 (score 2) before 49 (score 3).
        {"a set-up decided by the hits", //
         "....x.... ....x.... ...xx.... ..xo..... ......... .....ox.. ....xx... ....x.... ....x....", {31}},
        // The dice stones beside 40 stand as a pair: of 31, 40 and 49 the two one pair hits.
        {"no loose stone", //
         "....x.... ....x.... ....x.... ......... ..oo..... ......... ....x.... ....x.... ....x....", {31, 40}},
        // A diagonal of loose stones shuts every chain: every free field is a candidate, and
        // the corner stones' neighbours keep one side open; 17 and 73 are hit by two pairs.
        {"no chain open", //
         "........o .......o. ......o.. .....o... ....o.... ...o..... ..o...... .o....... o........", {7, 63}},
        // The same, but 41 captures 40 and opens a chain through it.
        {"no chain open, a capture opens one", //
         "........o .......o. ......o.. ....xo... ...xo.... ...ox.... ..o...... .o....... o........", {41}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        Spielfeld feld;
        test::Stellung::aufstellen(feld, fall.brett);
        EXPECT_EQ(als_menge(fangfelder(Bitstellung::von(feld))), fall.felder);
        const test::schlicht::Felder schlicht = test::schlicht::fangregel(test::schlicht::von(feld));
        EXPECT_EQ(std::set<int>(schlicht.feld.begin(), schlicht.feld.begin() + schlicht.anzahl), fall.felder) << "the plain rule";
        // The rule's move is the lowest of them.
        EXPECT_EQ(fangzug(Bitstellung::von(feld)), *fall.felder.begin());
    }
}

TEST(FangregelTest, ChoosesTheFieldsThePlainRuleChoosesOnRandomBoards)
{
    std::mt19937 zufall(1728);
    std::array<int, 4> je_schritt{};
    for (int brett = 0; brett < 3000; ++brett) {
        Spielfeld feld;
        // Unswept: a dice stone may stand enclosed, as after a dice move that lands it there.
        const Bitstellung stellung = zufallsbrett(zufall, feld);
        if (bits::verbunden(stellung.spieler))
            continue;
        const test::schlicht::Felder schlicht = test::schlicht::fangregel(test::schlicht::von(feld));
        ASSERT_EQ(als_menge(fangfelder(stellung)), std::set<int>(schlicht.feld.begin(), schlicht.feld.begin() + schlicht.anzahl))
            << "board " << brett;
        ++je_schritt[static_cast<std::size_t>(schlicht.schritt)];
    }
    // Each step decides on many of the boards.
    EXPECT_GT(je_schritt[1], 200) << "captures";
    EXPECT_GT(je_schritt[2], 200) << "set-ups";
    EXPECT_GT(je_schritt[3], 200) << "the rest";
    // A full board: nothing to choose.
    Spielfeld feld;
    std::string voll(81, 'o');
    voll[40] = 'x';
    test::Stellung::aufstellen(feld, voll);
    EXPECT_EQ(fangfelder(Bitstellung::von(feld)), Brett{0});
    EXPECT_EQ(fangzug(Bitstellung::von(feld)), -1);
}

TEST(AusspielenTest, KnownPositionsHaveKnownChances)
{
    // One free field joins the column: the rule takes it, and every playout is won at once.
    Spielfeld feld;
    test::Stellung::aufstellen(feld, "....x.... ....x.... ....x.... ....x.... ......... ....x.... ....x.... ....x.... ....x....");
    const Bitstellung fast = Bitstellung::von(feld);
    EXPECT_EQ(als_menge(referenzfelder(fast)), std::set<int>{40});
    const Gewinnchance sicher = gewinnchance(fast, 200);
    EXPECT_EQ(sicher.anteil, 1.0);
    EXPECT_EQ(sicher.standardfehler, 0.0);

    // Walled off both ways by dice stones that can never be captured: no playout is won.
    test::Stellung::aufstellen(feld, "....oo... ....oo... ....oo... ooooooooo ooooooooo ....oo... ....oo... ....oo... ....oo...");
    EXPECT_EQ(gewinnchance(Bitstellung::von(feld), 200).anteil, 0.0);
}

TEST(AusspielenTest, TheChanceDependsOnlyOnThePositionAndThePlayoutsNumbers)
{
    Spielfeld feld;
    const Bitstellung leer = Bitstellung::von(feld);
    const Gewinnchance a = gewinnchance(leer, 400), b = gewinnchance(leer, 400);
    EXPECT_EQ(a.anteil, b.anteil);
    // Two halves give the whole.
    const Gewinnchance erste = gewinnchance(leer, 200, 0), zweite = gewinnchance(leer, 200, 200);
    EXPECT_DOUBLE_EQ((erste.anteil + zweite.anteil) / 2, a.anteil);
    // From the empty board each rule wins its share, as measured over many games (the capture
    // rule 78 %, the reference rule 46 %); the stated chance is the capture rule's.
    const Gewinnchance referenz = gewinnchance(leer, 400, 0, Regel::referenz);
    EXPECT_GT(referenz.anteil, 0.3);
    EXPECT_LT(referenz.anteil, 0.6);
    EXPECT_GT(a.anteil, 0.6);
    EXPECT_LT(a.anteil, 0.85);
    EXPECT_GT(a.anteil - referenz.anteil, 0.15);
}

// The plain playout's draws taken from a generator of its own, so the two agree only as far
// as their rules do.
struct EigenerZufall {
    std::mt19937_64 quelle{2026};
    int unter(int n) { return std::uniform_int_distribution<int>(0, n - 1)(quelle); }
    double gleichverteilt() { return std::uniform_real_distribution<double>(0, 1)(quelle); }
};

TEST(AusspielenTest, PlaysTheGamesAPlainPlayoutPlaysAndAgreesWithItsEstimate)
{
    Spielfeld feld;
    test::Stellung::aufstellen(feld, "......... ..x...o.. ..xo..... ...xx.... ...o..... ....x.o.. ......... ..o...... .........");
    const Bitstellung stellung = Bitstellung::von(feld);
    const test::schlicht::Brett brett = test::schlicht::von(feld);

    for (const auto& [regel, schlicht] : {std::pair{Regel::referenz, &test::schlicht::regel}, std::pair{Regel::fangen, &test::schlicht::fangregel}}) {
        SCOPED_TRACE(regel == Regel::fangen ? "capture rule" : "reference rule");
        // Drawing the same numbers, every playout ends alike.
        for (std::uint64_t saat = 0; saat < 300; ++saat) {
            Ausspielzufall zufall(saat);
            ASSERT_EQ(ausspielen(stellung, saat, regel), test::schlicht::ausspielen(brett, zufall, schlicht)) << "playout " << saat;
        }
        // Drawing from another generator, the chance agrees within four standard errors.
        constexpr int anzahl = 2000;
        const Gewinnchance schnell = gewinnchance(stellung, anzahl, 0, regel);
        EigenerZufall zufall;
        int gewonnen = 0;
        for (int i = 0; i < anzahl; ++i)
            gewonnen += test::schlicht::ausspielen(brett, zufall, schlicht);
        const double p = static_cast<double>(gewonnen) / anzahl;
        EXPECT_NEAR(schnell.anteil, p, 4 * std::hypot(schnell.standardfehler, std::sqrt(p * (1 - p) / anzahl)));
        EXPECT_GT(p, 0.1);
        EXPECT_LT(p, 0.95);
    }
}

TEST(MessenTest, PlaysAsManyAsAStandardErrorOfOnePointNeeds)
{
    struct Fall {
        const char* was;
        int jeder; // playout i is won where i % jeder != 0, none where jeder is 0
        std::optional<double> schaetzung;
        int gespielt;
    };
    const std::vector<Fall> faelle = {
        {"an even chance needs the most", 2, std::nullopt, 2500},
        {"nine in ten need 900", 10, std::nullopt, 900},
        {"nine in ten, expected so, need 900 too", 10, 0.9, 900},
        {"expected even, found nine in ten: the first batch stands", 10, 0.5, 2500},
        {"all won: the first look alone", 0, std::nullopt, 400},
        {"all won but expected even: the first batch", 0, 0.5, 2500},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        // Each playout number once, from 0 on: a later batch goes on where the last one ended.
        std::vector<std::atomic<int>> gespielt(2600);
        const auto spiel = [&](std::size_t i) {
            ++gespielt[i];
            return fall.jeder == 0 || i % static_cast<std::size_t>(fall.jeder) != 0;
        };
        const std::optional<Gewinnchance> chance = messen(spiel, 2500, fall.schaetzung, nullptr, 3);
        ASSERT_TRUE(chance.has_value());
        for (std::size_t i = 0; i < gespielt.size(); ++i)
            ASSERT_EQ(gespielt[i].load(), i < static_cast<std::size_t>(fall.gespielt) ? 1 : 0) << "playout " << i;
        const double p = fall.jeder == 0 ? 1.0 : 1.0 - std::ceil(static_cast<double>(fall.gespielt) / fall.jeder) / fall.gespielt;
        EXPECT_DOUBLE_EQ(chance->anteil, p);
        EXPECT_LE(chance->standardfehler, 0.01);
    }
    // Fewer than the first look where that is all there may be.
    std::atomic<int> gespielt{0};
    EXPECT_EQ(messen([&](std::size_t) { return ++gespielt % 2 == 0; }, 100, std::nullopt, nullptr, 2)->anteil, 0.5);
    EXPECT_EQ(gespielt.load(), 100);
    const std::atomic<bool> gestoppt{true};
    EXPECT_FALSE(messen([](std::size_t) { return true; }, 2500, std::nullopt, &gestoppt, 2).has_value());
    // Stopped in a later batch: still nothing, not the share of what was played.
    std::atomic<bool> spaeter{false};
    const auto bis_450 = [&](std::size_t i) {
        if (i == 450)
            spaeter = true;
        return i % 2 == 0;
    };
    EXPECT_FALSE(messen(bis_450, 2500, std::nullopt, &spaeter, 2).has_value());
}

TEST(TippTest, NamesTheFieldThatWinsAndItsChanceTheSameOnAnyNumberOfThreads)
{
    Spielfeld feld;
    test::Stellung::aufstellen(feld, "....x.... ....x.... ....x.... ....x.... ......... ....x.... ....x.... ....x.... ....x....");
    const std::optional<Tipp> sicher = tipp(Bitstellung::von(feld), 2000, 200, nullptr, 2);
    ASSERT_TRUE(sicher.has_value());
    EXPECT_EQ(sicher->feld, 40);
    EXPECT_EQ(sicher->chance.anteil, 1.0);

    // A game under way: the answer depends on the position and the budget alone.
    test::Stellung::aufstellen(feld, "......... ..x...o.. ......... ....x.... ...o..... ....x.... ......... ..o...... .........");
    const Bitstellung mitte = Bitstellung::von(feld);
    const std::optional<Tipp> einer = tipp(mitte, 3000, 400, nullptr, 1);
    ASSERT_TRUE(einer.has_value());
    for (const unsigned threads : {2u, 3u}) {
        const std::optional<Tipp> mehrere = tipp(mitte, 3000, 400, nullptr, threads);
        ASSERT_TRUE(mehrere.has_value());
        EXPECT_EQ(mehrere->feld, einer->feld) << threads << " threads";
        EXPECT_EQ(mehrere->chance.anteil, einer->chance.anteil) << threads << " threads";
    }
    // Measured afresh: the chance stated is what placing there and the rule after it win.
    const Gewinnchance nachgemessen = [&] {
        int gewonnen = 0;
        for (int j = 0; j < 2000; ++j)
            gewonnen += ausspielen_nach(mitte, einer->feld, 1000000 + static_cast<std::uint64_t>(j));
        return Gewinnchance{gewonnen / 2000.0, 0};
    }();
    EXPECT_NEAR(einer->chance.anteil, nachgemessen.anteil, 4 * std::hypot(einer->chance.standardfehler, 0.0112));
}

TEST(TippTest, AProcessThatMayStartNoThread_GetsTheSameAnswer)
{
    Spielfeld feld;
    test::Stellung::aufstellen(feld, "......... ..x...o.. ......... ....x.... ...o..... ....x.... ......... ..o...... .........");
    const Bitstellung mitte = Bitstellung::von(feld);
    // A child as a user of its own (root is not held to the limit) that may run no second task.
    int rohr[2];
    ASSERT_EQ(::pipe(rohr), 0);
    const pid_t kind = ::fork();
    if (kind < 0 && errno == EAGAIN) {
        ::close(rohr[0]);
        ::close(rohr[1]);
        // Run under such a limit itself: the child this test needs cannot be had.
        GTEST_SKIP() << "no process can be started here";
    }
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        // Never back into the test runner, whatever happens here.
        const auto im_kind = [&]() -> int {
            ::close(rohr[0]);
            const rlimit eine{1, 1};
            if ((::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) || ::setrlimit(RLIMIT_NPROC, &eine) != 0)
                return 77;
            try {
                std::thread([] {}).join();
                return 77; // the limit does not hold here
            } catch (const std::system_error&) {
            }
            const std::optional<Tipp> t = tipp(mitte, 2000, 200, nullptr, 4);
            const double antwort[2] = {t ? static_cast<double>(t->feld) : -1.0, t ? t->chance.anteil : -1.0};
            return ::write(rohr[1], antwort, sizeof antwort) == static_cast<ssize_t>(sizeof antwort) ? 0 : 1;
        };
        int ausgang = 2;
        try {
            ausgang = im_kind();
        } catch (...) {
        }
        ::_exit(ausgang);
    }
    ::close(rohr[1]);
    double antwort[2] = {-2, -2};
    const ssize_t gelesen = ::read(rohr[0], antwort, sizeof antwort);
    ::close(rohr[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "no limit on threads can be set here";
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_EQ(gelesen, static_cast<ssize_t>(sizeof antwort));
    const std::optional<Tipp> einer = tipp(mitte, 2000, 200, nullptr, 1);
    ASSERT_TRUE(einer.has_value());
    EXPECT_EQ(antwort[0], einer->feld);
    EXPECT_EQ(antwort[1], einer->chance.anteil);
}

TEST(TippTest, StoppedOrWithNoFreeField_GivesNothing)
{
    Spielfeld feld;
    const std::atomic<bool> gestoppt{true};
    EXPECT_FALSE(tipp(Bitstellung::von(feld), 5000, 500, &gestoppt).has_value());
    std::string voll(81, 'o');
    voll[40] = 'x';
    test::Stellung::aufstellen(feld, voll);
    EXPECT_FALSE(tipp(Bitstellung::von(feld), 100, 10).has_value());
}

} // namespace
} // namespace taku
