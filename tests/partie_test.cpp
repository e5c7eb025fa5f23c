// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game object: what the board says and in which precedence, when a hint's answer still
// counts, and the record that rebuilds every step of a game.
#include "partie.h"
#include "aufgeschriebene_partien.h"
#include "partiedatei.h"
#include "skriptzufall.h"
#include "stellung.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace taku {
namespace {

// Nine groups of nine characters, one for each of the 81 fields. The x stones fill the fifth place
// of every group, so they form an unbroken line from one edge to the opposite one, the case
// expected to report Meldung::verbindung.
constexpr const char* verbunden = "....x.... ....x.... ....x.... ....x.... ....x.... ....x.... ....x.... ....x.... ....x....";
// Rows and columns of o stones form a cross two stones thick that reaches all four edges. No x
// could get from one side to the opposite one through it, so the board is expected to be reported
// as hopeless.
constexpr const char* ummauert = "....oo... ....oo... ....oo... ooooooooo ooooooooo ....oo... ....oo... ....oo... ....oo...";
constexpr const char* offen = "......... ..x...o.. ......... ....x.... ...o..... ....x.... ......... ..o...... .........";

// The tests compare only the field, 31. The hint does not come from a search; it stands in for any
// answer that arrives with a question's number.
const Tipp irgendein_tipp{31, {0.49, 0.01}};

// Each board is put up directly instead of being played, then checked twice: as it stands, and
// again after a hint was asked and answered. The rows where nach_tipp is empty end after the
// refusal.
TEST(PartieTest, WhatTheBoardSays_ConnectionBeforeWallsBeforeAHintBeforeNothing)
{
    struct Fall {
        const char* name;
        const char* brett;
        bool dice_to_move;
        std::optional<Meldung> nach_tipp; // what it says once a hint was asked and answered; none: refused
        Meldung ohne_tipp;
    };
    // The rows differ in board and turn so that each message meets its rival. A connection is
    // reported whoever is to move, while the open board gets a hint only when it is the player's
    // turn.
    const Fall faelle[] = {
        {"open board", offen, false, Meldung::tipp, Meldung::keine},
        {"dice to move", offen, true, std::nullopt, Meldung::keine},
        {"connected", verbunden, false, std::nullopt, Meldung::verbindung},
        {"connected, dice to move", verbunden, true, std::nullopt, Meldung::verbindung},
        {"walled off", ummauert, false, std::nullopt, Meldung::aussichtslos},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Partie partie;
        test::Stellung::aufstellen(partie, f.brett);
        test::Stellung::am_zug(partie, !f.dice_to_move);
        EXPECT_EQ(partie.lage().meldung, f.ohne_tipp);
        // The lists belong to their messages: kette is filled exactly when a connection is
        // reported, and sperrsteine exactly when the board is hopeless. For the open board both
        // must be empty.
        EXPECT_EQ(partie.lage().kette.empty(), f.ohne_tipp != Meldung::verbindung);
        EXPECT_EQ(partie.lage().sperrsteine.empty(), f.ohne_tipp != Meldung::aussichtslos);
        // tipp_fragbar() follows the turn alone. On the connected board with the player to move it
        // is true, although tipp_fragen() below still refuses, so the two must not be taken for
        // the same test.
        EXPECT_EQ(partie.tipp_fragbar(), !f.dice_to_move);

        const std::optional<Tippfrage> frage = partie.tipp_fragen();
        ASSERT_EQ(frage.has_value(), f.nach_tipp.has_value());
        if (!frage)
            continue;
        EXPECT_EQ(frage->stellung, Bitstellung::von(partie.spielfeld())) << "the position asked about is the board";
        EXPECT_EQ(partie.lage().meldung, f.ohne_tipp) << "nothing to say while the answer is awaited";
        ASSERT_TRUE(partie.tipp_annehmen(frage->nummer, irgendein_tipp));
        EXPECT_EQ(partie.lage().meldung, *f.nach_tipp);
        ASSERT_TRUE(partie.lage().tipp.has_value());
        EXPECT_EQ(partie.lage().tipp->feld, irgendein_tipp.feld);
    }
}

TEST(PartieTest, AnAnswer_CountsOnlyForTheBoardAndTheQuestionItWasAskedFor)
{
    test::Skriptzufall zufall{1, 1, 1};
    struct Fall {
        const char* name;
        void (*dazwischen)(Partie&);
    };
    // Every step here must make the earlier question stale. "Asked again" leaves a question open,
    // but under another number, so the first number no longer counts. A failing ASSERT_TRUE inside
    // a lambda leaves only that lambda; the loop body goes on.
    const Fall faelle[] = {
        {"a placement", [](Partie& p) { ASSERT_TRUE(p.setzen(40).angenommen); }},
        {"a new game", [](Partie& p) { p.neues_spiel(); }},
        {"asked again", [](Partie& p) { ASSERT_TRUE(p.tipp_fragen()); }},
        {"dropped", [](Partie& p) { p.tipp_verwerfen(); }},
        {"a position set", [](Partie& p) { test::Stellung::spielerstein(p, 3); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Partie partie(&zufall);
        const std::optional<Tippfrage> frage = partie.tipp_fragen();
        ASSERT_TRUE(frage);
        EXPECT_TRUE(partie.tipp_erwartet(frage->nummer));
        f.dazwischen(partie);
        EXPECT_FALSE(partie.tipp_erwartet(frage->nummer));
        // The number was valid before the step in between, so the refusal can only come from that
        // step. The checks after it make sure that a refused hint leaves no trace in what the
        // board says.
        EXPECT_FALSE(partie.tipp_annehmen(frage->nummer, irgendein_tipp));
        EXPECT_FALSE(partie.lage().tipp.has_value());
        EXPECT_NE(partie.lage().meldung, Meldung::tipp);
    }

    // An answer taken is taken once, and the next move takes it away again.
    Partie partie(&zufall);
    const std::optional<Tippfrage> frage = partie.tipp_fragen();
    ASSERT_TRUE(frage);
    ASSERT_TRUE(partie.tipp_annehmen(frage->nummer, irgendein_tipp));
    EXPECT_FALSE(partie.tipp_erwartet(frage->nummer));
    // The second answer names field 5 instead of 31, so the next check would show it if a late
    // answer replaced the one already taken.
    EXPECT_FALSE(partie.tipp_annehmen(frage->nummer, Tipp{5, {}}));
    EXPECT_EQ(partie.lage().tipp->feld, irgendein_tipp.feld);
    ASSERT_TRUE(partie.setzen(0).angenommen);
    EXPECT_FALSE(partie.lage().tipp.has_value());
    EXPECT_EQ(partie.lage().meldung, Meldung::keine);
}

TEST(PartieTest, RefusedMoves_LeaveTheRecordAndAnAwaitedAnswerAlone)
{
    test::Skriptzufall zufall{1, 1, 1};
    Partie partie(&zufall);
    ASSERT_TRUE(partie.setzen(40).angenommen);
    const std::optional<Tippfrage> vorher = partie.tipp_fragen();
    EXPECT_FALSE(vorher) << "no hint while the dice are to move";
    ASSERT_TRUE(partie.wuerfelzug().gelaufen);
    const std::optional<Tippfrage> frage = partie.tipp_fragen();
    ASSERT_TRUE(frage);
    // A copy, taken after one placement and one dice move, so the comparison below is against the
    // record before the refused moves.
    const Spielverlauf verlauf = partie.verlauf();

    EXPECT_FALSE(partie.wuerfelzug().gelaufen);
    // Fields run from 0 to 80, so 81 is the first number beyond the board. The next line tries a
    // field the dice have just aimed at, which is refused although it lies on the board.
    EXPECT_FALSE(partie.setzen(81).angenommen);
    EXPECT_FALSE(partie.setzen(partie.spielfeld().zielfelder()[1]).angenommen);

    EXPECT_EQ(partie.verlauf(), verlauf);
    EXPECT_TRUE(partie.tipp_erwartet(frage->nummer));
}

// Everything a step of the game shows. What a new game keeps from the last one (the last
// placement, the throw, the targets) counts once this game has set it.
struct Schritt {
    std::array<std::uint8_t, feld_anzahl> spieler, wuerfel;
    bool setzen_erlaubt;
    // -1 is no field number, so two steps taken before the first placement compare equal whatever
    // the game object still holds from an earlier game.
    std::int16_t gedrueckte_zahl = -1;
    Dreiertabelle<std::int16_t> wurf, zielfelder;
    Lage lage;

    Schritt(const Partie& p, bool gesetzt, bool gewuerfelt)
        : spieler(p.spielfeld().spieler_steine()), wuerfel(p.spielfeld().wuerfel_steine()),
          setzen_erlaubt(p.spielfeld().setzen_erlaubt()), lage(p.lage())
    {
        if (gesetzt)
            gedrueckte_zahl = p.spielfeld().gedrueckte_zahl();
        if (gewuerfelt) {
            wurf = p.spielfeld().wurf();
            zielfelder = p.spielfeld().zielfelder();
        }
    }
    bool operator==(const Schritt& b) const
    {
        // lage.tipp is left out: the record holds only placements and dice moves, so a replay has
        // no hint to bring back. A new value that replay must restore has to be added here as well
        // as in the constructor.
        return spieler == b.spieler && wuerfel == b.wuerfel && setzen_erlaubt == b.setzen_erlaubt && gedrueckte_zahl == b.gedrueckte_zahl
               && wurf == b.wurf && zielfelder == b.zielfelder && lage.meldung == b.lage.meldung && lage.kette == b.lage.kette
               && lage.sperrsteine == b.lage.sperrsteine;
    }
};

// Looks at the first k events only; k must not exceed the number of events. With k = 0 the range
// is empty and the answer is false, which fits the board before the first move.
bool gesetzt_bis(const Spielverlauf& v, std::size_t k)
{
    return std::any_of(v.ereignisse.begin(), v.ereignisse.begin() + static_cast<std::ptrdiff_t>(k),
                       [](const Spielereignis& e) { return std::holds_alternative<Platzierung>(e); });
}
bool gewuerfelt_bis(const Spielverlauf& v, std::size_t k)
{
    return std::any_of(v.ereignisse.begin(), v.ereignisse.begin() + static_cast<std::ptrdiff_t>(k),
                       [](const Spielereignis& e) { return std::holds_alternative<Wuerfelzug>(e); });
}

// A seeded game of random clicks, refused ones and dice pressed out of turn among them.
Spielverlauf spielen(std::uint64_t saat, std::vector<Schritt>& schritte)
{
    // Dice and clicks draw from two generators, both seeded from saat, so the seed printed by a
    // failing check is enough to find the game again.
    test::FesterZufall wuerfel(saat);
    Uhrzufall spieler(saat ^ 0x5eed);
    Partie partie(&wuerfel);
    // A draw of 0.5 gives 1 + 60 = 61 clicks. The 1 makes sure that even a draw of 0 tries one
    // move.
    const int klicks = 1 + static_cast<int>(spieler.gleichverteilt() * 120);
    // Entry 0 is the untouched board, so schritte[k] is the state after k events. This is why the
    // list ends one longer than the record, and why the replay can use k as index and as length.
    schritte.assign(1, Schritt(partie, false, false));
    for (int i = 0; i < klicks; ++i) {
        // The first draw chooses between placing and throwing, and only a placement draws again
        // for its field: 0.5 * 81 gives field 40. Neither looks at whose turn it is, which is
        // where the refused moves come from.
        const bool angenommen = spieler.gleichverteilt() < 0.5 ? partie.setzen(static_cast<int>(spieler.gleichverteilt() * feld_anzahl)).angenommen
                                                              : partie.wuerfelzug().gelaufen;
        if (angenommen) {
            const std::size_t k = partie.verlauf().ereignisse.size();
            schritte.emplace_back(partie, gesetzt_bis(partie.verlauf(), k), gewuerfelt_bis(partie.verlauf(), k));
        }
    }
    EXPECT_EQ(partie.verlauf().ereignisse.size() + 1, schritte.size()) << "every accepted move is recorded, and nothing else";
    return partie.verlauf();
}

TEST(PartieTest, TheRecord_RebuildsEveryStepOfThousandsOfSeededGames)
{
    std::size_t ereignisse = 0, faenge = 0, geschlagen = 0;
    for (std::uint64_t saat = 1; saat <= 1500; ++saat) {
        std::vector<Schritt> schritte;
        const Spielverlauf verlauf = spielen(saat, schritte);
        ereignisse += verlauf.ereignisse.size();
        for (const Spielereignis& e : verlauf.ereignisse) {
            if (const auto* p = std::get_if<Platzierung>(&e))
                faenge += p->gefangen.size();
            else
                geschlagen += std::get<Wuerfelzug>(e).geschlagen.size();
        }

        // The replaying game gets differently seeded dice. Were nachspielen() to throw again
        // instead of taking the throws from the record, the steps would soon differ.
        test::FesterZufall andere_wuerfel(saat + 7777);
        Partie nachgespielt(&andere_wuerfel);
        // The same object replays every length from 0 to the whole record, so each call must also
        // clear away what the call before it left on the board.
        for (std::size_t k = 0; k < schritte.size(); ++k) {
            ASSERT_TRUE(nachgespielt.nachspielen(verlauf, k)) << "seed " << saat << ", step " << k;
            ASSERT_TRUE(Schritt(nachgespielt, gesetzt_bis(verlauf, k), gewuerfelt_bis(verlauf, k)) == schritte[k])
                << "seed " << saat << ", step " << k;
            ASSERT_EQ(nachgespielt.verlauf().ereignisse.size(), k);
        }
        EXPECT_EQ(nachgespielt.verlauf(), verlauf) << "seed " << saat;
    }
    // The totals keep the comparison from passing on empty games: 30000 events over 1500 seeds are
    // 20 a game on average. Captures and knocked-off stones are counted because replay has to
    // restore those too.
    EXPECT_GT(ereignisse, 30000u) << "the games must really be played";
    EXPECT_GT(faenge, 100u) << "with captures";
    EXPECT_GT(geschlagen, 1000u) << "and stones knocked off";
}

TEST(PartieTest, AGame_GoesBackAlongItsOwnRecord)
{
    test::FesterZufall wuerfel(42);
    Partie partie(&wuerfel);
    std::vector<Schritt> schritte{Schritt(partie, false, false)};
    // The field grows by 7 and wraps at 81: 10, 17, and so on to 80, then 87 % 81 = 6. As 7 and 81
    // share no factor, every field gets its turn before one repeats, so occupied ones are merely
    // passed over.
    for (int feld = 10; partie.verlauf().ereignisse.size() < 12; feld += 7) {
        // With one event in the record only the first placement has happened, so the throw and
        // targets are not compared yet. From the second event on, the dice have moved.
        if (partie.setzen(feld % feld_anzahl).angenommen)
            schritte.emplace_back(partie, true, partie.verlauf().ereignisse.size() > 1);
        if (partie.wuerfelzug().gelaufen)
            schritte.emplace_back(partie, true, true);
    }
    // This copy is needed because going back to step 5 cuts the game's own record to five events;
    // the way forward again would otherwise be lost.
    const Spielverlauf ganz = partie.verlauf();

    ASSERT_TRUE(partie.nachspielen(partie.verlauf(), 5));
    EXPECT_EQ(partie.verlauf().ereignisse.size(), 5u);
    EXPECT_TRUE(Schritt(partie, true, true) == schritte[5]);
    ASSERT_TRUE(partie.nachspielen(ganz));
    EXPECT_EQ(partie.verlauf(), ganz);
    EXPECT_TRUE(Schritt(partie, true, true) == schritte.back());
}

TEST(PartieTest, ARecordThatBreaksTheRules_IsRefusedAndLeavesANewGame)
{
    test::Skriptzufall zufall;
    zufall.seiten_setzen(test::seiten_fuer({{5, 5, 2}, {1, 5, 8}, {9, 1, 3}})); // targets 40, 37, 18
    Partie partie(&zufall);
    ASSERT_TRUE(partie.setzen(40).angenommen);
    ASSERT_TRUE(partie.wuerfelzug().gelaufen); // knocks 40 off
    ASSERT_TRUE(partie.setzen(36).angenommen);
    const Spielverlauf echt = partie.verlauf();
    ASSERT_EQ(echt.ereignisse.size(), 3u);
    ASSERT_EQ(std::get<Wuerfelzug>(echt.ereignisse[1]).geschlagen.size(), 1u);

    using Aenderung = void (*)(Spielverlauf&);
    // In the true record event 0 is the placement on 40, event 1 the dice move and event 2 the
    // placement on 36. Each case spoils one thing in a copy; the last two remove a whole event and
    // so break the alternation of turns.
    const std::pair<const char*, Aenderung> faelle[] = {
        {"a value die 1 does not carry", [](Spielverlauf& v) { std::get<Wuerfelzug>(v.ereignisse[1]).wuerfe[0][1] = 3; }},
        {"a value no die carries", [](Spielverlauf& v) { std::get<Wuerfelzug>(v.ereignisse[1]).wuerfe[2][2] = 0; }},
        {"targets the throws do not give", [](Spielverlauf& v) { std::get<Wuerfelzug>(v.ereignisse[1]).ziele[2] = 38; }},
        {"no stone knocked off", [](Spielverlauf& v) { std::get<Wuerfelzug>(v.ereignisse[1]).geschlagen = {}; }},
        {"a capture that did not happen", [](Spielverlauf& v) { std::get<Platzierung>(v.ereignisse[2]).gefangen.anhaengen(37); }},
        {"a placement on a dice stone", [](Spielverlauf& v) { std::get<Platzierung>(v.ereignisse[2]).feld = 37; }},
        {"a field beyond the board", [](Spielverlauf& v) { std::get<Platzierung>(v.ereignisse[2]).feld = 81; }},
        {"two placements in a row", [](Spielverlauf& v) { v.ereignisse.erase(v.ereignisse.begin() + 1); }},
        {"dice first", [](Spielverlauf& v) { v.ereignisse.erase(v.ereignisse.begin()); }},
    };
    for (const auto& [name, aendern] : faelle) {
        SCOPED_TRACE(name);
        Spielverlauf falsch = echt;
        aendern(falsch);
        Partie nachgespielt;
        // A stone is placed first so that the empty board checked below proves the refused replay
        // cleared the game, not that nothing had ever been there.
        ASSERT_TRUE(nachgespielt.setzen(12).angenommen);
        EXPECT_FALSE(nachgespielt.nachspielen(falsch));
        EXPECT_TRUE(nachgespielt.verlauf().ereignisse.empty());
        EXPECT_TRUE(nachgespielt.spielfeld().setzen_erlaubt());
        for (int n = 0; n < feld_anzahl; ++n)
            ASSERT_EQ(nachgespielt.spielfeld().zustand(n), Feldzustand::frei) << "field " << n;
    }
    Partie nachgespielt;
    EXPECT_TRUE(nachgespielt.nachspielen(echt)) << "the record as it was still replays";
    EXPECT_EQ(nachgespielt.spielfeld().zustand(37), Feldzustand::wuerfel);
    EXPECT_EQ(nachgespielt.spielfeld().zustand(36), Feldzustand::spieler);
}

TEST(PartieTest, AResumedGame_SaysSoUntilItsFirstMoveOrAHint_BelowConnectionAndWalls)
{
    // Games that end open (the player to move), connected and walled off, each kept and resumed.
    const char* const aufgeschrieben[3] = {test::offene_partie, test::verbundene_partie, test::vermauerte_partie};
    std::optional<Spielverlauf> ende[3];
    for (int i = 0; i < 3; ++i) {
        std::variant<Spielverlauf, Partiedateifehler> gelesen = partie_lesen(aufgeschrieben[i]);
        ASSERT_TRUE(std::holds_alternative<Spielverlauf>(gelesen)) << i;
        ende[i] = std::get<Spielverlauf>(gelesen);
    }
    // This local game hides the board constant of the same name. It confirms that the open record
    // ends with the player to move; otherwise the placement and the hint tried below would be
    // refused.
    Partie offen;
    ASSERT_TRUE(offen.nachspielen(*ende[0]));
    ASSERT_TRUE(offen.spielfeld().setzen_erlaubt());

    Partie partie;
    ASSERT_TRUE(partie.fortsetzen(*ende[1]));
    EXPECT_EQ(partie.lage().meldung, Meldung::verbindung);
    ASSERT_TRUE(partie.fortsetzen(*ende[2]));
    EXPECT_EQ(partie.lage().meldung, Meldung::aussichtslos);
    ASSERT_TRUE(partie.nachspielen(*ende[0]));
    EXPECT_EQ(partie.lage().meldung, Meldung::keine) << "going back along a record is no resumption";

    using Zug = bool (*)(Partie&);
    // Each entry returns whether its move really happened, so a step that did nothing cannot pass
    // as one that ended the message.
    const std::pair<const char*, Zug> zuege[] = {
        {"a placement", [](Partie& p) {
             // Which fields the recorded game left free is not assumed: they are tried from 0
             // upwards until one is accepted.
             for (int n = 0; n < feld_anzahl; ++n)
                 if (p.setzen(n).angenommen)
                     return true;
             return false;
         }},
        {"a hint asked", [](Partie& p) { return p.tipp_fragen().has_value(); }},
        {"a new game", [](Partie& p) {
             p.neues_spiel();
             return true;
         }},
    };
    for (const auto& [name, ziehen] : zuege) {
        SCOPED_TRACE(name);
        // Resumed anew for each case, because the case before has already used up the message.
        ASSERT_TRUE(partie.fortsetzen(*ende[0]));
        EXPECT_EQ(partie.lage().meldung, Meldung::fortgesetzt);
        EXPECT_EQ(partie.verlauf(), *ende[0]);
        ASSERT_TRUE(ziehen(partie));
        EXPECT_EQ(partie.lage().meldung, Meldung::keine);
    }
    ASSERT_TRUE(partie.fortsetzen(*ende[0]));
    const std::optional<Tippfrage> frage = partie.tipp_fragen();
    ASSERT_TRUE(frage);
    ASSERT_TRUE(partie.tipp_annehmen(frage->nummer, irgendein_tipp));
    EXPECT_EQ(partie.lage().meldung, Meldung::tipp);

    Spielverlauf falsch = *ende[0];
    falsch.ereignisse.push_back(falsch.ereignisse[1]); // a dice move while the player is to move
    EXPECT_FALSE(partie.fortsetzen(falsch));
    EXPECT_EQ(partie.lage().meldung, Meldung::keine) << "a refused record resumes nothing";
}

} // namespace
} // namespace taku
