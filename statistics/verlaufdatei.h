// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The history of results: its text, one line per result after a version line, and what a player
// reads from it (streaks, recent form). Plain C++; the store that keeps the file is Verlauf.
//
//   TAKU-Verlauf 1
//   2026-12-15T20:14:03+01:00 gewonnen 23 verbunden
//   2026-12-15T20:31:40+01:00 verloren 17 vermauert
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace taku {

inline constexpr std::string_view verlauf_kopf = "TAKU-Verlauf 1";

// Up to this size nothing is dropped; past it the oldest lines go.
inline constexpr std::size_t verlauf_grenze = 1024 * 1024;

// A local time as the clock showed it, with its offset from UTC.
struct Zeitpunkt {
    int jahr = 2000, monat = 1, tag = 1, stunde = 0, minute = 0, sekunde = 0;
    int versatz = 0; // minutes east of UTC

    friend bool operator==(const Zeitpunkt&, const Zeitpunkt&) = default;
};

// How the board stood when the result was pressed.
enum class Brettstand : std::uint8_t {
    verbunden, // the player's stones joined two opposite sides
    vermauert, // the dice had walled every way off
    offen,     // neither
};

struct Verlaufseintrag {
    Zeitpunkt zeit;
    bool gewonnen = false;
    int platzierungen = 0; // the player's placements in that game
    Brettstand brett = Brettstand::offen;

    friend bool operator==(const Verlaufseintrag&, const Verlaufseintrag&) = default;
};

// "2026-12-15T20:14:03+01:00 gewonnen 23 verbunden", without its line end.
std::string eintrag_schreiben(const Verlaufseintrag& eintrag);
// One line, without its line end; nothing where it is not one this version writes.
std::optional<Verlaufseintrag> eintrag_lesen(std::string_view zeile);

// The text is a history: it begins with the version line (after a UTF-8 byte order mark, if any).
bool ist_verlauf(std::string_view text);
// Its results in order; lines not understood are passed over (and stay in the file).
std::vector<Verlaufseintrag> verlauf_lesen(std::string_view text);
// The text of a history begun afresh.
std::string verlauf_neu();
// Seconds since 1970-01-01 UTC of the moment z names.
std::int64_t utc_sekunden(const Zeitpunkt& z);
// The history begun afresh at the moment nach: of text, the results later than it stay (another
// TAKU's, counted after the counts were cleared), and nothing else.
std::string verlauf_ab(std::string_view text, std::int64_t nach);
// text, a history, with neue added at its end; past grenze the oldest lines go, whole, however
// little of them would have to.
std::string verlauf_anfuegen(std::string_view text, std::span<const Verlaufseintrag> neue, std::size_t grenze = verlauf_grenze);

// A run of equal results.
struct Serie {
    int laenge = 0;
    bool gewonnen = false;

    friend bool operator==(const Serie&, const Serie&) = default;
};

// The results of the last few games: of so many, so many won.
struct Anteil {
    int spiele = 0;
    int gewonnen = 0;

    friend bool operator==(const Anteil&, const Anteil&) = default;
};

struct Verlaufsbild {
    int spiele = 0;
    Serie aktuell;         // the run the last game belongs to
    int laengste_gewonnen = 0;
    int laengste_verloren = 0;
    Anteil letzte_10;      // of the last 10 games, or as many as there are
    Anteil letzte_100;
    std::optional<Zeitpunkt> seit; // the first result's time

    friend bool operator==(const Verlaufsbild&, const Verlaufsbild&) = default;
};

Verlaufsbild zusammenfassen(std::span<const Verlaufseintrag> eintraege);

// The share won of the last fenster games up to each game, 0 to 1, one value per game.
std::vector<double> gleitender_anteil(std::span<const Verlaufseintrag> eintraege, int fenster);

} // namespace taku
