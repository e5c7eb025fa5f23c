// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// For the programs that show no window to a person (tests, benchmarks, renderers).
#pragma once

#include <QByteArray>
#include <QThreadPool>
#include <QtGlobal>

#include <system_error>
#include <thread>

namespace taku {

// Qt's offscreen platform unless QT_QPA_PLATFORM names one; call before the application starts.
inline void offscreen_wenn_nicht_gesetzt()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Qt's raster painting splits large drawings over its global thread pool, which starts a thread
// whenever it has none and waits for ever where that thread cannot start (a low process limit).
// So the pool gets its one thread before the window is first shown, and keeps it; the drawing
// surface keeps its own drawings below the size that is split at all, for where even that thread
// could not start. Called once the main window is made: the accessibility bus's thread, which
// Qt starts then and waits for just as blindly, comes first.
// The pool could not get its thread: Qt's own controls may then wait for ever where they paint
// much at once, so a window full of them is better not opened.
inline bool& malthread_fehlt()
{
    static bool fehlt = false;
    return fehlt;
}

// Whether one more thread can be started now (the user's process limit may forbid it).
inline bool thread_startbar()
{
    try {
        std::thread([] {}).join();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

inline void malen_mit_hoechstens_einem_thread()
{
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(1);
    pool->setExpiryTimeout(-1);
    // A task whose thread cannot start is lost, and the pool would wait for it at the exit: it
    // is given one only where a thread can be had.
    if (!thread_startbar()) {
        malthread_fehlt() = true;
        return;
    }
    pool->start([] {});
}

} // namespace taku
