// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into a test's child: every read of a file named TAKU_.dat fails with EIO after a
// successful open, as on a failing disk or a broken network share.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

extern "C" ssize_t read(int fd, void* puffer, size_t anzahl)
{
    using Lesen = ssize_t (*)(int, void*, size_t);
    static const auto echt = reinterpret_cast<Lesen>(dlsym(RTLD_NEXT, "read"));
    char verweis[64];
    std::snprintf(verweis, sizeof verweis, "/proc/self/fd/%d", fd);
    char ziel[PATH_MAX];
    const ssize_t laenge = readlink(verweis, ziel, sizeof ziel - 1);
    if (laenge > 0) {
        ziel[laenge] = '\0';
        const char* name = std::strrchr(ziel, '/');
        if (name && std::strcmp(name, "/TAKU_.dat") == 0) {
            errno = EIO;
            return -1;
        }
    }
    return echt(fd, puffer, anzahl);
}
