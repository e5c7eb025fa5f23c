// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The history window: its summary, its chart, its list for keyboard and screen reader, and how
// it opens and closes.
#include "aussehen.h"
#include "bildpruefung.h"
#include "frm_verlauf.h"
#include "pruef_taku.h"
#include "qstring_ausgabe.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <string>
#include <utility>

namespace taku {
namespace {

namespace tabelle = aussehen::verlauf;

// A fixture for the history window: a main window runs on a temporary folder, a test writes the
// history file there, opens the window through the menu and then reads labels, list and chart
// pixels. The file has to be written before the window is opened, and one history window is closed
// before the next is looked up, because lookup goes through the active modal widget.
class FrmVerlaufTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The default locale is process-wide and decides how dates are spelt, so it is pinned to C
        // before any window exists; the ISO dates expected below depend on it.
        QLocale::setDefault(QLocale::c());
        haupt = std::make_unique<test::PruefTAKU>(ordner.path());
        haupt->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(haupt.get()));
    }
    // "GGV…" written as the history, one game a day from 1 December on.
    void schreiben(const std::string& ergebnisse)
    {
        // Game i falls on day 1 + i % 28, so the day stays valid in December however long the
        // string is, with 10 + i stones and an even i connected. Index 11 gives 12 December, 21
        // stones, open. Writing replaces the whole file, so earlier results are lost.
        std::vector<Verlaufseintrag> spiele;
        for (std::size_t i = 0; i < ergebnisse.size(); ++i)
            spiele.push_back({{2026, 12, 1 + static_cast<int>(i % 28), 20, 15, 0, 60}, ergebnisse[i] == 'G', static_cast<int>(10 + i),
                              i % 2 ? Brettstand::offen : Brettstand::verbunden});
        QFile f(QDir(ordner.path()).filePath(verlauf_dateiname));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(verlauf_anfuegen(verlauf_neu(), spiele)));
    }
    // Opened from the game menu, as the player opens it.
    frm_Verlauf* oeffnen()
    {
        // The cast gives null when no modal window opened or another one is on top, so callers
        // assert on the result before using it.
        haupt->mnu_Verlauf->trigger();
        return qobject_cast<frm_Verlauf*>(QApplication::activeModalWidget());
    }
    std::vector<QString> zeilen(const frm_Verlauf& v) const
    {
        std::vector<QString> texte;
        // A hidden label counts as an empty string, so a comparison checks visibility along with
        // the text. The window must still be open, since labels of a closed one are not visible
        // either.
        for (const QLabel* l : v.lbl_Zeilen)
            texte.push_back(l->isVisible() ? l->text() : QString());
        return texte;
    }
    // The chart's colour at game i's mark in a row, dx and dy logical pixels off its centre.
    static QColor marke(const QImage& b, std::size_t i, double reihe, double dx = 0, double dy = 0)
    {
        // Rows are chart values, not pixels: oben maps to y = 0 and unten to the full height, with
        // larger values higher up.
        const double y = (tabelle::oben - reihe) / (tabelle::oben - tabelle::unten) * tabelle::bild.height();
        return test::farbe_bei(b, {verlaufsbild_x(i) + dx, y + dy});
    }

    // Restored here rather than in the test, so the German locale is undone even when an assertion
    // ends that test early.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // Declared before the main window and so destroyed after it: the folder outlives the window
    // that uses it.
    QTemporaryDir ordner;
    std::unique_ptr<test::PruefTAKU> haupt;
};

TEST_F(FrmVerlaufTest, FromTheGameMenu_ShowsStreaksRecentFormAndTheListNewestFirst_AndEscapeClosesIt)
{
    EXPECT_EQ(haupt->mnu_Verlauf->text(), "&Verlauf");
    schreiben("GGGVVVVGGGGV");
    haupt->cmd_gewonnen_Click(); // the thirteenth, pressed now
    // The statistics window is closed first, so that the next modal widget found is the history.
    if (QWidget* statistik = QApplication::activeModalWidget())
        statistik->close();
    frm_Verlauf* v = oeffnen();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), "Verlauf");
    EXPECT_EQ(v->windowModality(), Qt::ApplicationModal);
    // Thirteen games, GGGVVVVGGGGV and the G just pressed. The last ten are VVVVGGGGVG, five won;
    // overall 8 of 13 is 61.5 %, shown as 62 %.
    const std::vector<QString> erwartet{
        "Das letzte Spiel: gewonnen",
        "Längste Serien: 4 gewonnen, 4 verloren",
        "Letzte 10 Spiele: 5 von 10 gewonnen (50 %)",
        "Letzte 100 Spiele: 8 von 13 gewonnen (62 %)",
        "Verlauf seit 2026-12-01",
    };
    EXPECT_EQ(zeilen(*v), erwartet);

    // The list, newest first, as a screen reader walks it.
    ASSERT_EQ(v->lst_Spiele->count(), 13);
    EXPECT_EQ(v->focusWidget(), v->lst_Spiele);
    EXPECT_EQ(v->lst_Spiele->currentRow(), 0);
    // This game carries the time of the press, so only its result is compared.
    EXPECT_TRUE(v->lst_Spiele->item(0)->text().contains(" – gewonnen – ")) << v->lst_Spiele->item(0)->text().toStdString();
    EXPECT_EQ(v->lst_Spiele->item(1)->text(), "2026-12-12 20:15 – verloren – Steine: 21 – offen");
    EXPECT_EQ(v->lst_Spiele->item(12)->text(), "2026-12-01 20:15 – gewonnen – Steine: 10 – verbunden");
    QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(v->lst_Spiele);
    ASSERT_NE(liste, nullptr);
    EXPECT_FALSE(liste->text(QAccessible::Name).isEmpty());
    ASSERT_EQ(liste->childCount(), 13);
    EXPECT_EQ(liste->child(1)->text(QAccessible::Name), v->lst_Spiele->item(1)->text());
    QTest::keyClick(v->lst_Spiele, Qt::Key_Down);
    EXPECT_EQ(v->lst_Spiele->currentRow(), 1) << "the keyboard walks it";

    // Escape closes it, wherever the focus is, and the window goes.
    const std::function<QWidget*(frm_Verlauf&)> fokusse[] = {
        [](frm_Verlauf& f) { return static_cast<QWidget*>(f.lst_Spiele); },
        [](frm_Verlauf& f) { return static_cast<QWidget*>(f.cmd_OK); },
        [](frm_Verlauf& f) { return static_cast<QWidget*>(f.Bild); },
    };
    for (const auto& fokus : fokusse) {
        // The first window is the one above; each closed one is gone, so the next opens anew.
        frm_Verlauf* fenster = std::exchange(v, nullptr);
        // Only the first pass finds a window in v; later passes open their own.
        if (!fenster)
            fenster = oeffnen();
        ASSERT_NE(fenster, nullptr);
        QPointer<frm_Verlauf> beobachtet(fenster);
        QWidget* ziel = fokus(*fenster);
        ziel->setFocus();
        QTest::keyClick(ziel, Qt::Key_Escape);
        EXPECT_FALSE(fenster->isVisible());
        // No event loop runs here, so the deferred deletion is delivered by hand. The guarded
        // pointer then shows that the window was destroyed and not merely hidden; fenster must not
        // be used after this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(beobachtet.isNull());
    }
}

TEST_F(FrmVerlaufTest, DatesFollowTheLocale_AndUnderCAreWrittenAsIso)
{
    schreiben("GV");
    // Set before opening, so that the window's texts are built with German dates.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    frm_Verlauf* v = oeffnen();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->lbl_Zeilen[4]->text(), "Verlauf seit Dienstag, 1. Dezember 2026");
    EXPECT_EQ(v->lst_Spiele->item(0)->text(), "02.12.2026 20:15 – verloren – Steine: 11 – offen");
}

TEST_F(FrmVerlaufTest, Chart_MarksEachGameByRowShapeAndColour_AndDrawsTheRecentShare)
{
    schreiben(std::string(10, 'G') + "VGV");
    frm_Verlauf* v = oeffnen();
    ASSERT_NE(v, nullptr);
    const QImage b = v->Bild->grab().toImage();
    const QColor &rot = tabelle::gewonnen, &blau = tabelle::verloren;
    for (std::size_t i = 0; i < 13; ++i) {
        // Indices 0 to 9 and 11 are won; 10 and 12 are lost.
        const bool gewonnen = i < 10 || i == 11;
        const double reihe = gewonnen ? tabelle::reihe_gewonnen : tabelle::reihe_verloren;
        const double andere = gewonnen ? tabelle::reihe_verloren : tabelle::reihe_gewonnen;
        EXPECT_EQ(marke(b, i, reihe), gewonnen ? rot : blau) << i;
        EXPECT_EQ(marke(b, i, andere), tabelle::bild_hintergrund) << i;
        // A square's corner is its own colour; a disc's is not.
        EXPECT_EQ(marke(b, i, reihe, 2, 2) == (gewonnen ? rot : blau), !gewonnen) << i;
    }
    EXPECT_EQ(marke(b, 13, tabelle::reihe_gewonnen), tabelle::bild_hintergrund) << "no mark after the last game";
    EXPECT_EQ(marke(b, 5, 1.0), tabelle::linie) << "ten won: the share is 100 %";
    EXPECT_EQ(marke(b, 5, 0.5), tabelle::gitter) << "the 50 % line alone";
    // At a ratio of 1 there is no finer detail to find, so the check applies to high-density
    // screens only.
    if (b.devicePixelRatio() >= 2) {
        EXPECT_TRUE(test::feiner_als_doppelpixel(b)) << "the chart is drawn at the screen's full resolution";
    }
}

TEST_F(FrmVerlaufTest, WithoutHistory_ItSaysWhenItBegins_AndAFileItCannotReadIsNamed)
{
    frm_Verlauf* leer = oeffnen();
    ASSERT_NE(leer, nullptr);
    EXPECT_EQ(zeilen(*leer), (std::vector<QString>{"Der Verlauf beginnt mit dem nächsten Ergebnis.", "", "", "", ""}));
    EXPECT_EQ(leer->lst_Spiele->count(), 0);
    const QImage b = leer->Bild->grab().toImage();
    EXPECT_EQ(test::pixel_zaehlen(b, tabelle::gewonnen) + test::pixel_zaehlen(b, tabelle::verloren), 0);
    leer->close();

    // A folder under the file's name makes reading fail. Creating it also requires that the empty
    // window left no file behind.
    ASSERT_TRUE(QDir(ordner.path()).mkdir(verlauf_dateiname));
    frm_Verlauf* ordner_statt_datei = oeffnen();
    ASSERT_NE(ordner_statt_datei, nullptr);
    EXPECT_TRUE(ordner_statt_datei->lbl_Zeilen[0]->text().startsWith("Der Verlauf konnte nicht gelesen werden."));
    EXPECT_TRUE(ordner_statt_datei->lbl_Zeilen[0]->text().contains(verlauf_dateiname));
    ordner_statt_datei->close();
    // The name must be free again before a real file can take it.
    ASSERT_TRUE(QDir(ordner.path()).rmdir(verlauf_dateiname));

    QFile fremd(QDir(ordner.path()).filePath(verlauf_dateiname));
    ASSERT_TRUE(fremd.open(QIODevice::WriteOnly));
    fremd.write("3\r\n1\r\n4\r\n");
    // Closing flushes the bytes to disk before the window reads them. This file opens normally but
    // holds no history, hence a different message from the folder's.
    fremd.close();
    frm_Verlauf* unverstanden = oeffnen();
    ASSERT_NE(unverstanden, nullptr);
    EXPECT_TRUE(unverstanden->lbl_Zeilen[0]->text().startsWith("Die Verlaufsdatei enthält keinen lesbaren Verlauf.")) << unverstanden->lbl_Zeilen[0]->text().toStdString();
    unverstanden->close();
}

} // namespace
} // namespace taku
