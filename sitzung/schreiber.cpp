// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "schreiber.h"

#include <system_error>

namespace taku {

void Schreiber::geben(std::function<void()> auftrag)
{
    if (!faden_starten()) {
        auftrag();
        return;
    }
    {
        const std::lock_guard sperre(mutex_);
        // An older job still waiting is overtaken: only the newest matters.
        wartend_ = std::move(auftrag);
        beschaeftigt_ = true;
    }
    signal_.notify_one();
}

bool Schreiber::faden_starten()
{
    if (faden_.joinable())
        return true;
    if (ohne_faden_ || abgeschlossen_)
        return false;
    try {
        faden_ = std::thread(&Schreiber::arbeiten, this);
        return true;
    } catch (const std::system_error&) {
        // No thread to be had: every job is done at once instead.
        ohne_faden_ = true;
        return false;
    }
}

void Schreiber::arbeiten()
{
    std::unique_lock sperre(mutex_);
    for (;;) {
        signal_.wait(sperre, [this] { return wartend_ || aufhoeren_; });
        if (!wartend_)
            return;
        const std::function<void()> auftrag = std::move(*wartend_);
        wartend_.reset();
        sperre.unlock();
        auftrag();
        sperre.lock();
        if (!wartend_)
            beschaeftigt_ = false;
    }
}

void Schreiber::abschliessen()
{
    {
        const std::lock_guard sperre(mutex_);
        aufhoeren_ = true;
        abgeschlossen_ = true;
    }
    signal_.notify_one();
    // What still waits is done first.
    if (faden_.joinable())
        faden_.join();
}

} // namespace taku
