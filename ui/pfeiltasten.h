// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The arrow keys move the keyboard focus across the board, a field at a time.
#pragma once

#include "spielfeld.h"

#include <QObject>

#include <array>

class QWidget;

namespace taku {

class Pfeiltasten : public QObject {
public:
    // Watches the buttons of fields 0 to 80; it belongs to their window.
    Pfeiltasten(const std::array<QWidget*, feld_anzahl>& felder, QObject* eltern);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    std::array<QWidget*, feld_anzahl> felder_;
};

} // namespace taku
