// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window through a screen reader's eyes: names, states and the message.
#include "hauptfenster.h"
#include "qstring_ausgabe.h"

#include "frm_statistik.h"
#include "infoseite.h"

#include <QAccessible>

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

TEST_F(FrmTakuTest, ScreenReaders_ReadEveryLineOfBothPagesInOrder)
{
    struct Fall {
        QAction* menue;
        const QStringList& zeilen;
        QString bekannte_zeile;
    };
    const Fall faelle[] = {
        {fenster->mnu_Regeln, regeln_zeilen(), "Schummeln Sie aber nicht dabei!"},
        {fenster->mnu_TovakWuerfel, tvk_zeilen(), "Es sind somit intransitive Würfel."},
    };
    for (const Fall& f : faelle) {
        f.menue->trigger();
        QWidget* seite = QApplication::activeModalWidget();
        ASSERT_NE(seite, nullptr);
        const QStringList gelesen = vorgelesen(seite, QAccessible::Description).split('\n');
        EXPECT_EQ(gelesen, f.zeilen) << "line by line, blank lines kept";
        EXPECT_TRUE(gelesen.contains(f.bekannte_zeile));
        EXPECT_EQ(vorgelesen(seite, QAccessible::Name), seite->windowTitle());
        seite->close();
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
