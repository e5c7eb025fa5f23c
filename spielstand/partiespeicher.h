// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game in progress, kept between runs: one file for each running TAKU in the user's state
// folder, written when asked (after every move, off the window's thread), and held by that
// TAKU's lifelong lock so that no other one resumes or overwrites it. A start resumes the kept
// game with the newest last move among those no running TAKU holds.
#pragma once

#include "dateisperre.h"
#include "partie.h"
#include "privatordner.h"

#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace taku {

// "$XDG_STATE_HOME/taku" where that variable holds an absolute path, else
// "$HOME/.local/state/taku"; empty where neither is known.
QString spielstand_ordner();

// The names of the files in that folder: the kept game of place n and the lock that holds it.
std::string partiedatei_name(int platz);
std::string partiesperre_name(int platz);

class Partiespeicher {
public:
    // Keeps games in ordner; with an empty one, nowhere.
    explicit Partiespeicher(const QString& ordner);
    Partiespeicher(const Partiespeicher&) = delete;
    Partiespeicher& operator=(const Partiespeicher&) = delete;

    // At start, once: the newest kept game that no running TAKU holds is played again on partie
    // and becomes this TAKU's. A kept game that cannot be resumed is set aside byte for byte, in
    // a line of hinweise, as is a folder where nothing can be kept. False where none was
    // resumed: partie then has a new game.
    bool fortsetzen(Partie& partie, QStringList& hinweise);

    // The record is kept, written now; a record without a move removes the kept game. A move
    // that could not be written is named on standard error. On one thread at a time.
    void sichern(const Spielverlauf& verlauf);

    // Where this TAKU keeps its game; empty where it keeps none.
    QString datei() const;
    // This TAKU keeps its game: from the start on, or never.
    bool haelt() const { return ort_.has_value(); }
    // The last record could not be written: the last move is not kept (a finished game that could
    // not be removed loses nothing). Lock-free, so that a signal handler may ask.
    bool ungesichert() const { return zug_fehlt_.load(); }

    // Called on sichern's thread when a move cannot be written, with the line that says which
    // and why: once, and again only after a later write has succeeded. Set it before the first move.
    using Fehlermeldung = std::function<void(const QString& zeile)>;
    void fehler_melden_mit(Fehlermeldung melden) { melden_ = std::move(melden); }

private:
    struct Auftrag {
        std::optional<std::string> text; // nothing: the kept game goes, unless zu_lang
        std::size_t zuege = 0;
        bool zu_lang = false;            // the record is past the limit: it cannot be written
    };

    // The start's steps: the folder there to keep games in, or a notice why not; the places of
    // the kept games, newest last move first; what a kept game holds, the game or why it cannot
    // be trusted; one not trusted set aside, with the notice (false where it could not be).
    bool ordner_bereit(QStringList& hinweise) const;
    void reste_aufraeumen() const;
    std::vector<int> kandidaten() const;
    static std::variant<Spielverlauf, const char*> beurteilen(const Dateiinhalt& inhalt);
    static bool misstrauen(const Dateiort& ort, const char* grund, QStringList& hinweise);
    // A place for a new game, where none was found among the kept ones.
    void platz_finden(QStringList& hinweise, bool sperre_gemeldet);
    // Takes the place for a new game where its lock can be had: how the lock stood, with the
    // error in words where it failed, or nothing where a kept game waits there.
    std::optional<Dauersperre::Stand> platz_nehmen(int platz, QString& fehler);
    // The job, and what could not be done reported.
    void ausfuehren(const Auftrag& auftrag);
    Dateifehler schreiben(const std::string& text);
    Dateifehler entfernen();
    // This TAKU's place from now on; a place held before is let go.
    void platz_halten(Dateiort ort, Dauersperre sperre);

    std::unique_ptr<Privatordner> ordner_;
    std::optional<Dateiort> ort_;      // this TAKU's kept game, once it has its place
    std::optional<Dauersperre> sperre_;
    std::optional<struct stat> bisher_; // what is there now, as this TAKU left it
    bool im_fehler_ = false;                // the last write or removal failed
    std::atomic<bool> zug_fehlt_{false};   // the last record could not be written
    Fehlermeldung melden_;
};

} // namespace taku
