// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's choices that outlive a run, kept per user in "$XDG_CONFIG_HOME/taku/taku.conf"
// (~/.config/taku/ by default), a small INI text read and changed through the file-safety rules.
// A file that cannot be read or written never stops the game: it plays with the defaults, and
// says so in one line on standard error.
#pragma once

#include "warten.h"

#include <QString>

namespace taku {

class Einstellungen {
public:
    // The file the choices live in; with an empty path they live only as long as this.
    explicit Einstellungen(QString datei);

    // "Steine mit Zeichen": every stone carries the mark of its kind. Off by default.
    bool steine_mit_zeichen() const { return steine_mit_zeichen_; }
    void steine_mit_zeichen_setzen(bool an);
    // Who passes the time while another TAKU holds the file's lock, for a second at most (a
    // short sleep between tries unless set; it must outlive this).
    void warten_mit(Warten& warten) { warten_ = &warten; }

private:
    QString datei_;
    bool steine_mit_zeichen_ = false;
    bool fehler_gemeldet_ = false;
    bool zu_gross_gemeldet_ = false;
    Schlafen schlafen_;
    Warten* warten_ = &schlafen_;
};

// "$XDG_CONFIG_HOME/taku/taku.conf", or with that variable unset or relative
// "~/.config/taku/taku.conf"; empty where no home is known.
QString einstellungsdatei();

} // namespace taku
