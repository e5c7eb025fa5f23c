// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Small factories for the windows' controls, each placed and styled in one call.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace taku {

// Sets one colour of a widget's palette.
void palettenfarbe_setzen(QWidget* widget, QPalette::ColorRole rolle, const QColor& farbe);

QLabel* beschriftung(QWidget* eltern, const QRect& ort, const QFont& schrift, Qt::Alignment ausrichtung,
                     const QString& text = {});

// A text box with a background colour and black, centred text.
QLineEdit* textfeld(QWidget* eltern, const QRect& ort, const QFont& schrift, const QColor& hintergrund);

// A push button that is never the window's default: Enter and Escape do not press it.
QPushButton* knopf(QWidget* eltern, const QRect& ort, const QString& text);

} // namespace taku
