// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One game of TAKU: the board, whose move it is, the dice move and the capture sweep.
#pragma once

#include "dreiertabelle.h"
#include "feste_liste.h"
#include "zufall.h"

#include <array>
#include <cstdint>

namespace taku {

namespace test {
struct Stellung;
}

constexpr int feld_anzahl = 81;
constexpr int seitenlaenge = 9;

// The free mark of both tables; it lies outside 0..80 so that field 0 is told apart.
constexpr std::uint8_t LEER = 222;

enum class Feldzustand : std::uint8_t { frei, spieler, wuerfel };

// Fields of the board, such as the captured ones or a chain.
using Feldliste = FesteListe<std::uint8_t, feld_anzahl>;

struct Setzergebnis {
    bool angenommen = false;
    Feldliste gefangen; // captured fields in sweep order
};

struct Wuerfelergebnis {
    bool gelaufen = false;
    std::array<Dreiertabelle<std::int16_t>, 3> wuerfe; // the die values of its three throws
    Dreiertabelle<std::int16_t> ziele;
    FesteListe<std::uint8_t, 3> geschlagen; // the player's stones knocked off, in target order
};

class Spielfeld {
public:
    // Without a source the dice use the game's own clock-seeded generator.
    explicit Spielfeld(Zufallsquelle* zufall = nullptr);
    explicit Spielfeld(Zufallsquelle& zufall) : Spielfeld(&zufall) {}
    Spielfeld(const Spielfeld&) = delete;
    Spielfeld& operator=(const Spielfeld&) = delete;

    // Clears the board, reseeds the dice and gives the move to the player.
    void neues_spiel();

    // The player's attempt to place a stone on field n. Refused while the dice are to move,
    // on a dice stone, and for numbers outside 0..80.
    Setzergebnis setzen(int n);

    // The dice move: three throws, three targets. Refused while the player is to move.
    Wuerfelergebnis wuerfelzug();

    // One throw of all three dice into wurf.
    void werfen();

    // Captures every dice stone whose board neighbours all hold the player's stones.
    Feldliste fangen();

    Feldzustand zustand(int n) const;

    // The two tables: entry n is n where the stone stands, else LEER; no field is in both.
    const std::array<std::uint8_t, feld_anzahl>& spieler_steine() const { return spieler_steine_; }
    const std::array<std::uint8_t, feld_anzahl>& wuerfel_steine() const { return wuerfel_steine_; }
    // Whose move it is: the player's while true, the dice's while false.
    bool setzen_erlaubt() const { return setzen_erlaubt_; }
    // The field of the last accepted placement.
    std::int16_t gedrueckte_zahl() const { return gedrueckte_zahl_; }
    // The die values of the last throw, and the targets of the last dice move.
    const Dreiertabelle<std::int16_t>& wurf() const { return wurf_; }
    const Dreiertabelle<std::int16_t>& zielfelder() const { return zielfelder_; }
    // The faces on screen, kept so that they can be erased; a new game keeps them too.
    const Dreiertabelle<std::int16_t>& gezeigter_wurf() const { return gezeigter_wurf_; }
    // The window has drawn the faces of the last throw.
    void wurf_gezeigt() { gezeigter_wurf_ = wurf_; }

private:
    // Tests and benchmarks set positions through it, never the game.
    friend struct test::Stellung;

    void brett_leeren();

    std::array<std::uint8_t, feld_anzahl> spieler_steine_;
    std::array<std::uint8_t, feld_anzahl> wuerfel_steine_;
    bool setzen_erlaubt_ = true;
    std::int16_t gedrueckte_zahl_ = 0;
    Dreiertabelle<std::int16_t> wurf_;
    Dreiertabelle<std::int16_t> zielfelder_;
    Dreiertabelle<std::int16_t> gezeigter_wurf_;

    Uhrzufall eigener_zufall_;
    Zufallsquelle* zufall_;
};

} // namespace taku
