// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window through a screen reader's eyes: names, states and the message.
#include "hauptfenster.h"
#include "qstring_ausgabe.h"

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

} // namespace
} // namespace taku
