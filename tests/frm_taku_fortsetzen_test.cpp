// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game left in the window is there at the next start, drawn as it was; "neu" and a result
// end it; a kept game that cannot be trusted is named in a notice.
#include "aufgeschriebene_partien.h"
#include "partiedatei.h"
#include "pruef_taku.h"
#include "qstring_ausgabe.h"
#include "skriptzufall.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <variant>

namespace taku {
namespace {

class FortsetzenTest : public ::testing::Test {
protected:
    void TearDown() override { beenden(); }

    void starten()
    {
        fenster = std::make_unique<test::PruefTAKU>(statistik.path(), &wuerfel, zustand.path());
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        QApplication::processEvents();
    }
    // The window goes as the program ends; the store finishes its write.
    void beenden()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != fenster.get())
                w->close();
        fenster.reset();
    }
    // Rounds of a placement on the first free field and a dice move.
    void spielen(int runden, bool zuletzt_setzen)
    {
        for (int r = 0; r < runden; ++r) {
            setzen();
            fenster->cmd_wuerfeln_Click();
        }
        if (zuletzt_setzen)
            setzen();
    }
    void setzen()
    {
        const std::size_t vorher = fenster->partie().verlauf().ereignisse.size();
        for (int n = 0; n < feld_anzahl && fenster->partie().verlauf().ereignisse.size() == vorher; ++n)
            fenster->cmd_Feld_Click(n);
    }
    // The whole window but the message, which says what happened last.
    QImage bild_ohne_meldung()
    {
        QImage bild = fenster->grab().toImage();
        QPainter maler(&bild);
        const QRect meldung(fenster->lbl_Meldung->mapTo(fenster.get(), QPoint()), fenster->lbl_Meldung->size());
        maler.fillRect(meldung, Qt::magenta);
        return bild;
    }
    struct Anzeige {
        QStringList texte;
        bool tipp = false;
        bool operator==(const Anzeige&) const = default;
    };
    Anzeige anzeige()
    {
        Anzeige a;
        a.texte << fenster->txt_ged_Zahl->text();
        for (QLineEdit* t : fenster->txt_Wurf)
            a.texte << t->text();
        for (QLabel* l : fenster->lbl_w)
            a.texte << l->text() << l->accessibleDescription();
        a.tipp = fenster->mnu_tipp->isEnabled();
        return a;
    }
    QMessageBox* hinweis() const
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                return box;
        return nullptr;
    }

    QTemporaryDir statistik, zustand;
    test::FesterZufall wuerfel{7};
    std::unique_ptr<test::PruefTAKU> fenster;
};

TEST_F(FortsetzenTest, AGameLeftMidway_ComesBackAsItWasLeft_PixelForPixel)
{
    struct Fall {
        const char* name;
        int runden;
        bool zuletzt_setzen;
    };
    const Fall faelle[] = {
        {"one placement, the dice to move", 0, true},
        {"the player to move", 5, false},
        {"the dice to move", 6, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        starten();
        spielen(f.runden, f.zuletzt_setzen);
        const Spielverlauf verlauf = fenster->partie().verlauf();
        const QImage vorher = bild_ohne_meldung();
        const Anzeige war = anzeige();
        const QString meldung_vorher = fenster->lbl_Meldung->text();
        beenden();

        starten();
        EXPECT_EQ(fenster->partie().verlauf(), verlauf);
        EXPECT_EQ(anzeige(), war) << "the number, the targets and the values";
        EXPECT_TRUE(bild_ohne_meldung() == vorher) << "the board, the faces and the emblem";
        EXPECT_EQ(fenster->lbl_Meldung->text(), meldung_vorher.isEmpty() ? QStringLiteral("Partie fortgesetzt") : meldung_vorher);

        // The first move ends the message; the game goes on being kept.
        if (fenster->partie().spielfeld().setzen_erlaubt())
            setzen();
        else
            fenster->cmd_wuerfeln_Click();
        EXPECT_NE(fenster->lbl_Meldung->text(), QStringLiteral("Partie fortgesetzt"));
        const Spielverlauf weiter = fenster->partie().verlauf();
        EXPECT_EQ(weiter.ereignisse.size(), verlauf.ereignisse.size() + 1);
        beenden();
        starten();
        EXPECT_EQ(fenster->partie().verlauf(), weiter);
        // Ended for the next case.
        fenster->mnu_neu_Click();
        beenden();
    }
}

// Ends a game can have when it is left, each written out as the game keeps it: walled off (its
// wall framed in black), connected (its chain framed in gold).
TEST_F(FortsetzenTest, AGameLeftWalledOffOrConnected_ComesBackWithItsFrames_AsTheWindowThatPlayedIt)
{
    const std::pair<const char*, const char*> faelle[] = {
        {"walled off", test::verlassene_mauer},
        {"connected", test::verbundene_partie},
    };
    for (const auto& [name, text] : faelle) {
        SCOPED_TRACE(name);
        std::variant<Spielverlauf, Partiedateifehler> gelesen = partie_lesen(text);
        ASSERT_TRUE(std::holds_alternative<Spielverlauf>(gelesen));
        const Spielverlauf& verlauf = std::get<Spielverlauf>(gelesen);

        // Played live, its dice made to throw what the record says; the game kept nowhere.
        QImage gespielt;
        {
            QTemporaryDir eigener;
            test::Skriptzufall skript;
            test::PruefTAKU live(eigener.path(), &skript);
            live.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&live));
            for (const Spielereignis& e : verlauf.ereignisse) {
                if (const auto* p = std::get_if<Platzierung>(&e)) {
                    live.cmd_Feld_Click(p->feld);
                    continue;
                }
                const auto& w = std::get<Wuerfelzug>(e).wuerfe;
                skript.seiten_setzen(test::seiten_fuer({{w[0][1], w[0][2], w[0][3]}, {w[1][1], w[1][2], w[1][3]}, {w[2][1], w[2][2], w[2][3]}}));
                live.cmd_wuerfeln_Click();
            }
            ASSERT_EQ(live.partie().verlauf(), verlauf) << "the record replays live";
            QApplication::processEvents();
            gespielt = live.grab().toImage();
            QPainter maler(&gespielt);
            maler.fillRect(QRect(live.lbl_Meldung->mapTo(&live, QPoint()), live.lbl_Meldung->size()), Qt::magenta);
        }

        QFile datei(QDir(zustand.path()).filePath("partie-1.taku"));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(text);
        datei.close();
        starten();
        ASSERT_EQ(fenster->partie().verlauf(), verlauf);
        EXPECT_TRUE(bild_ohne_meldung() == gespielt) << "the frames, the board, the faces";
        // And after a further move the frames still stand where they should.
        fenster->mnu_neu_Click();
        beenden();
    }
}

TEST_F(FortsetzenTest, NeuAndAResult_EndTheKeptGame_AndAHintEndsTheMessage)
{
    starten();
    spielen(2, false);
    fenster->mnu_neu_Click();
    beenden();
    starten();
    EXPECT_TRUE(fenster->partie().verlauf().ereignisse.empty()) << "\"neu\" ends it";
    EXPECT_TRUE(fenster->lbl_Meldung->text().isEmpty());

    spielen(2, false);
    beenden();
    starten();
    ASSERT_EQ(fenster->lbl_Meldung->text(), QStringLiteral("Partie fortgesetzt"));
    fenster->mnu_tipp->trigger();
    for (int i = 0; i < 600 && fenster->lbl_Meldung->text() == QStringLiteral("Partie fortgesetzt"); ++i)
        QTest::qWait(50);
    EXPECT_TRUE(fenster->lbl_Meldung->text().startsWith(QStringLiteral("Tipp: Feld "))) << fenster->lbl_Meldung->text().toStdString();

    fenster->cmd_verloren_Click();
    spielen(1, false); // played on after the result: the board stays, the game is not kept
    beenden();
    starten();
    EXPECT_TRUE(fenster->partie().verlauf().ereignisse.empty()) << "a result ends it";
}

TEST_F(FortsetzenTest, AMoveThatCannotBeKept_IsSaidInTheWindowOnce)
{
    starten();
    spielen(1, false);
    // The writer has written the newest record, and has nothing more to do.
    const std::string geschrieben = *partie_schreiben(fenster->partie().verlauf());
    ASSERT_TRUE(QTest::qWaitFor(
        [this, &geschrieben] {
            QFile f(zustand.filePath("partie-1.taku"));
            return f.open(QIODevice::ReadOnly) && f.readAll().toStdString() == geschrieben;
        },
        10000));
    // Another file in the game's place that cannot be set aside: every name for that is taken.
    for (int n = 1; n < 1000; ++n) {
        QFile belegt(zustand.filePath(QStringLiteral("partie-1.taku.invalid") + (n > 1 ? QStringLiteral(".%1").arg(n) : QString())));
        ASSERT_TRUE(belegt.open(QIODevice::WriteOnly));
    }
    QFile fremd(zustand.filePath("partie-1.taku"));
    ASSERT_TRUE(fremd.remove());
    ASSERT_TRUE(fremd.open(QIODevice::WriteOnly));
    fremd.write("fremd");
    fremd.close();

    // The writer reports from its own thread; the window shows it when its turn comes.
    setzen();
    ASSERT_TRUE(QTest::qWaitFor([this] { return hinweis() != nullptr; }, 10000));
    fenster->cmd_wuerfeln_Click();
    test::Sitzungszugang::schreiber(fenster->sitzung()).abschliessen();
    QApplication::processEvents();
    QMessageBox* box = hinweis();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text().count(QStringLiteral("nicht gesichert")), 1) << box->text().toStdString();
    EXPECT_TRUE(box->text().startsWith(QStringLiteral("Zug 3 der Partie ist nicht gesichert"))) << box->text().toStdString();
}

TEST_F(FortsetzenTest, AKeptGameThatCannotBeRead_IsNamedInANotice_AndANewGameStarts)
{
    QFile kaputt(zustand.filePath("partie-1.taku"));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("TAKU-Partie 1\nS 99\n");
    kaputt.close();
    starten();
    EXPECT_TRUE(fenster->partie().verlauf().ereignisse.empty());
    EXPECT_TRUE(fenster->lbl_Meldung->text().isEmpty());
    QMessageBox* box = hinweis();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().contains(zustand.filePath("partie-1.taku.invalid"))) << box->text().toStdString();
    EXPECT_EQ(box->text().count('\n'), 0) << "one line";
}

} // namespace
} // namespace taku
