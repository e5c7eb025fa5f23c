// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing, not the widget: the drawing operations on a Malflaeche (or any widget), lengths in
// twips or in a user scale, drawn with QPainter either while the widget paints or, when
// persistent, into a retained image at the screen's pixel density.
#pragma once

#include "twips.h"

#include <QColor>
#include <QImage>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class QPainter;
class QWidget;

namespace taku {

enum class Fuellstil { transparent, ausgefuellt };

// Fills a ring breite logical pixels wide along the inside of aussen: crisp on any screen,
// and drawn again in another colour it covers exactly the same pixels.
void ring_fuellen(QPainter& maler, const QRect& aussen, int breite, const QColor& farbe);

class Zeichenflaeche {
public:
    explicit Zeichenflaeche(QWidget& widget);

    // From now on (x1, y1) is the top-left and (x2, y2) the bottom-right corner.
    void skala(double x1, double y1, double x2, double y2);

    void linie(double x1, double y1, double x2, double y2, std::optional<QColor> farbe = {});
    // Outline in the colour, inside filled with the fill colour when the fill style is solid.
    void rechteck(double x1, double y1, double x2, double y2, std::optional<QColor> farbe = {});
    void kreis(double x, double y, double r, std::optional<QColor> farbe = {});
    // Angles in radians from the positive x axis, counter-clockwise as seen on the screen.
    void bogen(double x, double y, double r, const QColor& farbe, double start, double ende);

    void fuellstil_setzen(Fuellstil stil) { fuellstil_ = stil; }
    void fuellfarbe_setzen(const QColor& farbe) { fuellfarbe_ = farbe; }

    void position_setzen(double x, double y) { position_ = {x, y}; }
    QPointF position() const { return position_; }
    // Prints the text with its top-left corner at the current position, then moves to the
    // left edge of the next line. With a column, the text starts at that column of the line
    // (column 1 is the left edge; each column is one blank wide).
    void drucken(const QString& text = {}, std::optional<int> spalte = {});

    // Fills the surface with its background colour and goes back to the top-left corner.
    void loeschen();

    // A frame breite logical pixels wide just outside the rectangle um (logical pixels), for
    // marking a control from the gap around it.
    void rahmen(const QRect& um, int breite, const QColor& farbe);
    // The rectangle r (logical pixels) filled edge to edge: crisp at any pixel density.
    void fuellen(const QRect& r, const QColor& farbe);

    // Later drawings go into a retained image shown at every paint; paint handlers stop.
    void persistenz_einschalten();
    bool persistent() const { return persistent_; }
    const QImage& bild() const { return bild_; }

    QColor hintergrundfarbe() const;
    QColor vordergrundfarbe() const;

    // Called by the widget's paint event: shows the retained image where bereich asks, or runs
    // the paint handler with the widget's painter.
    void malen(QPainter& maler, const QRegion& bereich, const std::function<void()>& paint_handler);

private:
    // Runs the drawing on the retained image or the paint's painter; bereich (logical pixels)
    // is what a persistent surface then repaints.
    template <typename Zeichnen>
    void zeichne(const QRectF& bereich, Zeichnen&& zeichnen);
    QRectF mit_rand(const QRectF& r) const;
    // The user coordinates of the top-left corner.
    QPointF ursprung() const;
    QPointF abbilden(double x, double y) const;
    QRectF kreis_kasten(double x, double y, double r) const;
    QPen stift(const std::optional<QColor>& farbe) const;
    QBrush pinsel() const;
    double x_pixel_je_einheit() const;
    double y_pixel_je_einheit() const;

    QWidget& widget_;
    std::optional<std::array<double, 4>> skala_;
    Fuellstil fuellstil_ = Fuellstil::transparent;
    QColor fuellfarbe_ = Qt::black;
    static constexpr int zeichenbreite_ = 1; // the program always draws one pixel wide
    QPointF position_;
    bool persistent_ = false;
    QImage bild_;
    QPainter* paint_maler_ = nullptr; // the widget's painter while its paint handler runs
};

} // namespace taku
