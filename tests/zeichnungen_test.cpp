// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Die faces and the emblem, checked on the pixels they leave.
#include "bildpruefung.h"
#include "malflaeche.h"
#include "zeichnungen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace taku {
namespace {

const QColor gruen(0, 128, 0);
const QColor blau(0, 0, 255);

// A 40 x 40 pixel surface; a face drawn at (0, 0) has its frame at 13..37 pixels.
class WuerfelbildTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        flaeche.resize(40, 40);
        flaeche.flaeche().persistenz_einschalten();
    }
    const QImage& bild() { return flaeche.flaeche().bild(); }

    Malflaeche flaeche{gruen};
};

TEST_F(WuerfelbildTest, EachValueDrawsThatManyPipsInsideItsFrame)
{
    for (int wert = 0; wert <= 9; ++wert) {
        SCOPED_TRACE(wert);
        flaeche.flaeche().loeschen();
        wuerfel_zeichnen(flaeche.flaeche(), wert, 0, 0, blau);

        if (wert == 0) {
            EXPECT_EQ(test::pixel_zaehlen(bild(), blau), 0) << "no frame either";
            continue;
        }
        // The frame line is one logical pixel wide, centred on 13 and 37 logical pixels.
        const int d = static_cast<int>(bild().devicePixelRatio());
        auto quadrat = [](int von, int bis) { return QRect(QPoint(von, von), QPoint(bis - 1, bis - 1)); };
        const QRect innen = quadrat(13 * d + (d + 1) / 2, 37 * d - d / 2);
        const QRect mit_rahmen = quadrat(13 * d - d / 2, 37 * d + (d + 1) / 2);
        // Pips: the areas strictly inside the frame line.
        EXPECT_EQ(test::flaechen_zaehlen(bild(), innen, blau), wert);
        // Frame: a closed square outline from 195 to 555 twips, nothing outside it.
        EXPECT_EQ(test::flaechen_zaehlen(bild(), mit_rahmen, blau), wert + 1);
        for (int i = 13; i <= 37; ++i)
            for (const QPointF p : {QPointF(i, 13), QPointF(i, 37), QPointF(13, i), QPointF(37, i)})
                ASSERT_EQ(test::farbe_bei(bild(), p), blau) << p.x() << "," << p.y();
        EXPECT_EQ(test::pixel_zaehlen(bild(), blau), test::pixel_zaehlen(bild().copy(mit_rahmen), blau)) << "all inside the frame";
        // Clearance: 30 twips from the frame line's centre to a pip's edge leave a clear pixel.
        const QRect band_innen = innen.adjusted(d, d, -d, -d);
        EXPECT_EQ(test::pixel_zaehlen(bild().copy(innen), blau), test::pixel_zaehlen(bild().copy(band_innen), blau))
            << "a pip reaches into the 2-pixel clearance";
    }
}

TEST_F(WuerfelbildTest, DrawingAFaceAgainInTheBackgroundColour_RestoresEveryPixel)
{
    // Something already on the surface must survive the erase untouched.
    flaeche.flaeche().linie(0, 150, 600, 150, blau);
    const QImage vorher = bild().copy();
    for (int wert = 1; wert <= 9; ++wert) {
        SCOPED_TRACE(wert);
        wuerfel_zeichnen(flaeche.flaeche(), wert, 0, 0, QColor(255, 0, 0));
        ASSERT_NE(bild(), vorher);
        wuerfel_zeichnen(flaeche.flaeche(), wert, 0, 0, flaeche.flaeche().hintergrundfarbe());
        EXPECT_EQ(bild(), vorher);
    }
}

TEST(ScharfTest, OnADenseScreenFacesAndEmblemAreDrawnAtFullResolutionWithoutFringes)
{
    Malflaeche m(gruen);
    m.resize(80, 130);
    Zeichenflaeche& f = m.flaeche();
    f.persistenz_einschalten();
    if (f.bild().devicePixelRatio() < 2)
        GTEST_SKIP() << "checked in the run on a screen scaled by 2";
    const QColor farbe(225, 126, 126);
    logo_zeichnen(f, 600, 1300, 200, farbe);
    wuerfel_zeichnen(f, 7, 0, 0, blau);

    EXPECT_TRUE(test::feiner_als_doppelpixel(f.bild()));
    // Aliased: every pixel is the background or one of the two colours, no blend at an edge.
    const int alle = f.bild().width() * f.bild().height();
    EXPECT_EQ(test::pixel_zaehlen(f.bild(), gruen) + test::pixel_zaehlen(f.bild(), farbe) + test::pixel_zaehlen(f.bild(), blau), alle);
}

TEST(LogoTest, EmblemLandsAtTheGivenPoints)
{
    Malflaeche m(gruen);
    m.resize(80, 130);
    m.flaeche().persistenz_einschalten();
    const QColor farbe(225, 126, 126);
    logo_zeichnen(m.flaeche(), 600, 1300, 200, farbe);
    const QImage& bild = m.flaeche().bild();

    struct Punkt {
        const char* was;
        QPointF twips;
    };
    const double h = 200 * std::sqrt(3.0);
    auto auf_bogen = [&](double winkel) { return QPointF(600 - h + h * std::cos(winkel), 1500 - h * std::sin(winkel)); };
    const Punkt getroffen[] = {
        {"circle right", {800, 1300}}, {"circle top", {600, 1100}}, {"circle left", {400, 1300}},
        {"base left end", {253.59, 1500}}, {"base middle", {600, 1500}}, {"base right end", {946.41, 1500}},
        {"left side middle", {426.8, 1200}}, {"apex", {600, 900}},
        {"arrow foot", {700, 1126.79}}, {"arrow tip", {750, 1040.19}},
        {"arrow stroke left", {663.40, 1065.19}}, {"arrow stroke right", {756.93, 1120.19}},
        {"arc at 0.8 rad", auf_bogen(0.8)}, {"arc at 5.8 rad", auf_bogen(5.8)}, {"arc at 1.5 rad", auf_bogen(1.5)},
    };
    for (const Punkt& p : getroffen)
        EXPECT_TRUE(test::farbe_nahe_twips(bild, p.twips, farbe)) << p.was;

    const Punkt leer[] = {
        {"right side is open", {877.1, 1380}},
        {"arc does not run clockwise", auf_bogen(4.7)},
        {"circle centre", {600, 1300}},
    };
    for (const Punkt& p : leer)
        EXPECT_FALSE(test::farbe_nahe_twips(bild, p.twips, farbe)) << p.was;
}

} // namespace
} // namespace taku
