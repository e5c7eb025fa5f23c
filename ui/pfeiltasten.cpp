// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pfeiltasten.h"

#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

namespace taku {

// Moves the focus between the board's fields through one event filter set on each of them. A key
// press is traced to its field by the place of the widget in felder_, so the array must be in
// board order, row by row, and hold no null pointer.
Pfeiltasten::Pfeiltasten(const std::array<QWidget*, feld_anzahl>& felder, QObject* eltern) : QObject(eltern), felder_(felder)
{
    for (QWidget* feld : felder_)
        feld->installEventFilter(this);
}

bool Pfeiltasten::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() != QEvent::KeyPress)
        return false;
    const auto* taste = static_cast<QKeyEvent*>(ereignis);
    const auto it = std::find(felder_.begin(), felder_.end(), objekt);
    // An arrow with a modifier is left to the field itself.
    if (it == felder_.end() || taste->modifiers() != Qt::NoModifier)
        return false;
    // On nine by nine, field 40 is row 4, column 4: left is 39, up is 31.
    const int n = static_cast<int>(it - felder_.begin());
    const int zeile = n / seitenlaenge, spalte = n % seitenlaenge;
    int ziel = -1;
    switch (taste->key()) {
    case Qt::Key_Left: ziel = spalte > 0 ? n - 1 : n; break;
    case Qt::Key_Right: ziel = spalte < seitenlaenge - 1 ? n + 1 : n; break;
    case Qt::Key_Up: ziel = zeile > 0 ? n - seitenlaenge : n; break;
    case Qt::Key_Down: ziel = zeile < seitenlaenge - 1 ? n + seitenlaenge : n; break;
    default: return false;
    }
    // At an edge the focus stays where it is.
    felder_[static_cast<std::size_t>(ziel)]->setFocus(Qt::OtherFocusReason);
    // Taken even at an edge, or the button would handle the arrow itself and might move the focus
    // elsewhere.
    return true;
}

} // namespace taku
