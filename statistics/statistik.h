// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The match statistics: games won, lost and in all, kept in "TAKU_.dat".
//
// The file is the truth. Every change (a win, a loss, clearing, the exit command's save) is one
// transaction: lock, read, apply, write atomically, unlock; so any number of TAKU sharing a folder
// never lose a count. Memory holds only the last read and what could not be written yet.
#pragma once

#include "dateizugriff.h"
#include "statistikdatei.h"

#include <QString>

#include <cstdint>

namespace taku {

inline const QString statistik_dateiname = QStringLiteral("TAKU_.dat");

struct Speicherergebnis {
    Dateifehler fehler = Dateifehler::keiner;
    bool beim_lesen = false;  // the file could not be read, so nothing was written
    bool vorgemerkt = false;  // reported games wait to be written
    bool nicht_geloescht = false; // "Löschen" failed and was dropped

    explicit operator bool() const { return fehler == Dateifehler::keiner; }
    QString grund() const { return fehlertext(fehler); }
    // "Die Statistik konnte nicht gespeichert werden: kein Speicherplatz mehr." and the like.
    QString ursache() const;
    // The short German warning the windows show: the cause, and that waiting games stay kept.
    QString warnung() const;
};

class Statistik {
public:
    // The file is looked up in ordner at every access; with no folder given, in the process's
    // current folder, so a folder renamed while TAKU runs still holds its file.
    explicit Statistik(QString ordner = {});

    // Reads the counters; creates the file with three zeros when there is none. Games that
    // could not be saved before are written now.
    Speicherergebnis statistik_laden();
    // The exit command: writes what waits, or creates a missing file. With nothing waiting, a
    // file that exists is left exactly as it is; every game in it was saved when it was reported.
    Speicherergebnis statistik_speichern();
    // All counters to 0, written at once. A clear that fails is dropped, never kept for later:
    // run then, it would erase games that another TAKU reported meanwhile.
    Speicherergebnis statistik_loeschen();
    // Count a reported game and write it at once. When that fails the game waits and every
    // later transaction tries again.
    Speicherergebnis gewonnen();
    Speicherergebnis verloren();

    // What the player sees: the file as last read, plus what waits to be written.
    std::int64_t gewonnene_partien() const { return angezeigt_[0]; }
    std::int64_t verlorene_partien() const { return angezeigt_[1]; }
    // Always won + lost.
    std::int64_t gesamte_partien() const { return angezeigt_[2]; }
    // Something waits to be written.
    bool vorgemerkt() const;

    QString dateipfad() const;

private:
    struct Vormerkung {
        bool geloescht = false; // clear before adding
        std::int64_t gewonnen = 0;
        std::int64_t verloren = 0;
    };

    Speicherergebnis transaktion();
    Zaehlerstaende angewandt(const Zaehlerstaende& basis) const;
    void anzeige_berechnen();
    Speicherergebnis fehlgeschlagen(Dateifehler fehler, bool beim_lesen);

    QString ordner_;
    Zaehlerstaende gelesen_{};
    Vormerkung offen_;
    Zaehlerstaende angezeigt_{};
};

} // namespace taku
