// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into a test's child: notes every readlink and realpath of a path inside the folder
// TAKU_AUFLOESUNG_ORDNER, one line each in the file TAKU_AUFLOESUNG_PROTOKOLL, and then does
// what was asked. A store that lets the kernel follow its links leaves the file empty.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

void notieren(const char* funktion, const char* pfad)
{
    const char* ordner = std::getenv("TAKU_AUFLOESUNG_ORDNER");
    const char* protokoll = std::getenv("TAKU_AUFLOESUNG_PROTOKOLL");
    if (!pfad || !ordner || !protokoll || !std::strstr(pfad, ordner))
        return;
    const int fd = ::open(protokoll, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    for (const char* teil : {funktion, " ", pfad, "\n"})
        (void)!::write(fd, teil, std::strlen(teil));
    ::close(fd);
}

template <typename F>
F echt(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

ssize_t readlink(const char* pfad, char* puffer, size_t laenge)
{
    notieren("readlink", pfad);
    static const auto f = echt<ssize_t (*)(const char*, char*, size_t)>("readlink");
    return f(pfad, puffer, laenge);
}

ssize_t __readlink_chk(const char* pfad, char* puffer, size_t laenge, size_t)
{
    return readlink(pfad, puffer, laenge);
}

ssize_t readlinkat(int ordner, const char* pfad, char* puffer, size_t laenge)
{
    notieren("readlinkat", pfad);
    static const auto f = echt<ssize_t (*)(int, const char*, char*, size_t)>("readlinkat");
    return f(ordner, pfad, puffer, laenge);
}

ssize_t __readlinkat_chk(int ordner, const char* pfad, char* puffer, size_t laenge, size_t)
{
    return readlinkat(ordner, pfad, puffer, laenge);
}

char* realpath(const char* pfad, char* ergebnis)
{
    notieren("realpath", pfad);
    static const auto f = echt<char* (*)(const char*, char*)>("realpath");
    return f(pfad, ergebnis);
}

char* __realpath_chk(const char* pfad, char* ergebnis, size_t)
{
    return realpath(pfad, ergebnis);
}

char* canonicalize_file_name(const char* pfad)
{
    notieren("canonicalize_file_name", pfad);
    static const auto f = echt<char* (*)(const char*)>("canonicalize_file_name");
    return f(pfad);
}

} // extern "C"
