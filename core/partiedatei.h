// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A game's record as a small text that an editor can read: a first line naming the format and
// its version, then one line an event, in order:
//
//   TAKU-Partie 1
//   S 40                  a placement on field 40
//   W 5 5 2 1 5 8 9 1 3   a dice move: dice 1, 2, 3 of its first, second and third throw
//   S 36 / 27 45          a placement that captured the dice stones on 27 and 45
//   W 2 8 4 9 3 6 1 1 2 / 36   a dice move that knocked off the player's stone on 36
//
// The targets follow from the throws and are not written. Reading checks the form only; whether
// the events fit the rules is for the replay to say.
#pragma once

#include "spielverlauf.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace taku {

inline constexpr std::string_view partiedatei_kopf = "TAKU-Partie";
inline constexpr int partiedatei_version = 1;
// Far above any real game (a game of 200 moves takes about 5 KiB); the writer keeps to it as the
// reader does, so nothing is written that could not be read back.
inline constexpr std::size_t partiedatei_grenze = 64 * 1024;

// Why a text is no record.
enum class Partiedateifehler {
    unlesbar,       // not of the form above
    neuere_version, // written by a newer TAKU
    zu_gross,       // longer than partiedatei_grenze
};

std::variant<Spielverlauf, Partiedateifehler> partie_lesen(std::string_view text);

// The text of a record; nothing where it would be longer than partiedatei_grenze.
std::optional<std::string> partie_schreiben(const Spielverlauf& verlauf);

} // namespace taku
