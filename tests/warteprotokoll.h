// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A wait for a file's lock that notes every pause and, at the pause a test names, does what it says.
#pragma once

#include "warten.h"

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace taku::test {

class Protokoll : public Warten {
public:
    bool weiter(std::chrono::milliseconds gewartet) override
    {
        pausen.push_back(gewartet);
        if (bei_pause)
            bei_pause(static_cast<int>(pausen.size()));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return weiter_warten;
    }
    void vorbei() override { ++vorbei_gemeldet; }

    std::function<void(int)> bei_pause;
    bool weiter_warten = true;
    std::vector<std::chrono::milliseconds> pausen;
    int vorbei_gemeldet = 0;
};

} // namespace taku::test
