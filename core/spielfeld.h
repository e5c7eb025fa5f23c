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

    std::array<std::uint8_t, feld_anzahl> spieler_steine;
    std::array<std::uint8_t, feld_anzahl> wuerfel_steine;
    bool setzen_erlaubt = true;
    std::int16_t gedrueckte_zahl = 0;

    Dreiertabelle<std::int16_t> wurf;
    Dreiertabelle<std::int16_t> zielfelder;
    Dreiertabelle<std::int16_t> gezeigter_wurf; // faces on screen, kept so they can be erased

private:
    void brett_leeren();

    Uhrzufall eigener_zufall_;
    Zufallsquelle* zufall_;
};

} // namespace taku
