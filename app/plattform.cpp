// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plattform.h"

#include <QByteArray>
#include <QThreadPool>
#include <QtGlobal>

#include <system_error>
#include <thread>

namespace taku {

void offscreen_wenn_nicht_gesetzt()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

bool thread_startbar()
{
    try {
        std::thread([] {}).join();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

bool malen_mit_hoechstens_einem_thread()
{
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(1);
    pool->setExpiryTimeout(-1);
    // A task whose thread cannot start is lost, and the pool would wait for it at the exit: it
    // is given one only where a thread can be had.
    if (!thread_startbar())
        return false;
    pool->start([] {});
    return true;
}

} // namespace taku
