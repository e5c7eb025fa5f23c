// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The signals that end a session (SIGTERM, SIGINT, SIGHUP): taken through the event loop, so the
// window saves what waits and closes as at a logout; and should the window's thread not answer
// within the deadline, the process ends all the same, leaving a line that names what it could
// not save.
#pragma once

#include <chrono>

class QString;
class QWidget;

namespace taku {

class Sitzung;
class frm_TAKU;

// How long the window's thread has, from the first signal, before the process ends without it.
inline constexpr std::chrono::milliseconds notausgang_frist{800};

// The handlers and the deadline, first thing, before the application is made: a signal from
// then on is kept for the window. SIGINT and SIGHUP stay ignored where the process was started
// ignoring them (nohup, a background job). SIGXFSZ is ignored: a write past a file size limit
// fails as on a full disk.
void signale_abfangen();
// Once the application is made, before anything that might hang (making the window waits on
// threads of Qt's own): a signal that comes before the window is there ends any wait meanwhile
// (making the window reads the statistics, under their lock).
void signale_einrichten();
// Before the window is made: the session's waits end with a signal, and the emergency line says
// what it has not saved.
void sitzung_anbinden(Sitzung& sitzung);
// The window takes the signals from now on, and ends the session at once for one that came
// before.
void beenden_bei_signal(frm_TAKU& fenster);
// A signal has come: the session ends, and nothing waits for another TAKU any more.
bool ende_verlangt();

// Qt waits without a limit for threads of its own (the accessibility bus's when the window is
// made, the painting's pool): where none can start (the user's process limit), the process says
// so and ends rather than show a window that never paints. Before the window is made: false,
// with the line said, where not even one more thread can start.
bool thread_fuer_das_fenster();
// Once the window is made, where Qt's painting has no thread: the window is painted once off
// the screen, and should that hang, the process ends after malprobe_frist with a line saying why.
void probemalen(QWidget& fenster);
inline constexpr std::chrono::milliseconds malprobe_frist{5000};

// The line left on standard error when the process ends without its window's thread, and the
// status it ends with (1 where something is lost); set anew whenever what waits to be saved
// changes. Where the kept game's last move is not on disk then, a line says so and the status is 1.
void notausgang_text_setzen(const QString& zeile, int status);

} // namespace taku
