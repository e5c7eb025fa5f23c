// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rueckblicksuche.h"

#include <QMetaObject>
#include <QObject>

#include <system_error>

namespace taku {

Rueckblicksuche::Rueckblicksuche(Spielverlauf verlauf, QObject* empfaenger, std::function<void(const Bewertung&)> eintrag,
                                 std::function<void()> fertig)
{
    const auto rechnen = [abbruch = abbruch_, verlauf = std::move(verlauf), empfaenger, eintrag = std::move(eintrag), fertig = std::move(fertig)] {
        const auto melden = [&](std::function<void()> aufruf) {
            QMetaObject::invokeMethod(
                empfaenger,
                [abbruch, aufruf = std::move(aufruf)] {
                    if (!*abbruch)
                        aufruf();
                },
                Qt::QueuedConnection);
        };
        if (rueckblick(verlauf, {}, [&](const Bewertung& b) { melden([eintrag, b] { eintrag(b); }); }, abbruch.get()))
            melden(fertig);
    };
    try {
        thread_ = std::thread(rechnen);
    } catch (const std::system_error&) {
        // Rating a whole game here would stop the window for seconds: the window says it could not start.
    }
}

Rueckblicksuche::~Rueckblicksuche()
{
    *abbruch_ = true;
    if (thread_.joinable())
        thread_.join();
}

} // namespace taku
