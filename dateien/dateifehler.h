// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Why a file access failed, and how the player is told: the file that is wrong, what is wrong
// with it and what to do.
#pragma once

#include <QString>

namespace taku {

enum class Dateifehler {
    keiner,
    kein_platz,
    keine_berechtigung,
    verknuepfung_verweigert,
    fremde_verknuepfung,
    schreibgeschuetzt,
    ordner_fehlt,
    kein_ordner, // a file, or a link that leads nowhere, where a folder of the path should be
    lesefehler,
    schreibfehler,
    keine_normale_datei,
    gesperrt,
    sperren_unmoeglich,
    veraendert,
    name_zu_lang,
    fremder_ordner,
    nur_lesbar, // its owner made it read-only: it is left as it is
};

// "kein Speicherplatz mehr", "keine Berechtigung", ...; empty for keiner.
QString fehlertext(Dateifehler fehler);
// One or two sentences naming the file (a phrase such as "die Sperrdatei TAKU_.dat.lock" or
// "der Ordner /home/anna", always the subject of its sentence), what is wrong with it and what
// the player can do.
QString befund(Dateifehler fehler, const QString& datei);

// The phrases befund names a lock file and a folder with: "die Sperrdatei /home/anna/TAKU_.dat.lock",
// "der Ordner /home/anna", in the player's language. Each store names its own files.
QString phrase_sperrdatei(const QString& pfad);
QString phrase_ordner(const QString& pfad);

// Where making, renaming or removing a file failed so, the folder refused, not the file: the
// message names the folder.
bool ordner_entscheidet(Dateifehler fehler);

// What a system call's errno means to the player; sonst where it means nothing in particular.
Dateifehler aus_errno(int fehler, Dateifehler sonst);

} // namespace taku
