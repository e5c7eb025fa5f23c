// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Boards drawn as text for tests: nine rows of 'x' (the player's stone), 'o' (a dice stone)
// and '.' (free); anything else, such as the blanks between rows, is skipped.
#pragma once

#include "spielfeld.h"

#include <string_view>

namespace taku::test {

// Clears the board of f and sets the stones of bild; the player is to move.
void brett_aufstellen(Spielfeld& f, std::string_view bild);

} // namespace taku::test
