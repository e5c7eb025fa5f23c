// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The record of one game from its empty board: every accepted placement and every dice move in
// order, with what each changed. Plain data, enough to rebuild any step by replaying it through
// the game itself.
#pragma once

#include "spielfeld.h"

#include <variant>
#include <vector>

namespace taku {

struct Platzierung {
    std::uint8_t feld = 0;
    Feldliste gefangen; // in sweep order

    friend bool operator==(const Platzierung&, const Platzierung&) = default;
};

struct Wuerfelzug {
    std::array<Dreiertabelle<std::int16_t>, 3> wuerfe{}; // the die values of its three throws
    Dreiertabelle<std::int16_t> ziele;
    FesteListe<std::uint8_t, 3> geschlagen; // the player's stones knocked off, in target order

    friend bool operator==(const Wuerfelzug&, const Wuerfelzug&) = default;
};

using Spielereignis = std::variant<Platzierung, Wuerfelzug>;

struct Spielverlauf {
    std::vector<Spielereignis> ereignisse;

    friend bool operator==(const Spielverlauf&, const Spielverlauf&) = default;
};

} // namespace taku
