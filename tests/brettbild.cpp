// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "brettbild.h"

#include <stdexcept>

namespace taku::test {

// Turns the drawing into stones, counting fields row by row from 0; a stone's entry holds its own
// field number. A drawing of the wrong length throws, leaving f partly set.
void brett_aufstellen(Spielfeld& f, std::string_view bild)
{
    f.neues_spiel();
    int n = 0;
    for (char c : bild) {
        if (c != 'x' && c != 'o' && c != '.')
            continue;
        // Checked before the write, which would otherwise run past the last field.
        if (n >= feld_anzahl)
            throw std::invalid_argument("more than 81 fields");
        const auto i = static_cast<std::size_t>(n);
        if (c == 'x')
            f.spieler_steine[i] = static_cast<std::uint8_t>(n);
        if (c == 'o')
            f.wuerfel_steine[i] = static_cast<std::uint8_t>(n);
        ++n;
    }
    if (n != feld_anzahl)
        throw std::invalid_argument("fewer than 81 fields");
}

} // namespace taku::test
