// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "malflaeche.h"

#include "aussehen.h"
#include "steuerelemente.h"

#include <QPaintEvent>
#include <QPainter>

namespace taku {

Malflaeche::Malflaeche(const QColor& hintergrund, QWidget* eltern) : QWidget(eltern), flaeche_(*this)
{
    palettenfarbe_setzen(this, backgroundRole(), hintergrund);
    // The window system clears the area to the background before every paint.
    setAutoFillBackground(true);
}

void Malflaeche::paintEvent(QPaintEvent* ereignis)
{
    QPainter maler(this);
    flaeche_.malen(maler, ereignis->region(), paint_handler_);
    // A picture box that takes the focus shows it, as every control does.
    if (hasFocus())
        ring_fuellen(maler, rect(), 1, aussehen::fokus_farbe);
}

} // namespace taku
