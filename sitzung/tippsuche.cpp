// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tippsuche.h"

#include <QMetaObject>
#include <QObject>

#include <system_error>

namespace taku {

Tippsuche::Tippsuche(const Bitstellung& stellung, QObject* empfaenger, std::function<void(const Tipp&)> fertig)
{
    const auto suchen = [this, stellung, empfaenger, fertig = std::move(fertig)](unsigned threads) {
        const std::optional<Tipp> ergebnis = tipp(stellung, budget, messung, &abbruch_, threads);
        if (!ergebnis || abbruch_)
            return;
        // The window decides in its own thread whether the answer still fits the board; gone by
        // then, it takes the call with it.
        QMetaObject::invokeMethod(empfaenger, [fertig, t = *ergebnis] { fertig(t); }, Qt::QueuedConnection);
    };
    try {
        thread_ = std::thread(suchen, 0u);
    } catch (const std::system_error&) {
        // A machine out of threads: the answer comes all the same, a moment later, while the
        // window waits for it.
        suchen(1u);
    }
}

Tippsuche::~Tippsuche()
{
    abbruch_ = true;
    if (thread_.joinable())
        thread_.join();
}

} // namespace taku
