// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rueckblickbilder.h"

#include "partie.h"

#include <algorithm>

namespace taku {

namespace {

// Takes a snapshot, since a Spielfeld cannot be copied and the replayed one goes on changing.
std::array<Feldzustand, feld_anzahl> brett(const Spielfeld& feld)
{
    std::array<Feldzustand, feld_anzahl> felder{};
    for (int n = 0; n < feld_anzahl; ++n)
        felder[static_cast<std::size_t>(n)] = feld.zustand(n);
    return felder;
}

} // namespace

std::vector<Rueckblickbild> rueckblick_bilder(const Spielverlauf& verlauf, std::size_t laenge)
{
    // Keeps every index into the record below valid when the caller asks for more events than it
    // holds.
    laenge = std::min(laenge, verlauf.ereignisse.size());
    // The boards after 0, 1, ... laenge events, in one replay through the game's own moves.
    std::vector<std::array<Feldzustand, feld_anzahl>> nach(1);
    // The one entry already there is the empty board. With one call per event, nach[i] is the
    // board before event i and nach[i + 1] the one after it, so a placement followed by a dice
    // move uses nach[0] and nach[2].
    nach.reserve(laenge + 1);
    Partie partie;
    if (!partie.nachspielen(verlauf, laenge, [&nach](const Spielfeld& feld) { nach.push_back(brett(feld)); }))
        return {};
    std::vector<Rueckblickbild> bilder(laenge);
    for (std::size_t i = 0; i < laenge; ++i) {
        Rueckblickbild& bild = bilder[i];
        if (const auto* platzierung = std::get_if<Platzierung>(&verlauf.ereignisse[i])) {
            bild.felder = nach[i];
            bild.gespielt = platzierung->feld;
            continue;
        }
        const auto& wurf = std::get<Wuerfelzug>(verlauf.ereignisse[i]);
        bild.felder = nach[i + 1];
        for (int k = 1; k <= 3; ++k) {
            const auto ziel = static_cast<std::uint8_t>(wurf.ziele[k]);
            // Two throws may name the same field: targets 5, 5 and 27 are listed as 5 and 27.
            if (std::find(bild.ziele.begin(), bild.ziele.end(), ziel) == bild.ziele.end())
                bild.ziele.anhaengen(ziel);
        }
        bild.geschlagen = wurf.geschlagen;
    }
    return bilder;
}

} // namespace taku
