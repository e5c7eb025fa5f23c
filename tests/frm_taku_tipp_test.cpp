// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hint in the window: asked for, shown, followed, and gone with the next move.
#include "hauptfenster.h"
#include "qstring_ausgabe.h"

#include <QMenu>

namespace taku {
namespace {

constexpr const char* fast_verbunden = "....x.... ....x.... ....x.... ....x.... ......... ....x.... ....x.... ....x.... ....x....";

class TippTestFenster : public FrmTakuTest {
protected:
    bool tipp_abwarten()
    {
        return QTest::qWaitFor([&] { return fenster->lbl_Meldung->text().startsWith("Tipp"); }, 20000);
    }
    // The frame's colour around field n, one logical pixel outside its button.
    QColor rahmen(int n) { return test::farbe_bei(bild(), QRectF(aussehen::haupt::feld(n)).topLeft() + QPointF(-1, 10)); }
};

TEST_F(TippTestFenster, TheHint_FramesTheFieldGivesItTheFocusAndNamesItsChanceUntilTheNextMove)
{
    EXPECT_EQ(fenster->mnu_tipp->shortcut(), QKeySequence(Qt::Key_H));
    test::Stellung::aufstellen(fenster->spielfeld(), fast_verbunden);
    fenster->brett_zeigen();
    const QImage vorher = bild();

    fenster->mnu_tipp->trigger();
    ASSERT_TRUE(tipp_abwarten());
    EXPECT_EQ(fenster->lbl_Meldung->text(), "Tipp: Feld 40 – Gewinnchance 100 %");
    EXPECT_EQ(QApplication::focusWidget(), fenster->cmd_Feld[40]) << "Space plays it";
    EXPECT_EQ(fenster->cmd_Feld[40]->accessibleDescription(), "frei, Tipp, Gewinnchance 100 %");
    EXPECT_EQ(rahmen(40), aussehen::haupt::tipp_farbe);

    // The next move takes it away, exactly.
    feld(0);
    EXPECT_TRUE(fenster->lbl_Meldung->text().isEmpty());
    EXPECT_EQ(fenster->cmd_Feld[40]->accessibleDescription(), "frei");
    const QImage nachher = bild();
    int anders = 0;
    const QRect um_40 = test::geraet(nachher, aussehen::haupt::feld(40).adjusted(-4, -4, 4, 4));
    for (int y = um_40.top(); y <= um_40.bottom(); ++y)
        for (int x = um_40.left(); x <= um_40.right(); ++x)
            anders += nachher.pixel(x, y) != vorher.pixel(x, y);
    EXPECT_EQ(anders, 0) << "the frame is erased without a trace";
}

TEST_F(TippTestFenster, NoHint_WhileTheDiceAreToMoveOrOnceTheGameIsDecided)
{
    feld(40);
    EXPECT_FALSE(fenster->mnu_tipp->isEnabled()) << "the dice are to move";
    klick(fenster->cmd_wuerfeln);
    EXPECT_TRUE(fenster->mnu_tipp->isEnabled());

    // Connected: "Verbindung!" stands and nothing is analysed.
    test::Stellung::aufstellen(fenster->spielfeld(), "....x.... ....x.... ....x.... ....x.... ....x.... ....x.... ....x.... ....x.... ....x....");
    fenster->brett_zeigen();
    fenster->mnu_tipp->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(fenster->lbl_Meldung->text(), "Verbindung!");
}

TEST_F(TippTestFenster, AskingForAHint_NeverChangesWhatTheGamesDiceThrow)
{
    wuerfe({{5, 5, 2}, {1, 5, 8}, {9, 1, 3}}); // targets 40, 37, 18
    fenster->mnu_tipp->trigger();
    ASSERT_TRUE(tipp_abwarten());
    feld(0);
    klick(fenster->cmd_wuerfeln);
    EXPECT_EQ(fenster->txt_Wurf[0]->text(), "40");
    EXPECT_EQ(fenster->txt_Wurf[1]->text(), "37");
    EXPECT_EQ(fenster->txt_Wurf[2]->text(), "18");
}

TEST_F(TippTestFenster, AMoveOrANewGame_StopsARunningAnalysisAndItsAnswerNeverShows)
{
    // The move stops the analysis and waits for it; an answer sent just before is dropped when
    // it arrives.
    fenster->mnu_tipp->trigger();
    feld(10);
    QCoreApplication::processEvents();
    EXPECT_TRUE(fenster->lbl_Meldung->text().isEmpty());
    fenster->mnu_tipp->trigger();
    fenster->mnu_neu->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(fenster->lbl_Meldung->text().isEmpty());
    // Asked again, it answers for the board as it is now.
    fenster->mnu_tipp->trigger();
    ASSERT_TRUE(tipp_abwarten());
}

} // namespace
} // namespace taku
