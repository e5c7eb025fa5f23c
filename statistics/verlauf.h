// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The history of results, "TAKU_.verlauf" beside the statistics file: every result with its
// time, kept through the file-safety module as the counts are (short lock, read, append,
// replace atomically), so several running TAKU lose no line.
//
// The counts are the truth: the history is written after them, and where it cannot be, the
// results wait here and go with the next write that succeeds.
#pragma once

#include "dateiaenderung.h"
#include "verlaufdatei.h"
#include "warten.h"

#include <QDateTime>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace taku {

inline const QString verlauf_dateiname = QStringLiteral("TAKU_.verlauf");

// Read no more than this: the largest history, with room for lines someone added by hand.
inline constexpr std::size_t verlauf_lesegrenze = 2 * verlauf_grenze;

// "die Verlaufsdatei /home/anna/TAKU_.verlauf".
QString phrase_verlaufsdatei(const QString& pfad);

// The local time t shows, with its offset from UTC.
Zeitpunkt zeitpunkt_von(const QDateTime& t);
// The day and time of the clock it was taken from, whatever the time zone now (held as UTC).
QDateTime ortszeit(const Zeitpunkt& z);

struct Verlaufsergebnis {
    Dateiergebnis datei;
    // What the player is to be told: a failure, or a file kept aside; empty where there is
    // nothing to tell.
    QString warnung;

    explicit operator bool() const { return static_cast<bool>(datei); }
};

struct Verlaufsstand {
    Dateiergebnis ergebnis;    // how the read went
    bool unverstanden = false; // the file holds no history: it is kept aside at the next write
    std::vector<Verlaufseintrag> eintraege; // the file's, then those that wait
};

class Verlauf {
public:
    // pfad names the file, asked at every access: it lives wherever the statistics file does.
    explicit Verlauf(std::function<QString()> pfad);

    // Who passes the time while another TAKU holds the lock (it must outlive this), for how long.
    void warten_mit(Warten& warten) { warten_ = &warten; }
    void wartegrenze_setzen(std::chrono::milliseconds grenze) { wartegrenze_ = grenze; }

    // A result added, with those that wait. A file that holds no history is kept aside byte for
    // byte and a history begun afresh.
    Verlaufsergebnis eintragen(const Verlaufseintrag& eintrag);
    // A result that waits, written with the next write.
    void vormerken(const Verlaufseintrag& eintrag);
    // What waits, written; nothing is done where nothing waits.
    Verlaufsergebnis nachtragen();
    // Begun afresh, as the counts were cleared at the moment nach (seconds since 1970 UTC): the
    // version line, and only the results later than that, which another TAKU counted after the
    // clear. What waited goes too.
    Verlaufsergebnis loeschen(std::int64_t nach);
    // The history as it stands, for the window: the file now and what waits. Nothing is made.
    Verlaufsstand lesen() const;

    const std::vector<Verlaufseintrag>& offen() const { return offen_; }
    QString dateipfad() const { return pfad_(); }

private:
    Verlaufsergebnis aendern(std::optional<std::int64_t> neu_nach);
    Verlaufsergebnis melden(const Dateiergebnis& ergebnis, bool loeschen);

    std::function<QString()> pfad_;
    std::vector<Verlaufseintrag> offen_; // reported, not yet in the file
    Schlafen schlafen_;
    Warten* warten_ = &schlafen_;
    std::chrono::milliseconds wartegrenze_{5000};
    bool in_transaktion_ = false;
};

} // namespace taku
