// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A file the game keeps, read, or changed as one transaction among every running TAKU: found,
// locked, read, rewritten by its store, replaced atomically and released, in one call. A store
// adds only its format and its meaning.
#pragma once

#include "dateisperre.h"
#include "dateizugriff.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace taku {

// How a read or a change ended.
struct Dateiergebnis {
    Dateifehler fehler = Dateifehler::keiner;
    bool beim_lesen = false; // the file could not be taken as it is: nothing was written
    QString datei;           // what the error concerns, as the player reads it
    QString aufbewahrt;      // what could not be understood was kept aside under this name

    explicit operator bool() const { return fehler == Dateifehler::keiner; }
};

struct Dateistand {
    Dateiergebnis ergebnis;
    Dateiinhalt inhalt;
};

// Reads the file at pfad without its lock; a file that is missing is read as absent, and nothing
// is made. benennen names it in the errors; no more than lesegrenze bytes are read.
Dateistand datei_einlesen(const QString& pfad, Benennung benennen, std::size_t lesegrenze = lese_grenze);

// The store's part of a change: from what the file holds now (nothing, where it is missing) the
// bytes it is to hold, or nothing where the store does not understand what it holds.
using Umschreibung = std::function<std::optional<std::string>(const Dateiinhalt& jetzt)>;

// One change of the file at pfad: finds it, takes its short lock (warten passes the time while
// another TAKU holds it, for at most grenze), reads it, asks umschreiben, and replaces the file
// atomically unless something changed it since it was read. What umschreiben does not understand
// is kept aside byte for byte under a name that replaces nothing, and umschreiben is asked again
// as for a missing file. A file that exists but cannot be read is never written. Where a link
// was pointed elsewhere or the file changed meanwhile, it starts over, a few times at most.
// umschreiben sees no more than lesegrenze bytes.
Dateiergebnis datei_aendern(const QString& pfad, Benennung benennen, std::chrono::milliseconds grenze, Warten& warten,
                            const Umschreibung& umschreiben, std::size_t lesegrenze = lese_grenze);

} // namespace taku
