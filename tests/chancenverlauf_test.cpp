// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The review's chart, checked on its pixels.
#include "aussehen.h"
#include "bildpruefung.h"
#include "chancenverlauf.h"
#include "malflaeche.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace taku {
namespace {

namespace tabelle = aussehen::rueckblick;

// Draws the chart onto a widget of the real chart's size, grabs it as an image and checks the
// pixels. The expected colours and sizes come from the same table of appearance constants, so a
// changed constant moves the expectation with it. Most tests compare two charts that differ in a
// single respect, so that the differing pixels show what that respect draws.
QImage zeichnen(const std::vector<Bewertung>& bewertungen)
{
    Malflaeche flaeche(tabelle::verlauf_hintergrund);
    flaeche.resize(tabelle::verlauf.size());
    flaeche.paint_handler_setzen([&] { chancenverlauf_zeichnen(flaeche.flaeche(), bewertungen, 4); });
    return flaeche.grab().toImage();
}

// A placement that gave verlust points away, between two dice moves.
std::vector<Bewertung> partie(double verlust)
{
    // Only the second placement can lose anything: field 3 was played at 0.5 and field 7 was
    // better by verlust points. The played chances stay the same, whatever verlust is.
    return {Zugbewertung{1, 40, 0.2, 40, 0.2}, Wuerfelbewertung{1, 0.2, 0.8}, Zugbewertung{2, 3, 0.5, 7, 0.5 + verlust / 100},
            Wuerfelbewertung{2, 0.5, 0.3}};
}

TEST(ChancenverlaufTest, DrawsPlacementsAsRedDiscsAndDiceMovesAsGreenSquares)
{
    const std::vector<Bewertung> bewertungen = partie(0);
    const QImage bild = zeichnen(bewertungen);
    const QRect alles = bild.rect();
    EXPECT_EQ(test::flaechen_zaehlen(bild, alles, tabelle::zug_farbe), 2);
    EXPECT_EQ(test::flaechen_zaehlen(bild, alles, tabelle::wuerfel_farbe), 2);
    // The points as they come: two drawn, the others' places kept free.
    const QImage halb = zeichnen({bewertungen.begin(), bewertungen.begin() + 2});
    EXPECT_EQ(test::flaechen_zaehlen(halb, alles, tabelle::zug_farbe), 1);
    // Only the left third is compared, since the full chart has points further right that the half
    // one lacks.
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width() / 3; ++x)
            ASSERT_EQ(halb.pixel(x, y), bild.pixel(x, y)) << "the first points stay where they were";
}

TEST(ChancenverlaufTest, APointIsTheSameSizeInAGameOfOneMoveAsInALongOne)
{
    // The disc's width in logical pixels, along the row through its middle.
    const auto breite = [](const std::vector<Bewertung>& bewertungen, std::size_t laenge) {
        Malflaeche flaeche(tabelle::verlauf_hintergrund);
        flaeche.resize(tabelle::verlauf.size());
        flaeche.paint_handler_setzen([&] { chancenverlauf_zeichnen(flaeche.flaeche(), bewertungen, laenge); });
        const QImage bild = flaeche.grab().toImage();
        int rot = 0;
        for (int y = 0; y < bild.height(); ++y) {
            int zeile = 0;
            for (int x = 0; x < bild.width(); ++x)
                zeile += QColor(bild.pixel(x, y)) == tabelle::zug_farbe;
            // The widest red row is the disc's diameter.
            rot = std::max(rot, zeile);
        }
        return rot / bild.devicePixelRatio();
    };
    const std::vector<Bewertung> einer = {Zugbewertung{1, 40, 0.5, 40, 0.5}};
    // The same single placement in charts laid out for 1, 2 and 60 moves: neither much room nor
    // little may change its size.
    for (const std::size_t laenge : {std::size_t{1}, std::size_t{2}, std::size_t{60}}) {
        SCOPED_TRACE(laenge);
        EXPECT_LE(breite(einer, laenge), 2 * tabelle::punkt_radius + 1);
        EXPECT_GE(breite(einer, laenge), tabelle::punkt_radius);
    }
}

TEST(ChancenverlaufTest, CrossesOutAPlacementThatGaveTenPointsOrMoreAwayAndNoOther)
{
    const QImage ohne = zeichnen(partie(0));
    // Below, on and far above the threshold. The middle case also tests rounding: in doubles 0.6 -
    // 0.5 comes out slightly under 0.1.
    for (const double verlust : {9.0, 10.0, 40.0}) {
        SCOPED_TRACE(verlust);
        const QImage bild = zeichnen(partie(verlust));
        QRect anders;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (bild.pixel(x, y) != ohne.pixel(x, y)) {
                    // The two charts differ only in the loss, so each changed pixel must belong to
                    // the mark.
                    EXPECT_EQ(QColor(bild.pixel(x, y)), tabelle::linie);
                    // Grows into the box around all changed pixels; it stays null if there are
                    // none.
                    anders |= QRect(x, y, 1, 1);
                }
        if (verlust < tabelle::fehler_ab) {
            EXPECT_TRUE(anders.isNull());
            continue;
        }
        // A mark around the placement's disc, larger than it, of the line's colour: a shape
        // that needs no colour to be seen.
        ASSERT_FALSE(anders.isNull());
        const double dpr = bild.devicePixelRatio();
        // The middle must still show the disc, so the mark may surround it but not cover it.
        EXPECT_EQ(QColor(bild.pixel(anders.center())), tabelle::zug_farbe);
        for (const int seite : {anders.width(), anders.height()}) {
            EXPECT_GT(seite / dpr, 2 * tabelle::punkt_radius + 1);
            EXPECT_LE(seite / dpr, 6 * tabelle::punkt_radius) << "around this point alone";
        }
    }
}

} // namespace
} // namespace taku
