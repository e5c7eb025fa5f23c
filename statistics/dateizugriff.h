// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics file on disk: reading it, replacing it atomically, and German reasons for
// every way either can fail. Nothing here knows what the bytes mean.
#pragma once

#include <QLockFile>
#include <QString>

#include <optional>
#include <string>

#include <sys/stat.h>

namespace taku {

// Why a file access failed, in words the player understands.
enum class Dateifehler {
    keiner,
    kein_platz,
    keine_berechtigung,
    schreibgeschuetzt,
    ordner_fehlt,
    lesefehler,
    schreibfehler,
    keine_normale_datei,
    gesperrt,
};

// "kein Speicherplatz mehr", "keine Berechtigung", ...; empty for keiner.
QString fehlertext(Dateifehler fehler);

struct Dateiinhalt {
    bool vorhanden = false;             // false: there is no file of that name
    std::string bytes;                  // at most lese_grenze of them
    std::optional<struct stat> merkmale; // owner and mode, to keep them on replacing
    Dateifehler fehler = Dateifehler::keiner;
};

// A real file is some sixty bytes; reading no more than this keeps a huge file harmless.
inline constexpr std::size_t lese_grenze = 64 * 1024;

// The file behind any symlinks, resolved as the kernel does, even one that does not exist yet:
// where a read and a save really go. Absolute, looked up anew at every call.
QString endziel(const QString& pfad);

// Reads a regular file, or a symlink to one. Anything else (a folder, a FIFO, a device) is
// never opened: it would block, or reading it could have effects.
Dateiinhalt datei_lesen(const QString& pfad);

// Replaces the file with inhalt atomically (old content or new, never half), keeping the owner
// and mode in merkmale, and makes the new name durable in its folder.
Dateifehler datei_ersetzen(const QString& pfad, const std::string& inhalt, const std::optional<struct stat>& merkmale);

// The lock beside a file ("TAKU_.dat.lock"), beside the symlink's target where the name is one,
// so that every TAKU writing the same file takes the same lock. Held as long as this lives. A lock
// left by a TAKU that was killed is taken over; one held by a running TAKU is waited for briefly.
class Dateisperre {
public:
    explicit Dateisperre(const QString& pfad);
    Dateisperre(const Dateisperre&) = delete;
    Dateisperre& operator=(const Dateisperre&) = delete;

    Dateifehler fehler() const { return fehler_; }

private:
    QLockFile sperre_;
    Dateifehler fehler_ = Dateifehler::keiner;
};

} // namespace taku
