// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The review window: opened from the game, filled entry by entry, walked by keyboard and screen
// reader, and its analysis gone the moment the window or the game moves on.
#include "aufgeschriebene_partien.h"
#include "chancenverlauf.h"
#include "frm_rueckblick.h"
#include "partiedatei.h"
#include "rueckblickbrett.h"
#include "hauptfenster.h"
#include "qstring_ausgabe.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QThreadPool>

namespace taku {
namespace {

// The threads of this process now that the game started: they carry the process's name, where
// Qt names its own (its thread pool's, which painting may start at any time, among them).
int threads()
{
    const auto name = [](const QString& datei) {
        QFile f(datei);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray eigener = name(QStringLiteral("/proc/self/comm"));
    int anzahl = 0;
    const QDir aufgaben(QStringLiteral("/proc/self/task"));
    for (const QString& aufgabe : aufgaben.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        anzahl += name(aufgaben.filePath(aufgabe + QStringLiteral("/comm"))) == eigener;
    return anzahl;
}

// A joined thread leaves the process's list a moment after the join returns.
bool threads_wieder(int anzahl)
{
    return QTest::qWaitFor([anzahl] { return threads() == anzahl; }, 2000);
}

class RueckblickFenster : public FrmTakuTest {
protected:
    // A few moves of a game: placements on the fields given, each followed by the dice.
    void spielen(std::initializer_list<int> felder)
    {
        for (const int n : felder) {
            feld(n);
            klick(fenster->cmd_wuerfeln);
        }
    }
    frm_Rueckblick* oeffnen()
    {
        fenster->mnu_Rueckblick->trigger();
        return fenster->rueckblick();
    }
    bool abwarten(frm_Rueckblick* r) { return QTest::qWaitFor([r] { return !r->laeuft(); }, 60000); }
    std::vector<QString> eintraege(frm_Rueckblick* r)
    {
        std::vector<QString> texte;
        for (int i = 0; i < r->lst_Zuege->count(); ++i)
            texte.push_back(r->lst_Zuege->item(i)->text());
        return texte;
    }
};

TEST_F(RueckblickFenster, OpensAtOnceOnceTheGameHasAPlacementAndFillsWithOneEntryPerEvent)
{
    EXPECT_FALSE(fenster->mnu_Rueckblick->isEnabled()) << "nothing to review yet";
    spielen({40, 31, 49});
    feld(22);
    ASSERT_TRUE(fenster->mnu_Rueckblick->isEnabled());
    EXPECT_EQ(fenster->mnu_Rueckblick->text(), "&Rückblick");

    frm_Rueckblick* r = oeffnen();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->isVisible());
    EXPECT_TRUE(r->bewertungen().empty()) << "the window opens before the analysis is done";
    EXPECT_EQ(r->fortschritt->value(), 0);
    EXPECT_EQ(r->windowTitle(), "Rückblick");
    EXPECT_EQ(r->windowHandle()->transientParent(), fenster->windowHandle());
    EXPECT_EQ(r->laenge(), 7u);
    ASSERT_TRUE(abwarten(r));

    const std::vector<QString> texte = eintraege(r);
    ASSERT_EQ(texte.size(), 7u);
    const QRegularExpression zug(QStringLiteral("^Zug (\\d): Feld (\\d+) – (\\d+) % \\((bester Zug|besser: Feld \\d+ – (\\d+) %, −(\\d+))\\)$"));
    const QRegularExpression wurf(QStringLiteral("^Würfel nach Zug (\\d): (\\d+) % → (\\d+) % \\((0|[+−]\\d+)\\)$"));
    const int felder[] = {40, 31, 49, 22};
    int verluste = 0, glueck = 0, vorher = -1;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        SCOPED_TRACE(texte[i].toStdString());
        if (i % 2 == 0) {
            const QRegularExpressionMatch m = zug.match(texte[i]);
            ASSERT_TRUE(m.hasMatch());
            EXPECT_EQ(m.captured(1).toInt(), static_cast<int>(i / 2 + 1));
            EXPECT_EQ(m.captured(2).toInt(), felder[i / 2]);
            vorher = m.captured(3).toInt();
            if (m.capturedLength(6) > 0) {
                EXPECT_EQ(m.captured(6).toInt(), m.captured(5).toInt() - vorher) << "the loss is the difference shown";
                verluste += m.captured(6).toInt();
            }
        } else {
            const QRegularExpressionMatch m = wurf.match(texte[i]);
            ASSERT_TRUE(m.hasMatch());
            EXPECT_EQ(m.captured(2).toInt(), vorher) << "the dice start from the placement's chance";
            const int g = QString(m.captured(4)).replace(QStringLiteral("−"), QStringLiteral("-")).toInt();
            EXPECT_EQ(g, m.captured(3).toInt() - vorher);
            glueck += g;
        }
    }
    // The summary sums the list.
    const auto zahl = [](int n) { return n > 0 ? QStringLiteral("+%1").arg(n) : n < 0 ? QStringLiteral("−%1").arg(-n) : QStringLiteral("0"); };
    EXPECT_EQ(r->lbl_Summe->text(), QStringLiteral("Deine Züge: %1 Punkte · Würfelglück: %2 Punkte").arg(zahl(-verluste), zahl(glueck)));
    EXPECT_EQ(r->fortschritt->value(), r->fortschritt->maximum());

    // A screen reader walks the list line by line, with the same texts.
    QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(r->lst_Zuege);
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->role(), QAccessible::List);
    EXPECT_EQ(liste->childCount(), 7);
    for (int i = 0; i < liste->childCount(); ++i)
        EXPECT_EQ(liste->child(i)->text(QAccessible::Name), texte[static_cast<std::size_t>(i)]);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(r)->role(), QAccessible::Dialog);
    EXPECT_EQ(QApplication::focusWidget(), r->lst_Zuege);

    // Asked again for the same game, the same window comes to the front.
    EXPECT_EQ(oeffnen(), r);
}

TEST(RueckblickTexte, SayEachRatingAndTheSumsInTheirExactForms)
{
    const std::pair<Bewertung, const char*> faelle[] = {
        {Zugbewertung{7, 40, 0.31, 40, 0.31}, "Zug 7: Feld 40 – 31 % (bester Zug)"},
        {Zugbewertung{7, 40, 0.31, 41, 0.47}, "Zug 7: Feld 40 – 31 % (besser: Feld 41 – 47 %, −16)"},
        // Another field, but not better as the chances are shown.
        {Zugbewertung{12, 3, 0.312, 41, 0.314}, "Zug 12: Feld 3 – 31 % (bester Zug)"},
        {Zugbewertung{1, 0, 0.0, 80, 1.0}, "Zug 1: Feld 0 – 0 % (besser: Feld 80 – 100 %, −100)"},
        {Wuerfelbewertung{7, 0.31, 0.12}, "Würfel nach Zug 7: 31 % → 12 % (−19)"},
        {Wuerfelbewertung{7, 0.31, 0.40}, "Würfel nach Zug 7: 31 % → 40 % (+9)"},
        {Wuerfelbewertung{30, 0.5, 0.504}, "Würfel nach Zug 30: 50 % → 50 % (0)"},
    };
    for (const auto& [bewertung, text] : faelle)
        EXPECT_EQ(frm_Rueckblick::eintragstext(bewertung), QString::fromUtf8(text));
    EXPECT_EQ(frm_Rueckblick::summentext({-23, -18}), "Deine Züge: −23 Punkte · Würfelglück: −18 Punkte");
    EXPECT_EQ(frm_Rueckblick::summentext({0, 5}), "Deine Züge: 0 Punkte · Würfelglück: +5 Punkte");
}

TEST_F(RueckblickFenster, StonesWithSymbols_ChosenWhileTheReviewIsOpen_ShowOnItsBoardToo)
{
    spielen({40, 31});
    frm_Rueckblick* r = oeffnen();
    ASSERT_NE(r, nullptr);
    r->lst_Zuege->setCurrentRow(-1);
    const auto weiss = [r] { return test::pixel_zaehlen(r->brett->grab().toImage(), aussehen::haupt::zeichen_farbe); };
    // The first position is the empty board: only the legend's samples could carry marks.
    const int ohne = weiss();
    fenster->mnu_Zeichen->trigger();
    ASSERT_TRUE(fenster->mnu_Zeichen->isChecked());
    r->brett->zeigen(rueckblick_bilder(r->verlauf(), 2)[1], nullptr); // after the first placement: one stone of each kind
    const int mit = weiss();
    fenster->mnu_Zeichen->trigger();
    EXPECT_GT(mit, ohne);
    EXPECT_EQ(weiss(), ohne) << "and off again";
}

TEST_F(RueckblickFenster, ClosingTheWindowStopsItsAnalysisAtOnceAndLeavesNoThread)
{
    spielen({40, 31, 49, 22, 58});
    const int vorher = threads();
    for (const char* weg : {"Escape", "OK", "close"}) {
        SCOPED_TRACE(weg);
        QPointer<frm_Rueckblick> r = oeffnen();
        ASSERT_TRUE(r->laeuft());
        ASSERT_GT(threads(), vorher);
        EXPECT_EQ(QThreadPool::globalInstance()->activeThreadCount(), 0) << "never on the pool Qt paints with";
        if (weg == std::string("Escape"))
            QTest::keyClick(r->lst_Zuege, Qt::Key_Escape);
        else if (weg == std::string("OK"))
            r->cmd_OK->click();
        else
            r->close();
        EXPECT_FALSE(r->laeuft()) << "joined before the window is even deleted";
        EXPECT_TRUE(threads_wieder(vorher));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(r.isNull());
    }
}

TEST_F(RueckblickFenster, AMoveStopsTheAnalysisAndKeepsWhatItRated_NeuClosesTheWindow)
{
    spielen({40, 31, 49, 22, 58});
    const int vorher = threads();
    frm_Rueckblick* r = oeffnen();
    ASSERT_TRUE(QTest::qWaitFor([r] { return !r->bewertungen().empty(); }, 20000));
    feld(67);
    EXPECT_FALSE(r->laeuft());
    EXPECT_TRUE(threads_wieder(vorher));
    const std::size_t bewertet = r->bewertungen().size();
    QTest::qWait(300);
    EXPECT_EQ(r->bewertungen().size(), bewertet) << "no rating comes after the stop";
    EXPECT_EQ(r->lst_Zuege->count(), static_cast<int>(bewertet));
    EXPECT_EQ(r->fortschritt->format(), "Angehalten: die Partie ging weiter.");

    // Asked again, the review is of the game as it now stands.
    QPointer<frm_Rueckblick> neu = oeffnen();
    EXPECT_NE(neu.data(), r);
    EXPECT_EQ(neu->laenge(), 11u);
    // A new game from the review window itself, as from the main window.
    neu->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(neu));
    QTest::keyClick(neu->lst_Zuege, Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(fenster->partie().verlauf().ereignisse.empty());
    EXPECT_TRUE(neu->actions().contains(fenster->mnu_exit)) << "and the exit";
    EXPECT_TRUE(threads_wieder(vorher));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(neu.isNull());
    EXPECT_FALSE(fenster->mnu_Rueckblick->isEnabled());
}

TEST(RueckblickWuerfel, AReviewNeverTouchesTheGamesDice)
{
    // The same seeded game twice, once with a review opened, stopped and done between the moves.
    QTemporaryDir ordner;
    std::vector<Spielverlauf> verlaeufe;
    for (const bool mit_rueckblick : {false, true}) {
        test::FesterZufall wuerfel(11);
        test::PruefTAKU fenster(ordner.path(), &wuerfel);
        fenster.show();
        for (const int n : {40, 31, 49, 22, 58, 13}) {
            fenster.cmd_Feld_Click(n);
            fenster.cmd_wuerfeln_Click();
            if (mit_rueckblick) {
                fenster.mnu_Rueckblick->trigger();
                if (n == 49) {
                    ASSERT_TRUE(QTest::qWaitFor([&] { return !fenster.rueckblick()->laeuft(); }, 60000));
                }
            }
        }
        verlaeufe.push_back(fenster.partie().verlauf());
    }
    EXPECT_EQ(verlaeufe[0], verlaeufe[1]);
}

// The window alone, fed ratings by hand: a game of 15 placements on seeded dice, each followed
// by the dice, and the boards as they stood while it was played.
class RueckblickBrettTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::FesterZufall wuerfel(5);
        Partie partie(&wuerfel);
        for (int zug = 0; zug < 15; ++zug) {
            vorher.push_back(brett_von(partie));
            for (int n = (zug * 31 + 4) % feld_anzahl; !partie.setzen(n).angenommen; n = (n + 1) % feld_anzahl) {
            }
            vorher.push_back(brett_von(partie));
            partie.wuerfelzug();
        }
        vorher.push_back(brett_von(partie));
        verlauf = partie.verlauf();
        ASSERT_EQ(rueckblick_laenge(verlauf), verlauf.ereignisse.size()) << "nothing decided the game";
        r = new frm_Rueckblick(verlauf, haupt);
        r->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(r));
    }
    void TearDown() override { delete r; }

    static std::array<Feldzustand, feld_anzahl> brett_von(const Partie& p)
    {
        std::array<Feldzustand, feld_anzahl> b{};
        for (int n = 0; n < feld_anzahl; ++n)
            b[static_cast<std::size_t>(n)] = p.spielfeld().zustand(n);
        return b;
    }
    // Entry i's rating: every second placement had a better field, the next one up.
    Bewertung bewertung(std::size_t i) const
    {
        if (const auto* p = std::get_if<Platzierung>(&verlauf.ereignisse[i])) {
            const int zug = static_cast<int>(i / 2) + 1;
            return Zugbewertung{zug, p->feld, 0.4, zug % 2 ? (p->feld + 1) % feld_anzahl : p->feld, zug % 2 ? 0.55 : 0.4};
        }
        return Wuerfelbewertung{static_cast<int>(i / 2) + 1, 0.4, 0.3};
    }
    void bewerten(std::size_t bis)
    {
        for (std::size_t i = r->bewertungen().size(); i < bis; ++i)
            r->eintragen(bewertung(i));
    }
    QImage bild() { return r->brett->grab().toImage(); }
    // A field's colour away from every mark; a mark's pixel for each kind.
    static QColor feldfarbe(const QImage& b, int n) { return test::farbe_bei(b, QPointF(Rueckblickbrett::feld(n).topLeft()) + QPointF(13.5, 1.5)); }
    // Some black in the rectangle (logical pixels), at whatever density the image has.
    static bool schwarz_in(const QImage& b, const QRectF& logisch)
    {
        const QRect g = test::geraet(b, logisch.toAlignedRect());
        for (int y = g.top(); y <= g.bottom(); ++y)
            for (int x = g.left(); x <= g.right(); ++x)
                if (b.pixelColor(x, y) == Qt::black)
                    return true;
        return false;
    }
    // The ring right of the middle, the double frame left of the field (two lines, a gap
    // between), the cross in the middle, which the ring leaves free.
    static bool ring(const QImage& b, int n)
    {
        const QPoint mitte = Rueckblickbrett::feld(n).center();
        return schwarz_in(b, QRectF(mitte.x() + 3, mitte.y(), 3, 1));
    }
    static bool doppelrahmen(const QImage& b, int n)
    {
        const QRect f = Rueckblickbrett::feld(n);
        return schwarz_in(b, QRectF(f.left() - 1, f.center().y(), 1, 1)) && !schwarz_in(b, QRectF(f.left() - 2, f.center().y(), 1, 1)) &&
               schwarz_in(b, QRectF(f.left() - 4, f.center().y(), 2, 1));
    }
    static bool kreuz(const QImage& b, int n) { return schwarz_in(b, QRectF(Rueckblickbrett::feld(n).center(), QSizeF(1, 1))); }
    // The small square in the corner, black-edged, in the player's colour, where a stone was knocked off.
    static bool geschlagen(const QImage& b, int n)
    {
        const QPointF ecke(Rueckblickbrett::feld(n).topLeft());
        return schwarz_in(b, QRectF(ecke, QSizeF(1, 1))) && test::farbe_bei(b, ecke + QPointF(3.5, 3.5)) == aussehen::haupt::feld_spieler;
    }
    // The first dice move that knocked a stone off, and that stone.
    std::pair<std::size_t, int> erster_schlag() const
    {
        for (std::size_t i = 0; i < verlauf.ereignisse.size(); ++i)
            if (const auto* w = std::get_if<Wuerfelzug>(&verlauf.ereignisse[i]); w && w->geschlagen.size() > 0)
                return {i, w->geschlagen[0]};
        return {0, -1};
    }

    QWidget haupt;
    Spielverlauf verlauf;
    std::vector<std::array<Feldzustand, feld_anzahl>> vorher; // before each event, and after the last
    frm_Rueckblick* r = nullptr;
};

TEST_F(RueckblickBrettTest, EveryEntrysBoard_IsTheGamesBoardThen_WithThePlayedTheBetterAndTheTargetsMarked)
{
    const QColor farben[] = {aussehen::haupt::feld_frei, aussehen::haupt::feld_spieler, aussehen::haupt::feld_wuerfel};
    ASSERT_GE(erster_schlag().second, 0) << "the game knocks a stone off somewhere";
    bewerten(verlauf.ereignisse.size());
    for (std::size_t i = 0; i < verlauf.ereignisse.size(); ++i) {
        SCOPED_TRACE(i);
        r->lst_Zuege->setCurrentRow(static_cast<int>(i));
        const QImage b = bild();
        const bool platzierung = std::holds_alternative<Platzierung>(verlauf.ereignisse[i]);
        const auto& soll = vorher[platzierung ? i : i + 1];
        const Bewertung wertung = bewertung(i);
        const auto* zug = std::get_if<Zugbewertung>(&wertung);
        const auto* wurf = std::get_if<Wuerfelzug>(&verlauf.ereignisse[i]);
        for (int n = 0; n < feld_anzahl; ++n) {
            ASSERT_EQ(feldfarbe(b, n), farben[static_cast<int>(soll[static_cast<std::size_t>(n)])]) << "field " << n;
            ASSERT_EQ(ring(b, n), zug && zug->feld == n) << "field " << n;
            ASSERT_EQ(doppelrahmen(b, n), zug && zug->verlust() > 0 && zug->bestes_feld == n) << "field " << n;
            const bool ziel = wurf && std::find(wurf->ziele.werte.begin(), wurf->ziele.werte.end(), n) != wurf->ziele.werte.end();
            ASSERT_EQ(kreuz(b, n), ziel) << "field " << n;
            const bool schlag = wurf && std::find(wurf->geschlagen.begin(), wurf->geschlagen.end(), n) != wurf->geschlagen.end();
            ASSERT_EQ(geschlagen(b, n), schlag) << "field " << n;
        }
    }
}

TEST_F(RueckblickBrettTest, TheChoice_FollowsTheChartTheKeysAndTheList_AndHoldsWhileEntriesArrive)
{
    // Before any rating the first entry's position is shown, and chosen once it comes.
    EXPECT_EQ(r->gewaehlt(), 0);
    EXPECT_EQ(r->brett->bild().gespielt, std::get<Platzierung>(verlauf.ereignisse[0]).feld);
    bewerten(1);
    EXPECT_EQ(r->lst_Zuege->currentRow(), 0);
    bewerten(6);
    r->lst_Zuege->setCurrentRow(3);
    bewerten(20);
    EXPECT_EQ(r->lst_Zuege->currentRow(), 3) << "entries arriving leave the choice";
    EXPECT_EQ(r->gewaehlt(), 3);

    // Keys: Left and Right step one event, Home and End go to the ends.
    r->lst_Zuege->setFocus();
    const std::pair<Qt::Key, int> tasten[] = {{Qt::Key_Right, 4}, {Qt::Key_Left, 3}, {Qt::Key_Left, 2}, {Qt::Key_End, 19}, {Qt::Key_Right, 19}, {Qt::Key_Home, 0}, {Qt::Key_Left, 0}, {Qt::Key_Down, 1}};
    for (const auto& [taste, zeile] : tasten) {
        QTest::keyClick(r->lst_Zuege, taste);
        EXPECT_EQ(r->gewaehlt(), zeile) << QKeySequence(taste).toString().toStdString();
    }

    // A click on the chart's point chooses its entry, and the chart frames the point chosen.
    const auto punkt_x = [&](std::size_t i) {
        const double je_pixel = (static_cast<double>(verlauf.ereignisse.size()) - 1) /
                                (aussehen::rueckblick::verlauf.width() - aussehen::rueckblick::verlauf_links - aussehen::rueckblick::verlauf_rechts);
        return static_cast<int>(std::lround(aussehen::rueckblick::verlauf_links + static_cast<double>(i) / je_pixel));
    };
    for (const std::size_t i : {7u, 12u, 0u}) {
        const double y = aussehen::rueckblick::verlauf.height() / 2.0;
        QTest::mouseClick(r->Verlauf, Qt::LeftButton, {}, QPoint(punkt_x(i), static_cast<int>(y)));
        EXPECT_EQ(r->gewaehlt(), static_cast<int>(i));
        EXPECT_EQ(r->lst_Zuege->currentRow(), static_cast<int>(i));
    }
    EXPECT_EQ(chancenverlauf_punkt(punkt_x(25), verlauf.ereignisse.size()), 25u);
    // The frame around the chosen point: the chart differs from one with another choice.
    r->lst_Zuege->setCurrentRow(5);
    const QImage fuenf = r->Verlauf->grab().toImage();
    r->lst_Zuege->setCurrentRow(6);
    EXPECT_NE(r->Verlauf->grab().toImage(), fuenf);
}

TEST_F(RueckblickBrettTest, WithStonesWithSymbols_TheBoardsStonesCarryTheirKindsMark)
{
    bewerten(3);
    r->lst_Zuege->setCurrentRow(2); // the board after one placement and one dice move
    const auto& soll = vorher[2];
    const auto weiss_in = [](const QImage& b, int n) {
        const QRect g = test::geraet(b, Rueckblickbrett::feld(n));
        return test::pixel_zaehlen(b.copy(g), aussehen::haupt::zeichen_farbe) > 0;
    };
    for (const bool an : {false, true}) {
        SCOPED_TRACE(an);
        r->zeichen_zeigen(an);
        const QImage b = bild();
        for (int n = 0; n < feld_anzahl; ++n)
            ASSERT_EQ(weiss_in(b, n), an && soll[static_cast<std::size_t>(n)] != Feldzustand::frei) << "field " << n;
    }
}

TEST(RueckblickEnde, AReviewThatStopsAtTheDecidingMove_SaysWhere_AndOneOfTheWholeGameSaysNothing)
{
    QWidget haupt;
    // A chain down the middle column, then moves past it: the review ends at the ninth placement.
    const std::variant<Spielverlauf, Partiedateifehler> gelesen = partie_lesen(test::verbundene_partie);
    ASSERT_TRUE(std::holds_alternative<Spielverlauf>(gelesen));
    test::FesterZufall wuerfel(2);
    Partie partie(&wuerfel);
    ASSERT_TRUE(partie.nachspielen(std::get<Spielverlauf>(gelesen)));
    ASSERT_FALSE(partie.lage().kette.empty());
    const std::size_t entscheidend = partie.verlauf().ereignisse.size();
    partie.wuerfelzug();
    for (int n = 0; n < feld_anzahl && partie.verlauf().ereignisse.size() < entscheidend + 3; ++n)
        if (partie.setzen(n).angenommen)
            partie.wuerfelzug();
    ASSERT_GT(partie.verlauf().ereignisse.size(), entscheidend);

    struct Fall {
        Spielverlauf verlauf;
        QString format;
    };
    Spielverlauf ganz = partie.verlauf();
    ganz.ereignisse.resize(entscheidend);
    const Fall faelle[] = {
        {partie.verlauf(), QStringLiteral("Mit Zug %1 war die Partie entschieden; was danach kam, ändert nichts.").arg((entscheidend + 1) / 2)},
        {ganz, QStringLiteral("%v von %m")},
    };
    for (const Fall& f : faelle) {
        frm_Rueckblick r(f.verlauf, haupt);
        ASSERT_EQ(r.laenge(), entscheidend);
        for (std::size_t i = 0; i < r.laenge(); ++i)
            r.eintragen(Wuerfelbewertung{});
        r.fertig();
        EXPECT_EQ(r.fortschritt->format(), f.format);
    }
}

TEST_F(RueckblickBrettTest, AScreenReaderWalksTheBoardFieldByField_HearingWhatIsMarked)
{
    bewerten(4);
    r->lst_Zuege->setCurrentRow(0);
    QAccessibleInterface* brett = QAccessible::queryAccessibleInterface(r->brett);
    ASSERT_NE(brett, nullptr);
    ASSERT_EQ(brett->childCount(), feld_anzahl);
    const auto& erster = std::get<Platzierung>(verlauf.ereignisse[0]);
    const int besser = (erster.feld + 1) % feld_anzahl;
    for (int n = 0; n < feld_anzahl; ++n) {
        QAccessibleInterface* feld = brett->child(n);
        ASSERT_NE(feld, nullptr);
        EXPECT_EQ(feld->text(QAccessible::Name), QStringLiteral("Feld %1").arg(n));
        EXPECT_EQ(brett->indexOfChild(feld), n);
    }
    EXPECT_EQ(brett->child(erster.feld)->text(QAccessible::Description), "frei, gespielt");
    EXPECT_EQ(brett->child(besser)->text(QAccessible::Description), "frei, besser");
    // The dice move after it: its targets.
    r->lst_Zuege->setCurrentRow(1);
    const auto& wurf = std::get<Wuerfelzug>(verlauf.ereignisse[1]);
    EXPECT_TRUE(brett->child(wurf.ziele[1])->text(QAccessible::Description).startsWith("Würfelstein, Ziel"));
    // One that knocked a stone off, chosen as a screen reader's table selects an entry.
    const auto [schlag, feld] = erster_schlag();
    ASSERT_GE(feld, 0);
    bewerten(schlag + 1);
    r->lst_Zuege->item(static_cast<int>(schlag))->setSelected(true);
    EXPECT_EQ(r->gewaehlt(), static_cast<int>(schlag)) << "the board follows the selection";
    EXPECT_EQ(brett->child(feld)->text(QAccessible::Description), "Würfelstein, Ziel, eigener Stein geschlagen");
}

} // namespace
} // namespace taku
