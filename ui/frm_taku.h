// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the board, the dice move, the win and loss buttons and the menu.
#pragma once

#include "farbknopf.h"
#include "malflaeche.h"
#include "spielfeld.h"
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
class Tippsuche;
struct Tipp;
class frm_Statistik;

class frm_TAKU : public QMainWindow {
    Q_OBJECT

public:
    // The statistics file lives in statistik_ordner, or with none given in the current folder.
    // Tests pass their own dice source.
    explicit frm_TAKU(const QString& statistik_ordner = {}, Zufallsquelle* zufall = nullptr);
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
    void mnu_Regeln_Click();
    void mnu_TovakWuerfel_Click();
    // Saves the statistics, closes every window newest first and this one last, ends the program.
    // Should reported games still wait to be written and the save fail, the player is asked.
    void beenden();
    // The session ends (a logout, a kill): one more try to save what waits, without waiting for
    // another TAKU's lock, then every window closes whatever came of it, for nobody is there to
    // answer a question any more; games still unsaved are named on standard error.
    void sitzung_beenden();

protected:
    // Within reach of a testing subclass only: the game and the statistics behind the window,
    // its surface, and its controls by their names.
    Spielfeld& spielfeld() { return spielfeld_; }
    Statistik& statistik() { return statistik_; }
    Malflaeche& oberflaeche() { return *oberflaeche_; }
    // Shows the board as the core holds it after every change: the buttons' colours and words, the
    // chain or the wall framed, and the message beside the die values, which it gives back when it
    // has just appeared.
    QString brett_zeigen();
    // An analysis for a hint is running.
    bool tipp_laeuft() const { return tippsuche_ != nullptr; }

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
    QAction* mnu_exit = nullptr;
    QAction* mnu_Regeln = nullptr;
    QAction* mnu_Optionen = nullptr;
    QAction* mnu_TovakWuerfel = nullptr;

    void closeEvent(QCloseEvent* ereignis) override;

private:
    void Form_Paint();
    void steuerelemente_anlegen();
    void menue_anlegen();
    void tipp_zeigen(unsigned nummer, const Tipp& tipp);
    // A move, a new game or leaving: a running analysis stops, a hint shown goes.
    void tipp_beenden();
    // What a screen reader hears after a move: the parts that say something, as one announcement.
    void ansagen(std::initializer_list<QString> teile);
    void statistik_zeigen();
    void modal_zeigen(QWidget* fenster);
    // Shows a failed file access's warning, or a file kept aside, above every other window,
    // without blocking.
    void warnen(const Speicherergebnis& ergebnis);
    // The save at the exit failed with games waiting: the player chooses.
    void fragen(const Speicherergebnis& ergebnis);
    void alle_schliessen();

    Spielfeld spielfeld_;
    Statistik statistik_;
    Warteanzeige warteanzeige_;
    Malflaeche* oberflaeche_ = nullptr;
    Ansage* ansage_ = nullptr;
    std::unique_ptr<Brettanzeige> brettanzeige_;
    QString tipp_text_;       // "Tipp: Feld 40 – Gewinnchance 49 %" while a hint is shown
    unsigned tipp_nummer_ = 0; // of the board the awaited hint is for
    std::unique_ptr<Tippsuche> tippsuche_;
    QPointer<frm_Statistik> frm_Statistik_;
    QPointer<QMessageBox> warnung_; // at most one at a time
    enum class Ausgang {
        spielt,    // the game goes on
        fragt,     // the save at the exit failed: the player is asked how to go on
        schliesst, // every window closes and the program ends
    };
    Ausgang ausgang_ = Ausgang::spielt;
};

} // namespace taku
