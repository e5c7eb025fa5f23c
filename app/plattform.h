// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the process sets up for Qt before a window shows: the platform for programs that show no
// window to a person, and a thread for Qt's painting where the user's process limit allows one.
#pragma once

namespace taku {

// Qt's offscreen platform unless QT_QPA_PLATFORM names one (tests, benchmarks, renderers); call
// before the application starts.
void offscreen_wenn_nicht_gesetzt();

// Whether one more thread can be started now (the user's process limit may forbid it).
bool thread_startbar();

// Qt's raster painting splits large drawings over its global thread pool, which starts a thread
// whenever it has none and waits for ever where that thread cannot start (a low process limit).
// So the pool gets its one thread before the window is first shown, and keeps it; the drawing
// surface keeps its own drawings below the size that is split at all, for where even that thread
// could not start. Called once the main window is made: the accessibility bus's thread, which
// Qt starts then and waits for just as blindly, comes first. False where the pool could not get
// its thread: Qt's own controls may then wait for ever where they paint much at once.
bool malen_mit_hoechstens_einem_thread();

} // namespace taku
