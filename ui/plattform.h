// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// For the programs that show no window to a person (tests, benchmarks, renderers).
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace taku {

// Qt's offscreen platform unless QT_QPA_PLATFORM names one; call before the application starts.
inline void offscreen_wenn_nicht_gesetzt()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace taku
