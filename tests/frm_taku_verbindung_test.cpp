// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window shows what the player built: gold frames around a made connection, the walling
// dice stones of a game that can no longer be won, and a message that a screen reader can read.
#include "stellung.h"
#include "hauptfenster.h"
#include "qstring_ausgabe.h"

#include <QAccessible>

namespace taku {
namespace {

// The board's column 4 in the player's hands but for the bottom field.
constexpr const char* fast_verbunden = "....x.... ....x.... ....x.... ....x.... ....x.... ....x.... ....x.... ....x.... .........";
constexpr const char* gekreuzte_mauern = "....o.... ....o.... ....o.... ....o.... ooooooooo ....o.... ....o.... ....o.... ....o....";

class VerbindungAnzeigeTest : public FrmTakuTest {
protected:
    // Sets the board, then the player's click on field n makes the change the window shows.
    void aufstellen_und_setzen(const char* bild, int n)
    {
        test::Stellung::aufstellen(fenster->partie(), bild);
        fenster->brett_zeigen();
        feld(n);
    }
    QImage gemalt() const { return fenster->oberflaeche().flaeche().bild(); }
    // The colour k logical pixels outside the left, right, top and bottom edges of field n.
    static std::array<QColor, 4> um_feld(const QImage& b, int n, double k)
    {
        const QRectF r = QRectF(aussehen::haupt::feld(n));
        const QPointF m = r.center();
        return {test::farbe_bei(b, {r.left() - k, m.y()}), test::farbe_bei(b, {r.right() + k, m.y()}),
                test::farbe_bei(b, {m.x(), r.top() - k}), test::farbe_bei(b, {m.x(), r.bottom() + k})};
    }
    static std::array<QColor, 4> vier(const QColor& c) { return {c, c, c, c}; }
    QString beschreibung(int n) const
    {
        return QAccessible::queryAccessibleInterface(fenster->cmd_Feld[static_cast<std::size_t>(n)])->text(QAccessible::Description);
    }
};

TEST_F(VerbindungAnzeigeTest, AMadeConnection_IsFramedInGoldAndAnnouncedWithoutMovingTheFocus)
{
    aufstellen_und_setzen(fast_verbunden, 76);

    const QImage b = bild();
    for (int n = 4; n < feld_anzahl; n += seitenlaenge) {
        SCOPED_TRACE(n);
        EXPECT_EQ(um_feld(b, n, 0.5), vier(aussehen::haupt::verbindung_farbe));
        EXPECT_EQ(um_feld(b, n, 1.5), vier(aussehen::haupt::verbindung_farbe)) << "two logical pixels wide";
        EXPECT_EQ(um_feld(b, n, 2.5), vier(aussehen::haupt::hintergrund)) << "and no wider";
        EXPECT_EQ(beschreibung(n), "eigener Stein, Verbindung");
    }
    EXPECT_EQ(um_feld(b, 3, 0.5)[0], aussehen::haupt::hintergrund) << "a field outside the chain";
    EXPECT_EQ(beschreibung(3), "frei");

    EXPECT_EQ(fenster->lbl_Meldung->text(), "Verbindung!");
    EXPECT_EQ(fenster->lbl_Meldung->palette().color(QPalette::WindowText), aussehen::haupt::verbindung_farbe);
    EXPECT_TRUE(fenster->lbl_Meldung->font().bold());
    EXPECT_GT(test::flaechen_zaehlen(b, test::geraet(b, aussehen::haupt::meldung), aussehen::haupt::verbindung_farbe), 5) << "the letters stand there";
    EXPECT_EQ(QAccessible::queryAccessibleInterface(fenster->lbl_Meldung)->text(QAccessible::Name), "Verbindung!");

    EXPECT_EQ(fenster->focusWidget(), fenster->cmd_Feld[76]) << "the focus stays";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no dialog";
    EXPECT_EQ(fenster->statistik().gesamte_partien(), 0) << "nothing is counted";
}

TEST_F(VerbindungAnzeigeTest, FramesVanishExactlyWhenTheChainBreaksAndAtANewGame)
{
    test::Stellung::aufstellen(fenster->partie(), fast_verbunden);
    fenster->brett_zeigen();
    const QImage vorher = gemalt();
    feld(76);
    ASSERT_GT(test::pixel_zaehlen(gemalt(), aussehen::haupt::verbindung_farbe), 0);

    wuerfe({{5, 5, 2}, {1, 5, 8}, {9, 1, 3}}); // knocks field 40 off
    klick(fenster->cmd_wuerfeln);
    ASSERT_EQ(fenster->partie().spielfeld().zustand(40), Feldzustand::wuerfel);
    const QImage nachher = gemalt();
    // Everything but the die faces just drawn is as it was before the chain was made.
    const QRect wuerfel = test::geraet(nachher, aussehen::haupt::wuerfel_bereich);
    int anders = 0;
    for (int y = 0; y < nachher.height(); ++y)
        for (int x = 0; x < nachher.width(); ++x)
            anders += !wuerfel.contains(x, y) && nachher.pixel(x, y) != vorher.pixel(x, y);
    EXPECT_EQ(anders, 0);
    EXPECT_TRUE(fenster->lbl_Meldung->text().isEmpty());
    EXPECT_EQ(beschreibung(31), "eigener Stein");

    aufstellen_und_setzen(fast_verbunden, 76);
    ASSERT_EQ(fenster->lbl_Meldung->text(), "Verbindung!");
    fenster->mnu_neu->trigger();
    EXPECT_EQ(test::pixel_zaehlen(gemalt(), aussehen::haupt::hintergrund), gemalt().width() * gemalt().height());
    EXPECT_TRUE(fenster->lbl_Meldung->text().isEmpty());
    EXPECT_EQ(um_feld(bild(), 76, 0.5), vier(aussehen::haupt::hintergrund));
}

TEST_F(VerbindungAnzeigeTest, AGameLostForGood_SaysSoAndFramesTheWallThinly)
{
    aufstellen_und_setzen(gekreuzte_mauern, 0);

    EXPECT_EQ(fenster->lbl_Meldung->text(), "Nicht mehr zu gewinnen");
    EXPECT_EQ(fenster->lbl_Meldung->palette().color(QPalette::WindowText), aussehen::haupt::aussichtslos_farbe);
    const QImage b = bild();
    EXPECT_EQ(um_feld(b, 36, 0.5), vier(aussehen::haupt::sperrstein_farbe));
    EXPECT_EQ(um_feld(b, 36, 1.5), vier(aussehen::haupt::hintergrund)) << "one logical pixel wide";
    EXPECT_EQ(um_feld(b, 40, 0.5), vier(aussehen::haupt::sperrstein_farbe)) << "the whole wall, its centre too";
    EXPECT_EQ(um_feld(b, 0, 0.5), vier(aussehen::haupt::hintergrund));
    EXPECT_EQ(beschreibung(36), "Würfelstein, Mauer") << "screen readers find the wall";
    EXPECT_EQ(beschreibung(40), "Würfelstein, Mauer");

    fenster->mnu_neu->trigger();
    EXPECT_EQ(beschreibung(36), "frei");
    EXPECT_TRUE(fenster->lbl_Meldung->text().isEmpty());
    EXPECT_EQ(test::pixel_zaehlen(gemalt(), aussehen::haupt::sperrstein_farbe), 0);
}

} // namespace
} // namespace taku
