// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Playing a position out to its end under one fixed rule, many times over: the chance to win
// that a hint states is the share of such games won when play goes on as the capture rule plays.
#pragma once

#include "bitstellung.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace taku {

// A small, fast generator for playouts, seeded from the playout's own number: the same number
// gives the same game on any machine and any number of cores.
class Ausspielzufall {
public:
    explicit Ausspielzufall(std::uint64_t saat) : zustand_(saat) {}

    std::uint64_t naechste()
    {
        // SplitMix64.
        std::uint64_t z = (zustand_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1), on a 2^-53 grid, as the game's own source.
    double gleichverteilt() { return static_cast<double>(naechste() >> 11) * 0x1.0p-53; }
    // Uniform in 0 .. n - 1.
    int unter(int n) { return static_cast<int>(((naechste() >> 32) * static_cast<std::uint64_t>(n)) >> 32); }

private:
    std::uint64_t zustand_;
};

// The two rules a playout can play the player's side by.
enum class Regel {
    referenz, // the cheapest chain alone; kept as a yardstick
    fangen,   // captures and sets them up: the rule every chance the game states is for
};

// The reference rule: on the player's move, find the chains joining two opposite sides with the
// fewest free fields, counting own stones as 0, free fields as 1, dice stones as impassable (the
// chain cost); the rule places on a free field lying on such a chain in a direction whose count
// is smallest, chosen uniformly at random among all such fields (both directions when they tie).
// With no such chain it places on a uniformly random free field. It never aims at a capture.
//
// The fields it chooses among; none when no field is free.
bits::Brett referenzfelder(const Bitstellung& stellung);
// Its move: one of those fields, or -1 when there is none.
int referenzzug(const Bitstellung& stellung, Ausspielzufall& zufall);

// The capture rule, the strategy a stated chance is for. C is the reference rule's fields; a
// dice stone is loose when no dice stone stands beside it; the hits of a field are how many of
// the dice move's three targets can land on it (treffer, 1 or 2). In this order:
// 1. Capture: among the free fields whose placement captures a dice stone, those whose chain
//    cost after the placement and its capture sweep is least, if that cost is below the
//    position's.
// 2. Set a capture up: among the fields of C beside a loose stone, those with the least
//    2 * m + (hits - 1), m being the fewest fields beside a loose stone next to the field that
//    are not the player's once the field is.
// 3. Otherwise the fields of C that only one target can hit, or all of C when none is.
// The move is the lowest-numbered of the fields (row by row from the top left), which tends to
// keep the rule to one chain and build it from one end, where a uniform pick spread its stones
// over chains it never finished (from the empty board it wins 78 % of games that way against
// 73 %).
//
// The fields it chooses among; none when no field is free.
bits::Brett fangfelder(const Bitstellung& stellung);
// Its move: the lowest of those fields, or -1 when there is none.
int fangzug(const Bitstellung& stellung);

// One game from the position, the player to move, both sides played out: the player by the
// rule, the dice by their throws. Won as soon as the player's stones join two opposite sides
// after a placement and its captures; lost when the game can no longer be won, or after 200
// player moves.
bool ausspielen(Bitstellung stellung, std::uint64_t saat, Regel regel = Regel::fangen);

struct Gewinnchance {
    double anteil = 0;         // of the playouts won, 0 to 1
    double standardfehler = 0; // of that share
};

// The share of won playouts under the rule, the playouts numbered erste to erste + anzahl - 1,
// each seeded from its number.
Gewinnchance gewinnchance(const Bitstellung& stellung, int anzahl, std::uint64_t erste = 0, Regel regel = Regel::fangen);

// One playout after the player places on feld: the capture sweep, the dice move, then the rule
// as in ausspielen.
bool ausspielen_nach(Bitstellung stellung, int feld, std::uint64_t saat, Regel regel = Regel::fangen);

// The menu's hint: the candidates' playouts, then at most this many to measure the chosen field
// (a standard error of at most one point).
constexpr int tipp_budget = 14000;
constexpr int tipp_messung = 2500;

// The series a playout's seed lies in, one for each kind of measure, so that no two kinds share
// a seed: the hint's rounds, the hint's own measure, the review's measures.
namespace saatreihe {
constexpr std::uint64_t runden = 1, messung = 2, rueckblick = 3;
constexpr int stelle = 40; // the series stands above this bit
} // namespace saatreihe

// The cores this process may run on: its affinity, where the machine has more.
unsigned kerne();

// Plays spiel(0) to spiel(anzahl - 1) on threads (0: one per core), each taking the next few as it
// comes free, into siege[i]: 1 for a win; false when stopped through abbruch. The threads end
// before it returns.
bool spielen(std::size_t anzahl, const std::function<bool(std::size_t)>& spiel, std::vector<int>& siege, const std::atomic<bool>* abbruch,
             unsigned threads);

// The share won of the numbered playouts spiel(0), spiel(1), ...: as many as a standard error
// of one point needs at the share they find, at least 400 and at most hoechstens (2,500 are
// enough at any share). schaetzung, the share expected beforehand if any, sizes the first batch.
// Nothing when stopped through abbruch; threads as for spielen.
std::optional<Gewinnchance> messen(const std::function<bool(std::size_t)>& spiel, int hoechstens, std::optional<double> schaetzung,
                                   const std::atomic<bool>* abbruch, unsigned threads);

struct Tipp {
    int feld = -1;
    Gewinnchance chance; // measured afresh once the field is chosen
};

// The free field whose placement gives the highest chance to win. The budget of playouts goes
// to the candidates in rounds, each round keeping the better half, so that the leader is found
// with few playouts spent on the hopeless; the chosen field's chance is then measured with
// playouts of its own, so the best of many noisy estimates does not overstate it. Every playout
// is seeded from its own number: a position and a budget give the same answer on any machine
// and any number of threads (0: one per core the process may use). Nothing when stopped through abbruch, or when no
// field is free. With no measure the field comes alone, its chance 0.
std::optional<Tipp> tipp(const Bitstellung& stellung, int budget, int messung, const std::atomic<bool>* abbruch = nullptr,
                         unsigned threads = 0, Regel regel = Regel::fangen);

} // namespace taku
