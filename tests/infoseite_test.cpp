// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules page and the dice page: their lines, how they print, and how the menu shows them.
#include "pruef_taku.h"
#include "infoseite.h"
#include "malflaeche.h"
#include "uebersetzung.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QTemporaryDir>
#include <QPointer>
#include <QTest>

#include <map>

namespace taku {
namespace {

struct Seite {
    const char* name;
    QStringList zeilen;
    std::map<int, QString> feste_texte; // line number (from 1) -> text as the page must print it
    int anzahl;
};

const Seite seiten[] = {
    {"rules", regeln_zeilen(),
     {{2, "Spielregeln für das Spiel TAKU" + QString(34, ' ') + "Erfunden: 2.3.2009"},
      {4, "Das Ziel ist es, mit seinen Steinen zwei gegenüberliegende Seite zu verbinden."},
      {6, "Durch zweimaliges Würfel wird eine Zahl von 0 bis 80 erzeugt: 9 * 1.Wurf - 2.Wurf"},
      {7, "Das wird durch Betätigung der Taste 'Würfeln' dreimal gemacht."},
      {13, "Sie beginnen mit dem Klicken auf ein Feld, danach drücken Sie die Würfel-Taste"},
      {17, "eigenen ersetzt."},
      {20, "Schummeln Sie aber nicht dabei!"},
      {21, "Es ist schwierig, einen einfachen Algorithmus für die Gewinnabfrage zu machen,"},
      {23, "senden, er erhält dafür einen Satz Tovak'scher Würfel!"},
      {25, "Die Wahrscheinlichkeit für die Würfel ein bestimmtes Feld zu besetzen beträgt 1/27"},
      {28, "Einfache Glücksspiele, bösartige Gesellschaftsspiele, Wortspiele und beinharte"},
      {29, "Strategie-Spiele"},
      {31, "91 Spiele samt Tovak'scher Würfel finden Sie in dem Buch:"}},
     36},
    {"dice", tvk_zeilen(),
     {{2, "Die Tovak'schen Würfel:" + QString(43, ' ') + "Erfunden 1975"},
      {5, "sie enthalten jede Zahl von 1 - 9 zweimal."},
      {7, "Gegenüberliegende Augenzahlen ergeben in Summe entweder 9 oder 10 oder 11."},
      {9, "Die drei Tovak'schen Würfel sind derart gestaltet, daß es nach Wahl eines"},
      {12, "Würfel (IV), Würfel (IV) gegen Würfel (V) und Würfel (V) wiederum gegen Würfel (III)."},
      {13, "Es sind somit intransitive Würfel."},
      {15, "Die Wahrscheinlichkeit eine bestimmte Zahl zu erhalten beträgt 11/36, dh."},
      {16, "um 1/36 weniger als 1/3."},
      {17, "Die Wahrscheinlichkeit eine bestimmte Zahl doppelt zu erhalten beträgt 1/36."},
      {21, "Strategie-Spiele"},
      {23, "91 Spiele samt Tovak'scher Würfel finden Sie in dem Buch:"}},
     28},
};

TEST(InfoseiteTest, Pages_HoldTheirLinesInOrder)
{
    for (const Seite& s : seiten) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(s.zeilen.size(), s.anzahl);
        for (const auto& [nummer, text] : s.feste_texte)
            EXPECT_EQ(s.zeilen.value(nummer - 1), text) << "line " << nummer;
    }
    EXPECT_EQ(regeln_zeilen()[1].size(), 82);
    EXPECT_EQ(tvk_zeilen()[1].size(), 79);

    // Our own lines keep the page's form; the dice page repeats those of the rules.
    const QStringList r = regeln_zeilen();
    EXPECT_TRUE(r[21].startsWith("Sollte es jemanden gelingen, so bitte ich ihn, mir diesen an "));
    EXPECT_TRUE(r[21].endsWith("@example.org zu"));
    EXPECT_TRUE(r[26].startsWith("Es gibt über hundert Spiele mit den Tovak'schen Würfeln auf www.example.org"));
    const QStringList t = tvk_zeilen();
    EXPECT_EQ(t[18], r[26]);
    EXPECT_EQ(t.mid(22, 3), r.mid(30, 3));
    EXPECT_EQ(t[26], r[34]);
    // Blank lines where the page has them.
    for (int leer : {1, 3, 8, 12, 14, 18, 24, 26, 30, 34, 36})
        EXPECT_TRUE(r[leer - 1].isEmpty()) << "rules line " << leer;
    for (int leer : {1, 3, 8, 14, 18, 22, 26, 28})
        EXPECT_TRUE(t[leer - 1].isEmpty()) << "dice line " << leer;
}

class InfoseiteFensterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        haupt = std::make_unique<test::PruefTAKU>(ordner.path());
        haupt->show();
    }
    void TearDown() override
    {
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
        haupt.reset();
    }

    QTemporaryDir ordner;
    std::unique_ptr<test::PruefTAKU> haupt;
};

TEST_F(InfoseiteFensterTest, Menu_ShowsEachPageModallyAndEveryPaintPrintsTheWholePageOnce)
{
    struct Fall {
        QAction* eintrag;
        QString titel;
        QSize groesse;
        QColor hintergrund;
        QStringList zeilen;
    };
    // Also run for a player who prefers English: the same windows, every line fitting.
    const bool englisch = gewuenschte_sprache(QLocale().uiLanguages()) == Sprache::englisch;
    const Fall faelle[] = {
        {haupt->mnu_Regeln, englisch ? "Rules" : "Regeln", {447, 473}, {255, 255, 128}, regeln_zeilen()},
        {haupt->mnu_TovakWuerfel, englisch ? "Tovak Dice" : "Tovak'sche Würfel", {473, 385}, {255, 255, 0}, tvk_zeilen()},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel.toStdString());
        f.eintrag->trigger();
        QWidget* seite = QApplication::activeModalWidget();
        ASSERT_NE(seite, nullptr);
        EXPECT_EQ(seite->windowTitle(), f.titel);
        EXPECT_EQ(seite->size(), f.groesse);
        EXPECT_EQ(seite->minimumSize(), seite->maximumSize());
        EXPECT_FALSE(seite->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

        const QImage erstes = seite->grab().toImage();
        const QImage zweites = seite->grab().toImage();
        EXPECT_EQ(erstes, zweites) << "a second paint reprints, it does not add";

        // Each line slot from the top holds ink exactly when its line has text.
        const QFontMetricsF metrik(seite->font());
        const qreal d = erstes.devicePixelRatio();
        auto hat_tinte = [&](int zeile) {
            // The top row may catch an antialiased descender of the line above.
            const int oben = static_cast<int>((zeile * metrik.height() + 1) * d), unten = static_cast<int>((zeile + 1) * metrik.height() * d);
            for (int y = oben; y < std::min(unten, erstes.height()); ++y)
                for (int x = 0; x < erstes.width(); ++x)
                    if (erstes.pixelColor(x, y) != f.hintergrund)
                        return true;
            return false;
        };
        for (int i = 0; i < f.zeilen.size(); ++i)
            EXPECT_EQ(hat_tinte(i), !f.zeilen[i].isEmpty()) << "line " << i + 1;
        EXPECT_FALSE(hat_tinte(static_cast<int>(f.zeilen.size()))) << "nothing below the page";

        // In the font the pages are laid out for; where only the package's fonts are offered too.
        EXPECT_EQ(QFontInfo(seite->font()).family(), "Liberation Sans");
        if (qEnvironmentVariableIsSet("TAKU_NUR_PAKETSCHRIFTEN")) {
            const QStringList allgemein{"Sans Serif", "Serif", "Monospace"}; // Qt's own names for the defaults
            for (const QString& familie : QFontDatabase::families())
                EXPECT_TRUE(familie.startsWith("Liberation") || familie.startsWith("DejaVu") || allgemein.contains(familie)) << familie.toStdString();
        }
        // The text starts four blank widths from the left edge (column 5) and fits the window.
        for (const QString& zeile : f.zeilen)
            EXPECT_LE(4 * metrik.horizontalAdvance(' ') + metrik.horizontalAdvance(zeile), seite->width()) << zeile.toStdString();

        // Escape closes it as its close button does.
        QPointer<QWidget> beobachtet(seite);
        QTest::keyClick(seite, Qt::Key_Escape);
        EXPECT_FALSE(seite->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(beobachtet.isNull());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

} // namespace
} // namespace taku
