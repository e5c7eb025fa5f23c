// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Work that keeps something on disk, done off the window's thread by one thread of its own, in
// order, where only the newest job waiting matters: one that is overtaken before it starts is
// dropped. Where no thread can be had, each job is done at once.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace taku {

class Schreiber {
public:
    Schreiber() = default;
    Schreiber(const Schreiber&) = delete;
    Schreiber& operator=(const Schreiber&) = delete;
    ~Schreiber() { abschliessen(); }

    void geben(std::function<void()> auftrag);
    // Returns once the newest job is done; every job from then on is done at once.
    void abschliessen();
    // A job waits or runs. Lock-free, so that a signal handler may ask.
    bool beschaeftigt() const { return beschaeftigt_.load(); }

private:
    bool faden_starten();
    void arbeiten();

    std::mutex mutex_;
    std::condition_variable signal_;
    std::optional<std::function<void()>> wartend_;
    bool aufhoeren_ = false;
    bool abgeschlossen_ = false;
    bool ohne_faden_ = false;
    std::atomic<bool> beschaeftigt_{false};
    static_assert(std::atomic<bool>::is_always_lock_free);
    std::thread faden_;
};

} // namespace taku
