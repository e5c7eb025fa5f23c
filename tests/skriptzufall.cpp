// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "skriptzufall.h"

#include "wuerfel.h"

#include <stdexcept>

namespace taku::test {

int seite_fuer(int d, int w)
{
    for (int s = 1; s <= seiten_anzahl; ++s)
        if (augenzahl(d, s) == w)
            return s;
    throw std::invalid_argument("no such face");
}

std::vector<int> seiten_fuer(const std::vector<std::array<int, 3>>& wuerfe)
{
    std::vector<int> seiten;
    for (const auto& w : wuerfe)
        for (int d = 1; d <= 3; ++d)
            seiten.push_back(seite_fuer(d, w[static_cast<std::size_t>(d - 1)]));
    return seiten;
}

} // namespace taku::test
