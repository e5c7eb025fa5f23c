// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "steuerelemente.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace taku {

void palettenfarbe_setzen(QWidget* widget, QPalette::ColorRole rolle, const QColor& farbe)
{
    QPalette p = widget->palette();
    p.setColor(rolle, farbe);
    widget->setPalette(p);
}

QLabel* beschriftung(QWidget* eltern, const QRect& ort, const QFont& schrift, Qt::Alignment ausrichtung, const QString& text)
{
    auto* l = new QLabel(text, eltern);
    l->setGeometry(ort);
    l->setFont(schrift);
    l->setAlignment(ausrichtung);
    return l;
}

QLineEdit* textfeld(QWidget* eltern, const QRect& ort, const QFont& schrift, const QColor& hintergrund)
{
    auto* feld = new QLineEdit(eltern);
    feld->setGeometry(ort);
    feld->setFont(schrift);
    feld->setAlignment(Qt::AlignCenter);
    feld->setTextMargins(0, 0, 0, 0);
    palettenfarbe_setzen(feld, QPalette::Base, hintergrund);
    palettenfarbe_setzen(feld, QPalette::Text, Qt::black);
    return feld;
}

QPushButton* knopf(QWidget* eltern, const QRect& ort, const QString& text)
{
    auto* k = new QPushButton(text, eltern);
    k->setGeometry(ort);
    k->setAutoDefault(false);
    k->setDefault(false);
    return k;
}

} // namespace taku
