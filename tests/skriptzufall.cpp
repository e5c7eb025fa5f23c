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

} // namespace taku::test
