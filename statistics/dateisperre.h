// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The lock that makes every change of the statistics file one transaction among all TAKU.
#pragma once

#include "dateizugriff.h"
#include "warten.h"

#include <chrono>

namespace taku {

// The lock beside a file ("TAKU_.dat.lock" in the folder that really holds it), held as long as
// this lives. A kernel lock: a TAKU that dies releases it. Every open is non-blocking and
// checked, on every try, so no FIFO or device put in its place can hang or fool it. While
// another TAKU holds it, warten passes the time, for at most grenze.
//
// The holder removes the lock file's name while it still holds the lock; whoever takes a lock
// then checks that the name still leads to the file it locked, or tries again.
class Dateisperre {
public:
    Dateisperre(const Dateiort& ort, std::chrono::milliseconds grenze, Warten& warten);
    Dateisperre(const Dateisperre&) = delete;
    Dateisperre& operator=(const Dateisperre&) = delete;
    ~Dateisperre();

    Dateifehler fehler() const { return fehler_; }
    // The file the error concerns ("die Sperrdatei TAKU_.dat.lock"), the folder where only it
    // decides, or the statistics file while another TAKU holds it.
    QString datei() const { return datei_; }

private:
    enum class Versuch { genommen, besetzt, fehlgeschlagen };
    Versuch versuchen();
    Versuch fehlgeschlagen(Dateifehler fehler, QString datei);

    const Dateiort& ort_;
    std::string sperrname_;
    int fd_ = -1;
    Dateifehler fehler_ = Dateifehler::keiner;
    QString datei_;
};

} // namespace taku
