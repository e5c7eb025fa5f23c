// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The signals that end a session (SIGTERM, SIGINT, SIGHUP), taken through the event loop.
#pragma once

namespace taku {

class frm_TAKU;

// From now on a logout or kill ends the program through the window's sitzung_beenden, so that
// what waits to be saved gets its chance instead of vanishing with the process.
void beenden_bei_signal(frm_TAKU& fenster);

} // namespace taku
