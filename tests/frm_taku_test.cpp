// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window, driven as a player would: clicks, grabbed images, the statistics file.
#include "aussehen.h"
#include "bildpruefung.h"
#include "hauptfenster.h"
#include "qstring_ausgabe.h"
#include "skriptzufall.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

namespace taku {
namespace {


TEST_F(FrmTakuTest, Window_HasTheDesignedCaptionSizeAndControls)
{
    EXPECT_EQ(fenster->windowTitle(), "TAKU");
    namespace haupt = aussehen::haupt;
    EXPECT_EQ(fenster->oberflaeche().size(), twips(0, 0, haupt::breite, haupt::hoehe).size());
    EXPECT_EQ(fenster->minimumSize(), fenster->maximumSize()) << "fixed size";
    EXPECT_FALSE(fenster->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    const QImage symbol = fenster->windowIcon().pixmap(64, 64).toImage();
    EXPECT_GT(test::pixel_zaehlen(symbol.convertToFormat(QImage::Format_RGB32), aussehen::haupt::feld_spieler), 100) << "the icon shows red stones";

    const std::pair<QWidget*, QRect> orte[] = {
        {fenster->cmd_Feld[0], haupt::feld(0)},   {fenster->cmd_Feld[80], haupt::feld(80)},
        {fenster->txt_ged_Zahl, haupt::ged_zahl}, {fenster->cmd_wuerfeln, haupt::wuerfeln},
        {fenster->txt_Wurf[2], haupt::wurf(2)},   {fenster->cmd_gewonnen, haupt::gewonnen},
        {fenster->cmd_verloren, haupt::verloren}, {fenster->lbl_w[2], haupt::wert(2)},
    };
    for (const auto& [w, ort] : orte)
        EXPECT_EQ(w->geometry(), ort) << w->metaObject()->className();

    const QImage b = bild();
    EXPECT_EQ(test::farbe_bei(b, QRectF(fenster->cmd_gewonnen->geometry()).topLeft() + QPointF(3, 8)), haupt::gewonnen_hintergrund);
    EXPECT_EQ(test::farbe_bei(b, QRectF(fenster->cmd_verloren->geometry()).topLeft() + QPointF(3, 8)), haupt::verloren_hintergrund);
    EXPECT_EQ(test::farbe_bei(b, {5, 540}), haupt::hintergrund);
}

TEST_F(FrmTakuTest, Menu_ListsItsEntriesInTheDesignedOrder)
{
    QStringList leiste;
    for (QAction* a : fenster->menuBar()->actions())
        leiste << a->text();
    EXPECT_EQ(leiste, (QStringList{"&Spiel", "&Regeln", "&Optionen", "&Tovak'sche Würfel"}));
    QStringList spiel;
    for (QAction* a : fenster->menuBar()->actions().front()->menu()->actions())
        spiel << a->text();
    EXPECT_EQ(spiel, (QStringList{"&neu", "&Beenden"}));
}

TEST_F(FrmTakuTest, Start_ShowsAFreeBoardEmptyTextsFocusOnField0AndRefusesTheDice)
{
    const QImage b = bild();
    for (int n = 0; n < feld_anzahl; ++n)
        ASSERT_EQ(test::farbe_bei(b, QRectF(aussehen::haupt::feld(n)).center()), aussehen::haupt::feld_frei) << n;
    EXPECT_GT(test::pixel_zaehlen(b, aussehen::haupt::logo_farbe), 0) << "the emblem is drawn at the first paint";
    EXPECT_EQ(fenster->focusWidget(), fenster->cmd_Feld[0]);
    EXPECT_EQ(datei(), "0\r\n0\r\n0\r\n");

    klick(fenster->cmd_wuerfeln);
    EXPECT_TRUE(fenster->txt_Wurf[0]->text().isEmpty());
    EXPECT_TRUE(fenster->spielfeld().setzen_erlaubt);
    const QRect gesicht_bereich = aussehen::haupt::wuerfel_bereich.united(aussehen::haupt::wert(0)).united(aussehen::haupt::wert(2));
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
    feld(40);
    klick(fenster->cmd_wuerfeln);

    for (int n : {40, 37, 18})
        EXPECT_EQ(feldfarbe(n), aussehen::haupt::feld_wuerfel) << n;
    EXPECT_EQ(fenster->spielfeld().spieler_steine[40], LEER) << "knocked off";
    EXPECT_EQ(fenster->txt_Wurf[0]->text(), "40");
    EXPECT_EQ(fenster->txt_Wurf[1]->text(), "37");
    EXPECT_EQ(fenster->txt_Wurf[2]->text(), "18");
    const QColor blau(0, 0, 255), rot(255, 0, 0), schwarz(0, 0, 0);
    QImage b = bild();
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
    EXPECT_EQ(fenster->spielfeld().gezeigter_wurf, (Dreiertabelle<std::int16_t>{{6, 4, 6}}));
}

TEST_F(FrmTakuTest, Capture_IsPaintedInThePlayersColour)
{
    wuerfe({{1, 9, 2}, {1, 5, 8}, {1, 5, 8}}); // targets 0, 37, 71
    feld(1);
    klick(fenster->cmd_wuerfeln);
    ASSERT_EQ(feldfarbe(0), aussehen::haupt::feld_wuerfel);
    feld(9);
    EXPECT_EQ(feldfarbe(0), aussehen::haupt::feld_spieler);
    EXPECT_EQ(feldfarbe(9), aussehen::haupt::feld_spieler);
}

TEST_F(FrmTakuTest, NewGame_ResetsBoardTextsAndSurfaceAndReloadsTheStatistics)
{
    wuerfe({{5, 5, 2}, {1, 5, 8}, {9, 1, 3}});
    feld(40);
    klick(fenster->cmd_wuerfeln);
    feld(41);
    {
        QFile f(QDir(ordner.path()).filePath(statistik_dateiname));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("7\r\n2\r\n9\r\n");
    }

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
    EXPECT_TRUE(fenster->spielfeld().setzen_erlaubt);
    EXPECT_EQ(fenster->statistik().gewonnene_partien(), 7);

    // The first dice move erases the faces from before the new game: still nothing visible.
    wuerfe({{2, 1, 2}, {2, 3, 4}, {6, 4, 6}});
    feld(0);
    klick(fenster->cmd_wuerfeln);
    EXPECT_EQ(augen(bild(), 0, aussehen::haupt::wuerfel_farben[0]), 6);
}

TEST_F(FrmTakuTest, WonAndLost_CountSaveAtOnceAndShowTheStatisticsModally)
{
    klick(fenster->cmd_gewonnen);
    QWidget* statistik = QApplication::activeModalWidget();
    ASSERT_NE(statistik, nullptr);
    EXPECT_EQ(statistik->windowTitle(), "Statistik");
    EXPECT_TRUE(statistik->isVisible());
    EXPECT_EQ(datei(), "1\r\n0\r\n1\r\n");

    // The main window takes no input while it is shown.
    feld(40);
    EXPECT_EQ(fenster->spielfeld().zustand(40), Feldzustand::frei);

    klick(fenster->cmd_gewonnen);
    EXPECT_EQ(datei(), "1\r\n0\r\n1\r\n");

    statistik->hide();
    klick(fenster->cmd_verloren);
    statistik->hide();
    klick(fenster->cmd_gewonnen);
    EXPECT_EQ(QApplication::activeModalWidget(), statistik) << "the same window, shown again";
    EXPECT_EQ(datei(), "2\r\n1\r\n3\r\n");
}

TEST_F(FrmTakuTest, AFailedSave_WarnsInGermanAboveTheStatisticsWindowAndKeepsTheCount)
{
    fenster.reset();
    fenster = std::make_unique<frm_TAKU>(QDir(ordner.path()).filePath("fehlt/auch"), &zufall);
    fenster->show();
    fenster->cmd_gewonnen_Click();
    QCoreApplication::processEvents(); // the start-up's warning joins the same box
    auto* warnung = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(warnung, nullptr) << "the warning is the topmost modal window";
    EXPECT_EQ(warnung->parentWidget()->windowTitle(), "Statistik");
    EXPECT_EQ(warnung->text(), "Die Statistik konnte nicht gespeichert werden: Ordner nicht gefunden. Nicht gespeicherte Ergebnisse bleiben "
                               "vorgemerkt und werden beim nächsten Speichern nachgetragen.");
    EXPECT_EQ(fenster->statistik().gewonnene_partien(), 1) << "the count stands in memory";
    int boxen = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        boxen += qobject_cast<QMessageBox*>(w) && w->isVisible();
    EXPECT_EQ(boxen, 1) << "never two warnings at once";

    // It answers although the statistics window is modal too.
    QPointer<QMessageBox> beobachtet(warnung);
    QTest::mouseClick(warnung->button(QMessageBox::Ok), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(beobachtet.isNull() || !beobachtet->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget()->windowTitle(), "Statistik");
}

TEST_F(FrmTakuTest, Beenden_WithAGameThatCannotBeSaved_AsksBeforeLosingIt)
{
    // The file turns into a folder after the first count: every later save fails.
    const QString pfad = QDir(ordner.path()).filePath(statistik_dateiname);
    ASSERT_TRUE(QFile::remove(pfad));
    ASSERT_TRUE(QDir(ordner.path()).mkdir(statistik_dateiname));
    fenster->cmd_verloren_Click();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(w) || w->windowTitle() == "Statistik")
            w->close();

    fenster->mnu_exit->trigger();
    auto* frage = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(frage, nullptr);
    EXPECT_TRUE(frage->text().contains("keine normale Datei")) << frage->text().toStdString();
    EXPECT_TRUE(fenster->isVisible()) << "not ended while a game would be lost";

    // The cause goes away; "Erneut versuchen" saves the game and ends the program.
    ASSERT_TRUE(QDir(ordner.path()).rmdir(statistik_dateiname));
    QAbstractButton* nochmal = nullptr;
    for (QAbstractButton* k : frage->buttons())
        if (k->text() == "Erneut versuchen")
            nochmal = k;
    ASSERT_NE(nochmal, nullptr);
    QTest::mouseClick(nochmal, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(datei(), "0\r\n1\r\n1\r\n");
    EXPECT_FALSE(fenster->isVisible());
}

// Records the order in which top-level windows receive their close events.
class SchliessProtokoll : public QObject {
public:
    QStringList titel;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Close)
            if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow())
                titel << w->windowTitle();
        return false;
    }
};

TEST_F(FrmTakuTest, Beenden_SavesAndClosesEveryWindowNewestFirstAndThisOneLast)
{
    fenster->cmd_gewonnen_Click();
    QApplication::activeModalWidget()->hide(); // "OK": hidden, still loaded
    {
        QFile f(QDir(ordner.path()).filePath(statistik_dateiname)); // edited meanwhile, as by another TAKU
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1\r\n4\r\n9\r\n");
    }
    fenster->mnu_TovakWuerfel_Click();
    SchliessProtokoll protokoll;
    qApp->installEventFilter(&protokoll);

    fenster->mnu_exit->trigger();

    qApp->removeEventFilter(&protokoll);
    EXPECT_EQ(protokoll.titel, (QStringList{"Tovak'sche Würfel", "Statistik", "TAKU"}));
    EXPECT_EQ(datei(), "1\r\n4\r\n9\r\n") << "nothing waited to be saved: the file is left as it is";
    EXPECT_FALSE(fenster->isVisible());
}

TEST_F(FrmTakuTest, ClosingTheMainWindow_ClosesTheOthersAndWritesNothing)
{
    fenster->cmd_gewonnen_Click();
    QWidget* statistik = QApplication::activeModalWidget();
    QPointer<QWidget> beobachtet(statistik);
    {
        QFile f(QDir(ordner.path()).filePath(statistik_dateiname));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("50\r\n0\r\n7\r\n");
    }
    fenster->close();
    EXPECT_TRUE(!beobachtet || !beobachtet->isVisible());
    EXPECT_EQ(datei(), "50\r\n0\r\n7\r\n");
}

} // namespace
} // namespace taku
