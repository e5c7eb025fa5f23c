// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: it builds the controls, turns every click and command into one call of the
// session, draws what the session says and shows the dialogs it asks for.
#pragma once

#include "farbknopf.h"
#include "malflaeche.h"
#include "sitzung.h"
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
class frm_Rueckblick;
class frm_Statistik;

class frm_TAKU : public QMainWindow {
    Q_OBJECT

public:
    // The window of a session, which outlives it.
    explicit frm_TAKU(Sitzung& sitzung);
    ~frm_TAKU() override;

    void Form_Load();
    void cmd_Feld_Click(int n);
    void cmd_wuerfeln_Click();
    void cmd_gewonnen_Click();
    void cmd_verloren_Click();
    void mnu_neu_Click();
    // The hint: analysed while the player is to move, then the best field framed, given the
    // focus and its chance named beside the die values.
    void mnu_tipp_Click();
    // The review of the game as it stands, in a window of its own beside this one.
    void mnu_Rueckblick_Click();
    // The history of results, read as it stands now.
    void mnu_Verlauf_Click();
    void mnu_Regeln_Click();
    void mnu_TovakWuerfel_Click();
    // Saves the statistics, closes every window newest first and this one last, ends the program.
    // Should reported games still wait to be written and the save fail, the player is asked.
    void beenden();
    // The session ends (a logout, a kill): one more try to save what waits, without waiting for
    // another TAKU's lock, then every window closes whatever came of it, for nobody is there to
    // answer a question any more.
    void sitzung_beenden();
    // Qt's painting has no thread of its own: a window full of controls (the review) would never
    // paint, so none opens.
    void ohne_malthread() { ohne_malthread_ = true; }

protected:
    // Within reach of a testing subclass only: the game behind the window, its surface, and
    // its controls by their names.
    const Partie& partie() const { return sitzung_.partie(); }
    Statistik& statistik() { return sitzung_.statistik(); }
    Malflaeche& oberflaeche() { return *oberflaeche_; }
    // Shows what the game says: the buttons' colours and words, the chain, the wall or the hint
    // framed, and the message beside the die values, which it gives back when it has just appeared.
    QString brett_zeigen();
    bool tipp_laeuft() const { return sitzung_.tipp_laeuft(); }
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
    QAction* mnu_Verlauf = nullptr;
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
    void sitzung_verbinden();
    void tipp_zeigen(const Tipp& tipp);
    // The last throw: the targets, the faces and the values.
    void wurf_zeigen();
    // A new game on the screen, with the statistics read.
    void anfangen();
    // A kept game resumed at start, shown as it was left; notices of kept games set aside.
    void fortsetzen();
    void ergebnis_zeigen(const Speicherergebnis& ergebnis);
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
    void fragen();
    // Every window closed and the event loop ended; the program is to end with this status.
    void alle_schliessen(int status = 0);

    Sitzung& sitzung_;
    Warteanzeige warteanzeige_;
    Malflaeche* oberflaeche_ = nullptr;
    Ansage* ansage_ = nullptr;
    std::unique_ptr<Brettanzeige> brettanzeige_;
    QPointer<frm_Statistik> frm_Statistik_;
    QPointer<frm_Rueckblick> frm_Rueckblick_;
    QPointer<QMessageBox> warnung_; // at most one at a time, the exit's question too
    bool ohne_malthread_ = false;
};

} // namespace taku
