// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The review's analysis beside the window: it rates a copy of the game's record on threads of
// its own and hands each rating to the window's thread as soon as it stands.
#pragma once

#include "rueckblick.h"

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class QObject;

namespace taku {

class Rueckblicksuche {
public:
    // eintrag and fertig run in empfaenger's thread, never after the search is stopped. Should no
    // thread be had, nothing runs and gestartet() says so.
    Rueckblicksuche(Spielverlauf verlauf, QObject* empfaenger, std::function<void(const Bewertung&)> eintrag, std::function<void()> fertig);
    // Stops at once and waits for the threads.
    ~Rueckblicksuche();
    Rueckblicksuche(const Rueckblicksuche&) = delete;
    Rueckblicksuche& operator=(const Rueckblicksuche&) = delete;

    bool gestartet() const { return thread_.joinable(); }

private:
    // Shared with the calls queued for the window: one may arrive after the search is gone.
    std::shared_ptr<std::atomic<bool>> abbruch_ = std::make_shared<std::atomic<bool>>(false);
    std::thread thread_;
};

} // namespace taku
