// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "zufall.h"

#include <chrono>

namespace taku {

namespace {

std::uint64_t uhr_startwert()
{
    const auto jetzt = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    const auto stetig = std::chrono::steady_clock::now().time_since_epoch().count();
    // Mixing in the steady clock helps where the wall clock is coarse.
    return static_cast<std::uint64_t>(jetzt) ^ (static_cast<std::uint64_t>(stetig) * 0x9E3779B97F4A7C15ULL);
}

} // namespace

Uhrzufall::Uhrzufall() : generator_(uhr_startwert()) {}

void Uhrzufall::aus_uhr_saeen() { generator_.seed(uhr_startwert()); }

double Uhrzufall::gleichverteilt()
{
    // The top 53 bits give every double in [0, 1) on a 2^-53 grid; never 1.0, which
    // std::generate_canonical can return.
    return static_cast<double>(generator_() >> 11) * 0x1.0p-53;
}

} // namespace taku
