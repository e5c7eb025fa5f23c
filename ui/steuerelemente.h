// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Small factories for the windows' controls, each placed, styled and connected in one call.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QRect>

#include <functional>
#include <initializer_list>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace taku {

// The program's icon in every size the build rendered into the resources, each read at its own size.
QIcon fenstersymbol();

// A window's own palette and font, so that a dark or large desktop theme changes nothing in it;
// the colours it has set already stay.
void eigenes_aussehen(QWidget* fenster, const QFont& schrift);

// Sets one colour of a widget's palette.
void palettenfarbe_setzen(QWidget* widget, QPalette::ColorRole rolle, const QColor& farbe);

QLabel* beschriftung(QWidget* eltern, const QRect& ort, const QFont& schrift, Qt::Alignment ausrichtung,
                     const QString& text = {});

// A text box with a background colour and centred text, black unless given.
QLineEdit* textfeld(QWidget* eltern, const QRect& ort, const QFont& schrift, const QColor& hintergrund,
                    const QColor& textfarbe = Qt::black);

// A push button that is never the window's default (Enter and Escape do not press it), with its
// click handler.
QPushButton* knopf(QWidget* eltern, const QRect& ort, const QString& text, std::function<void()> bei_klick);

// The topmost modal window, else sonst: where a message belongs so that nothing hides or blocks it.
QWidget* oberstes_fenster(QWidget& sonst);

// Escape closes the window as its close button does, for keyboard players on desktops that
// offer no key for it.
void mit_escape_schliessen(QWidget* fenster);

class Farbknopf;
// A button that shows its own colour on every platform style, with its click handler.
Farbknopf* farbknopf(QWidget* eltern, const QRect& ort, const QColor& farbe, const QString& text, std::function<void()> bei_klick);

// A text box takes a plain letter for itself before the window's shortcuts see it: in these
// boxes the action's key reaches the action all the same.
void kurztaste_durchlassen(const QAction& aktion, std::initializer_list<QWidget*> felder);

} // namespace taku
