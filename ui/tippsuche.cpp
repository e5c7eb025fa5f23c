// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tippsuche.h"

#include <QMetaObject>
#include <QObject>

namespace taku {

Tippsuche::Tippsuche(const Bitstellung& stellung, QObject* empfaenger, std::function<void(const Tipp&)> fertig)
{
    thread_ = std::thread([this, stellung, empfaenger, fertig = std::move(fertig)] {
        const std::optional<Tipp> ergebnis = tipp(stellung, budget, messung, &abbruch_);
        if (!ergebnis || abbruch_)
            return;
        // The window decides in its own thread whether the answer still fits the board; gone by
        // then, it takes the call with it.
        QMetaObject::invokeMethod(empfaenger, [fertig, t = *ergebnis] { fertig(t); }, Qt::QueuedConnection);
    });
}

Tippsuche::~Tippsuche()
{
    abbruch_ = true;
    thread_.join();
}

} // namespace taku
