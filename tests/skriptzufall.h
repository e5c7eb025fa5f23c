// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A dice source for tests: plays back chosen face indices, so exact throws can be forced.
#pragma once

#include "wuerfel.h"
#include "zufall.h"

#include <cstddef>
#include <array>
#include <initializer_list>
#include <vector>

namespace taku::test {

class Skriptzufall final : public Zufallsquelle {
public:
    Skriptzufall() = default;
    // Face indices 1..6, three per throw (die 1, die 2, die 3), played back in a loop.
    Skriptzufall(std::initializer_list<int> seiten) : seiten_(seiten) {}

    void seiten_setzen(std::vector<int> seiten)
    {
        seiten_ = std::move(seiten);
        naechste_ = 0;
    }
    void aus_uhr_saeen() override { ++saat_aufrufe; }
    double gleichverteilt() override
    {
        return gleichverteilt_fuer(seiten_.empty() ? 1 : seiten_[naechste_++ % seiten_.size()]);
    }

    int saat_aufrufe = 0;

private:
    std::vector<int> seiten_;
    std::size_t naechste_ = 0;
};

// The face index of die d that shows value w; the dice table has each value at most once per die.
int seite_fuer(int d, int w);

// The face indices that make the dice show these values: each throw lists dice 1, 2, 3.
std::vector<int> seiten_fuer(const std::vector<std::array<int, 3>>& wuerfe);


// A seeded generator that ignores the clock: a whole run of games replays exactly.
class FesterZufall final : public Zufallsquelle {
public:
    explicit FesterZufall(std::uint64_t startwert) : zufall_(startwert) {}
    void aus_uhr_saeen() override {}
    double gleichverteilt() override { return zufall_.gleichverteilt(); }

private:
    Uhrzufall zufall_;
};

} // namespace taku::test
