// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dateisperre.h"

#include <cassert>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace taku {

namespace {

struct Versuch {
    enum class Ausgang { genommen, besetzt, fehlgeschlagen } ausgang = Ausgang::fehlgeschlagen;
    Deskriptor fd; // the lock file, holding its lock, when genommen
    Dateifehler fehler = Dateifehler::keiner;
    QString datei;
};

Versuch besetzt() { return {Versuch::Ausgang::besetzt, {}, Dateifehler::keiner, {}}; }
Versuch fehlgeschlagen(Dateifehler fehler, QString datei) { return {Versuch::Ausgang::fehlgeschlagen, {}, fehler, std::move(datei)}; }

// One try at the kernel lock on sperrname in ort's folder, opening or making the file without
// following a link or waiting on anything.
Versuch versuchen(const Dateiort& ort, const std::string& sperrname)
{
    const int ordner = ort.ordner();
    const char* name = sperrname.c_str();
    const QString sperrdatei = phrase_sperrdatei(ort.anzeige(sperrname));
    // Checked before the open and again after it, on every try: a FIFO or device swapped in
    // meanwhile is never waited on, a link never followed.
    const std::optional<struct stat> vorher = jetzt(ordner, sperrname);
    if (vorher && !S_ISREG(vorher->st_mode))
        return fehlgeschlagen(Dateifehler::keine_normale_datei, sperrdatei);
    constexpr int art = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    Deskriptor fd(::openat(ordner, name, art));
    if (!fd && errno != ENOENT)
        return fehlgeschlagen(aus_errno(errno, Dateifehler::schreibfehler), sperrdatei);
    if (!fd) {
        fd = Deskriptor(::openat(ordner, name, art | O_CREAT | O_EXCL, 0666));
        // Made by another TAKU just now.
        if (!fd && errno == EEXIST)
            return besetzt();
        if (!fd) {
            const Dateifehler fehler = aus_errno(errno, Dateifehler::schreibfehler);
            return fehlgeschlagen(fehler, ordner_entscheidet(fehler) ? ort.ordner_phrase() : sperrdatei);
        }
    }
    struct stat merkmale {};
    if (::fstat(fd.fd(), &merkmale) != 0 || !S_ISREG(merkmale.st_mode))
        return fehlgeschlagen(Dateifehler::keine_normale_datei, sperrdatei);
    if (::flock(fd.fd(), LOCK_EX | LOCK_NB) != 0) {
        const int fehler = errno;
        if (fehler == EWOULDBLOCK || fehler == EINTR)
            return besetzt();
        return fehlgeschlagen(aus_errno(fehler, Dateifehler::sperren_unmoeglich), sperrdatei);
    }
    // A lock on a file that no longer has the name locks nobody out.
    const std::optional<struct stat> dort = jetzt(ordner, sperrname);
    if (!dort || !dieselbe(*dort, merkmale))
        return besetzt();
    return {Versuch::Ausgang::genommen, std::move(fd), Dateifehler::keiner, {}};
}

} // namespace

Dateisperre::Dateisperre(const Dateiort& ort, std::chrono::milliseconds grenze, Warten& warten)
    : ort_(ort), sperrname_(ort.name() + ".lock")
{
    const auto beginn = std::chrono::steady_clock::now();
    bool gewartet = false;
    for (;;) {
        Versuch versuch = versuchen(ort_, sperrname_);
        if (versuch.ausgang == Versuch::Ausgang::genommen) {
            fd_ = std::move(versuch.fd);
            break;
        }
        if (versuch.ausgang == Versuch::Ausgang::fehlgeschlagen) {
            fehler_ = versuch.fehler;
            datei_ = std::move(versuch.datei);
            break;
        }
        const auto dauer = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - beginn);
        // Every pause, even one that ends the wait at once, is followed by vorbei().
        gewartet = gewartet || dauer < grenze;
        if (dauer >= grenze || !warten.weiter(dauer)) {
            fehler_ = Dateifehler::gesperrt;
            datei_ = ort_.datei_phrase();
            break;
        }
    }
    if (gewartet)
        warten.vorbei();
}

Dateisperre::~Dateisperre()
{
    // Removed while still held, so nobody can take the name's lock before the work is done.
    if (fd_)
        ::unlinkat(ort_.ordner(), sperrname_.c_str(), 0);
}

Dauersperre::Dauersperre(const Dateiort& ort, const std::string& sperrname)
{
    assert(!sperrname.empty() && sperrname.find('/') == std::string::npos);
    Versuch versuch = versuchen(ort, sperrname);
    fd_ = std::move(versuch.fd);
    fehler_ = versuch.fehler;
    datei_ = std::move(versuch.datei);
    stand_ = versuch.ausgang == Versuch::Ausgang::genommen ? Stand::gehalten
             : versuch.ausgang == Versuch::Ausgang::besetzt ? Stand::besetzt
                                                            : Stand::fehlgeschlagen;
}

Dauersperre::Dauersperre(Dauersperre&& andere) noexcept
    : fd_(std::move(andere.fd_)), stand_(std::exchange(andere.stand_, Stand::fehlgeschlagen)), fehler_(andere.fehler_),
      datei_(std::move(andere.datei_))
{
}

Dauersperre& Dauersperre::operator=(Dauersperre&& andere) noexcept
{
    std::swap(fd_, andere.fd_);
    std::swap(stand_, andere.stand_);
    std::swap(fehler_, andere.fehler_);
    std::swap(datei_, andere.datei_);
    return *this;
}

} // namespace taku
