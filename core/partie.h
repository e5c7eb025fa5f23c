// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One game between the core and the window: it plays the moves on its board and keeps their
// record, says what the board shows now, and decides when a hint may be asked and which answer
// still fits the board. The window asks it and draws; it never asks the window.
#pragma once

#include "ausspielen.h"
#include "spielfeld.h"
#include "spielverlauf.h"

#include <cstddef>
#include <functional>
#include <limits>
#include <optional>

namespace taku {

namespace test {
struct Stellung;
}

// What the message beside the die values says, in this precedence.
enum class Meldung : std::uint8_t {
    verbindung,   // the player's stones join two opposite sides
    aussichtslos, // no connection can be made any more
    tipp,         // the answer to a hint
    fortgesetzt,  // a game kept from an earlier run, until its first move or a hint
    keine,
};

// What the board says now.
struct Lage {
    Meldung meldung = Meldung::keine;
    Feldliste kette;            // the chain, when connected
    Feldliste sperrsteine;      // the walls, when it can no longer be won
    std::optional<Tipp> tipp;   // the hint for this board, once its answer has come
};

// A hint asked for: the position to analyse, and the number its answer must bring back.
struct Tippfrage {
    unsigned nummer = 0;
    Bitstellung stellung;
};

class Partie {
public:
    // Without a source the dice use the game's own clock-seeded generator.
    explicit Partie(Zufallsquelle* zufall = nullptr);
    Partie(const Partie&) = delete;
    Partie& operator=(const Partie&) = delete;

    // The board's own moves, each recorded when it is accepted.
    void neues_spiel();
    Setzergebnis setzen(int n);
    Wuerfelergebnis wuerfelzug();
    // The window has drawn the faces of the last throw.
    void wurf_gezeigt() { spielfeld_.wurf_gezeigt(); }

    // A new game, then the first schritte events of verlauf played again through the same moves,
    // the dice made to throw what it recorded. False, and a new game, where the record does not
    // fit the rules: a die value that die does not carry, targets or knock-offs other than its
    // throws give, a placement refused or capturing otherwise than recorded. What a new game
    // keeps from the last (the last placement, throw and targets) stays until a step sets it.
    // The record is taken by value, so a game can go back along its own.
    // nach_jedem, where given, sees the board after each step.
    bool nachspielen(Spielverlauf verlauf, std::size_t schritte = std::numeric_limits<std::size_t>::max(),
                     const std::function<void(const Spielfeld&)>& nach_jedem = {});

    // A game kept from an earlier run: played again as nachspielen does, then saying so until
    // its first move or a hint.
    bool fortsetzen(Spielverlauf verlauf);

    const Spielfeld& spielfeld() const { return spielfeld_; }
    const Spielverlauf& verlauf() const { return verlauf_; }
    const Lage& lage() const { return lage_; }

    // A hint may be asked while the player is to move.
    bool tipp_fragbar() const { return spielfeld_.setzen_erlaubt(); }
    // The position to analyse, or nothing when there is nothing to hint: the dice are to move,
    // or the board is connected or lost for good. Drops a hint shown or awaited.
    std::optional<Tippfrage> tipp_fragen();
    // An answer still awaited for this board: the number of the question, and none come yet.
    bool tipp_erwartet(unsigned nummer) const { return nummer == stand_ && !lage_.tipp; }
    // Takes the answer when it is awaited; false when it comes too late, for a board since changed.
    bool tipp_annehmen(unsigned nummer, const Tipp& tipp);
    // Leaving: a hint awaited or shown goes.
    void tipp_verwerfen();

private:
    // Tests and benchmarks set positions through it, never the game.
    friend struct test::Stellung;

    // The dice's chance: the game's source, or while a record is replayed the values that make
    // the dice throw what it recorded.
    class Wiedergabe final : public Zufallsquelle {
    public:
        explicit Wiedergabe(Zufallsquelle* quelle) : quelle_(quelle ? quelle : &eigene_) {}
        void aus_uhr_saeen() override { quelle_->aus_uhr_saeen(); }
        double gleichverteilt() override;
        // The next nine values throw these dice; false where a die does not carry a value.
        bool vorgeben(const std::array<Dreiertabelle<std::int16_t>, 3>& wuerfe);
        // Back to the game's source, whatever was left unthrown.
        void freigeben() { naechste_ = vorgabe_.size(); }

    private:
        Uhrzufall eigene_;
        Zufallsquelle* quelle_;
        std::array<double, 9> vorgabe_{};
        std::size_t naechste_ = vorgabe_.size();
    };

    bool ereignis_nachspielen(const Spielereignis& ereignis);
    // The board has changed: an answer awaited or shown is stale, and the board says anew what it shows.
    void brett_geaendert();
    void meldung_bestimmen();

    Wiedergabe wiedergabe_;
    Spielfeld spielfeld_;
    Spielverlauf verlauf_;
    Lage lage_;
    bool aussichtslos_ = false;
    bool fortgesetzt_ = false;
    bool im_nachspiel_ = false; // the board is looked at once, after the last step
    unsigned stand_ = 0; // counts the boards and the questions; an answer carries the one it was asked on
};

} // namespace taku
