// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The match statistics: games won, lost and in all, kept in "TAKU_.dat".
//
// The file is the truth. Every change (a win, a loss, clearing, the exit command's save) is one
// transaction: lock, read, apply, write atomically, unlock; so any number of TAKU sharing a folder
// never lose a count. Memory holds only the last read and what could not be written yet.
#pragma once

#include "dateiaenderung.h"
#include "statistikdatei.h"
#include "warten.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>

namespace taku {

inline const QString statistik_dateiname = QStringLiteral("TAKU_.dat");

// How the player reads the statistics file's name in a sentence: "die Statistikdatei /home/anna/TAKU_.dat".
QString phrase_statistikdatei(const QString& pfad);

// The operation a failure spoiled.
enum class Vorgang { speichern, lesen, loeschen };

struct Speicherergebnis {
    Dateifehler fehler = Dateifehler::keiner;
    Vorgang vorgang = Vorgang::speichern;
    QString datei;           // the file that is wrong: "die Sperrdatei TAKU_.dat.lock"
    bool vorgemerkt = false; // reported games wait to be written
    QString aufbewahrt;      // a file that could not be understood was kept under this name
    bool voll = false;       // the file was read and left as it was: a count in it cannot grow any more
    QString zusatz;          // the history's word on the same press, where it has one

    explicit operator bool() const { return fehler == Dateifehler::keiner && !voll; }
    // Something the player must be told: a failure, a file kept aside, or the history's word.
    bool melden() const { return !*this || !aufbewahrt.isEmpty() || !zusatz.isEmpty(); }
    // "kein Speicherplatz mehr", "Zähler am Ende", ...; empty without a failure.
    QString grund() const;
    // "Die Statistik konnte nicht gespeichert werden. Für die Statistikdatei TAKU_.dat ist kein
    // Speicherplatz mehr frei. Bitte Platz schaffen." and the like; empty without a failure.
    QString ursache() const;
    // What the windows show: the cause, a file kept aside, that waiting games stay kept, and the
    // history's word.
    QString warnung() const;
};

class Statistik {
public:
    // Games counted but not yet in the file.
    struct Vormerkung {
        bool geloescht = false; // clear before adding
        std::int64_t gewonnen = 0;
        std::int64_t verloren = 0;
    };

    // The file is looked up in ordner at every access; with no folder given, in the process's
    // current folder, so a folder renamed while TAKU runs still holds its file. Should that
    // folder be removed, the path it had at the start is looked up instead: a folder made there
    // again takes the file, and is followed as the first was.
    explicit Statistik(QString ordner = {});

    // Who passes the time while another TAKU holds the lock (a short sleep between tries unless
    // set; it must outlive this), and for how long at most.
    void warten_mit(Warten& warten) { warten_ = &warten; }
    void wartegrenze_setzen(std::chrono::milliseconds grenze) { wartegrenze_ = grenze; }
    // Told whenever what the player sees or what waits to be written may have changed.
    void aenderung_melden_mit(std::function<void()> melden) { aenderung_ = std::move(melden); }

    // Reads the counters; creates the file with three zeros when there is none. Games that
    // could not be saved before are written now. A file that holds no three whole numbers is
    // never overwritten: it is kept aside, named in the result, and a fresh one begun.
    Speicherergebnis statistik_laden();
    // The exit command: writes what waits, or creates a missing file. With nothing waiting, a
    // file that exists is left exactly as it is, even one the next start will keep aside; every
    // game in it was saved when it was reported.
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
    // Always won + lost, held at the limits of 64 bits; gesamt_dezimal says it exactly.
    std::int64_t gesamte_partien() const { return angezeigt_[2]; }
    std::string gesamt_dezimal() const { return summe_dezimal(angezeigt_[0], angezeigt_[1]); }
    // False while the file could not be read: then the counts above are only the games waiting.
    bool datei_gelesen() const { return datei_gelesen_; }
    // Something waits to be written.
    bool vorgemerkt() const;
    const Vormerkung& offen() const { return offen_; }

    QString dateipfad() const { return dateipfad(statistik_dateiname); }
    // Another file of the statistics' folder, found as this one is.
    QString dateipfad(const QString& name) const;

private:
    // Reads the file; what cannot be understood is kept aside only where asked (a start, a new
    // game), never at the exit.
    Speicherergebnis einlesen(bool unverstandenes_beiseite);
    // The current folder removed, and one made again at its path: the process moves into that
    // one, and follows it from then on as it followed the first.
    void ordner_wiederfinden();
    Speicherergebnis transaktion();
    // The counts in the file now, and what it is to hold with the games noted; nothing where it
    // holds something else.
    std::optional<std::string> umschreiben(const Dateiinhalt& jetzt);
    Zaehlerstaende angewandt(const Zaehlerstaende& basis) const;
    // The games noted can be added to basis: no count, nor their sum, beyond 64 bits.
    bool passt(const Zaehlerstaende& basis) const;
    void anzeige_berechnen();
    Speicherergebnis fehlgeschlagen(const Dateiergebnis& ergebnis, Vorgang vorgang);

    QString ordner_;
    QString startordner_; // the current folder's path at the start
    Zaehlerstaende gelesen_{};
    bool datei_gelesen_ = false;
    Vormerkung offen_;
    Zaehlerstaende angezeigt_{};
    Schlafen schlafen_;
    Warten* warten_ = &schlafen_;
    std::chrono::milliseconds wartegrenze_{5000};
    bool in_transaktion_ = false;
    bool voll_ = false; // the last rewrite found a count at its bound and left the file as it was
    std::function<void()> aenderung_;
};

} // namespace taku
