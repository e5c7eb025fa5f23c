// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "farbknopf.h"

#include "aussehen.h"
#include "zeichenflaeche.h"

#include <QPainter>

#include <algorithm>

namespace taku {

Farbknopf::Farbknopf(const QColor& farbe, const QString& text, QWidget* eltern) : QPushButton(text, eltern), farbe_(farbe) {}

void Farbknopf::farbe_setzen(const QColor& farbe)
{
    if (farbe == farbe_)
        return;
    farbe_ = farbe;
    update();
}

void Farbknopf::zeichen_setzen(Steinzeichen zeichen)
{
    if (zeichen == zeichen_)
        return;
    zeichen_ = zeichen;
    update();
}

namespace {

// Shapes only, in one colour, centred on the field: whatever colours a player sees, a disc is
// not four pips.
void zeichen_malen(QPainter& maler, const QRect& r, Steinzeichen zeichen)
{
    if (zeichen == Steinzeichen::keins)
        return;
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(Qt::NoPen);
    maler.setBrush(aussehen::haupt::zeichen_farbe);
    // Centred on the face the bevel leaves: one pixel of light above and left, two of shadow below and right.
    const QPointF mitte = QRectF(r).adjusted(1, 1, -2, -2).center();
    const qreal seite = std::min(r.width(), r.height());
    if (zeichen == Steinzeichen::spieler) {
        const qreal radius = seite * aussehen::haupt::zeichen_scheibe;
        maler.drawEllipse(mitte, radius, radius);
    } else {
        const qreal abstand = seite * aussehen::haupt::zeichen_augenabstand;
        const qreal radius = seite * aussehen::haupt::zeichen_auge;
        for (const qreal dx : {-abstand, abstand})
            for (const qreal dy : {-abstand, abstand})
                maler.drawEllipse(mitte + QPointF(dx, dy), radius, radius);
    }
    maler.restore();
}

} // namespace

void Farbknopf::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    const QRect r = rect();
    maler.fillRect(r, farbe_);

    // A raised bevel, sunken while pressed: light above and left, shadow below and right.
    const bool gedrueckt = isDown();
    const QColor hell = gedrueckt ? QColor(0, 0, 0) : QColor(255, 255, 255);
    const QColor dunkel = gedrueckt ? QColor(255, 255, 255) : QColor(0, 0, 0);
    const QColor schatten(128, 128, 128);
    maler.setPen(hell);
    maler.drawLine(r.topLeft(), r.topRight() - QPoint(1, 0));
    maler.drawLine(r.topLeft(), r.bottomLeft() - QPoint(0, 1));
    maler.setPen(dunkel);
    maler.drawLine(r.bottomLeft(), r.bottomRight());
    maler.drawLine(r.topRight(), r.bottomRight());
    if (!gedrueckt) {
        maler.setPen(schatten);
        maler.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() - QPoint(1, 1));
        maler.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() - QPoint(1, 1));
    }

    zeichen_malen(maler, r, zeichen_);

    // The platform's focus rectangle is faint or missing on a coloured button: a clear ring.
    // A button with a label gets a thin one close to its edge, under the text, which is as wide
    // as the button and must stay readable.
    if (hasFocus()) {
        const bool beschriftet = !text().isEmpty();
        const int abstand = beschriftet ? aussehen::fokus_abstand_beschriftet : aussehen::fokus_abstand;
        ring_fuellen(maler, r.adjusted(abstand, abstand, -abstand, -abstand), beschriftet ? 1 : aussehen::fokus_breite, aussehen::fokus_farbe);
    }
    if (!text().isEmpty()) {
        maler.setPen(palette().color(QPalette::ButtonText));
        maler.drawText(r.translated(gedrueckt ? QPoint(1, 1) : QPoint()), Qt::AlignCenter, text());
    }
}

} // namespace taku
