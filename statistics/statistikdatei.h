// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics file's text: three decimal records (won, lost, total), each ended by CR LF.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace taku {

using Zaehlerstaende = std::array<std::int64_t, 3>; // won, lost, total

// Reads three fields, each ended by CR LF (or LF CR, or CR CR LF), a lone LF or CR, a comma,
// or the end of the text. Blanks around a number are skipped; a field that is empty or missing
// reads as 0. A UTF-8 byte order mark is skipped, and UTF-16 text with its mark is decoded.
// Nothing else is guessed: a field that is not a whole number within 64 bits (optional sign,
// decimal digits only), or anything but line ends, commas and blanks after the third field,
// makes the whole text unreadable (nullopt), for a rewrite would destroy what it holds.
std::optional<Zaehlerstaende> statistik_lesen(std::string_view inhalt);

// "2\r\n1\r\n3\r\n" for 2, 1, 3.
std::string statistik_schreiben(const Zaehlerstaende& zaehler);

// a + b, held at the limits of 64 bits instead of overflowing.
std::int64_t gesaettigt_addieren(std::int64_t a, std::int64_t b);

// a + b exactly, in decimal, also where it lies beyond 64 bits.
std::string summe_dezimal(std::int64_t a, std::int64_t b);

} // namespace taku
