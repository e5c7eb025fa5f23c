// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's choices that outlive a run, kept per user in "$XDG_CONFIG_HOME/taku/taku.conf"
// (~/.config/taku/ by default). A file that cannot be read or written never stops the game: it
// plays with the defaults, and says so in one line on standard error.
#pragma once

#include <QString>

namespace taku {

class Einstellungen {
public:
    // The file the choices live in; with an empty path they live only as long as this.
    explicit Einstellungen(QString datei);

    // "Steine mit Zeichen": every stone carries the mark of its kind. Off by default.
    bool steine_mit_zeichen() const { return steine_mit_zeichen_; }
    void steine_mit_zeichen_setzen(bool an);

private:
    // The file may be opened: missing, or a regular file; never a FIFO, which would block for good.
    bool oeffenbar() const;

    QString datei_;
    bool steine_mit_zeichen_ = false;
};

// "$XDG_CONFIG_HOME/taku/taku.conf", or with that variable unset or relative "~/.config/taku/taku.conf".
QString einstellungsdatei();

} // namespace taku
