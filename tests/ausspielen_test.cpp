// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reference rule and the playouts behind the chance to win.
#include "ausspielen.h"
#include "stellung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <random>
#include <set>

namespace taku {
namespace {

using bits::Brett;

// The rule as plainly as it can be said: a 0-1 search per side over a byte per field.
std::set<int> regel_schlicht(const Spielfeld& feld)
{
    constexpr int weit = 1000;
    auto kosten = [&](int n) { return feld.zustand(n) == Feldzustand::spieler ? 0 : feld.zustand(n) == Feldzustand::frei ? 1 : weit; };
    auto von_seite = [&](auto auf_seite) {
        std::array<int, feld_anzahl> d;
        d.fill(weit);
        std::deque<int> offen;
        for (int n = 0; n < feld_anzahl; ++n)
            if (auf_seite(n) && kosten(n) < weit) {
                d[static_cast<std::size_t>(n)] = kosten(n);
                kosten(n) == 0 ? offen.push_front(n) : offen.push_back(n);
            }
        while (!offen.empty()) {
            const int n = offen.front();
            offen.pop_front();
            const int z = n / seitenlaenge, s = n % seitenlaenge;
            for (const int m : {z > 0 ? n - 9 : -1, z < 8 ? n + 9 : -1, s > 0 ? n - 1 : -1, s < 8 ? n + 1 : -1}) {
                if (m < 0 || kosten(m) >= weit)
                    continue;
                const int neu = d[static_cast<std::size_t>(n)] + kosten(m);
                if (neu < d[static_cast<std::size_t>(m)]) {
                    d[static_cast<std::size_t>(m)] = neu;
                    kosten(m) == 0 ? offen.push_front(m) : offen.push_back(m);
                }
            }
        }
        return d;
    };
    struct Ergebnis {
        int kosten = weit;
        std::set<int> felder;
    };
    auto richtung = [&](auto auf_a, auto auf_b) {
        const auto da = von_seite(auf_a), db = von_seite(auf_b);
        Ergebnis e;
        for (int n = 0; n < feld_anzahl; ++n)
            if (auf_b(n))
                e.kosten = std::min(e.kosten, da[static_cast<std::size_t>(n)]);
        for (int n = 0; n < feld_anzahl; ++n)
            if (e.kosten < weit && kosten(n) == 1 && da[static_cast<std::size_t>(n)] + db[static_cast<std::size_t>(n)] - 1 == e.kosten)
                e.felder.insert(n);
        return e;
    };
    const Ergebnis senkrecht = richtung([](int n) { return n < 9; }, [](int n) { return n >= 72; });
    const Ergebnis waagerecht = richtung([](int n) { return n % 9 == 0; }, [](int n) { return n % 9 == 8; });
    if (senkrecht.kosten >= weit && waagerecht.kosten >= weit) {
        std::set<int> frei;
        for (int n = 0; n < feld_anzahl; ++n)
            if (feld.zustand(n) == Feldzustand::frei)
                frei.insert(n);
        return frei;
    }
    if (senkrecht.kosten != waagerecht.kosten)
        return senkrecht.kosten < waagerecht.kosten ? senkrecht.felder : waagerecht.felder;
    std::set<int> beide = senkrecht.felder;
    beide.insert(waagerecht.felder.begin(), waagerecht.felder.end());
    return beide;
}

std::set<int> als_menge(Brett b)
{
    std::set<int> m;
    for (int n = 0; n < feld_anzahl; ++n)
        if (b & bits::feldbit(n))
            m.insert(n);
    return m;
}

TEST(ReferenzregelTest, ChoosesTheFieldsThePlainRuleChoosesOnThreeThousandRandomBoards)
{
    std::mt19937 zufall(81);
    int mit_kette = 0, ohne = 0;
    for (int brett = 0; brett < 3000; ++brett) {
        Spielfeld feld;
        const unsigned eigene = zufall() % 40, wuerfel = zufall() % 40;
        for (int n = 0; n < feld_anzahl; ++n) {
            const unsigned w = zufall() % 100;
            if (w < eigene)
                test::Stellung::spielerstein(feld, n);
            else if (w < eigene + wuerfel)
                test::Stellung::wuerfelstein(feld, n);
        }
        const Bitstellung stellung = Bitstellung::von(feld);
        if (bits::verbunden(stellung.spieler))
            continue;
        const std::set<int> erwartet = regel_schlicht(feld);
        ASSERT_EQ(als_menge(referenzfelder(stellung)), erwartet) << "board " << brett;
        erwartet.size() < 30 ? ++mit_kette : ++ohne;
    }
    EXPECT_GT(mit_kette, 500);
    EXPECT_GT(ohne, 50) << "boards with no chain left at all";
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
    // From the empty board the rule wins a fair share, as measured over many games.
    EXPECT_GT(a.anteil, 0.25);
    EXPECT_LT(a.anteil, 0.65);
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
