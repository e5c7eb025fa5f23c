// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two pages of fixed text: the rules and the description of the dice.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace taku {

// The lines each page prints, an empty string for a blank line.
const QStringList& regeln_zeilen();
const QStringList& tvk_zeilen();

// New windows, not yet shown; each deletes itself when closed.
QWidget* frm_Regeln(QWidget* eltern);
QWidget* frm_TVK(QWidget* eltern);

} // namespace taku
