// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rueckblick.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace taku {

namespace {

// The review's playouts, seeded from their numbers alone in a series of their own: every field
// measured from one position faces the same dice.
constexpr std::uint64_t reihe = saatreihe::rueckblick << saatreihe::stelle;

// The mean of the entries, so {1, 0, 1, 1} gives 0.75. An empty list counts as 0.0, which keeps
// 0/0 and its NaN out of the ratings.
double anteil(const std::vector<int>& siege)
{
    return siege.empty() ? 0.0 : static_cast<double>(std::accumulate(siege.begin(), siege.end(), 0)) / static_cast<double>(siege.size());
}

// The settings shared by all measurements of one review. An empty optional means stopped, and
// callers must keep it apart from a chance of 0.
struct Messung {
    std::size_t anzahl;
    const std::atomic<bool>* abbruch;
    unsigned threads;

    // The chance after placing on feld; nothing when stopped.
    std::optional<double> nach(const Bitstellung& stellung, int feld) const
    {
        // The copy serves only the test for a connection. The playouts below get the position
        // before the placement together with the field.
        Bitstellung danach = stellung;
        danach.setzen(feld);
        if (bits::verbunden(danach.spieler))
            return 1.0;
        std::vector<int> siege;
        // The seed depends on i and not on the thread that plays it. i has to stay below
        // 2^saatreihe::stelle, or the OR would run into the number of the series.
        if (!spielen(anzahl, [&](std::size_t i) { return ausspielen_nach(stellung, feld, reihe | i); }, siege,
                     abbruch, threads))
            return std::nullopt;
        return anteil(siege);
    }

    // The chance with the player to move; nothing when stopped.
    std::optional<double> am_zug(const Bitstellung& stellung) const
    {
        if (bits::verbunden(stellung.spieler))
            return 1.0;
        if (bits::aussichtslos(stellung.wuerfel))
            return 0.0;
        std::vector<int> siege;
        if (!spielen(anzahl, [&](std::size_t i) { return ausspielen(stellung, reihe | i); }, siege, abbruch, threads))
            return std::nullopt;
        return anteil(siege);
    }
};

// The event applied to the position; true when it decides the game.
bool anwenden(Bitstellung& stellung, const Spielereignis& ereignis)
{
    // Only the field is read from the record here, and only the targets for a dice move; the
    // captured and knocked-off stones listed there are not consulted. Each kind of event is tested
    // for just one ending: a placement for a connection, a dice move for a lost game.
    if (const auto* platzierung = std::get_if<Platzierung>(&ereignis)) {
        stellung.setzen(platzierung->feld);
        return bits::verbunden(stellung.spieler);
    }
    stellung.wuerfel_setzen(std::get<Wuerfelzug>(ereignis).ziele);
    return bits::aussichtslos(stellung.wuerfel);
}

} // namespace

// Adds differences of already rounded points, so the sums agree with the single ratings as shown.
// A placement at 0.62 against a best of 0.70 adds -8 to zuege; a dice move from 0.62 to 0.55 adds
// -7 to wuerfel.
Rueckblicksumme summe(const std::vector<Bewertung>& bewertungen)
{
    Rueckblicksumme s;
    for (const Bewertung& b : bewertungen) {
        if (const auto* zug = std::get_if<Zugbewertung>(&b))
            s.zuege -= zug->verlust();
        else
            s.wuerfel += std::get<Wuerfelbewertung>(b).glueck();
    }
    return s;
}

std::size_t rueckblick_laenge(const Spielverlauf& verlauf)
{
    Bitstellung stellung;
    std::size_t i = 0;
    // i advances before the result is tested, so the deciding event is counted: if the seventh of
    // ten decides, the length is 7. Without a deciding event it is the size of the record.
    while (i < verlauf.ereignisse.size())
        if (anwenden(stellung, verlauf.ereignisse[i++]))
            break;
    return i;
}

bool rueckblick(const Spielverlauf& verlauf, const Rueckblickbudget& budget, const std::function<void(const Bewertung&)>& fertig,
                const std::atomic<bool>* abbruch, unsigned threads)
{
    if (threads == 0)
        threads = kerne();
    // A negative budget becomes 0 here; cast directly to std::size_t it would turn into a huge
    // number of playouts.
    const Messung messung{static_cast<std::size_t>(std::max(0, budget.messung)), abbruch, threads};
    const auto gestoppt = [abbruch] { return abbruch && abbruch->load(); };
    Bitstellung stellung;
    // Carries the placement's number and chance over to the dice move that follows. Until the
    // first placement both are 0.
    Zugbewertung letzte;
    const std::size_t laenge = rueckblick_laenge(verlauf);
    for (std::size_t i = 0; i < laenge; ++i) {
        if (gestoppt())
            return false;
        const Spielereignis& ereignis = verlauf.ereignisse[i];
        if (const auto* platzierung = std::get_if<Platzierung>(&ereignis)) {
            Zugbewertung z{letzte.zug + 1, platzierung->feld};
            const std::optional<double> gespielt = messung.nach(stellung, z.feld);
            if (!gespielt)
                return false;
            // bestes starts out equal to gespielt and is replaced only by something greater, so
            // verlust() cannot become negative.
            z.gespielt = z.bestes = *gespielt;
            z.bestes_feld = z.feld;
            // A placement that connects is the best there is.
            if (z.gespielt < 1) {
                const std::optional<Tipp> analyse = tipp(stellung, budget.analyse, 0, abbruch, threads);
                // Asked before analyse is read, so that an analysis cut short is not taken for one
                // that found nothing better.
                if (gestoppt())
                    return false;
                // The same field would face the same seeds again and bring no new number, so it is
                // not measured twice.
                if (analyse && analyse->feld != z.feld) {
                    const std::optional<double> bestes = messung.nach(stellung, analyse->feld);
                    if (!bestes)
                        return false;
                    // The analysis' choice, measured as the played one, may still fall behind it.
                    if (*bestes > z.bestes) {
                        z.bestes = *bestes;
                        z.bestes_feld = analyse->feld;
                    }
                }
            }
            letzte = z;
            // Ratings handed over here stay delivered even if a later event is stopped and the
            // function returns false.
            fertig(z);
            // The placement goes on the board only now, because both measurements and the analysis
            // need the position before it.
            anwenden(stellung, ereignis);
        } else {
            // For dice the order is reversed: the chance is measured after the move, and the one
            // before it is taken from letzte without new playouts.
            anwenden(stellung, ereignis);
            const std::optional<double> nachher = messung.am_zug(stellung);
            if (!nachher)
                return false;
            fertig(Wuerfelbewertung{letzte.zug, letzte.gespielt, *nachher});
        }
    }
    return true;
}

} // namespace taku
