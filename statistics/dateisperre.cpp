// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dateisperre.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace taku {

Dateisperre::Dateisperre(const Dateiort& ort, std::chrono::milliseconds grenze, Warten& warten)
    : ort_(ort), sperrname_(ort.name() + ".lock")
{
    const auto beginn = std::chrono::steady_clock::now();
    bool gewartet = false;
    for (;;) {
        const Versuch versuch = versuchen();
        if (versuch != Versuch::besetzt)
            break;
        const auto dauer = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - beginn);
        // Every pause, even one that ends the wait at once, is followed by vorbei().
        gewartet = gewartet || dauer < grenze;
        if (dauer >= grenze || !warten.weiter(dauer)) {
            fehler_ = Dateifehler::gesperrt;
            datei_ = phrase_statistikdatei(ort_.anzeige());
            break;
        }
    }
    if (gewartet)
        warten.vorbei();
}

Dateisperre::Versuch Dateisperre::fehlgeschlagen(Dateifehler fehler, QString datei)
{
    fehler_ = fehler;
    datei_ = std::move(datei);
    return Versuch::fehlgeschlagen;
}

Dateisperre::Versuch Dateisperre::versuchen()
{
    const int ordner = ort_.ordner();
    const char* name = sperrname_.c_str();
    const QString sperrdatei = phrase_sperrdatei(ort_.anzeige(sperrname_));
    // Checked before the open and again after it, on every try: a FIFO or device swapped in
    // meanwhile is never waited on, a link never followed.
    const std::optional<struct stat> vorher = jetzt(ordner, sperrname_);
    if (vorher && !S_ISREG(vorher->st_mode))
        return fehlgeschlagen(Dateifehler::keine_normale_datei, sperrdatei);
    constexpr int art = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    int fd = ::openat(ordner, name, art);
    if (fd < 0 && errno != ENOENT)
        return fehlgeschlagen(aus_errno(errno, Dateifehler::schreibfehler), sperrdatei);
    if (fd < 0) {
        fd = ::openat(ordner, name, art | O_CREAT | O_EXCL, 0666);
        // Made by another TAKU just now.
        if (fd < 0 && errno == EEXIST)
            return Versuch::besetzt;
        if (fd < 0) {
            // Whether a file can be made there is the folder's to say.
            const Dateifehler fehler = aus_errno(errno, Dateifehler::schreibfehler);
            const bool ordner_sagt = fehler == Dateifehler::keine_berechtigung || fehler == Dateifehler::schreibgeschuetzt ||
                                     fehler == Dateifehler::kein_platz;
            return fehlgeschlagen(fehler, ordner_sagt ? ort_.ordner_phrase() : sperrdatei);
        }
    }
    struct stat merkmale {};
    if (::fstat(fd, &merkmale) != 0 || !S_ISREG(merkmale.st_mode)) {
        ::close(fd);
        return fehlgeschlagen(Dateifehler::keine_normale_datei, sperrdatei);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int fehler = errno;
        ::close(fd);
        if (fehler == EWOULDBLOCK || fehler == EINTR)
            return Versuch::besetzt;
        return fehlgeschlagen(aus_errno(fehler, Dateifehler::sperren_unmoeglich), sperrdatei);
    }
    // A lock on a file that no longer has the name locks nobody out.
    const std::optional<struct stat> dort = jetzt(ordner, sperrname_);
    if (!dort || !dieselbe(*dort, merkmale)) {
        ::close(fd);
        return Versuch::besetzt;
    }
    fd_ = fd;
    return Versuch::genommen;
}

Dateisperre::~Dateisperre()
{
    if (fd_ < 0)
        return;
    // Removed while still held, so nobody can take the name's lock before the work is done.
    ::unlinkat(ort_.ordner(), sperrname_.c_str(), 0);
    ::close(fd_);
}

} // namespace taku
