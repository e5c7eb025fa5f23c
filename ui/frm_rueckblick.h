// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The review window: the chance to win across a game as a chart and as a list a keyboard and a
// screen reader can walk, with what the player's choices and the dice's luck made of it. It
// opens at once and fills as the session's analysis rates one event after another.
#pragma once

#include "malflaeche.h"
#include "rueckblick.h"
#include "rueckblickbilder.h"

#include <QWidget>

#include <vector>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace taku {

class Rueckblickbrett;

class frm_Rueckblick : public QWidget {
    Q_OBJECT
public:
    // A review of the record as it stands, waiting for its ratings; the window belongs to
    // hauptfenster and closes with it. Its board shows the stones' marks where zeichen says.
    frm_Rueckblick(const Spielverlauf& verlauf, QWidget& hauptfenster, bool zeichen = false);

    // The analysis's ratings as they come, and its end.
    void eintragen(const Bewertung& b);
    void fertig();
    // The analysis ended early, as meldung says.
    void beenden_mit(const QString& meldung);
    // The game went on: lief says whether the analysis was still running when it stopped; what
    // it rated stays.
    void anhalten(bool lief);
    // The analysis is running.
    bool laeuft() const { return laeuft_; }
    // The stones' marks on its board, as the player chose them.
    void zeichen_zeigen(bool an);
    // The entry whose position the board shows: the first from the start, then the one chosen.
    int gewaehlt() const { return gewaehlt_; }
    // Every event it rates is rated.
    bool vollstaendig() const { return bewertungen_.size() == laenge_; }
    // The ratings shown so far, of how many to come.
    const std::vector<Bewertung>& bewertungen() const { return bewertungen_; }
    std::size_t laenge() const { return laenge_; }
    // The record it reviews.
    const Spielverlauf& verlauf() const { return verlauf_; }

    // A list entry: "Zug 7: Feld 40 – 31 % (bester Zug)" and the like.
    static QString eintragstext(const Bewertung& b);
    static QString summentext(const Rueckblicksumme& s);

    QProgressBar* fortschritt = nullptr;
    Malflaeche* Verlauf = nullptr;
    QListWidget* lst_Zuege = nullptr;
    QLabel* lbl_Summe = nullptr;
    QPushButton* cmd_OK = nullptr;
    Rueckblickbrett* brett = nullptr;

signals:
    // Closed, the window is deleted only later: its analysis is to stop now.
    void geschlossen();

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    // A click on the chart chooses its entry; Left and Right in the list step one entry.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void waehlen(int zeile);

    Spielverlauf verlauf_;
    std::size_t laenge_ = 0;
    std::vector<Bewertung> bewertungen_;
    std::vector<Rueckblickbild> bilder_; // the position of every entry, known from the start
    int gewaehlt_ = 0;
    bool laeuft_ = true;
};

} // namespace taku
