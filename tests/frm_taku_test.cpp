// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window, driven as a player would: its look, moves, dice moves, captures, a new game.
#include "aussehen.h"
#include "bildpruefung.h"
#include "hauptfenster.h"
#include "skriptzufall.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace taku {
namespace {


// Each test acts on the window through its controls, then reads back three things: pixels of the
// drawn window, the texts of the boxes and labels, and the state of the game behind them. The dice
// are scripted with wuerfe before the dice button is clicked, so every target and pip count can be
// worked out by hand. Order matters throughout, because a placement and a dice move alternate and
// the window refuses whichever is not due. Expected places and colours come from aussehen::haupt.
TEST_F(FrmTakuTest, Window_HasTheDesignedCaptionSizeAndControls)
{
    EXPECT_EQ(fenster->windowTitle(), "TAKU");
    namespace haupt = aussehen::haupt;
    EXPECT_EQ(fenster->oberflaeche().size(), twips(0, 0, haupt::breite, haupt::hoehe).size());
    EXPECT_EQ(fenster->minimumSize(), fenster->maximumSize()) << "fixed size";
    // With minimum and maximum size equal, the two buttons would have nothing to do, so neither
    // flag may be set.
    EXPECT_FALSE(fenster->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    const QImage symbol = fenster->windowIcon().pixmap(64, 64).toImage();
    EXPECT_GT(test::pixel_zaehlen(symbol.convertToFormat(QImage::Format_RGB32), aussehen::haupt::feld_spieler), 100) << "the icon shows red stones";

    // The first and the last field stand for the whole grid, and the last box and the last value
    // stand for their rows.
    const std::pair<QWidget*, QRect> orte[] = {
        {fenster->cmd_Feld[0], haupt::feld(0)},   {fenster->cmd_Feld[80], haupt::feld(80)},
        {fenster->txt_ged_Zahl, haupt::ged_zahl}, {fenster->cmd_wuerfeln, haupt::wuerfeln},
        {fenster->txt_Wurf[2], haupt::wurf(2)},   {fenster->cmd_gewonnen, haupt::gewonnen},
        {fenster->cmd_verloren, haupt::verloren}, {fenster->lbl_w[2], haupt::wert(2)},
    };
    for (const auto& [w, ort] : orte)
        EXPECT_EQ(w->geometry(), ort) << w->metaObject()->className();

    const QImage b = bild();
    // The point lies 3 to the right and 8 down from the button's corner, close to its left edge,
    // so that the background is read and not the caption.
    EXPECT_EQ(test::farbe_bei(b, QRectF(fenster->cmd_gewonnen->geometry()).topLeft() + QPointF(3, 8)), haupt::gewonnen_hintergrund);
    EXPECT_EQ(test::farbe_bei(b, QRectF(fenster->cmd_verloren->geometry()).topLeft() + QPointF(3, 8)), haupt::verloren_hintergrund);
    EXPECT_EQ(test::farbe_bei(b, {5, 540}), haupt::hintergrund);

    // The coloured buttons write in the window's own font, with room to both edges.
    for (QPushButton* k : {fenster->cmd_gewonnen, fenster->cmd_verloren}) {
        EXPECT_EQ(k->font(), fenster->font());
        // The 8 pixels are the room for both edges together, added to the width of the caption as
        // this font sets it.
        EXPECT_LE(QFontMetrics(k->font()).horizontalAdvance(k->text()) + 8, k->width()) << k->text().toStdString();
    }
}

TEST_F(FrmTakuTest, Menu_ListsItsEntriesInTheDesignedOrder)
{
    QStringList leiste;
    for (QAction* a : fenster->menuBar()->actions())
        leiste << a->text();
    EXPECT_EQ(leiste, (QStringList{"&Spiel", "&Regeln", "&Optionen", "&Tovak'sche Würfel"}));
    QStringList spiel;
    // The menu is reached as the first one in the bar, so this part relies on the order checked
    // above. A separator would show up here as an empty text and fail the comparison.
    for (QAction* a : fenster->menuBar()->actions().front()->menu()->actions())
        spiel << a->text();
    EXPECT_EQ(spiel, (QStringList{"&neu", "&Tipp", "&Rückblick", "&Verlauf", "&Beenden"}));
}

TEST_F(FrmTakuTest, Start_ShowsAFreeBoardEmptyTextsFocusOnField0AndRefusesTheDice)
{
    const QImage b = bild();
    for (int n = 0; n < feld_anzahl; ++n)
        ASSERT_EQ(test::farbe_bei(b, QRectF(aussehen::haupt::feld(n)).center()), aussehen::haupt::feld_frei) << n;
    EXPECT_GT(test::pixel_zaehlen(b, aussehen::haupt::logo_farbe), 0) << "the emblem is drawn at the first paint";
    EXPECT_EQ(fenster->focusWidget(), fenster->cmd_Feld[0]);
    // Three lines, each ended by CR and LF: the same form the new game test writes by hand.
    EXPECT_EQ(datei(), "0\r\n0\r\n0\r\n");

    klick(fenster->cmd_wuerfeln);
    EXPECT_TRUE(fenster->txt_Wurf[0]->text().isEmpty());
    EXPECT_TRUE(fenster->partie().spielfeld().setzen_erlaubt());
    // united gives the bounding rectangle, so naming the first and the last value takes in what
    // lies between them. Only this area is compared, which leaves the clicked button free to look
    // different.
    const QRect gesicht_bereich = aussehen::haupt::wuerfel_bereich.united(aussehen::haupt::wert(0)).united(aussehen::haupt::wert(2));
    // QImage::copy counts in the image's own pixels, so the logical rectangle has to be converted
    // first.
    const QRect geraet = test::geraet(b, gesicht_bereich);
    EXPECT_EQ(bild().copy(geraet), b.copy(geraet));
}

TEST_F(FrmTakuTest, FieldClick_PaintsTheStoneRedAndShowsTheNumber)
{
    feld(40);
    EXPECT_EQ(feldfarbe(40), aussehen::haupt::feld_spieler);
    EXPECT_EQ(fenster->txt_ged_Zahl->text(), "40");
    EXPECT_EQ(feldfarbe(41), aussehen::haupt::feld_frei);

    feld(41); // the dice are to move: refused
    EXPECT_EQ(feldfarbe(41), aussehen::haupt::feld_frei);
    EXPECT_EQ(fenster->txt_ged_Zahl->text(), "40");
}

TEST_F(FrmTakuTest, DiceMove_PaintsTargetsShowsNumbersFacesAndValuesAndErasesTheOldFaces)
{
    // First move: throws (5,5,2) (1,5,8) (9,1,3): targets 40, 37, 9*3-9 = 18; shown values 9, 1, 3.
    wuerfe({{5, 5, 2}, {1, 5, 8}, {9, 1, 3}});
    // Field 40 is chosen because the first throw hits it: 9*5-5 = 40. The second gives 9*5-8 = 37.
    // The stone just placed must therefore give way to one of the dice.
    feld(40);
    klick(fenster->cmd_wuerfeln);

    for (int n : {40, 37, 18})
        EXPECT_EQ(feldfarbe(n), aussehen::haupt::feld_wuerfel) << n;
    EXPECT_EQ(fenster->partie().spielfeld().spieler_steine()[40], LEER) << "knocked off";
    EXPECT_EQ(fenster->txt_Wurf[0]->text(), "40");
    EXPECT_EQ(fenster->txt_Wurf[1]->text(), "37");
    EXPECT_EQ(fenster->txt_Wurf[2]->text(), "18");
    const QColor blau(0, 0, 255), rot(255, 0, 0), schwarz(0, 0, 0);
    QImage b = bild();
    // The faces show the last of the three throws, (9,1,3), one value per die.
    EXPECT_EQ(augen(b, 0, blau), 9);
    EXPECT_EQ(augen(b, 1, rot), 1);
    EXPECT_EQ(augen(b, 2, schwarz), 3);
    const std::pair<QString, QColor> werte[] = {{"9", blau}, {"1", rot}, {"3", schwarz}};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(fenster->lbl_w[k]->text(), werte[k].first);
        EXPECT_EQ(fenster->lbl_w[k]->palette().color(QPalette::WindowText), werte[k].second);
    }

    // Second move with other values: nothing of the old faces may remain.
    wuerfe({{2, 1, 2}, {2, 3, 4}, {6, 4, 6}});
    feld(0);
    klick(fenster->cmd_wuerfeln);
    b = bild();
    EXPECT_EQ(augen(b, 0, blau), 6);
    EXPECT_EQ(augen(b, 1, rot), 4);
    EXPECT_EQ(augen(b, 2, schwarz), 6);
    EXPECT_EQ(fenster->partie().spielfeld().gezeigter_wurf(), (Dreiertabelle<std::int16_t>{{6, 4, 6}}));
}

TEST_F(FrmTakuTest, Capture_IsPaintedInThePlayersColour)
{
    wuerfe({{1, 9, 2}, {1, 5, 8}, {1, 5, 8}}); // targets 0, 37, 71
    // Field 1 is none of the three targets, so this stone is still there for the capture.
    feld(1);
    klick(fenster->cmd_wuerfeln);
    // Without a stone of the dice on field 0, the colour checked at the end would prove no
    // capture.
    ASSERT_EQ(feldfarbe(0), aussehen::haupt::feld_wuerfel);
    // Field 0 is a corner, and 1 and 9 are the fields sharing an edge with it. Once the player
    // holds both, the stone there changes to the player's colour; it is not taken off the board.
    feld(9);
    EXPECT_EQ(feldfarbe(0), aussehen::haupt::feld_spieler);
    EXPECT_EQ(feldfarbe(9), aussehen::haupt::feld_spieler);
}

TEST_F(FrmTakuTest, NewGame_ResetsBoardTextsAndSurfaceAndReloadsTheStatistics)
{
    wuerfe({{5, 5, 2}, {1, 5, 8}, {9, 1, 3}});
    feld(40);
    klick(fenster->cmd_wuerfeln);
    // This leaves the dice to move, so the later check that a placement is allowed shows that the
    // turn was reset too.
    feld(41);
    {
        // The inner block matters: the file is closed, and its text written out, when f goes out
        // of scope. The new game reads it right afterwards.
        QFile f(QDir(ordner.path()).filePath(statistik_dateiname));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("7\r\n2\r\n9\r\n");
    }

    // Triggering the menu entry also covers its connection to the new game.
    fenster->mnu_neu->trigger();

    const QImage b = bild();
    for (int n = 0; n < feld_anzahl; ++n)
        ASSERT_EQ(test::farbe_bei(b, QRectF(aussehen::haupt::feld(n)).center()), aussehen::haupt::feld_frei) << n;
    EXPECT_TRUE(fenster->txt_ged_Zahl->text().isEmpty());
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_TRUE(fenster->txt_Wurf[k]->text().isEmpty());
        EXPECT_TRUE(fenster->lbl_w[k]->text().isEmpty());
    }
    EXPECT_EQ(test::pixel_zaehlen(b, aussehen::haupt::logo_farbe), 0) << "the emblem is gone for this run";
    EXPECT_EQ(test::pixel_zaehlen(b, aussehen::haupt::wuerfel_farben[0]), 0) << "the faces are gone";
    EXPECT_TRUE(fenster->partie().spielfeld().setzen_erlaubt());
    // The 7 is the first line of the file written above, so the numbers were read again and not
    // kept from the start.
    EXPECT_EQ(fenster->statistik().gewonnene_partien(), 7);

    // The first dice move erases the faces from before the new game: still nothing visible.
    wuerfe({{2, 1, 2}, {2, 3, 4}, {6, 4, 6}});
    feld(0);
    klick(fenster->cmd_wuerfeln);
    // Exactly six blue pips, from the last throw (6,4,6), means that erasing the earlier faces did
    // not spoil the new one.
    EXPECT_EQ(augen(bild(), 0, aussehen::haupt::wuerfel_farben[0]), 6);
}

} // namespace
} // namespace taku
