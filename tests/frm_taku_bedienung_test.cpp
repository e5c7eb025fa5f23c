// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window from the keyboard and by the desktop's conventions: access keys, arrows,
// the tab order, a visible focus, shortcuts, Qt's own texts in German, the target numbers' colour.
#include "hauptfenster.h"
#include "qstring_ausgabe.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace taku {
namespace {

// Keys are sent to the main window or to its focused child, and the outcome is read from the game,
// the focus, open dialogs or grabbed pixels. The fields are numbered row by row, nine to a row,
// and feld(n) puts a player's stone on field n, so a new game shows in that field becoming free
// again. The window is activated before tests that rely on the focus, since the application has a
// focus widget only in an active window. Menus and dice answer only after events have run, hence
// the bounded waits.
TEST_F(FrmTakuTest, AccessKeys_OpenTheGameMenuAndPickItsEntries)
{
    feld(40);
    ASSERT_EQ(fenster->partie().spielfeld().zustand(40), Feldzustand::spieler);
    QTest::keyClick(fenster.get(), Qt::Key_S, Qt::AltModifier);
    QMenu* spiel = fenster->menuBar()->actions().front()->menu();
    ASSERT_TRUE(QTest::qWaitFor([&] { return spiel->isVisible(); }, 1000)) << "Alt+S opens \"&Spiel\"";
    QTest::keyClick(spiel, Qt::Key_N);
    EXPECT_EQ(fenster->partie().spielfeld().zustand(40), Feldzustand::frei) << "N starts a new game";
}


TEST_F(FrmTakuTest, Keyboard_ArrowsMoveOverTheBoardWithoutWrappingAndSpacePlaces)
{
    fenster->activateWindow();
    fenster->cmd_Feld[0]->setFocus();
    struct Schritt {
        Qt::Key taste;
        int danach;
    };
    // A field's number is row * 9 + column. Left and up from 0 stay at 0; then right gives 1, down
    // 10 and 19, left 18. Another left stays at 18, the first column, instead of going to 17, and
    // up gives 9.
    const Schritt schritte[] = {
        {Qt::Key_Left, 0}, {Qt::Key_Up, 0}, {Qt::Key_Right, 1}, {Qt::Key_Down, 10},
        {Qt::Key_Down, 19}, {Qt::Key_Left, 18}, {Qt::Key_Left, 18}, {Qt::Key_Up, 9},
    };
    for (const Schritt& s : schritte) {
        // Each key goes to whatever has the focus now, so every step starts where the last one
        // ended.
        QTest::keyClick(QApplication::focusWidget(), s.taste);
        EXPECT_EQ(QApplication::focusWidget(), fenster->cmd_Feld[static_cast<std::size_t>(s.danach)]) << "after key " << s.taste;
    }
    fenster->cmd_Feld[80]->setFocus();
    for (Qt::Key taste : {Qt::Key_Right, Qt::Key_Down})
        QTest::keyClick(QApplication::focusWidget(), taste);
    EXPECT_EQ(QApplication::focusWidget(), fenster->cmd_Feld[80]) << "no wrap at the bottom-right corner";
    // Field 8 ends the first row; simply adding 1 would lead to 9, the start of the second.
    fenster->cmd_Feld[8]->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), fenster->cmd_Feld[8]) << "no wrap into the next row";

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(fenster->partie().spielfeld().zustand(8), Feldzustand::spieler);
    EXPECT_EQ(fenster->txt_ged_Zahl->text(), "8");
}


TEST_F(FrmTakuTest, TabOrder_RunsOverTheBoardThenTheControlsBelow)
{
    std::vector<QWidget*> erwartet(fenster->cmd_Feld.begin(), fenster->cmd_Feld.end());
    for (QWidget* w : std::initializer_list<QWidget*>{fenster->cmd_wuerfeln, fenster->txt_ged_Zahl, fenster->txt_Wurf[0],
                                                      fenster->txt_Wurf[1], fenster->txt_Wurf[2], fenster->cmd_gewonnen,
                                                      fenster->cmd_verloren})
        erwartet.push_back(w);
    QWidget* w = fenster->cmd_Feld[0];
    // Starts at 1 because w already stands on field 0. A mismatch ends the test, as all later
    // positions would be shifted too.
    for (std::size_t i = 1; i < erwartet.size(); ++i) {
        w = w->nextInFocusChain();
        // The focus chain also holds widgets that take no focus, such as labels; the Tab key
        // passes over them, and so does this loop.
        while (w->focusPolicy() == Qt::NoFocus)
            w = w->nextInFocusChain();
        ASSERT_EQ(w, erwartet[i]) << "position " << i;
    }
}

TEST_F(FrmTakuTest, TheFocusedField_ShowsAClearRingOnEveryFieldColourAndOnlyThere)
{
    // Field 0 free, 1 the player's, 9 a dice stone.
    test::Stellung::wuerfelstein(fenster->partie(), 9);
    fenster->brett_zeigen();
    feld(1);
    fenster->activateWindow();
    for (int n : {0, 1, 9}) {
        SCOPED_TRACE(n);
        Farbknopf* knopf = fenster->cmd_Feld[static_cast<std::size_t>(n)];
        // The reason is given as for the Tab key, so the field is focused as it would be from the
        // keyboard.
        knopf->setFocus(Qt::TabFocusReason);
        const QImage b = knopf->grab().toImage();
        const QRectF r = QRectF(knopf->rect());
        // The added 0.5 aims at the middle of the ring's first pixel. One further is its second
        // pixel, two further is the field's colour again.
        const double innen = aussehen::fokus_abstand + 0.5, mitte_y = r.center().y();
        EXPECT_EQ(test::farbe_bei(b, {innen, mitte_y}), aussehen::fokus_farbe);
        EXPECT_EQ(test::farbe_bei(b, {innen + 1, mitte_y}), aussehen::fokus_farbe) << "two logical pixels";
        EXPECT_EQ(test::farbe_bei(b, {innen + 2, mitte_y}), knopf->farbe()) << "and no more";
        // A QRectF's bottom is the true lower edge, unlike QRect::bottom(), which is one less, so
        // the same distance works from below.
        EXPECT_EQ(test::farbe_bei(b, {r.center().x(), r.bottom() - innen}), aussehen::fokus_farbe);
        EXPECT_EQ(test::farbe_bei(b, r.center()), knopf->farbe());
        if (b.devicePixelRatio() >= 2) {
            // A quarter pixel left of the middle is still inside the ring. At a scale of 2 it
            // falls on the ring's outermost device pixel, where a blurred edge would show a mixed
            // colour.
            EXPECT_EQ(test::farbe_bei(b, {innen - 0.25, mitte_y}), aussehen::fokus_farbe) << "crisp: whole device pixels";
        }
        // Without the focus the same field shows no ring.
        fenster->cmd_Feld[40]->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(test::farbe_bei(knopf->grab().toImage(), {innen, mitte_y}), knopf->farbe());
    }
}

TEST_F(FrmTakuTest, AFocusedButtonWithALabel_ShowsAThinRingBeneathItsText)
{
    fenster->activateWindow();
    fenster->cmd_gewonnen->setFocus(Qt::TabFocusReason);
    const QImage b = fenster->cmd_gewonnen->grab().toImage();
    const QRectF r = QRectF(fenster->cmd_gewonnen->rect());
    const double rand = aussehen::fokus_abstand_beschriftet + 0.5;
    EXPECT_EQ(test::farbe_bei(b, {r.center().x(), rand}), aussehen::fokus_farbe);
    EXPECT_EQ(test::farbe_bei(b, {r.center().x(), rand + 1}), aussehen::haupt::gewonnen_hintergrund) << "one pixel wide";
    EXPECT_EQ(test::farbe_bei(b, {rand, r.center().y()}), aussehen::fokus_farbe);
    fenster->cmd_verloren->setFocus(Qt::TabFocusReason);
    // The picture must be grabbed anew: b still shows the button with its ring.
    EXPECT_EQ(test::farbe_bei(fenster->cmd_gewonnen->grab().toImage(), {r.center().x(), rand}), aussehen::haupt::gewonnen_hintergrund);
}

TEST_F(FrmTakuTest, Shortcuts_DiceNewGameQuitAndHelp)
{
    EXPECT_EQ(fenster->mnu_neu->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    EXPECT_EQ(fenster->mnu_exit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    fenster->activateWindow();
    // This stone must still be there when Ctrl+N is pressed below, to show that the board gets
    // cleared.
    feld(40);
    QTest::keyClick(fenster.get(), Qt::Key_W, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fenster->partie().spielfeld().setzen_erlaubt(); }, 2000)) << "Alt+W throws the dice";
    EXPECT_FALSE(fenster->txt_Wurf[0]->text().isEmpty());
    QTest::keyClick(fenster.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(fenster->partie().spielfeld().zustand(40), Feldzustand::frei) << "Ctrl+N starts a new game";

    QTest::keyClick(fenster.get(), Qt::Key_F1);
    QWidget* regeln = QApplication::activeModalWidget();
    ASSERT_NE(regeln, nullptr) << "F1 shows the rules";
    EXPECT_EQ(regeln->windowTitle(), "Regeln");
    // The rules are modal and would keep the following keys from the main window.
    regeln->close();

    fenster->cmd_gewonnen_Click();
    // The statistics window is modal as well; it is hidden so that Ctrl+Q arrives.
    QApplication::activeModalWidget()->hide();
    QTest::keyClick(fenster.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(fenster->isVisible()) << "Ctrl+Q leaves";
    // The one reported win, neither lost nor counted again by leaving.
    EXPECT_EQ(datei(), "1\r\n0\r\n1\r\n");
}

TEST_F(FrmTakuTest, QtsOwnTexts_AreGermanWhateverTheLocale)
{
    // createStandardContextMenu() hands the menu to its caller, who must delete it.
    std::unique_ptr<QMenu> menue(fenster->txt_Wurf[0]->createStandardContextMenu());
    QStringList texte;
    // Separators have no text. From the others the access key mark and the shortcut after the tab
    // are removed, leaving the bare words to compare.
    for (QAction* a : menue->actions())
        if (!a->isSeparator())
            texte << a->text().remove('&').section('\t', 0, 0);
    EXPECT_EQ(texte, (QStringList{"Rückgängig", "Wiederherstellen", "Ausschneiden", "Kopieren", "Einfügen", "Löschen", "Alles auswählen"}));
    EXPECT_EQ(QLocale().decimalPoint(), QLocale::system().decimalPoint()) << "numbers keep following the locale";
}

TEST_F(FrmTakuTest, TargetNumbers_AreWhiteOnTheirDarkRed)
{
    wuerfe({{5, 5, 2}, {1, 5, 8}, {9, 1, 3}});
    feld(0);
    klick(fenster->cmd_wuerfeln);
    for (QLineEdit* wurf : fenster->txt_Wurf) {
        EXPECT_EQ(wurf->palette().color(QPalette::Text), aussehen::haupt::wurf_text);
        // Smoothed digits have few pixels in the pure text colour, so a handful is enough. Their
        // edges mix text and background colour, neither of them black, so exact black would come
        // from digits in the wrong colour.
        const QImage b = wurf->grab().toImage();
        EXPECT_GT(test::pixel_zaehlen(b, aussehen::haupt::wurf_text), 5) << wurf->text().toStdString();
        EXPECT_EQ(test::pixel_zaehlen(b, QColor(0, 0, 0)), 0) << "no black digits left";
    }
}

} // namespace
} // namespace taku
