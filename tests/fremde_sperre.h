// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Another TAKU's hold on a statistics file: the kernel lock on its lock file, until released.
#pragma once

#include <gtest/gtest.h>

#include <QString>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace taku::test {

class FremdeSperre {
public:
    explicit FremdeSperre(const QString& datei)
        : fd_(::open((datei + ".lock").toLocal8Bit().constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644))
    {
        EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
    }
    FremdeSperre(const FremdeSperre&) = delete;
    FremdeSperre& operator=(const FremdeSperre&) = delete;
    ~FremdeSperre() { freigeben(); }

    void freigeben()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

} // namespace taku::test
