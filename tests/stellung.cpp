// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stellung.h"

#include <stdexcept>
#include <vector>

namespace taku::test {

// Clears the board before reading bild, so a bild that throws leaves feld cleared and partly set.
// n counts marks, not characters: in "x.. o" the o lands on field 3.
void Stellung::aufstellen(Spielfeld& feld, std::string_view bild)
{
    feld.neues_spiel();
    int n = 0;
    for (char c : bild) {
        if (c != 'x' && c != 'o' && c != '.')
            continue;
        // Tested before a stone is set, so an 82nd mark throws while blanks after the 81st still
        // pass.
        if (n >= feld_anzahl)
            throw std::invalid_argument("more than 81 fields");
        if (c == 'x')
            spielerstein(feld, n);
        if (c == 'o')
            wuerfelstein(feld, n);
        ++n;
    }
    if (n != feld_anzahl)
        throw std::invalid_argument("fewer than 81 fields");
}

void Stellung::spielerstein(Spielfeld& feld, int n)
{
    const auto i = static_cast<std::size_t>(n);
    // A stone is stored as its own field number. at() throws on an n outside the table before
    // either table has changed.
    feld.spieler_steine_.at(i) = static_cast<std::uint8_t>(n);
    feld.wuerfel_steine_[i] = LEER;
}

void Stellung::wuerfelstein(Spielfeld& feld, int n)
{
    const auto i = static_cast<std::size_t>(n);
    feld.wuerfel_steine_.at(i) = static_cast<std::uint8_t>(n);
    feld.spieler_steine_[i] = LEER;
}

template <typename Aenderung>
void Stellung::an_partie(Partie& partie, Aenderung&& aenderung)
{
    // The change comes first, so that brett_geaendert() looks at the new position with the record
    // already empty.
    aenderung(partie.spielfeld_);
    partie.verlauf_.ereignisse.clear();
    partie.brett_geaendert();
}

void Stellung::aufstellen(Partie& partie, std::string_view bild)
{
    an_partie(partie, [bild](Spielfeld& feld) { aufstellen(feld, bild); });
}

void Stellung::spielerstein(Partie& partie, int n)
{
    an_partie(partie, [n](Spielfeld& feld) { spielerstein(feld, n); });
}

void Stellung::wuerfelstein(Partie& partie, int n)
{
    an_partie(partie, [n](Spielfeld& feld) { wuerfelstein(feld, n); });
}

void Stellung::am_zug(Partie& partie, bool spieler)
{
    an_partie(partie, [spieler](Spielfeld& feld) { am_zug(feld, spieler); });
}

int zufallsfeld(const Bitstellung& stellung, Ausspielzufall& zufall)
{
    std::vector<int> frei;
    for (int n = 0; n < feld_anzahl; ++n)
        if (!((stellung.spieler | stellung.wuerfel) & bits::feldbit(n)))
            frei.push_back(n);
    // The empty case is settled before a number is drawn. With only 3 and 7 free, a draw of 1
    // gives 7.
    return frei.empty() ? -1 : frei[static_cast<std::size_t>(zufall.unter(static_cast<int>(frei.size())))];
}

} // namespace taku::test
