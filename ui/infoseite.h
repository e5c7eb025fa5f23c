// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two pages of fixed text: the rules and the description of the dice.
#pragma once

#include "malflaeche.h"

#include <QString>
#include <QStringList>

namespace taku {

// A page of fixed text in a window of its own, printed afresh at every paint; its text reaches
// screen readers line by line, with a caret.
class Infoseite : public Malflaeche {
    Q_OBJECT
public:
    // The size in twips.
    Infoseite(const QString& titel, const QColor& hintergrund, QSize groesse, const QStringList& zeilen, QWidget* eltern);
};

// The lines each page prints in the player's language, an empty string for a blank line.
QStringList regeln_zeilen();
QStringList tvk_zeilen();

// New windows, not yet shown; each deletes itself when closed.
QWidget* frm_Regeln(QWidget* eltern);
QWidget* frm_TVK(QWidget* eltern);

} // namespace taku
