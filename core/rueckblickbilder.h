// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The positions a review shows beside its ratings, built from the record alone, so that they
// stand before any chance is known.
#pragma once

#include "spielverlauf.h"

#include <array>
#include <vector>

namespace taku {

struct Rueckblickbild {
    // The board: before a placement, after a dice move.
    std::array<Feldzustand, feld_anzahl> felder{};
    int gespielt = -1;                      // a placement's field
    FesteListe<std::uint8_t, 3> ziele;      // a dice move's targets, each once
    FesteListe<std::uint8_t, 3> geschlagen; // and the player's stones it knocked off

    friend bool operator==(const Rueckblickbild&, const Rueckblickbild&) = default;
};

// One for each of the first laenge events of the record (those a review rates). Empty where the
// record does not replay.
std::vector<Rueckblickbild> rueckblick_bilder(const Spielverlauf& verlauf, std::size_t laenge);

} // namespace taku
