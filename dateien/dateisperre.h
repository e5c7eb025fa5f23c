// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The kernel's locks that keep several running TAKU from spoiling each other's files, of two
// kinds: a short one around one read-modify-write, and one held for a process's whole life.
#pragma once

#include "dateizugriff.h"
#include "deskriptor.h"
#include "warten.h"

#include <chrono>
#include <string>

namespace taku {

// The short lock beside a file ("NAME.lock" in the folder that really holds it), held as long as
// this lives, around one transaction. A kernel lock: a TAKU that dies releases it. Every open is
// non-blocking and checked, on every try, so no FIFO or device put in its place can hang or fool
// it. While another TAKU holds it, warten passes the time, for at most grenze.
//
// The holder removes the lock file's name while it still holds the lock, so no lock files pile
// up; whoever takes a lock then checks that the name still leads to the file it locked, or tries
// again.
class Dateisperre {
public:
    Dateisperre(const Dateiort& ort, std::chrono::milliseconds grenze, Warten& warten);
    Dateisperre(const Dateisperre&) = delete;
    Dateisperre& operator=(const Dateisperre&) = delete;
    ~Dateisperre();

    Dateifehler fehler() const { return fehler_; }
    // What the error concerns: the lock file ("die Sperrdatei TAKU_.dat.lock"), the folder where
    // only it decides, or the file itself while another TAKU holds the lock.
    QString datei() const { return datei_; }

private:
    const Dateiort& ort_;
    std::string sperrname_;
    Deskriptor fd_;
    Dateifehler fehler_ = Dateifehler::keiner;
    QString datei_;
};

// A lock held for as long as this lives, taken without waiting, on a lock file of its own in
// ort's folder that is never renamed or removed while held. An atomic replace swaps the inode
// under a lock on the data file itself, so this one lives in a file beside it that nothing but
// this lock ever opens; the name stays when the lock is released. It is for a folder that only
// its user can change (whoever may delete the lock file there can break it), and sperrname is a
// plain name of its own: not a data file's, nor the short lock's "NAME.lock".
class Dauersperre {
public:
    enum class Stand {
        gehalten,       // this process holds it until it ends or lets go
        besetzt,        // another running process holds it
        fehlgeschlagen, // see fehler()
    };

    // One try at the lock on sperrname in ort's folder, making the file where it is missing.
    Dauersperre(const Dateiort& ort, const std::string& sperrname);
    Dauersperre(Dauersperre&& andere) noexcept;
    Dauersperre& operator=(Dauersperre&& andere) noexcept;

    Stand stand() const { return stand_; }
    Dateifehler fehler() const { return fehler_; }
    // The lock file, or the folder where only it decides, as the error concerns it.
    QString datei() const { return datei_; }

private:
    // The name stays when it closes: removed, another TAKU could lock a fresh file of that name meanwhile.
    Deskriptor fd_;
    Stand stand_ = Stand::fehlgeschlagen;
    Dateifehler fehler_ = Dateifehler::keiner;
    QString datei_;
};

} // namespace taku
