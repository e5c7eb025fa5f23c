// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface: scales, arcs, printing, clearing and persistence.
#include "bildpruefung.h"
#include "malflaeche.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

#include <numbers>

namespace taku {
namespace {

// Checks a Zeichenflaeche by drawing on a Malflaeche of known size and reading pixels back. Most
// tests switch persistence on before they draw, since a drawing made outside a paint is otherwise
// lost, and then read the retained image. The last test covers the state before that switch, where
// a paint handler draws the picture anew each time. Coordinates are twips unless a test sets its
// own scale.
const QColor hintergrund(255, 255, 128);
const QColor rot(255, 0, 0);

TEST(ZeichenflaecheTest, TwipsAreFifteenToALogicalPixel)
{
    Malflaeche m(hintergrund);
    m.resize(100, 100);
    m.flaeche().persistenz_einschalten();
    m.flaeche().linie(300, 0, 300, 1200, rot); // x = 20 px, y = 0..80 px
    const QImage& bild = m.flaeche().bild();
    // The image holds device pixels, so on a screen scaled by 2 it measures 200 x 200, while
    // farbe_bei() is given logical pixels.
    EXPECT_EQ(bild.size(), QSize(100, 100) * bild.devicePixelRatio());
    EXPECT_EQ(test::farbe_bei(bild, {20.2, 50.5}), rot);
    EXPECT_EQ(test::farbe_bei(bild, {22.5, 50.5}), hintergrund);
    EXPECT_EQ(test::farbe_bei(bild, {20.2, 79.5}), rot);
    EXPECT_EQ(test::farbe_bei(bild, {20.2, 85.5}), hintergrund) << "the line ends at 1200 twips";
}

TEST(ZeichenflaecheTest, UpwardScale_PutsTheOriginBottomLeftAndArcsRunCounterClockwise)
{
    Malflaeche m(hintergrund);
    m.resize(100, 100);
    Zeichenflaeche& f = m.flaeche();
    f.persistenz_einschalten();
    // Left is 0 and right is 1, top is 1 and bottom is 0, so y grows upwards. The square up to 0.1
    // then covers x 0..10 and y 90..100 pixels; with y growing downwards, (5, 5) would be red
    // instead.
    f.skala(0, 1, 1, 0);

    f.fuellstil_setzen(Fuellstil::ausgefuellt);
    f.fuellfarbe_setzen(rot);
    f.rechteck(0, 0, 0.1, 0.1, rot);
    EXPECT_EQ(test::farbe_bei(f.bild(), {5, 95}), rot) << "(0, 0) is the lower left";
    EXPECT_EQ(test::farbe_bei(f.bild(), {5, 5}), hintergrund);

    const QColor blau(0, 0, 255);
    f.bogen(0.5, 0.5, 0.3, blau, 0, std::numbers::pi / 2);
    const QImage& bild = f.bild();
    // On the screen, counter-clockwise from the right goes up: the upper right quadrant.
    EXPECT_EQ(test::flaechen_zaehlen(bild, test::geraet(bild, QRect(50, 0, 50, 50)), blau), 1);
    for (const QPoint ecke : {QPoint(0, 0), QPoint(0, 50), QPoint(50, 50)}) {
        // The arc ends at pixels (80, 50) and (50, 20), on the borders between quadrants. Leaving
        // out 2 pixels on each side keeps the line's width from counting in a neighbour.
        const QRect viertel = QRect(ecke + QPoint(2, 2), QSize(46, 46));
        EXPECT_EQ(test::flaechen_zaehlen(bild, test::geraet(bild, viertel), blau), 0)
            << "quadrant at " << ecke.x() << "," << ecke.y();
    }
}

TEST(ZeichenflaecheTest, ArcsPassThroughTheFullCircleFromStartToEnd)
{
    Malflaeche m(hintergrund);
    m.resize(100, 100);
    Zeichenflaeche& f = m.flaeche();
    f.persistenz_einschalten();
    // From 3/2 pi over 0 to pi/2: the right half, crossing the positive x axis.
    f.bogen(750, 750, 600, rot, 3 * std::numbers::pi / 2, std::numbers::pi / 2);
    EXPECT_TRUE(test::farbe_nahe_twips(f.bild(), {1350, 750}, rot));
    EXPECT_FALSE(test::farbe_nahe_twips(f.bild(), {150, 750}, rot));
}

TEST(ZeichenflaecheTest, Print_StartsAtTheCurrentPositionAndMovesToTheNextLine)
{
    Malflaeche m(hintergrund);
    m.resize(300, 100);
    Zeichenflaeche& f = m.flaeche();
    f.persistenz_einschalten();
    const QFontMetricsF metrik(m.font());

    f.position_setzen(0, 0);
    f.drucken(QStringLiteral("I"), 5);
    EXPECT_DOUBLE_EQ(f.position().x(), 0.0);
    EXPECT_DOUBLE_EQ(f.position().y(), metrik.height() * twips_pro_pixel);

    // Column 5 starts four blanks from the left edge.
    const QImage& bild = f.bild();
    // Starts one past the last column, so an image with nothing printed keeps this value and fails
    // the last check on it.
    int links = bild.width();
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixelColor(x, y) != hintergrund)
                links = std::min(links, x);
    // Font metrics are logical but the scan counts device pixels, hence the ratio. The slack of 3
    // logical pixels allows for the blank margin left of the glyph.
    const double erwartet = 4 * metrik.horizontalAdvance(QLatin1Char(' ')) * bild.devicePixelRatio();
    EXPECT_GE(links, erwartet - 1);
    EXPECT_LE(links, erwartet + 3 * bild.devicePixelRatio());
    EXPECT_LT(links, bild.width()) << "something was printed";

    f.drucken();
    EXPECT_DOUBLE_EQ(f.position().y(), 2 * metrik.height() * twips_pro_pixel) << "printing nothing only moves on";
}

TEST(ZeichenflaecheTest, Clear_ClearsTheRetainedImageAndReturnsToTheTopLeft)
{
    Malflaeche m(hintergrund);
    m.resize(50, 50);
    Zeichenflaeche& f = m.flaeche();
    f.persistenz_einschalten();
    f.rechteck(15, 15, 600, 600, rot);
    f.position_setzen(300, 300);
    ASSERT_GT(test::pixel_zaehlen(f.bild(), rot), 0);

    f.loeschen();

    EXPECT_EQ(test::pixel_zaehlen(f.bild(), rot), 0);
    EXPECT_EQ(f.position(), QPointF(0, 0));
}

TEST(ZeichenflaecheTest, PaintHandler_RunsAtEveryPaintUntilPersistenceIsOn)
{
    Malflaeche m(hintergrund);
    m.resize(50, 50);
    int paints = 0;
    bool persistent_werden = false;
    // The flag is captured by reference, so setting it between two grabs changes what the next
    // paint does.
    m.paint_handler_setzen([&] {
        ++paints;
        m.flaeche().rechteck(150, 150, 300, 300, rot);
        if (persistent_werden) {
            m.flaeche().persistenz_einschalten();
            m.flaeche().linie(0, 600, 750, 600, rot);
        }
    });

    QImage erstes = m.grab().toImage();
    QImage zweites = m.grab().toImage();
    EXPECT_EQ(paints, 2);
    EXPECT_EQ(erstes, zweites);
    EXPECT_TRUE(test::farbe_nahe_twips(erstes, {225, 150}, rot));

    // Drawing outside a paint on a surface without persistence has nowhere to go.
    m.flaeche().linie(0, 0, 750, 750, rot);
    EXPECT_EQ(m.grab().toImage(), zweites);

    persistent_werden = true;
    const QImage beim_umschalten = m.grab().toImage();
    EXPECT_TRUE(test::farbe_nahe_twips(beim_umschalten, {375, 600}, rot)) << "shown in the same paint";
    // Taken after the switching paint, which still ran the handler; from here on the count must
    // stand still.
    const int paints_danach = paints;
    const QImage spaeter = m.grab().toImage();
    EXPECT_EQ(paints, paints_danach) << "no paint notifications once persistent";
    EXPECT_TRUE(test::farbe_nahe_twips(spaeter, {375, 600}, rot));
}

} // namespace
} // namespace taku
