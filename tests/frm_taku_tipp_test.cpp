// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hint in the window: asked for, shown, followed, and gone with the next move.
#include "ansage.h"
#include "hauptfenster.h"
#include "qstring_ausgabe.h"

#include <QMenu>

#include <functional>
#include <utility>

namespace taku {
namespace {

// The tests ask for a hint through the menu entry or its key, let the event loop run until the
// answer arrives, and check the message, the focus, the frame and the spoken descriptions. The
// answer reaches the session as a queued call, so a move, a new game or closing the window can
// come between sending and showing it; one test forces exactly that. Boards are written as nine
// rows of nine, x for the player and o for the dice. Here column 4 is full except in row 4, which
// is field 9*4+4 = 40.
constexpr const char* fast_verbunden = "....x.... ....x.... ....x.... ....x.... ......... ....x.... ....x.... ....x.... ....x....";

class TippTestFenster : public FrmTakuTest {
protected:
    // Both conditions are needed: when a hint is asked for twice, the first text may still stand
    // while the second analysis runs. Waiting keeps the event loop going, without which the answer
    // would not be delivered. False means that 20 seconds passed.
    bool tipp_abwarten()
    {
        return QTest::qWaitFor([&] { return !fenster->tipp_laeuft() && fenster->lbl_Meldung->text().startsWith("Tipp"); }, 20000);
    }
    // The frame's colour around field n, one logical pixel outside its button.
    QColor rahmen(int n) { return test::farbe_bei(bild(), QRectF(aussehen::haupt::feld(n)).topLeft() + QPointF(-1, 10)); }
};

TEST_F(TippTestFenster, TheHint_FramesTheFieldGivesItTheFocusAndNamesItsChanceUntilTheNextMove)
{
    EXPECT_EQ(fenster->mnu_tipp->shortcut(), QKeySequence(Qt::Key_H));
    test::Stellung::aufstellen(fenster->partie(), fast_verbunden);
    // The position is set up in the game directly, past the window, so the window has to be told
    // to draw it before the picture is taken.
    fenster->brett_zeigen();
    const QImage vorher = bild();

    fenster->mnu_tipp->trigger();
    ASSERT_TRUE(tipp_abwarten());
    // A stone on 40 closes the only gap in the column and connects at once, hence the full 100 %.
    EXPECT_EQ(fenster->lbl_Meldung->text(), "Tipp: Feld 40 – Gewinnchance 100 %");
    EXPECT_EQ(QApplication::focusWidget(), fenster->cmd_Feld[40]) << "Space plays it";
    EXPECT_EQ(fenster->cmd_Feld[40]->accessibleDescription(), "frei, Tipp, Gewinnchance 100 %");
    EXPECT_EQ(rahmen(40), aussehen::haupt::tipp_farbe);
    EXPECT_TRUE(fenster->ansage().accessibleName().isEmpty()) << "the field's description is heard where the focus lands";
    // Asked again with the focus there already, nothing moves: the hint is announced instead.
    fenster->mnu_tipp->trigger();
    ASSERT_TRUE(tipp_abwarten());
    EXPECT_EQ(fenster->ansage().accessibleName(), "Tipp: Feld 40 – Gewinnchance 100 %");

    // The next move takes it away, exactly.
    feld(0);
    // Field 0 is far from 40, so its new stone cannot disturb the pixels compared below.
    EXPECT_TRUE(fenster->lbl_Meldung->text().isEmpty());
    EXPECT_EQ(fenster->cmd_Feld[40]->accessibleDescription(), "frei");
    const QImage nachher = bild();
    int anders = 0;
    // The frame lies outside the button, so the compared area reaches 4 beyond it on each side.
    const QRect um_40 = test::geraet(nachher, aussehen::haupt::feld(40).adjusted(-4, -4, 4, 4));
    // The bounds are inclusive, since QRect::bottom() and right() name the last row and column
    // inside.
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

    // Connected, or walled off for good: that message stands and nothing is analysed.
    const std::pair<const char*, const char*> entschieden[] = {
        {"....x.... ....x.... ....x.... ....x.... ....x.... ....x.... ....x.... ....x.... ....x....", "Verbindung!"},
        {"....oo... ....oo... ....oo... ooooooooo ooooooooo ....oo... ....oo... ....oo... ....oo...", "Nicht mehr zu gewinnen"},
    };
    for (const auto& [brett, meldung] : entschieden) {
        test::Stellung::aufstellen(fenster->partie(), brett);
        fenster->brett_zeigen();
        // The focus is put on a known field first, so that a hint moving it would be noticed.
        fenster->cmd_Feld[0]->setFocus();
        fenster->mnu_tipp->trigger();
        EXPECT_FALSE(fenster->tipp_laeuft()) << meldung;
        // An answer sent in spite of the check above would be delivered here, before the message
        // and the focus are read.
        QCoreApplication::processEvents();
        EXPECT_EQ(fenster->lbl_Meldung->text(), meldung);
        EXPECT_EQ(QApplication::focusWidget(), fenster->cmd_Feld[0]);
    }
}

TEST_F(TippTestFenster, AskingForAHint_NeverChangesWhatTheGamesDiceThrow)
{
    // The throws are laid down before the hint is asked for. If the analysis drew from the same
    // dice, it would use some of them up and the targets would no longer be 40, 37 and 18.
    wuerfe({{5, 5, 2}, {1, 5, 8}, {9, 1, 3}}); // targets 40, 37, 18
    fenster->mnu_tipp->trigger();
    ASSERT_TRUE(tipp_abwarten());
    feld(0);
    klick(fenster->cmd_wuerfeln);
    EXPECT_EQ(fenster->txt_Wurf[0]->text(), "40");
    EXPECT_EQ(fenster->txt_Wurf[1]->text(), "37");
    EXPECT_EQ(fenster->txt_Wurf[2]->text(), "18");
}

// Runs its action once, just before the session takes the first queued call, the hint's answer:
// that answer has been sent by then, and must still be dropped.
class VorDerAntwort : public QObject {
public:
    explicit VorDerAntwort(std::function<void()> aktion) : aktion_(std::move(aktion)) {}

protected:
    bool eventFilter(QObject*, QEvent* ereignis) override
    {
        // A queued call arrives as a MetaCall event. Once the action has run, aktion_ is empty and
        // later calls pass straight through.
        if (ereignis->type() == QEvent::MetaCall && aktion_)
            std::exchange(aktion_, nullptr)();
        // False lets the event go on to the session, so the answer really is delivered after the
        // action.
        return false;
    }

private:
    std::function<void()> aktion_;
};

TEST_F(TippTestFenster, AMoveANewGameOrLeaving_DropsAnAnswerAlreadySent)
{
    const std::pair<const char*, std::function<void()>> faelle[] = {
        {"move", [this] { feld(10); }},
        {"neu", [this] { fenster->mnu_neu->trigger(); }},
        {"Beenden", [this] { fenster->mnu_exit->trigger(); }},
        {"window closed", [this] { fenster->close(); }},
    };
    for (const auto& [name, aktion] : faelle) {
        SCOPED_TRACE(name);
        // Every case needs its own window, because two of them end with it closed.
        fenster = std::make_unique<test::PruefTAKU>(ordner.path(), &zufall);
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        bool gelaufen = false;
        VorDerAntwort vorher([&] {
            aktion();
            gelaufen = true;
        });
        // The filter must be in place before the hint is asked for, or the answer could get past
        // it.
        fenster->sitzung().installEventFilter(&vorher);
        fenster->mnu_tipp->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return gelaufen; }, 20000));
        // Whatever else is still queued is handled now, so a hint shown late would be caught by
        // the checks below.
        QCoreApplication::processEvents();
        fenster->sitzung().removeEventFilter(&vorher);
        EXPECT_FALSE(fenster->tipp_laeuft());
        EXPECT_TRUE(fenster->lbl_Meldung->text().isEmpty());
        for (int n = 0; n < feld_anzahl; ++n)
            EXPECT_FALSE(fenster->cmd_Feld[n]->accessibleDescription().contains("Tipp")) << "field " << n;
    }
    // Asked again, it answers for the board as it is now.
    fenster = std::make_unique<test::PruefTAKU>(ordner.path(), &zufall);
    fenster->show();
    fenster->mnu_tipp->trigger();
    ASSERT_TRUE(tipp_abwarten());
}

TEST_F(TippTestFenster, TheKeyH_AsksForAHintFromEveryControlTheFocusCanReach)
{
    QWidget* const steuerelemente[] = {fenster->cmd_wuerfeln, fenster->txt_ged_Zahl, fenster->txt_Wurf[0], fenster->txt_Wurf[1],
                                       fenster->txt_Wurf[2],  fenster->cmd_gewonnen, fenster->cmd_verloren, fenster->cmd_Feld[80]};
    for (QWidget* w : steuerelemente) {
        SCOPED_TRACE(w->accessibleName().toStdString());
        // A new game drops the hint still running from the previous control, so a running analysis
        // below can only come from this key press. It also empties the boxes, which the last check
        // relies on.
        fenster->mnu_neu->trigger();
        w->setFocus();
        QTest::keyClick(w, Qt::Key_H);
        EXPECT_TRUE(fenster->tipp_laeuft());
        // The cast gives null for buttons, so only the text boxes are checked for a typed letter.
        if (auto* text = qobject_cast<QLineEdit*>(w)) {
            EXPECT_TRUE(text->text().isEmpty()) << "the key is not typed into the box";
        }
    }
}

} // namespace
} // namespace taku
