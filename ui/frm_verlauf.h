// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The history window: the current and the longest streaks, the recent form, a chart of the last
// games and a list of them a keyboard and a screen reader can walk. It shows the history as it
// was read when the window opened.
#pragma once

#include "malflaeche.h"
#include "verlauf.h"

#include <QWidget>

#include <array>

class QLabel;
class QListWidget;
class QPushButton;

namespace taku {

// The chart of the last games: a mark for each, a won game a disc in the upper row, a lost one
// a square in the lower, and the share won over the last few as a line between.
void verlaufsbild_zeichnen(Zeichenflaeche& f, std::span<const Verlaufseintrag> eintraege);
// The game (from 0, of those the chart shows) whose mark stands at x logical pixels.
double verlaufsbild_x(std::size_t spiel);

class frm_Verlauf : public QWidget {
    Q_OBJECT
public:
    frm_Verlauf(Verlaufsstand stand, QWidget& hauptfenster);

    // "Aktuelle Serie: 3 gewonnen in Folge" and the other lines of the summary.
    static std::array<QString, 5> zusammenfassung(const Verlaufsbild& bild);
    // "Aktuelle Serie: 3 gewonnen in Folge", or for a run of one "Das letzte Spiel: gewonnen".
    static QString serientext(const Serie& serie);
    // A list entry: "15.12.26 20:14 – gewonnen – Steine: 23 – verbunden".
    static QString eintragstext(const Verlaufseintrag& e);

    std::array<QLabel*, 5> lbl_Zeilen{};
    Malflaeche* Bild = nullptr;
    QListWidget* lst_Spiele = nullptr;
    QPushButton* cmd_OK = nullptr;

private:
    Verlaufsstand stand_;
};

} // namespace taku
