// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window lost from outside: its X window destroyed without a close request (a crashed window
// manager, a careless script), or the connection to the X server broken (xkill, a server gone).
// Either ends the session as a logout does: what waits is saved or named on standard error, the
// kept game's last move is on disk and its lock released, and the status is 0 where nothing was
// lost.
#pragma once

namespace taku {

class Sitzung;
class frm_TAKU;

// Watches the main window's X window for its destruction; another window of the program whose X
// window is destroyed closes as by its close button. A platform without X is left alone.
void zerstoerung_erkennen(frm_TAKU& fenster);

// While it lives, a process ended through exit() from within Qt (which is what Qt does when the
// X connection breaks) first ends the session and takes its status. The program's own return
// from main comes after it is gone and is left alone.
class Abbruchsicherung {
public:
    explicit Abbruchsicherung(Sitzung& sitzung);
    ~Abbruchsicherung();
    Abbruchsicherung(const Abbruchsicherung&) = delete;
    Abbruchsicherung& operator=(const Abbruchsicherung&) = delete;
};

} // namespace taku
