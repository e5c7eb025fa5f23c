// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One session of the game between the main window and everything it drives: the game, the four
// stores (the statistics and their history, the kept game, the settings), the hint's and the review's analyses, the
// rules that tie them together, and how the program ends and with which status. The window turns
// each command into one call and shows what the session says; the session shows nothing itself.
#pragma once

#include "analysen.h"
#include "einstellungen.h"
#include "partie.h"
#include "partiespeicher.h"
#include "schreiber.h"
#include "statistik.h"
#include "verlauf.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

namespace taku {

namespace test {
struct Sitzungszugang;
}

// Where the stores keep their files.
struct Ablage {
    QString statistik_ordner;  // TAKU_.dat's folder; empty: the current folder
    QString spielstand_ordner; // the kept game's; empty: the game is kept nowhere
    QString einstellungsdatei; // the settings'; empty: they last as long as the session
};

class Sitzung : public QObject {
    Q_OBJECT

public:
    // Tests pass their own dice and analyses; without, the dice are the game's and the analyses
    // run on threads.
    explicit Sitzung(const Ablage& ablage, Zufallsquelle* zufall = nullptr, std::unique_ptr<Analysen> analysen = nullptr);
    // The last move is on disk before the session is gone.
    ~Sitzung() override;

    const Partie& partie() const { return partie_; }
    // The statistics window shows them and clears them.
    Statistik& statistik() { return statistik_; }
    const Statistik& statistik() const { return statistik_; }
    // The history window reads it.
    const Verlauf& verlauf() const { return verlauf_; }
    bool steine_mit_zeichen() const { return einstellungen_.steine_mit_zeichen(); }
    // Whoever passes the time while another TAKU holds the statistics' lock; it must outlive this.
    void warten_mit(Warten& warten)
    {
        statistik_.warten_mit(warten);
        verlauf_.warten_mit(warten);
    }
    // Asked whether the process is to end (a signal came): every wait ends then, and the notices
    // that would come after are left unsaid.
    void ende_erkennen_mit(std::function<bool()> verlangt) { ende_verlangt_ = std::move(verlangt); }
    bool ende_verlangt() const { return endet_ || ende_verlangt_(); }

    // A new game on the board, as at every start.
    void neues_spiel();
    // The statistics read, as every start and "neu" does: what the read found. History lines
    // that wait are written.
    Speicherergebnis statistik_laden();
    // "Löschen" in the statistics window: the counts to 0, and the history begun afresh with them.
    Speicherergebnis statistik_loeschen();
    // At start, once: the kept game resumed; notices of kept games set aside in hinweise.
    bool fortsetzen(QStringList& hinweise);
    // "neu": the review and the kept game end, a new game begins and is kept from its first placement.
    void neu();
    // The moves. One accepted is kept, and a review running stops: its game has gone on.
    Setzergebnis setzen(int n);
    Wuerfelergebnis wuerfeln();
    // The faces of the last throw are on the screen.
    void wurf_gezeigt() { partie_.wurf_gezeigt(); }
    // A result: counted once and saved at once, then added to the history with the time, the
    // placements and how the board stands; the kept game ends, the board stays.
    Speicherergebnis gewonnen();
    Speicherergebnis verloren();
    // Asks for a hint for the board; false where there is none to give. The answer comes as tipp_da.
    bool tipp_fragen();
    bool tipp_laeuft() const { return tipp_analyse_ != nullptr; }
    void steine_mit_zeichen_setzen(bool an) { einstellungen_.steine_mit_zeichen_setzen(an); }

    // The review of the game as it stands: false where no thread could be had. Its ratings come
    // as bewertet, then rueckblick_fertig.
    bool rueckblick_starten();
    // The review's window closed: its analysis stops.
    void rueckblick_beenden() { rueckblick_analyse_.reset(); }
    bool rueckblick_laeuft() const { return rueckblick_analyse_ != nullptr; }

    // The way out, in three states:
    //   spielt  --beenden, saved or nothing lost-->   schliesst
    //   spielt  --beenden, games would be lost-->     fragt
    //   spielt  --the window closed-->                as beenden, or schliesst with nothing waiting
    //   fragt   --"Erneut versuchen"-->               spielt, then beenden again
    //   fragt   --"Ohne Speichern beenden"-->         schliesst
    //   fragt   --"Weiterspielen", its close-->       spielt
    //   any     --the session ended, one last save--> schliesst
    enum class Ausgang { spielt, fragt, schliesst };
    Ausgang ausgang() const { return ausgang_; }
    // What the exit command comes to.
    enum class Schritt {
        weiter,      // nothing to do: the game goes on, or the program is closing already
        schliessen,  // every window closes (schliessen()) and the program ends
        fragen,      // the save failed with games waiting: the player is asked, fragetext saying why
        frage_steht, // the question is up already: it comes forward
    };
    Schritt beenden();
    QString fragetext() const { return fragetext_; }
    // The question is over however it closed; what was chosen follows.
    void frage_vorbei();
    // The window system may close the window now; where not, the exit command decides.
    bool schliessen_erlaubt() const;
    // A logout or a kill: no more waiting for another TAKU; one last try to save what waits, and
    // what could not be saved named on standard error. The status the program is to end with.
    void aufgeben() { endet_ = true; }
    int letzte_sicherung();
    // The program ends: every analysis stops and the last move is on disk.
    void schliessen(int status = 0);
    // 1 where the session ended with results or the kept game's last move unsaved, else 0.
    int ausgangsstatus() const { return ausgangsstatus_; }
    // What the process says when it must end without the window's thread, and the status it
    // ends with then for the results; the kept game's last move adds its own.
    QString notausgang_text() const;
    int notausgang_status() const { return statistik_.vorgemerkt() ? 1 : 0; }
    // The kept game's last move is not on disk yet, or could not be written. Lock-free, so that
    // a signal handler may ask when the window's thread does not answer.
    bool zug_ungesichert() const { return schreiber_.beschaeftigt() || speicher_.ungesichert(); }

signals:
    // The hint's answer, taken by the game; the board shows it now.
    void tipp_da(const Tipp& tipp);
    // The review's ratings as they stand, and its end.
    void bewertet(const Bewertung& bewertung);
    void rueckblick_fertig();
    // A move was made: a review's window learns whether its analysis was still running.
    void weitergespielt(bool lief);
    // A move could not be kept: said once, while the game goes on.
    void warnung(const QString& text);
    // What waits to be saved has changed, and with it the emergency line.
    void notausgang_geaendert(const QString& zeile);

private:
    // Tests set positions on the game through it, never the window.
    friend struct test::Sitzungszugang;

    Speicherergebnis ergebnis_melden(bool gewonnen);
    // What the history adds to a press: its failure once while it lasts (immer: every time, as
    // for a clear, which is never tried again), or a file kept aside.
    QString verlauf_wort(const Verlaufsergebnis& verlauf, bool immer = false);
    // The results that wait written, where their counts are in the file.
    QString verlauf_nachtragen();
    // A move was accepted: it is kept, and a review running stops.
    void gezogen();
    // The record kept, off this thread; an empty one ends the kept game.
    void aufbewahren(Spielverlauf verlauf);
    // An analysis whose answer the game no longer awaits stops.
    void analysen_pruefen();

    Partie partie_;
    Statistik statistik_;
    Verlauf verlauf_;
    Partiespeicher speicher_;
    bool aufbewahren_ = true; // false from a result until the next new game
    bool verlauf_fehler_gesagt_ = false; // the history's current failure has been told
    // Writes the kept game; made after the store, so gone before it.
    Schreiber schreiber_;
    Einstellungen einstellungen_;
    std::unique_ptr<Analysen> analysen_;
    std::unique_ptr<Analyse> tipp_analyse_;
    unsigned tipp_nummer_ = 0; // the question the running analysis answers
    std::unique_ptr<Analyse> rueckblick_analyse_;
    std::function<bool()> ende_verlangt_ = [] { return false; };
    // The settings' short wait for their lock sleeps on the window's thread: an end asked for ends it.
    struct BisZumEnde : Schlafen {
        explicit BisZumEnde(const Sitzung& s) : sitzung(s) {}
        bool weiter(std::chrono::milliseconds gewartet) override { return !sitzung.ende_verlangt() && Schlafen::weiter(gewartet); }
        const Sitzung& sitzung;
    } einstellungen_warten_{*this};
    bool endet_ = false;
    Ausgang ausgang_ = Ausgang::spielt;
    QString fragetext_;
    int ausgangsstatus_ = 0;
};

} // namespace taku
