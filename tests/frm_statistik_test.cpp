// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window: counts, percentage, chart, position, and its two buttons.
#include "aussehen.h"
#include "bildpruefung.h"
#include "frm_statistik.h"
#include "pruef_taku.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <functional>
#include <limits>

namespace taku {
namespace {

// Most tests here drive a real main window over a temporary folder. zeigen() writes a statistics
// file there, reports one won game and returns the statistics window that this opens; the checks
// then read labels, grabbed pixels, window positions or the file itself. One statistics window can
// serve several reports in a test: OK only hides it and the next report shows the same object,
// while a close destroys it once its deferred deletion has run. The tests without the fixture call
// the text and placement functions alone.
constexpr auto max64 = std::numeric_limits<std::int64_t>::max();
namespace tabelle = aussehen::statistik;
const QColor& bild_hintergrund = tabelle::bild_hintergrund;
// The design place: this far left of the main window, in logical pixels.
constexpr int links_daneben = pixel(tabelle::links_vom_hauptfenster);

class FrmStatistikTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        haupt = std::make_unique<test::PruefTAKU>(ordner.path());
        // Where the statistics window fits whole on the offscreen screen, also scaled by 2.
        haupt->move(links_daneben, 50);
        haupt->show();
        // Place and focus are settled only once the window system has exposed the window. An
        // ASSERT failing in SetUp also keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(haupt.get()));
    }
    void TearDown() override
    {
        // The default locale belongs to the whole process, so one set by a test would otherwise
        // leak into the next.
        QLocale::setDefault(QLocale::c());
        haupt.reset();
    }
    // The statistics window shown, also beneath a warning.
    frm_Statistik* offenes_fenster()
    {
        // A closed window stays among the top-level widgets until its deferred deletion runs, so
        // existing is not enough: it must be visible and not closed. Null when there is none,
        // which callers check with ASSERT_NE.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = dynamic_cast<frm_Statistik*>(w); s && s->isVisible() && !s->geschlossen())
                return s;
        return nullptr;
    }
    // The file holds one win fewer; "gewonnen" counts it and opens the window.
    frm_Statistik* zeigen(std::int64_t gewonnen, std::int64_t verloren)
    {
        QFile f(QDir(ordner.path()).filePath(statistik_dateiname));
        if (!f.open(QIODevice::WriteOnly))
            return nullptr;
        // Lines are won, lost, all, each ended by CR LF. zeigen(2, 1) writes 1, 1, 0 and the
        // report makes it 2 won, 1 lost; the 0 for all is deliberately not the sum, so a correct
        // total must be computed. At max64 nothing is subtracted, because the count stays at its
        // bound when one more game is reported.
        f.write(QByteArray::number(static_cast<qlonglong>(gewonnen == max64 ? gewonnen : gewonnen - 1)) + "\r\n" +
                QByteArray::number(static_cast<qlonglong>(verloren)) + "\r\n0\r\n");
        f.close();
        haupt->cmd_gewonnen_Click();
        return offenes_fenster();
    }
    // The chart's colour at a point of its user scale: x -0.8..3.5, y 1.1 (top) to -0.1.
    static QColor diagramm(const QImage& b, double x, double y)
    {
        // The user scale is 4.3 wide and 1.2 high, with y growing upwards. The point (0.5, 0.1)
        // lies 1.3 / 4.3, about 30 %, from the left and 1.0 / 1.2, about 83 %, from the top.
        return test::farbe_bei(b, {(x + 0.8) / 4.3 * tabelle::bild.width(), (1.1 - y) / 1.2 * tabelle::bild.height()});
    }
    QByteArray datei()
    {
        QFile f(QDir(ordner.path()).filePath(statistik_dateiname));
        // A file that does not open gives an empty array, so a comparison with expected text fails
        // instead of passing unnoticed.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Declared before haupt and so destroyed after it: the folder outlives the window that works
    // in it.
    QTemporaryDir ordner;
    std::unique_ptr<test::PruefTAKU> haupt;
};

TEST_F(FrmStatistikTest, Labels_ShowCountsBehindABlankAndThePercentageInTheUsersLocale)
{
    struct Fall {
        std::int64_t gewonnen, verloren;
        QStringList texte; // won, lost, all, percentage in an English locale
        QString prozent_deutsch;
    };
    // The percentage is won / (won + lost): -2 and 5 add up to 3, and -2 / 3 gives -66.67. Two
    // counts of max64 add up to 18446744073709551614, which no longer fits a signed 64-bit
    // integer.
    const Fall faelle[] = {
        {1, 0, {" 1", " 0", " 1", "100.00"}, "100,00"},
        {2, 1, {" 2", " 1", " 3", "66.67"}, "66,67"},
        {3, 0, {" 3", " 0", " 3", "100.00"}, "100,00"},
        {1, 2, {" 1", " 2", " 3", "33.33"}, "33,33"},
        {1, 7, {" 1", " 7", " 8", "12.50"}, "12,50"},
        {-2, 5, {"-2", " 5", " 3", "-66.67"}, "-66,67"},
        // Negative counts, as a file may bring them: shown as they are, by the same formula.
        {-3, -2, {"-3", "-2", "-5", "60.00"}, "60,00"},
        {max64, 0, {" 9223372036854775807", " 0", " 9223372036854775807", "100.00"}, "100,00"},
        // Counts at their bound: the sum shown exactly, not clipped.
        {max64, max64, {" 9223372036854775807", " 9223372036854775807", " 18446744073709551614", "50.00"}, "50,00"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.texte.join('|').toStdString());
        // Set before the window opens, because the percentage is formatted in the default locale
        // of that moment.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        frm_Statistik* s = zeigen(f.gewonnen, f.verloren);
        ASSERT_NE(s, nullptr);
        QStringList gezeigt;
        for (QLabel* l : s->lbl_Anzahl) {
            gezeigt << l->text();
            // The whole number shows, beside the chart.
            EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->width()) << l->text().toStdString();
            EXPECT_LT(l->geometry().right(), s->Bild->geometry().left());
        }
        EXPECT_EQ(gezeigt, f.texte);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // Writes the labels again without reporting a game, so the counts stay and only the
        // decimal sign may change.
        s->zaehler_anzeigen();
        EXPECT_EQ(s->lbl_Anzahl[3]->text(), f.prozent_deutsch);
        s->cmd_OK_Click();
    }
}

TEST(ProzentTextTest, FollowsThePatternWithoutALeadingZero)
{
    const QLocale en(QLocale::English);
    EXPECT_EQ(prozent_text(0.0f, en), ".00");
    EXPECT_EQ(prozent_text(0.5f, en), ".50");
    // 0.125 is exact in binary, so this is a true tie; rounding to the even digit would give .12
    // instead.
    EXPECT_EQ(prozent_text(0.125f, en), ".13") << "an exact tie rounds away from zero";
    EXPECT_EQ(prozent_text(-0.125f, en), "-.13");
    EXPECT_EQ(prozent_text(prozent_gewonnen(2, 3), en), "66.67");
    // No games at all must give zero, not the result of dividing by zero.
    EXPECT_EQ(prozent_text(prozent_gewonnen(0, 0), QLocale(QLocale::German)), ",00");
    EXPECT_EQ(anzahl_text(12), " 12");
    EXPECT_EQ(anzahl_text(-12), "-12");
}

TEST(StatistikPlatzTest, KeepsTheDesignedPlaceWhereTheWindowFitsElseMovesTheLeast)
{
    const QRect bildschirm(0, 0, 1920, 1040);
    const QMargins rahmen(4, 28, 4, 4);
    const QSize groesse(398, 199); // outside 406 x 231
    struct Fall {
        const char* titel;
        QRect hauptfenster, frei;
        QPoint erwartet;
    };
    // The designed place is 180 pixels left of the main window: 600 - 180 = 420 fits as it is.
    // From 100 it would be -80, so it moves to the free area's left edge, 0 or 48 beside the
    // panel. Near the bottom the top may be at most 1040 - 231 = 809. Where the window is larger
    // than the free area, the top left corner wins, so that the title bar stays in reach.
    const Fall faelle[] = {
        {"in the middle", {600, 100, 534, 600}, bildschirm, {420, 100}},
        {"at the left edge", {0, 100, 534, 600}, bildschirm, {0, 100}},
        {"less than 2700 twips from the left edge", {100, 100, 534, 600}, bildschirm, {0, 100}},
        {"beside a panel on the left", {100, 100, 534, 600}, {48, 0, 1872, 1040}, {48, 100}},
        {"near the bottom", {600, 900, 534, 600}, bildschirm, {420, 809}},
        {"on a second screen", {1950, 40, 534, 600}, {1920, 0, 1920, 1080}, {1920, 40}},
        {"on a screen too small for it", {50, 0, 534, 600}, {0, 0, 300, 200}, {0, 0}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        EXPECT_EQ(statistik_platz(f.hauptfenster, rahmen, groesse, f.frei), f.erwartet);
    }
}

TEST_F(FrmStatistikTest, AMainWindowAtTheLeftEdge_OpensTheStatisticsWholeOnTheScreen)
{
    const QRect frei = haupt->screen()->availableGeometry();
    // With the main window at the very edge, the designed place would lie wholly or partly off the
    // screen.
    haupt->move(frei.topLeft());
    frm_Statistik* s = zeigen(1, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->frameGeometry().left(), frei.left());
    EXPECT_EQ(s->frameGeometry().top(), haupt->frameGeometry().top());
    EXPECT_TRUE(frei.contains(s->cmd_OK->mapToGlobal(s->cmd_OK->rect().center()))) << "OK can be reached";

    // Hidden with OK, it keeps its place when shown again, unless that no longer fits (the
    // screens changed meanwhile): then it moves back onto the screen.
    s->cmd_OK_Click();
    const QPoint anderswo = frei.topLeft() + QPoint(0, 1); // where it fits also on the small screen scaled by 2
    s->move(anderswo);
    // Getting the same pointer back shows that OK had only hidden the window.
    EXPECT_EQ(zeigen(2, 0), s);
    EXPECT_EQ(s->pos(), anderswo);
    s->cmd_OK_Click();
    // Off the screen to the left only: the correction must change x and leave y alone.
    s->move(frei.left() - 300, anderswo.y());
    EXPECT_EQ(zeigen(3, 0), s);
    EXPECT_EQ(s->pos(), QPoint(frei.left(), anderswo.y()));
}

TEST_F(FrmStatistikTest, Window_HasItsDesignedLookFocusAndPlace)
{
    frm_Statistik* s = zeigen(1, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->windowTitle(), "Statistik");
    EXPECT_EQ(s->size(), twips(0, 0, tabelle::breite, tabelle::hoehe).size());
    EXPECT_EQ(s->lbl_Spiele[0]->text(), "gewonnen");
    EXPECT_EQ(s->lbl_Spiele[3]->text(), "Prozent");
    EXPECT_EQ(s->Bild->geometry(), tabelle::bild);
    // focusWidget() of a window names the child that holds its focus even while the window itself
    // is not active, so this does not depend on the desktop's activation.
    EXPECT_EQ(s->focusWidget(), s->Bild);
    EXPECT_EQ(s->Bild->nextInFocusChain(), s->cmd_OK);
    EXPECT_EQ(s->cmd_OK->nextInFocusChain(), s->cmd_loeschen);
    // pos() includes the window frame, so it is compared with the main window's frameGeometry(),
    // not with its geometry().
    EXPECT_EQ(s->pos(), QPoint(haupt->frameGeometry().x() - links_daneben, haupt->frameGeometry().y()));
}

TEST_F(FrmStatistikTest, Chart_BarsStandAtTheSharesOfWonAndLostGames)
{
    frm_Statistik* s = zeigen(1, 3);
    ASSERT_NE(s, nullptr);
    // grab() renders the widget into a picture at its device pixel ratio, so windows lying above
    // it do not matter.
    const QImage b = s->Bild->grab().toImage();
    const QColor &rot = tabelle::rot, &blau = tabelle::blau;
    // One won and three lost give shares of 0.25 and 0.75. The red bar is probed below 0.25 and
    // then above it, the blue bar just below and above 0.75, at heights that keep clear of the
    // chart's lines.
    EXPECT_EQ(diagramm(b, 0.5, 0.1), rot);
    EXPECT_EQ(diagramm(b, 0.5, 0.2), rot);
    EXPECT_EQ(diagramm(b, 0.3, 0.4), bild_hintergrund) << "the red bar ends at 1/4";
    EXPECT_EQ(diagramm(b, 1.5, 0.7), blau);
    EXPECT_EQ(diagramm(b, 1.5, 0.85), bild_hintergrund) << "the blue bar ends at 3/4";
    EXPECT_EQ(diagramm(b, 0.3, 0.75), QColor(0, 0, 0)) << "the 3/4 line";
    EXPECT_EQ(diagramm(b, 2.5, 0.5), bild_hintergrund) << "nothing right of the bars";
    s->cmd_OK_Click();

    // At a ratio of 1 there is no finer resolution to prove, so the check is left out.
    if (b.devicePixelRatio() >= 2) {
        EXPECT_TRUE(test::feiner_als_doppelpixel(b)) << "the chart is drawn at the screen's full resolution";
    }

    s = zeigen(1, 0);
    const QImage voll = s->Bild->grab().toImage();
    EXPECT_EQ(diagramm(voll, 0.5, 0.9), rot) << "one game won fills the red bar";
    EXPECT_EQ(diagramm(voll, 1.5, 0.5), bild_hintergrund) << "the blue bar has no height";
}

TEST_F(FrmStatistikTest, OkKeepsThePlaceAndACloseDestroysAndPlacesAgain)
{
    frm_Statistik* s = zeigen(1, 0);
    ASSERT_NE(s, nullptr);
    const QPoint verschoben = s->screen()->availableGeometry().topLeft() + QPoint(0, 1);
    s->move(verschoben);
    s->cmd_OK_Click();
    EXPECT_FALSE(s->isVisible());
    EXPECT_EQ(zeigen(2, 0), s);
    EXPECT_EQ(s->pos(), verschoben);

    QPointer<frm_Statistik> alt(s);
    s->close();
    // close() only schedules the deletion, and no event loop runs here to carry it out. The
    // QPointer turns null when it happens; comparing addresses would prove nothing, since a new
    // window may get the old one's memory.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alt.isNull());
    frm_Statistik* neu = zeigen(3, 0);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->pos(), QPoint(haupt->frameGeometry().x() - links_daneben, haupt->frameGeometry().y()));
}

TEST_F(FrmStatistikTest, Loeschen_WritesZerosAtOnceAndEmptiesTheChart)
{
    frm_Statistik* s = zeigen(2, 1);
    ASSERT_NE(s, nullptr);
    QTest::mouseClick(s->cmd_loeschen, Qt::LeftButton);
    EXPECT_EQ(datei(), "0\r\n0\r\n0\r\n");
    EXPECT_EQ(s->lbl_Anzahl[0]->text(), " 0");
    EXPECT_EQ(s->lbl_Anzahl[2]->text(), " 0");
    const QImage b = s->Bild->grab().toImage();
    // Width and height of the grabbed image are in device pixels, as are the counted ones, so the
    // equality also holds on a scaled screen: not one pixel of bars or lines is left.
    EXPECT_EQ(test::pixel_zaehlen(b, bild_hintergrund), b.width() * b.height());
}

TEST_F(FrmStatistikTest, AFileThatCannotBeRead_IsSaidSoInsteadOfShowingThisRunsGamesAsTotals)
{
    // The window has drawn its chart before.
    frm_Statistik* s = zeigen(2, 1);
    ASSERT_NE(s, nullptr);
    s->Bild->grab();
    s->cmd_OK_Click();
    const QString pfad = QDir(ordner.path()).filePath(statistik_dateiname);
    ASSERT_TRUE(QFile::remove(pfad));
    // A folder under the file's name makes opening it fail on every platform, whatever the user's
    // rights.
    ASSERT_TRUE(QDir(ordner.path()).mkdir(statistik_dateiname));
    // Not through zeigen(), which would have to write the file first.
    haupt->cmd_gewonnen_Click();
    for (QLabel* l : s->lbl_Anzahl)
        EXPECT_EQ(l->text(), " ?");
    EXPECT_EQ(s->Bild->accessibleDescription(), "Statistikdatei nicht lesbar");
    const QImage b = s->Bild->grab().toImage();
    EXPECT_LT(test::pixel_zaehlen(b, bild_hintergrund), b.width() * b.height() - 100) << "the chart says it in words";
    EXPECT_EQ(test::pixel_zaehlen(b, tabelle::rot), 0) << "and draws no bars";
    // Both lines within the picture, in its upper half where the words stand.
    int oberste = b.height(), unterste = -1;
    // Finds the first and last row with anything drawn. On an empty picture oberste stays at the
    // height and unterste at -1, so their difference is negative and the check for two lines
    // fails.
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixelColor(x, y) != bild_hintergrund) {
                oberste = std::min(oberste, y);
                unterste = std::max(unterste, y);
            }
    // Row 0 untouched means that the words are not cut off at the top.
    EXPECT_GT(oberste, 0);
    EXPECT_LT(unterste, b.height() * 3 / 4);
    // The font height is in logical pixels and the rows are device pixels, hence the factor. One
    // line of text cannot span more than its own height.
    EXPECT_GT(unterste - oberste, QFontMetrics(s->Bild->font()).height() * b.devicePixelRatio()) << "two lines";

    // Readable again, the next report shows the file and this run's game.
    ASSERT_TRUE(QDir(ordner.path()).rmdir(statistik_dateiname));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("3\r\n1\r\n4\r\n");
    f.close();
    s->cmd_OK_Click();
    haupt->cmd_verloren_Click();
    // The file's 3 and 1, plus the win that waited while it was unreadable, plus this loss: 4, 2
    // and 6 in all.
    EXPECT_EQ(datei(), "4\r\n2\r\n6\r\n");
    EXPECT_EQ(s->lbl_Anzahl[2]->text(), " 6");
}

TEST_F(FrmStatistikTest, EnterPressesNothingAndEscapeClosesAsTheCloseButtonDoes)
{
    frm_Statistik* s = zeigen(2, 1);
    ASSERT_NE(s, nullptr);
    // Return and Enter go to each focusable part in turn; on cmd_loeschen a press would clear the
    // counts, on cmd_OK it would hide the window.
    for (QWidget* fokus : std::initializer_list<QWidget*>{s->Bild, s->cmd_OK, s->cmd_loeschen}) {
        fokus->setFocus();
        for (Qt::Key taste : {Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(fokus, taste);
    }
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(haupt->statistik().gewonnene_partien(), 2);
    EXPECT_EQ(datei(), "2\r\n1\r\n3\r\n") << "nothing cleared";
    s->cmd_OK_Click();

    // Escape, wherever the focus is: closed like through its close button, and destroyed.
    const std::function<QWidget*(frm_Statistik*)> fokusse[] = {
        [](frm_Statistik* f) { return f->Bild; },
        [](frm_Statistik* f) { return f->cmd_OK; },
        [](frm_Statistik* f) { return f->cmd_loeschen; },
    };
    for (const auto& fokus : fokusse) {
        frm_Statistik* fenster = zeigen(2, 1);
        ASSERT_NE(fenster, nullptr);
        QPointer<frm_Statistik> beobachtet(fenster);
        fokus(fenster)->setFocus();
        QTest::keyClick(fokus(fenster), Qt::Key_Escape);
        // The object can still be asked after Escape, because its deletion waits for the deferred
        // event sent below.
        EXPECT_TRUE(fenster->geschlossen());
        EXPECT_FALSE(fenster->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(beobachtet.isNull());
    }
    EXPECT_EQ(datei(), "2\r\n1\r\n3\r\n");
}

} // namespace
} // namespace taku
