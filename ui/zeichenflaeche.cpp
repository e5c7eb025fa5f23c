// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "zeichenflaeche.h"

#include <QBrush>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace taku {

namespace {

// Qt's raster painting splits a drawing of 96 lines or more over its thread pool.
constexpr int streifen_zeilen = 64;

} // namespace

// Keeps only a reference: the widget must outlive this surface, and its size, font and palette are
// read afresh when needed.
Zeichenflaeche::Zeichenflaeche(QWidget& widget) : widget_(widget) {}

// The print position keeps its numbers, which mean another place under the new scale until
// position_setzen or loeschen sets it.
void Zeichenflaeche::skala(double x1, double y1, double x2, double y2) { skala_ = std::array{x1, y1, x2, y2}; }

double Zeichenflaeche::x_pixel_je_einheit() const
{
    if (!skala_)
        return 1.0 / twips_pro_pixel;
    // A scale from 0 to 10 on a widget 200 pixels wide gives 20. The value is negative when x2
    // lies below x1, and the two must differ. A resize changes it at once.
    return widget_.width() / ((*skala_)[2] - (*skala_)[0]);
}

double Zeichenflaeche::y_pixel_je_einheit() const
{
    if (!skala_)
        return 1.0 / twips_pro_pixel;
    return widget_.height() / ((*skala_)[3] - (*skala_)[1]);
}

QPointF Zeichenflaeche::ursprung() const { return skala_ ? QPointF((*skala_)[0], (*skala_)[1]) : QPointF(0, 0); }

QPointF Zeichenflaeche::abbilden(double x, double y) const
{
    // With skala(0, 100, 100, 0) on a height of 200, y counts upwards at -2 pixels per unit: y =
    // 75 lands at (75 - 100) * -2 = 50.
    return {(x - ursprung().x()) * x_pixel_je_einheit(), (y - ursprung().y()) * y_pixel_je_einheit()};
}

QRectF Zeichenflaeche::kreis_kasten(double x, double y, double r) const
{
    // The horizontal scale alone sets the radius, so a circle stays round when the axes differ;
    // abs keeps it positive on a mirrored axis.
    const double radius = r * std::abs(x_pixel_je_einheit());
    const QPointF mitte = abbilden(x, y);
    return {mitte.x() - radius, mitte.y() - radius, 2 * radius, 2 * radius};
}

QPen Zeichenflaeche::stift(const std::optional<QColor>& farbe) const
{
    return QPen(farbe.value_or(vordergrundfarbe()), zeichenbreite_);
}

QBrush Zeichenflaeche::pinsel() const { return fuellstil_ == Fuellstil::ausgefuellt ? QBrush(fuellfarbe_) : QBrush(); }

QColor Zeichenflaeche::hintergrundfarbe() const { return widget_.palette().color(widget_.backgroundRole()); }

QColor Zeichenflaeche::vordergrundfarbe() const { return widget_.palette().color(widget_.foregroundRole()); }

QRectF Zeichenflaeche::mit_rand(const QRectF& r) const
{
    const double rand = zeichenbreite_ + 1.0;
    // A line drawn leftwards or upwards gives a negative size, which adjusted() would shrink
    // instead of widen, hence normalized() first.
    return r.normalized().adjusted(-rand, -rand, rand, rand);
}

// Persistence is asked first, so a paint handler that switches it on has its later drawings go
// into the image. The drawing must use just the painter it is given: a nested call would open a
// second one on the same image.
template <typename Zeichnen>
void Zeichenflaeche::zeichne(const QRectF& bereich, Zeichnen&& zeichnen)
{
    // Aliased on purpose: a drawing repeated in the background colour then covers exactly
    // the pixels it coloured, so erasing leaves no fringe.
    if (persistent_) {
        QPainter maler(&bild_);
        zeichnen(maler);
        // Only the drawn area: the controls on top of the rest need no repaint.
        widget_.update(bereich.toAlignedRect());
    } else if (paint_maler_) {
        // The whole paint handler shares this painter; save and restore keep one drawing's pen,
        // brush and font out of the next.
        paint_maler_->save();
        paint_maler_->setRenderHint(QPainter::Antialiasing, false);
        zeichnen(*paint_maler_);
        paint_maler_->restore();
    }
    // Outside a paint a surface without persistence has nowhere to draw, as on any window system.
}

void Zeichenflaeche::linie(double x1, double y1, double x2, double y2, std::optional<QColor> farbe)
{
    const QPointF a = abbilden(x1, y1), b = abbilden(x2, y2);
    zeichne(mit_rand(QRectF(a, b)), [&](QPainter& m) {
        m.setPen(stift(farbe));
        m.drawLine(a, b);
    });
}

void Zeichenflaeche::rechteck(double x1, double y1, double x2, double y2, std::optional<QColor> farbe)
{
    const QRectF r = QRectF(abbilden(x1, y1), abbilden(x2, y2)).normalized();
    zeichne(mit_rand(r), [&](QPainter& m) {
        m.setPen(stift(farbe));
        m.setBrush(pinsel());
        m.drawRect(r);
    });
}

void Zeichenflaeche::kreis(double x, double y, double r, std::optional<QColor> farbe)
{
    const QRectF kasten = kreis_kasten(x, y, r);
    zeichne(mit_rand(kasten), [&](QPainter& m) {
        m.setPen(stift(farbe));
        m.setBrush(pinsel());
        m.drawEllipse(kasten);
    });
}

void Zeichenflaeche::bogen(double x, double y, double r, const QColor& farbe, double start, double ende)
{
    constexpr double voll = 2 * std::numbers::pi;
    // Brings the sweep into 0 up to, but not including, a full turn. From 3π/2 to π/2 the
    // difference is -π, which becomes π: the half circle through 0.
    const double spanne = std::fmod(std::fmod(ende - start, voll) + voll, voll);
    const QRectF kasten = kreis_kasten(x, y, r);
    zeichne(mit_rand(kasten), [&](QPainter& m) {
        m.setPen(stift(farbe));
        m.setBrush(QBrush());
        // Qt counts sixteenths of a degree, counter-clockwise on the screen as well.
        auto sechzehntel = [](double bogenmass) { return static_cast<int>(std::lround(bogenmass * 180.0 / std::numbers::pi * 16.0)); };
        // drawArc wants the sweep, not the end angle; π/2 becomes 90 * 16 = 1440.
        m.drawArc(kasten, sechzehntel(start), sechzehntel(spanne));
    });
}

void Zeichenflaeche::drucken(const QString& text, std::optional<int> spalte)
{
    const QFontMetricsF metrik(widget_.font());
    if (!text.isEmpty()) {
        QPointF oben_links = abbilden(position_.x(), position_.y());
        // Counted from the current position: column 4 moves the text right by three blanks.
        if (spalte && *spalte > 1)
            oben_links.rx() += (*spalte - 1) * metrik.horizontalAdvance(QLatin1Char(' '));
        const QRectF kasten(oben_links, QSizeF(metrik.horizontalAdvance(text), metrik.height()));
        zeichne(mit_rand(kasten), [&](QPainter& m) {
            m.setPen(vordergrundfarbe());
            m.setFont(widget_.font());
            // drawText places the baseline, so the ascent is added to reach it from the top edge.
            m.drawText(QPointF(oben_links.x(), oben_links.y() + metrik.ascent()), text);
        });
    }
    // Runs for empty text too, which makes a blank line. The height goes back into user units:
    // without a scale, 18 pixels are 270 twips.
    position_ = {ursprung().x(), position_.y() + metrik.height() / y_pixel_je_einheit()};
}

void Zeichenflaeche::loeschen()
{
    const QRectF alles(QPointF(0, 0), widget_.size());
    zeichne(alles, [&](QPainter& m) { m.fillRect(alles, hintergrundfarbe()); });
    position_ = ursprung();
}

void ring_fuellen(QPainter& maler, const QRect& aussen, int breite, const QColor& farbe)
{
    // Four strips that do not overlap. For a 10 by 10 square at 0 and breite 2, innen covers 2 to
    // 7, and since bottom() is the last row inside, the lower strip starts at 8.
    const QRect innen = aussen.adjusted(breite, breite, -breite, -breite);
    maler.fillRect(QRect(aussen.left(), aussen.top(), aussen.width(), breite), farbe);
    maler.fillRect(QRect(aussen.left(), innen.bottom() + 1, aussen.width(), breite), farbe);
    maler.fillRect(QRect(aussen.left(), innen.top(), breite, innen.height()), farbe);
    maler.fillRect(QRect(innen.right() + 1, innen.top(), breite, innen.height()), farbe);
}

void Zeichenflaeche::rahmen(const QRect& um, int breite, const QColor& farbe)
{
    const QRect aussen = um.adjusted(-breite, -breite, breite, breite);
    zeichne(aussen, [&](QPainter& m) { ring_fuellen(m, aussen, breite, farbe); });
}

void Zeichenflaeche::fuellen(const QRect& r, const QColor& farbe)
{
    zeichne(r, [&](QPainter& m) { m.fillRect(r, farbe); });
}

void Zeichenflaeche::persistenz_einschalten()
{
    // A second call must not replace the image, or the drawings in it would be lost.
    if (persistent_)
        return;
    const qreal dichte = widget_.devicePixelRatioF();
    // Size and density are taken at this moment, so the widget needs its final size before; 300 by
    // 200 at density 2 makes 600 by 400 image pixels.
    bild_ = QImage(widget_.size() * dichte, QImage::Format_RGB32);
    bild_.setDevicePixelRatio(dichte);
    bild_.fill(hintergrundfarbe());
    persistent_ = true;
}

void Zeichenflaeche::malen(QPainter& maler, const QRegion& bereich, const std::function<void()>& paint_handler)
{
    if (!persistent_ && paint_handler) {
        paint_maler_ = &maler;
        paint_handler();
        // The painter is valid only during this paint; a drawing made later must not find it.
        paint_maler_ = nullptr;
    }
    // The handler may have switched persistence on; then its drawings are in the image. Copied
    // in strips of fewer lines than Qt splits over its thread pool, so the copy never waits for
    // a thread that cannot start.
    if (!persistent_)
        return;
    const double dichte = bild_.devicePixelRatio();
    // At density 2 a strip is 32 logical lines, 64 in the image. At least 1, as a step of 0 would
    // never end the loop.
    const int zeilen = std::max(1, static_cast<int>(streifen_zeilen / dichte));
    for (const QRect& teil : bereich.intersected(QRect(QPoint(), widget_.size())))
        for (int y = teil.top(); y <= teil.bottom(); y += zeilen) {
            const QRect streifen(teil.left(), y, teil.width(), std::min(zeilen, teil.bottom() + 1 - y));
            maler.drawImage(QRectF(streifen), bild_, QRectF(QPointF(streifen.topLeft()) * dichte, QSizeF(streifen.size()) * dichte));
        }
}

} // namespace taku
