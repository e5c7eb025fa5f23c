// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows through a screen reader's eyes: names, states, roles, what is announced after a
// move, and the pages read line by line.
#include "stellung.h"
#include "hauptfenster.h"
#include "qstring_ausgabe.h"

#include "ansage.h"
#include "frm_statistik.h"
#include "infoseite.h"

#include <QAccessible>

#include <algorithm>
#include <limits>
#include <set>

namespace taku {
namespace {

TEST_F(FrmTakuTest, ScreenReaders_HearEveryFieldByNameAndItsStateAsItChanges)
{
    auto name = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
    auto zustand = [&](int n) {
        return QAccessible::queryAccessibleInterface(fenster->cmd_Feld[static_cast<std::size_t>(n)])->text(QAccessible::Description);
    };
    for (int n : {0, 40, 80})
        EXPECT_EQ(name(fenster->cmd_Feld[static_cast<std::size_t>(n)]), QStringLiteral("Feld %1").arg(n));
    EXPECT_EQ(zustand(40), "frei");

    wuerfe({{5, 5, 2}, {1, 5, 8}, {9, 1, 3}}); // targets 40, 37, 18
    feld(37);
    EXPECT_EQ(zustand(37), "eigener Stein");
    klick(fenster->cmd_wuerfeln);
    EXPECT_EQ(zustand(37), "Würfelstein");
    EXPECT_EQ(zustand(40), "Würfelstein");
    fenster->mnu_neu->trigger();
    EXPECT_EQ(zustand(37), "frei");

    EXPECT_EQ(name(fenster->txt_ged_Zahl), "Gedrückte Zahl");
    EXPECT_EQ(name(fenster->txt_Wurf[1]), "Wurf 2");
    EXPECT_EQ(name(fenster->cmd_wuerfeln), "Würfeln");
    EXPECT_EQ(name(fenster->cmd_gewonnen), "gewonnen");
    EXPECT_EQ(name(fenster->lbl_w[0]), "Würfel 1");
}

QString vorgelesen(QWidget* w, QAccessible::Text was) { return QAccessible::queryAccessibleInterface(w)->text(was); }

TEST_F(FrmTakuTest, ScreenReaders_HearTheDieValuesAfterEveryDiceMove)
{
    wuerfe({{5, 5, 2}, {1, 5, 8}, {9, 1, 3}}); // the last throw shows 9, 1, 3
    feld(0);
    klick(fenster->cmd_wuerfeln);
    QStringList gehoert;
    for (QLabel* wert : fenster->lbl_w)
        gehoert << vorgelesen(wert, QAccessible::Name) + ": " + vorgelesen(wert, QAccessible::Description);
    EXPECT_EQ(gehoert, (QStringList{"Würfel 1: 9", "Würfel 2: 1", "Würfel 3: 3"}));

    fenster->mnu_neu->trigger();
    for (QLabel* wert : fenster->lbl_w)
        EXPECT_TRUE(vorgelesen(wert, QAccessible::Description).isEmpty()) << "cleared with the value";
}

TEST_F(FrmTakuTest, AMove_RecoloursAndRedescribesExactlyTheFieldsThatChanged)
{
    // Every button marked beforehand: a field the board leaves alone keeps the mark.
    auto nach = [&](auto zug) {
        const QColor markiert(1, 2, 3);
        for (Farbknopf* k : fenster->cmd_Feld) {
            k->setAccessibleDescription("-");
            k->farbe_setzen(markiert);
        }
        zug();
        std::set<int> neu_beschrieben, neu_gefaerbt;
        for (int n = 0; n < feld_anzahl; ++n) {
            const Farbknopf* k = fenster->cmd_Feld[static_cast<std::size_t>(n)];
            if (k->accessibleDescription() != "-")
                neu_beschrieben.insert(n);
            if (k->farbe() != markiert)
                neu_gefaerbt.insert(n);
        }
        EXPECT_EQ(neu_gefaerbt, neu_beschrieben);
        return neu_beschrieben;
    };

    EXPECT_EQ(nach([&] { feld(40); }), (std::set<int>{40}));
    wuerfe({{5, 5, 2}, {1, 5, 8}, {9, 1, 3}}); // targets 40 (knocked off), 37, 18
    EXPECT_EQ(nach([&] { klick(fenster->cmd_wuerfeln); }), (std::set<int>{18, 37, 40}));
    // A capture: the placed stone and the captured one.
    test::Stellung::aufstellen(fenster->partie(), "......... ......... ......... ......... ......... ......... ......... ........x ........o");
    fenster->brett_zeigen();
    EXPECT_EQ(nach([&] { feld(79); }), (std::set<int>{79, 80}));
    // A chain made: the placed stone and every stone it frames.
    test::Stellung::aufstellen(fenster->partie(), "....x.... ....x.... ....x.... ....x.... ......... ....x.... ....x.... ....x.... ....x....");
    fenster->brett_zeigen();
    EXPECT_EQ(nach([&] { feld(40); }), (std::set<int>{4, 13, 22, 31, 40, 49, 58, 67, 76}));
    EXPECT_EQ(fenster->cmd_Feld[4]->accessibleDescription(), "eigener Stein, Verbindung");
    // A new game clears the surface and the frames with it; told again are the fields that held
    // stones.
    EXPECT_EQ(nach([&] { fenster->mnu_neu->trigger(); }), (std::set<int>{4, 13, 22, 31, 40, 49, 58, 67, 76}));
    EXPECT_EQ(fenster->cmd_Feld[4]->accessibleDescription(), "frei");
}

TEST(AnsageTest, NamesTheTargetsAndWhatWasKnockedOffOrCaptured)
{
    auto wurf = [](std::array<std::int16_t, 3> ziele, std::initializer_list<int> geschlagen) {
        Wuerfelergebnis e;
        e.gelaufen = true;
        e.ziele.werte = ziele;
        for (int n : geschlagen)
            e.geschlagen.anhaengen(static_cast<std::uint8_t>(n));
        return wuerfel_ansage(e);
    };
    EXPECT_EQ(wurf({13, 3, 57}, {}), "Würfel: 13, 3, 57");
    EXPECT_EQ(wurf({13, 3, 57}, {57}), "Würfel: 13, 3, 57; Stein auf 57 geschlagen");
    EXPECT_EQ(wurf({0, 0, 80}, {0, 80}), "Würfel: 0, 0, 80; Steine auf 0, 80 geschlagen");
    Feldliste gefangen;
    gefangen.anhaengen(12);
    gefangen.anhaengen(14);
    EXPECT_EQ(fang_ansage(gefangen), "gefangen: 12, 14");
}

TEST_F(FrmTakuTest, ScreenReaders_HearEachDiceMoveAndEachCaptureAsANotificationWhileTheFocusStays)
{
    const Ansage& ansage = fenster->ansage();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(const_cast<Ansage*>(&ansage))->role(), QAccessible::Notification);
    EXPECT_FALSE(ansage.isVisible()) << "nothing to say before the first move";

    // A corner stone of the dice, enclosed but for field 79; the player on 40 is knocked off.
    test::Stellung::aufstellen(fenster->partie(), "......... ......... ......... ......... ......... ......... ......... ........x ........o");
    fenster->brett_zeigen();
    wuerfe({{5, 5, 2}, {1, 5, 8}, {9, 1, 3}}); // targets 40, 37, 18
    feld(40);
    // Keyboard play: the dice from the board, the focus stays on the field.
    QWidget* fokus = QApplication::focusWidget();
    fenster->cmd_wuerfeln_Click();
    EXPECT_TRUE(ansage.isVisible());
    EXPECT_EQ(ansage.accessibleName(), "Würfel: 40, 37, 18; Stein auf 40 geschlagen");
    EXPECT_EQ(QApplication::focusWidget(), fokus);

    feld(79);
    EXPECT_EQ(ansage.accessibleName(), "gefangen: 80");
    EXPECT_TRUE(ansage.isVisible());
    EXPECT_TRUE(fenster->lbl_Meldung->text().isEmpty()) << "the message label stays the board's";
    EXPECT_EQ(ansage.size(), QSize(0, 0)) << "it draws nothing";

    feld(5); // no capture: nothing new is said
    EXPECT_EQ(ansage.accessibleName(), "gefangen: 80");

    // A chain made, or walled off for good: said with the move that did it.
    test::Stellung::aufstellen(fenster->partie(), "....x.... ....x.... ....x.... ....x.... ......... ....x.... ....x.... ....x.... ....x....");
    fenster->brett_zeigen();
    feld(40);
    EXPECT_EQ(ansage.accessibleName(), "Verbindung!");
    EXPECT_EQ(fenster->lbl_Meldung->text(), "Verbindung!");

    fenster->mnu_neu->trigger();
    EXPECT_FALSE(ansage.isVisible()) << "a new game leaves nothing said behind";
    EXPECT_TRUE(ansage.accessibleName().isEmpty());
}

// The page's text as a screen reader reads it: through the text interface.
QAccessibleTextInterface* seitentext(QWidget* seite)
{
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(seite->focusWidget());
    return text ? text->textInterface() : nullptr;
}

QString zeile_bei(QAccessibleTextInterface* text, int stelle)
{
    int anfang = 0, ende = 0;
    return text->textAtOffset(stelle, QAccessible::LineBoundary, &anfang, &ende);
}

TEST_F(FrmTakuTest, ScreenReaders_ReadBothPagesLineByLineInDialogs)
{
    struct Fall {
        QAction* menue;
        QStringList zeilen;
    };
    const Fall faelle[] = {{fenster->mnu_Regeln, regeln_zeilen()}, {fenster->mnu_TovakWuerfel, tvk_zeilen()}};
    for (const Fall& f : faelle) {
        f.menue->trigger();
        QWidget* seite = QApplication::activeModalWidget();
        ASSERT_NE(seite, nullptr);
        SCOPED_TRACE(seite->windowTitle().toStdString());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(seite)->role(), QAccessible::Dialog);
        EXPECT_EQ(vorgelesen(seite, QAccessible::Name), seite->windowTitle());
        QAccessibleTextInterface* text = seitentext(seite);
        ASSERT_NE(text, nullptr) << "the page's text has the focus";
        const QAccessibleInterface* objekt = QAccessible::queryAccessibleInterface(seite->focusWidget());
        EXPECT_EQ(objekt->role(), QAccessible::EditableText);
        EXPECT_TRUE(objekt->state().readOnly && objekt->state().multiLine);

        // Walked line by line from the top: every line once, blank lines kept, in order.
        QStringList gelesen;
        int anfang = 0, ende = 0;
        QString zeile = text->textAtOffset(0, QAccessible::LineBoundary, &anfang, &ende);
        while (anfang != -1 && gelesen.size() <= f.zeilen.size()) {
            gelesen << zeile.remove('\n');
            zeile = text->textAfterOffset(anfang, QAccessible::LineBoundary, &anfang, &ende);
        }
        EXPECT_EQ(gelesen, f.zeilen);
        EXPECT_EQ(text->textBeforeOffset(0, QAccessible::LineBoundary, &anfang, &ende), "");
        EXPECT_EQ(anfang, -1);
        EXPECT_EQ(text->textAfterOffset(0, QAccessible::LineBoundary, &anfang, &ende), f.zeilen[1] + "\n");

        // The arrow keys move the caret a line at a time, keeping the column where the next line
        // is long enough (the rules' fifth line is longer than its fourth, the dice page's
        // shorter); a reader then asks for the line at the caret.
        auto anfang_von = [&](int zeile) { return zeile == 0 ? 0 : static_cast<int>(f.zeilen.mid(0, zeile).join('\n').size()) + 1; };
        QWidget* tasten = seite->focusWidget();
        EXPECT_EQ(text->cursorPosition(), 0);
        QTest::keyClick(tasten, Qt::Key_Up);
        EXPECT_EQ(text->cursorPosition(), 0) << "nothing above the first line";
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(tasten, Qt::Key_Down);
        EXPECT_EQ(text->cursorPosition(), anfang_von(3));
        EXPECT_EQ(zeile_bei(text, text->cursorPosition()), f.zeilen[3] + "\n");
        QTest::keyClick(tasten, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(tasten, Qt::Key_Down, Qt::AltModifier);
        EXPECT_EQ(text->cursorPosition(), anfang_von(3)) << "nothing to select, and Alt belongs to the window";
        QTest::keyClick(tasten, Qt::Key_End);
        EXPECT_EQ(text->cursorPosition(), anfang_von(3) + f.zeilen[3].size());
        QTest::keyClick(tasten, Qt::Key_Down);
        EXPECT_EQ(text->cursorPosition(), anfang_von(4) + std::min(f.zeilen[3].size(), f.zeilen[4].size()));
        QTest::keyClick(tasten, Qt::Key_Home);
        EXPECT_EQ(text->cursorPosition(), anfang_von(4));
        QTest::keyClick(tasten, Qt::Key_Left);
        EXPECT_EQ(text->cursorPosition(), anfang_von(4) - 1) << "back over the line break";
        QTest::keyClick(tasten, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(text->cursorPosition(), text->characterCount());
        QTest::keyClick(tasten, Qt::Key_Right);
        EXPECT_EQ(text->cursorPosition(), text->characterCount()) << "nothing after the end";
        EXPECT_EQ(zeile_bei(text, text->cursorPosition()), f.zeilen.last());

        // Where a character stands: ink of the printed page inside its rectangle.
        const QImage bild = seite->grab().toImage();
        const int d_anfang = anfang_von(3); // the first letter of the fourth line
        const QRect kasten(seite->mapFromGlobal(text->characterRect(d_anfang).topLeft()), text->characterRect(d_anfang).size());
        const QColor hintergrund = bild.pixelColor(1, 1);
        int tinte = 0;
        for (int y = kasten.top(); y <= kasten.bottom(); ++y)
            for (int x = kasten.left(); x <= kasten.right(); ++x)
                tinte += test::farbe_bei(bild, {x + 0.5, y + 0.5}) != hintergrund;
        EXPECT_GT(tinte, 3) << "the letter " << f.zeilen[3].left(1).toStdString() << " at " << kasten.x() << "," << kasten.y();
        EXPECT_EQ(text->offsetAtPoint(text->characterRect(d_anfang).center()), d_anfang);
        // Whatever a reader asks.
        for (int stelle : {-1, -2, std::numeric_limits<int>::min(), text->characterCount() + 1, std::numeric_limits<int>::max()})
            EXPECT_TRUE(text->characterRect(stelle).isNull()) << stelle;
        EXPECT_EQ(text->offsetAtPoint(seite->mapToGlobal(QPoint(-5, -5))), -1);
        EXPECT_EQ(text->offsetAtPoint(seite->mapToGlobal(QPoint(5, seite->height() - 2))), -1) << "below the last line";

        QTest::keyClick(tasten, Qt::Key_Escape);
        EXPECT_FALSE(seite->isVisible()) << "Escape still closes the page";
    }
}

TEST_F(FrmTakuTest, ScreenReaders_HearTheChartInWordsThatFollowTheCounts)
{
    fenster->cmd_gewonnen_Click();
    auto* statistik = dynamic_cast<frm_Statistik*>(QApplication::activeModalWidget());
    ASSERT_NE(statistik, nullptr);
    QWidget* bild = statistik->Bild;
    EXPECT_EQ(vorgelesen(bild, QAccessible::Name), "Diagramm");
    EXPECT_EQ(vorgelesen(bild, QAccessible::Description), "gewonnen 1, verloren 0");
    statistik->hide();
    fenster->cmd_verloren_Click();
    EXPECT_EQ(vorgelesen(bild, QAccessible::Description), "gewonnen 1, verloren 1");
    statistik->cmd_loeschen->click();
    EXPECT_EQ(vorgelesen(bild, QAccessible::Description), "keine Spiele");
}

} // namespace
} // namespace taku
