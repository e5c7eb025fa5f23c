// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Games written out as the game keeps them, for tests that need a particular ending.
#pragma once

namespace taku::test {

// The player to move, nothing decided.
inline constexpr const char* offene_partie = R"(TAKU-Partie 1
S 24
W 1 1 4 1 4 8 5 1 6
S 79
W 6 1 6 7 3 4 2 3 7
S 9
W 5 3 3 7 4 3 2 1 2
S 44
W 1 8 6 7 4 6 5 3 6
S 0
W 9 4 2 2 9 3 6 1 6
S 7
W 9 5 8 9 1 7 5 5 7
S 68
W 1 4 3 1 3 2 1 1 2
S 29
W 2 9 6 9 1 7 7 8 8 / 9
S 55
W 6 4 3 9 5 6 6 5 7
S 34
W 7 4 6 7 9 7 5 1 2
S 18
W 5 8 7 2 1 7 5 9 8
S 24
W 7 5 8 7 1 8 2 9 2
S 62
W 2 4 7 6 5 2 1 3 7 / 62
)";

// A chain down the middle column, joined by the ninth placement.
inline constexpr const char* verbundene_partie = R"(TAKU-Partie 1
S 4
W 7 1 3 7 1 2 1 8 7
S 13
W 2 1 6 2 9 3 2 1 4
S 22
W 9 9 4 7 1 6 2 8 3
S 31
W 5 1 7 9 1 2 2 1 3
S 40
W 7 1 7 7 3 3 9 5 7
S 49
W 9 1 2 9 9 4 2 5 3
S 58
W 9 8 3 6 9 4 2 1 6
S 67
W 5 3 7 7 8 4 2 4 7
S 76
)";

// Walled off by the dice after a long game, the dice having just moved.
inline constexpr const char* vermauerte_partie = R"(TAKU-Partie 1
S 6
W 6 9 3 6 1 7 5 9 3
S 71
W 5 1 8 5 1 8 6 9 4
S 25
W 2 9 6 7 8 2 2 4 3 / 25
S 19
W 5 3 7 2 3 3 7 1 6
S 73
W 6 3 8 5 3 7 9 4 6
S 54
W 2 3 3 5 3 3 6 5 6
S 39
W 6 3 6 5 4 4 1 5 8 / 71
S 63
W 9 3 6 9 1 7 7 4 8
S 66
W 9 4 8 7 9 2 9 4 2
S 5
W 6 9 6 6 4 4 2 9 8
S 39
W 6 8 7 2 9 8 6 4 2 / 73
S 37
W 1 5 8 6 5 2 1 4 8
S 36
W 9 1 7 9 5 3 2 8 3
S 54
W 5 8 3 7 9 3 7 5 7 / 37
S 10
W 2 5 8 9 4 8 9 8 3
S 17
W 5 4 6 9 4 7 2 8 8
S 40
W 1 3 7 1 9 7 6 8 6 / 6
S 72
W 9 8 3 9 4 8 7 8 7
S 36
W 7 9 8 2 1 4 2 5 6 / 54 5
S 11
W 6 1 2 6 4 3 5 4 7
S 57
W 1 3 8 9 1 8 2 5 2
S 34
)";

// Walled off as well, a record a player left: its wall stood framed when it was left.
inline constexpr const char* verlassene_mauer = R"(TAKU-Partie 1
S 44
W 9 1 6 2 8 7 9 4 8
S 66
W 6 5 8 6 3 7 9 4 6
S 69
W 7 8 4 5 1 4 1 3 2
S 53
W 7 3 8 2 1 8 1 5 6 / 53
S 28
W 6 4 8 9 3 8 2 5 6
S 10
W 5 3 6 6 3 7 9 5 3
S 51
W 1 1 4 6 1 8 5 3 8
S 51
W 7 1 3 7 1 8 7 9 6
S 73
W 5 1 7 6 1 2 6 5 8 / 44 66
S 2
W 7 1 7 7 5 4 6 3 2
S 77
W 7 3 4 2 5 2 1 8 7
S 73
W 9 3 2 9 8 8 6 5 2
S 35
W 1 8 8 1 3 2 2 4 3
S 31
W 7 4 4 5 9 8 9 4 8 / 73
S 24
W 5 8 3 7 4 7 9 3 4
S 31
W 9 3 4 7 8 8 9 1 7
S 16
W 7 3 6 5 3 2 6 8 8
S 77
W 7 9 4 1 1 8 5 4 8
S 4
W 5 5 8 7 4 4 5 9 4 / 31
S 38
W 9 3 8 6 4 6 7 1 8
S 79 / 78
W 9 4 7 7 5 2 7 9 7 / 77
S 3
W 9 9 8 6 9 7 9 5 7
S 28
W 5 8 6 5 9 8 6 1 7
S 79
W 1 8 4 6 3 8 1 3 3
S 78
W 9 3 6 2 4 8 7 9 4 / 78 28
S 75
W 7 3 2 9 5 2 2 8 3
S 71 / 80
W 6 8 6 6 1 6 6 8 6 / 3
)";

} // namespace taku::test
