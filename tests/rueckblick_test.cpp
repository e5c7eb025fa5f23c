// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The review of a game: what each placement gave away and what each dice move brought.
#include "rueckblick.h"
#include "rueckblickbilder.h"
#include "partie.h"
#include "skriptzufall.h"
#include "stellung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace taku {
namespace {

using bits::Brett;

// A game played to its decision: the player by the reference rule, every third move at random
// when patzen, the dice from a seeded source; ende stays keine when 200 moves left it undecided.
struct Gespielt {
    Spielverlauf verlauf;
    Meldung ende = Meldung::keine;
};

Gespielt spielen_bis_entschieden(std::uint64_t saat, bool patzen)
{
    test::FesterZufall wuerfel(saat);
    Partie partie(&wuerfel);
    partie.neues_spiel();
    Ausspielzufall spieler(saat);
    for (int zug = 0; zug < 200; ++zug) {
        const Bitstellung stellung = Bitstellung::von(partie.spielfeld());
        partie.setzen(patzen && spieler.unter(3) == 0 ? test::zufallsfeld(stellung, spieler) : referenzzug(stellung, spieler));
        if (partie.lage().meldung == Meldung::verbindung)
            return {partie.verlauf(), Meldung::verbindung};
        partie.wuerfelzug();
        if (partie.lage().meldung == Meldung::aussichtslos)
            return {partie.verlauf(), Meldung::aussichtslos};
    }
    return {partie.verlauf(), Meldung::keine};
}

// The first seed from 1 on whose game ends so.
Gespielt endet_mit(Meldung ende)
{
    for (std::uint64_t saat = 1;; ++saat)
        if (Gespielt g = spielen_bis_entschieden(saat, false); g.ende == ende)
            return g;
}

std::vector<Bewertung> bewerten(const Spielverlauf& verlauf, const Rueckblickbudget& budget, unsigned threads = 0)
{
    std::vector<Bewertung> bewertungen;
    EXPECT_TRUE(rueckblick(verlauf, budget, [&](const Bewertung& b) { bewertungen.push_back(b); }, nullptr, threads));
    return bewertungen;
}

// The position before event i.
Bitstellung vor(const Spielverlauf& verlauf, std::size_t i)
{
    Bitstellung stellung;
    for (std::size_t k = 0; k < i; ++k) {
        if (const auto* p = std::get_if<Platzierung>(&verlauf.ereignisse[k]))
            stellung.setzen(p->feld);
        else
            stellung.wuerfel_setzen(std::get<Wuerfelzug>(verlauf.ereignisse[k]).ziele);
    }
    return stellung;
}

bool verbindet(Bitstellung stellung, int feld)
{
    stellung.setzen(feld);
    return bits::verbunden(stellung.spieler);
}

constexpr Rueckblickbudget klein{2000, 300};

TEST(RueckblickTest, APlacementThatConnectsIsTheBestMoveAtFullChance)
{
    const Gespielt g = endet_mit(Meldung::verbindung);
    const std::vector<Bewertung> b = bewerten(g.verlauf, klein);
    ASSERT_EQ(b.size(), g.verlauf.ereignisse.size());
    const auto& letzter = std::get<Zugbewertung>(b.back());
    EXPECT_EQ(letzter.gespielt, 1.0);
    EXPECT_EQ(letzter.bestes_feld, letzter.feld);
    EXPECT_EQ(letzter.verlust(), 0);
}

TEST(RueckblickTest, APlacementElsewhereThanTheConnectingFieldLosesWhatItLeftOpen)
{
    Gespielt g = endet_mit(Meldung::verbindung);
    const std::size_t letzter = g.verlauf.ereignisse.size() - 1;
    const Bitstellung stellung = vor(g.verlauf, letzter);
    // Played elsewhere: the first free field that does not connect.
    int anderes = 0;
    while ((stellung.spieler | stellung.wuerfel) & bits::feldbit(anderes) || verbindet(stellung, anderes))
        ASSERT_LT(++anderes, feld_anzahl);
    g.verlauf.ereignisse[letzter] = Platzierung{static_cast<std::uint8_t>(anderes), {}};

    const std::vector<Bewertung> b = bewerten(g.verlauf, klein);
    ASSERT_EQ(b.size(), g.verlauf.ereignisse.size());
    const auto& z = std::get<Zugbewertung>(b.back());
    EXPECT_EQ(z.feld, anderes);
    EXPECT_TRUE(verbindet(stellung, z.bestes_feld)) << z.bestes_feld;
    EXPECT_EQ(z.bestes, 1.0);
    EXPECT_LT(z.gespielt, 1.0);
    EXPECT_GT(z.verlust(), 0);
}

TEST(RueckblickTest, AWalledOffPositionCountsNothing)
{
    const Gespielt g = endet_mit(Meldung::aussichtslos);
    const std::vector<Bewertung> b = bewerten(g.verlauf, klein);
    ASSERT_EQ(b.size(), g.verlauf.ereignisse.size());
    const auto& w = std::get<Wuerfelbewertung>(b.back());
    EXPECT_EQ(w.nachher, 0.0);
    EXPECT_EQ(w.glueck(), -punkte(w.vorher));
}

TEST(RueckblickTest, RatesNothingPlayedAfterTheDecidingEvent)
{
    for (const Meldung ende : {Meldung::verbindung, Meldung::aussichtslos}) {
        SCOPED_TRACE(static_cast<int>(ende));
        Gespielt g = endet_mit(ende);
        const std::size_t entscheidend = g.verlauf.ereignisse.size();
        // Play went on after the decision: a dice move, or a placement.
        Spielverlauf weiter = g.verlauf;
        test::FesterZufall wuerfel(99);
        Partie partie(&wuerfel);
        ASSERT_TRUE(partie.nachspielen(weiter));
        if (ende == Meldung::verbindung) {
            ASSERT_TRUE(partie.wuerfelzug().gelaufen);
        } else {
            Ausspielzufall zufall(1);
            ASSERT_TRUE(partie.setzen(referenzzug(Bitstellung::von(partie.spielfeld()), zufall)).angenommen);
        }
        weiter = partie.verlauf();
        ASSERT_EQ(weiter.ereignisse.size(), entscheidend + 1);
        EXPECT_EQ(rueckblick_laenge(weiter), entscheidend);
        EXPECT_EQ(bewerten(weiter, klein).size(), entscheidend);
    }
}

TEST(RueckblickTest, RatesAConnectingPlacementWithoutAPlayout)
{
    // With no playouts at all, only a placement that connects can come out at 1.
    const Gespielt g = endet_mit(Meldung::verbindung);
    const std::vector<Bewertung> b = bewerten(g.verlauf, {0, 0});
    EXPECT_EQ(std::get<Zugbewertung>(b.back()).gespielt, 1.0);
    EXPECT_EQ(std::get<Zugbewertung>(b.front()).gespielt, 0.0);
}

TEST(RueckblickTest, StopsBetweenTwoRatingsWhenAsked)
{
    const Gespielt g = endet_mit(Meldung::aussichtslos);
    for (const std::size_t bis : {std::size_t{3}, g.verlauf.ereignisse.size() - 1}) {
        std::atomic<bool> abbruch{false};
        std::size_t bewertet = 0;
        EXPECT_FALSE(rueckblick(g.verlauf, klein, [&](const Bewertung&) { abbruch = ++bewertet == bis; }, &abbruch));
        // Also the last event, which needs no playout, comes no more.
        EXPECT_EQ(bewertet, bis);
    }
}

TEST(RueckblickTest, TheSameRecordGivesTheSameReviewOnOneAndTwoThreads)
{
    const Gespielt g = spielen_bis_entschieden(7, true);
    const std::vector<Bewertung> eins = bewerten(g.verlauf, klein, 1);
    EXPECT_EQ(bewerten(g.verlauf, klein, 2), eins);
    EXPECT_EQ(bewerten(g.verlauf, klein, 3), eins);
    // A weak player's game: some placement gave something away.
    EXPECT_LT(summe(eins).zuege, 0);
}

TEST(RueckblickTest, TheDiceLuckAveragesToNothingOverManyGames)
{
    // Each dice move's luck is its chance after, less the placement's chance before it, whose
    // playouts go on through a dice move of the same kind: over many moves the luck cancels
    // within its standard error.
    std::vector<double> glueck;
    for (std::uint64_t saat = 1000; saat < 1060; ++saat) {
        const Gespielt g = spielen_bis_entschieden(saat, true);
        rueckblick(g.verlauf, {50, 200}, [&](const Bewertung& b) {
            if (const auto* w = std::get_if<Wuerfelbewertung>(&b))
                glueck.push_back(w->nachher - w->vorher);
        });
    }
    ASSERT_GT(glueck.size(), 500u);
    double summe = 0, quadrate = 0;
    for (const double x : glueck) {
        summe += x;
        quadrate += x * x;
    }
    const double n = static_cast<double>(glueck.size()), mittel = summe / n;
    const double standardfehler = std::sqrt((quadrate / n - mittel * mittel) / n);
    EXPECT_LT(std::fabs(mittel), 3 * standardfehler) << "mean " << mittel << ", n " << n;
    // Not a luck of nothing everywhere, which would pass the test above.
    EXPECT_GT(standardfehler, 0.002);
}

TEST(RueckblickTest, SumsTheRoundedLossesNegatedAndTheRoundedLuck)
{
    const std::vector<Bewertung> b = {
        Zugbewertung{1, 40, 0.314, 41, 0.466}, // 31 against 47: -16
        Wuerfelbewertung{1, 0.314, 0.124},      // 31 to 12: -19
        Zugbewertung{2, 3, 0.5, 3, 0.5},        // the best
        Wuerfelbewertung{2, 0.5, 0.555},        // 50 to 56 (rounded away from zero): +6
    };
    EXPECT_EQ(std::get<Zugbewertung>(b[0]).verlust(), 16);
    EXPECT_EQ(summe(b).zuege, -16);
    EXPECT_EQ(summe(b).wuerfel, -19 + 6);
}

TEST(RueckblickbilderTest, EachEntrysBoardIsThePositionBeforeItsPlacementOrAfterItsDiceMove_WithTheRecordsMarks)
{
    // A seeded game, its boards noted as it is played: before each event and after the last.
    test::FesterZufall wuerfel(21);
    Partie partie(&wuerfel);
    std::vector<std::array<Feldzustand, feld_anzahl>> vorher;
    const auto brett = [&] {
        std::array<Feldzustand, feld_anzahl> b{};
        for (int n = 0; n < feld_anzahl; ++n)
            b[static_cast<std::size_t>(n)] = partie.spielfeld().zustand(n);
        return b;
    };
    for (int zug = 0; zug < 12; ++zug) {
        vorher.push_back(brett());
        for (int n = (zug * 29) % feld_anzahl; !partie.setzen(n).angenommen; n = (n + 1) % feld_anzahl) {
        }
        vorher.push_back(brett());
        partie.wuerfelzug();
    }
    vorher.push_back(brett());
    const Spielverlauf& verlauf = partie.verlauf();
    const std::vector<Rueckblickbild> bilder = rueckblick_bilder(verlauf, verlauf.ereignisse.size());
    ASSERT_EQ(bilder.size(), verlauf.ereignisse.size());
    for (std::size_t i = 0; i < bilder.size(); ++i) {
        SCOPED_TRACE(i);
        if (const auto* platzierung = std::get_if<Platzierung>(&verlauf.ereignisse[i])) {
            EXPECT_EQ(bilder[i].felder, vorher[i]);
            EXPECT_EQ(bilder[i].gespielt, platzierung->feld);
            EXPECT_EQ(bilder[i].ziele.size(), 0u);
        } else {
            const auto& wurf = std::get<Wuerfelzug>(verlauf.ereignisse[i]);
            EXPECT_EQ(bilder[i].felder, vorher[i + 1]);
            EXPECT_EQ(bilder[i].gespielt, -1);
            for (int k = 1; k <= 3; ++k)
                EXPECT_NE(std::find(bilder[i].ziele.begin(), bilder[i].ziele.end(), wurf.ziele[k]), bilder[i].ziele.end());
            EXPECT_TRUE(std::is_permutation(bilder[i].geschlagen.begin(), bilder[i].geschlagen.end(), wurf.geschlagen.begin(), wurf.geschlagen.end()));
            for (const std::uint8_t n : bilder[i].geschlagen)
                EXPECT_EQ(vorher[i][n], Feldzustand::spieler) << "a stone of the player's stood there before";
        }
    }
    EXPECT_EQ(rueckblick_bilder(verlauf, 5).size(), 5u) << "only as far as asked";
}

} // namespace
} // namespace taku
