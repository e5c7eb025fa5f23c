// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a transaction does while another TAKU holds a file's lock.
#pragma once

#include <chrono>
#include <thread>

namespace taku {

class Warten {
public:
    virtual ~Warten() = default;
    // Between two tries for the lock, with the time waited so far; false stops waiting.
    virtual bool weiter(std::chrono::milliseconds gewartet) = 0;
    // The wait has ended, with the lock or without it.
    virtual void vorbei() {}
};

// A short sleep between tries, for a program without windows.
class Schlafen : public Warten {
public:
    bool weiter(std::chrono::milliseconds) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return true;
    }
};

} // namespace taku
