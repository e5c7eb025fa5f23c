// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The review of a game from its record: where the chance to win went, placement by placement
// against the best field the hint's analysis finds, and dice move by dice move. Every chance is
// stated for the capture rule, measured with playouts seeded from their numbers, so a record
// gives the same review on any machine and any number of threads.
#pragma once

#include "ausspielen.h"
#include "spielverlauf.h"

#include <atomic>
#include <cmath>
#include <functional>
#include <variant>
#include <vector>

namespace taku {

// A chance as the review shows it, in whole points.
inline int punkte(double anteil) { return static_cast<int>(std::lround(anteil * 100)); }

// One placement: the chance after it, and after the best field found for the same position.
struct Zugbewertung {
    int zug = 0;  // the placement's number, from 1
    int feld = -1;
    double gespielt = 0;
    int bestes_feld = -1; // feld itself when nothing better was found
    double bestes = 0;    // never below gespielt
    // What the placement gave away, in whole points: the difference of the chances as shown.
    int verlust() const { return punkte(bestes) - punkte(gespielt); }

    friend bool operator==(const Zugbewertung&, const Zugbewertung&) = default;
};

// One dice move: the chance before it (the placement's) and after it, the player to move.
struct Wuerfelbewertung {
    int nach_zug = 0;
    double vorher = 0;
    double nachher = 0;
    int glueck() const { return punkte(nachher) - punkte(vorher); }

    friend bool operator==(const Wuerfelbewertung&, const Wuerfelbewertung&) = default;
};

using Bewertung = std::variant<Zugbewertung, Wuerfelbewertung>;

struct Rueckblicksumme {
    int zuege = 0;   // the losses, negated
    int wuerfel = 0; // the luck
};
Rueckblicksumme summe(const std::vector<Bewertung>& bewertungen);

// The hint's budgets: the best field is the one the hint would have named.
struct Rueckblickbudget {
    int analyse = tipp_budget; // the analysis that names the best field
    int messung = tipp_messung; // each chance measured
};

// The record's events the review rates: all of them up to the one that decides the game, a
// placement that connects or a dice move after which the game can no longer be won. What was
// played after that changes nothing.
std::size_t rueckblick_laenge(const Spielverlauf& verlauf);

// Rates those events in order, handing each rating to fertig as soon as it stands. A connected
// position counts 1 and a lost one 0, without playouts. False when stopped through abbruch,
// checked between any two playouts; threads as for tipp.
bool rueckblick(const Spielverlauf& verlauf, const Rueckblickbudget& budget, const std::function<void(const Bewertung&)>& fertig,
                const std::atomic<bool>* abbruch = nullptr, unsigned threads = 0);

} // namespace taku
