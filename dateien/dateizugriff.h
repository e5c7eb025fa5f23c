// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A file the game keeps, on disk: finding it, reading it, replacing it atomically and keeping
// aside what cannot be read. Nothing here knows what the bytes mean.
//
// Links are followed by the kernel alone, under its rules (permissions, protected links in
// shared folders): a name is looked up first, and everything after works from the open folder
// that really holds the file, checked by device and inode before anything is replaced.
#pragma once

#include "dateifehler.h"
#include "deskriptor.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>
#include <string_view>

#include <sys/stat.h>

namespace taku {

// How the player reads a file's name in a sentence, given its path: "die Statistikdatei %1".
using Benennung = QString (*)(const QString& pfad);

// An open folder and the name of a file in it: where the file really is.
class Dateiort {
public:
    Dateiort() = default;
    Dateiort(int ordner, std::string name, QString anzeige_ordner, Benennung benennen);
    Dateiort(Dateiort&&) noexcept = default;
    Dateiort& operator=(Dateiort&&) noexcept = default;

    int ordner() const { return ordner_.fd(); }
    const std::string& name() const { return name_; }
    // A file of this folder as the player should read it: "TAKU_.dat" in the current folder,
    // else with its folder.
    QString anzeige(const std::string& name) const;
    QString anzeige() const { return anzeige(name_); }
    // The file itself in a sentence, as its store names it: "die Statistikdatei TAKU_.dat".
    QString datei_phrase() const { return benennen_ ? benennen_(anzeige()) : anzeige(); }
    // "der Ordner /home/anna": the folder, for what only the folder decides (making and renaming files).
    QString ordner_phrase() const;

private:
    Deskriptor ordner_;
    std::string name_;
    QString anzeige_ordner_;
    Benennung benennen_ = nullptr;
};

struct Fund {
    Dateifehler fehler = Dateifehler::keiner;
    bool beim_lesen = false; // nothing was made: the file there could not be taken as it is
    QString datei;           // what the error concerns, as the player should read it
    Dateiort ort;            // where it is, without an error
    bool angelegt = false;   // made empty by this very lookup
};

// Finds the file a path names, following links as the kernel does, and creates it empty where
// it is missing. Never opens anything but a regular file, and never follows a link that belongs
// to another user (root's excepted): whoever owns the folder could point it at any file of ours.
// Errors name the file as benennen says.
Fund datei_finden(const QString& pfad, Benennung benennen);

// The path still leads to the file at ort, or to nothing where there is nothing: no link has
// been pointed elsewhere since it was found.
bool ort_gilt(const QString& pfad, const Dateiort& ort);

// Far above the small files the game writes; reading no more than this keeps a huge file
// harmless. A store whose file may be larger passes its own bound.
inline constexpr std::size_t lese_grenze = 64 * 1024;

struct Dateiinhalt {
    Dateifehler fehler = Dateifehler::keiner;
    bool vorhanden = false; // false: nothing of that name (any more)
    bool zu_gross = false;  // longer than the bound it was read with; bytes holds its start
    std::string bytes;
    std::optional<struct stat> merkmale; // device, inode, owner and mode
};

Dateiinhalt datei_lesen(const Dateiort& ort, std::size_t grenze = lese_grenze);

// Replaces the file with inhalt atomically (old content or new, never half) and makes the new
// name durable in its folder. The name must still be the file bisher, unchanged (absent or
// empty with none), or nothing is written (veraendert); the new file takes the owner and mode
// of merkmale. Copies left by a save that was killed are removed first. Call it under the lock.
Dateifehler datei_ersetzen(const Dateiort& ort, const std::string& inhalt, const std::optional<struct stat>& bisher,
                           const std::optional<struct stat>& merkmale);

struct Beiseitegelegt {
    Dateifehler fehler = Dateifehler::keiner;
    std::string name; // the file's new name in its folder
};

// The suffix of a file moved aside. It reads the same to German and English players; copies
// kept by earlier versions as "NAME.unlesbar" are left as they are.
inline constexpr std::string_view beiseite_endung = ".invalid";

// Renames the file, which must still be bisher, to "NAME.invalid" (".invalid.2", ... where
// that is taken), never replacing anything.
Beiseitegelegt beiseitelegen(const Dateiort& ort, const struct stat& bisher);

// Removes the file, which must still be bisher, and makes that durable in its folder. A file
// that is gone already is no failure.
Dateifehler entfernen(const Dateiort& ort, const struct stat& bisher);

// What a name in a folder is now, without following it; nullopt where there is none.
std::optional<struct stat> jetzt(int ordner, const std::string& name);
// The names in the open folder ordner, of whatever kind; none where it cannot be read.
std::vector<std::string> ordner_namen(int ordner);
// The copies that replacing the file at ort left behind when its process was killed, removed.
// Only where no other replace of that file can be under way: under its lock.
void reste_entfernen(const Dateiort& ort);
bool dieselbe(const struct stat& a, const struct stat& b);
// The same file with the same bytes as far as a write can tell (size and modification time),
// whatever else changed of it (a hard link, a chmod).
bool inhalt_unveraendert(const struct stat& a, const struct stat& b);

} // namespace taku
