// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "skriptzufall.h"

#include "wuerfel.h"

#include <stdexcept>

namespace taku::test {

int seite_fuer(int d, int w)
{
    const int s = seite_mit(d, w);
    // Zero stands for a value die d lacks; throwing keeps a mistyped script from playing some
    // other face.
    if (s == 0)
        throw std::invalid_argument("no such face");
    return s;
}

std::vector<int> seiten_fuer(const std::vector<std::array<int, 3>>& wuerfe)
{
    std::vector<int> seiten;
    // Dice count from 1 but the array from 0, hence d - 1.
    for (const auto& w : wuerfe)
        for (int d = 1; d <= 3; ++d)
            seiten.push_back(seite_fuer(d, w[static_cast<std::size_t>(d - 1)]));
    return seiten;
}

} // namespace taku::test
