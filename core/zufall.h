// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the dice get their chance from: uniform values in [0, 1).
#pragma once

#include <cstdint>
#include <random>

namespace taku {

class Zufallsquelle {
public:
    virtual ~Zufallsquelle() = default;
    // Called by every new game.
    virtual void aus_uhr_saeen() = 0;
    // A fresh uniform value in [0, 1).
    virtual double gleichverteilt() = 0;
};

// The game's own source: a Mersenne twister seeded from a high-resolution clock, so that
// two games started within the same second still throw differently.
class Uhrzufall final : public Zufallsquelle {
public:
    Uhrzufall();
    explicit Uhrzufall(std::uint64_t startwert) : generator_(startwert) {}

    void aus_uhr_saeen() override;
    double gleichverteilt() override;

private:
    std::mt19937_64 generator_;
};

} // namespace taku
