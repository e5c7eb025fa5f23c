// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hint's analysis beside the window: it plays out a copy of the position on threads of its
// own, never touching the game, and hands its answer to the window's thread.
#pragma once

#include "ausspielen.h"

#include <atomic>
#include <functional>
#include <optional>
#include <thread>

class QObject;

namespace taku {

class Tippsuche {
public:
    // The menu's budget: the candidates' playouts, then the chosen field's own measure (a
    // standard error of at most one point).
    static constexpr int budget = tipp_budget;
    static constexpr int messung = tipp_messung;

    // fertig runs in empfaenger's thread, unless the search is stopped first.
    Tippsuche(const Bitstellung& stellung, QObject* empfaenger, std::function<void(const Tipp&)> fertig);
    // Stops at once and waits for the threads.
    ~Tippsuche();
    Tippsuche(const Tippsuche&) = delete;
    Tippsuche& operator=(const Tippsuche&) = delete;

private:
    std::atomic<bool> abbruch_{false};
    std::thread thread_;
};

} // namespace taku
