// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A file descriptor with one owner: closed when the owner goes, handed on by moving.
#pragma once

#include <utility>

#include <unistd.h>

namespace taku {

class Deskriptor {
public:
    Deskriptor() = default;
    // Takes fd, which may be negative: a failed open, owning nothing.
    explicit Deskriptor(int fd) : fd_(fd) {}
    Deskriptor(Deskriptor&& anderer) noexcept : fd_(std::exchange(anderer.fd_, -1)) {}
    Deskriptor& operator=(Deskriptor&& anderer) noexcept
    {
        std::swap(fd_, anderer.fd_);
        return *this;
    }
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;
    ~Deskriptor() { schliessen(); }

    int fd() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Closed now: false where the close reported an error (for a file written, what it wrote
    // may not have reached the disk), with errno saying why. Nothing open is no error.
    bool schliessen()
    {
        return fd_ < 0 || ::close(std::exchange(fd_, -1)) == 0;
    }
    // Given up to a new owner (fdopendir, say), which closes it.
    int abgeben() { return std::exchange(fd_, -1); }

private:
    int fd_ = -1;
};

} // namespace taku
