// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A full disk for as long as this lives, even for root: no file grows past so many bytes, and a
// write past them fails (EFBIG) instead of killing the process.
#pragma once

#include <csignal>

#include <sys/resource.h>

namespace taku::test {

class Dateigrenze {
public:
    explicit Dateigrenze(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN))
    {
        gesetzt_ = getrlimit(RLIMIT_FSIZE, &alt_) == 0;
        rlimit eng = alt_;
        eng.rlim_cur = bytes;
        gesetzt_ = gesetzt_ && setrlimit(RLIMIT_FSIZE, &eng) == 0;
    }
    ~Dateigrenze()
    {
        setrlimit(RLIMIT_FSIZE, &alt_);
        std::signal(SIGXFSZ, handler_);
    }
    Dateigrenze(const Dateigrenze&) = delete;
    Dateigrenze& operator=(const Dateigrenze&) = delete;

    // The limit holds.
    bool gesetzt() const { return gesetzt_; }

private:
    rlimit alt_{};
    void (*handler_)(int);
    bool gesetzt_ = false;
};

} // namespace taku::test
