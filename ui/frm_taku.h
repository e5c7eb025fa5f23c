// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: it builds the controls, hands every click and command to the game and draws
// what the game answers; the statistics buttons, the warnings and the ways out are its own.
#pragma once

#include "farbknopf.h"
#include "malflaeche.h"
#include "partie.h"
#include "statistik.h"
#include "warteanzeige.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>

class QAction;
class QMessageBox;

namespace taku {

class Ansage;
class Brettanzeige;
class Einstellungen;
class Partiespeicher;
class Tippsuche;
class frm_Rueckblick;
class frm_Statistik;

class frm_TAKU : public QMainWindow {
    Q_OBJECT

public:
    // The statistics file lives in statistik_ordner, or with none given in the current folder.
    // Tests pass their own dice source. With a store, the game in progress is kept there after
    // every move and the start resumes the one it keeps. With settings, the player's choices
    // come from them and go to them; without, they start as designed and last for this window.
    // Both outlive the window.
    explicit frm_TAKU(const QString& statistik_ordner = {}, Zufallsquelle* zufall = nullptr, Partiespeicher* speicher = nullptr,
                      Einstellungen* einstellungen = nullptr);
    ~frm_TAKU() override;

    void Form_Load();
    void cmd_Feld_Click(int n);
    void cmd_wuerfeln_Click();
    void cmd_gewonnen_Click();
    void cmd_verloren_Click();
    void mnu_neu_Click();
    // The hint: analyses the position while the player is to move, then frames the best field,
    // gives it the focus and names its chance beside the die values.
    void mnu_tipp_Click();
    // The review of the game as it stands, in a window of its own beside this one.
    void mnu_Rueckblick_Click();
    void mnu_Regeln_Click();
    void mnu_TovakWuerfel_Click();
    // Saves the statistics, closes every window newest first and this one last, ends the program.
    // Should reported games still wait to be written and the save fail, the player is asked.
    void beenden();
    // The session ends (a logout, a kill): one more try to save what waits, without waiting for
    // another TAKU's lock, then every window closes whatever came of it, for nobody is there to
    // answer a question any more; games still unsaved are named on standard error.
    void sitzung_beenden();
    // What the program's exit status should be once the window has closed: 1 where a session
    // ended with results unsaved, else 0.
    int ausgangsstatus() const { return ausgangsstatus_; }

protected:
    // Within reach of a testing subclass only: the game and the statistics behind the window,
    // its surface, and its controls by their names.
    Partie& partie() { return partie_; }
    Statistik& statistik() { return statistik_; }
    Malflaeche& oberflaeche() { return *oberflaeche_; }
    // Shows what the game says after every change: the buttons' colours and words, the chain, the
    // wall or the hint framed, and the message beside the die values, which it gives back when it
    // has just appeared. An analysis whose answer the game no longer awaits stops.
    QString brett_zeigen();
    // An analysis for a hint is running.
    bool tipp_laeuft() const { return tippsuche_ != nullptr; }
    // The review window, while open.
    frm_Rueckblick* rueckblick() const;

    std::array<Farbknopf*, feld_anzahl> cmd_Feld{};
    QLineEdit* txt_ged_Zahl = nullptr;
    QPushButton* cmd_wuerfeln = nullptr;
    std::array<QLineEdit*, 3> txt_Wurf{};
    Farbknopf* cmd_gewonnen = nullptr;
    Farbknopf* cmd_verloren = nullptr;
    std::array<QLabel*, 3> lbl_w{}; // lbl_w1, lbl_w2, lbl_w3
    QLabel* lbl_Meldung = nullptr;  // "Verbindung!", "Nicht mehr zu gewinnen" or a hint, else empty
    // What a screen reader says after a dice move, and after a placement that captures.
    const Ansage& ansage() const { return *ansage_; }

    QAction* mnu_neu = nullptr;
    QAction* mnu_tipp = nullptr;
    QAction* mnu_Rueckblick = nullptr;
    QAction* mnu_exit = nullptr;
    QAction* mnu_Regeln = nullptr;
    QAction* mnu_Optionen = nullptr;
    QAction* mnu_Zeichen = nullptr; // "Steine mit Zeichen", checkable
    QAction* mnu_TovakWuerfel = nullptr;

    void closeEvent(QCloseEvent* ereignis) override;

private:
    void Form_Paint();
    void steuerelemente_anlegen();
    void menue_anlegen();
    void tipp_zeigen(unsigned nummer, const Tipp& tipp);
    // The last throw: the targets, the faces and the values.
    void wurf_zeigen();
    void augen_zeigen();
    // A kept game resumed at start, shown as it was left; notices of kept games set aside.
    void fortsetzen();
    void sichern();
    // A move was made: a review running stops, for its game has gone on.
    void gezogen();
    QString meldungstext(const Lage& lage) const;
    // "Gewinnchance 49 %", and the hint's message "Tipp: Feld 40 – Gewinnchance 49 %"
    QString chancentext(const Tipp& tipp) const;
    QString tipptext(const Tipp& tipp) const;
    void statistik_zeigen();
    void modal_zeigen(QWidget* fenster);
    // Shows a failed file access's warning, or a file kept aside, above every other window,
    // without blocking.
    void warnen(const Speicherergebnis& ergebnis);
    // A notice in the same window; one already shown keeps its text above it when anfuegen.
    void warnung_zeigen(const QString& text, bool anfuegen);
    // The save at the exit failed with games waiting: the player chooses.
    void fragen(const Speicherergebnis& ergebnis);
    // Every window closed and the event loop ended; the program is to end with this status.
    void alle_schliessen(int status = 0);
    // What the process says when it must end without this window's thread.
    QString notausgang_text() const;

    Partie partie_;
    Partiespeicher* speicher_ = nullptr;
    Einstellungen* einstellungen_ = nullptr;
    Statistik statistik_;
    Warteanzeige warteanzeige_;
    Malflaeche* oberflaeche_ = nullptr;
    Ansage* ansage_ = nullptr;
    std::unique_ptr<Brettanzeige> brettanzeige_;
    std::unique_ptr<Tippsuche> tippsuche_;
    unsigned tippsuche_nummer_ = 0; // the question the running analysis answers
    bool augen_ausstehend_ = false;  // the faces of a resumed game, drawn at the first paint
    QPointer<frm_Statistik> frm_Statistik_;
    QPointer<frm_Rueckblick> frm_Rueckblick_;
    QPointer<QMessageBox> warnung_; // at most one at a time
    enum class Ausgang {
        spielt,    // the game goes on
        fragt,     // the save at the exit failed: the player is asked how to go on
        schliesst, // every window closes and the program ends
    };
    Ausgang ausgang_ = Ausgang::spielt;
    int ausgangsstatus_ = 0;
};

} // namespace taku
