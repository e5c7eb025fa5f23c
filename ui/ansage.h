// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says after a move, while the focus stays where the player left it.
#pragma once

#include "spielfeld.h"

#include <QWidget>

#include <initializer_list>

namespace taku {

// An object with the role of a notification, shown anew with each message: screen readers speak
// a notification as it appears. It has no size and draws nothing.
class Ansage : public QWidget {
    Q_OBJECT
public:
    explicit Ansage(QWidget* eltern);

    void sagen(const QString& text);
    // The parts that say something, as one announcement; nothing when none does.
    void sagen(std::initializer_list<QString> teile);
    // A new game: nothing said is left for a reader to find.
    void verstummen();
};

// "Würfel: 13, 3, 57", then "; Stein auf 57 geschlagen" or "; Steine auf 13, 57 geschlagen".
QString wuerfel_ansage(const Wuerfelergebnis& ergebnis);
// "gefangen: 12, 14"
QString fang_ansage(const Feldliste& gefangen);

} // namespace taku
