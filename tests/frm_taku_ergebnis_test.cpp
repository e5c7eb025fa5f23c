// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reporting games and leaving: the statistics window, failed saves and their warnings, the
// exit command and closing through the window system.
#include "fremde_sperre.h"
#include "hauptfenster.h"
#include "qstring_ausgabe.h"
#include "warteanzeige.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <functional>

namespace taku {
namespace {

// Every later save fails: the statistics file becomes a folder.
bool speichern_verhindern(const QString& pfad) { return QFile::remove(pfad) && QDir().mkdir(pfad); }

// Closes what a report opened: its warning and the statistics window.
void gemeldetes_schliessen()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(w) || w->windowTitle() == "Statistik")
            w->close();
}

TEST_F(FrmTakuTest, WonAndLost_CountSaveAtOnceAndShowTheStatisticsModally)
{
    klick(fenster->cmd_gewonnen);
    QWidget* statistik = QApplication::activeModalWidget();
    ASSERT_NE(statistik, nullptr);
    EXPECT_EQ(statistik->windowTitle(), "Statistik");
    EXPECT_TRUE(statistik->isVisible());
    EXPECT_EQ(datei(), "1\r\n0\r\n1\r\n");

    // The main window takes no input while it is shown.
    feld(40);
    EXPECT_EQ(fenster->partie().spielfeld().zustand(40), Feldzustand::frei);

    klick(fenster->cmd_gewonnen);
    EXPECT_EQ(datei(), "1\r\n0\r\n1\r\n");

    statistik->hide();
    klick(fenster->cmd_verloren);
    statistik->hide();
    klick(fenster->cmd_gewonnen);
    EXPECT_EQ(QApplication::activeModalWidget(), statistik) << "the same window, shown again";
    EXPECT_EQ(datei(), "2\r\n1\r\n3\r\n");
}

TEST_F(FrmTakuTest, AFailedSave_WarnsInGermanAboveTheStatisticsWindowAndKeepsTheCount)
{
    fenster.reset();
    fenster = std::make_unique<test::PruefTAKU>(QDir(ordner.path()).filePath("fehlt/auch"), &zufall);
    fenster->show();
    fenster->cmd_gewonnen_Click();
    QCoreApplication::processEvents(); // the start-up's warning joins the same box
    auto* warnung = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(warnung, nullptr) << "the warning is the topmost modal window";
    EXPECT_EQ(warnung->parentWidget()->windowTitle(), "Statistik");
    EXPECT_EQ(warnung->text(), "Die Statistik konnte nicht gespeichert werden. Die Statistikdatei " + ordner.path() +
                                   "/fehlt/auch/TAKU_.dat liegt in einem Ordner, den es nicht gibt. Bitte den Ordner anlegen oder TAKU in einem anderen Ordner starten. "
                                   "Nicht gespeicherte Ergebnisse bleiben vorgemerkt und werden beim nächsten Speichern nachgetragen.");
    EXPECT_EQ(fenster->statistik().gewonnene_partien(), 1) << "the count stands in memory";
    int boxen = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        boxen += qobject_cast<QMessageBox*>(w) && w->isVisible();
    EXPECT_EQ(boxen, 1) << "never two warnings at once";

    // It answers although the statistics window is modal too.
    QPointer<QMessageBox> beobachtet(warnung);
    QTest::mouseClick(warnung->button(QMessageBox::Ok), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(beobachtet.isNull() || !beobachtet->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget()->windowTitle(), "Statistik");
}

TEST_F(FrmTakuTest, WaitingForAnotherTaku_KeepsTheWindowAliveAndANoticeLetsThePlayerStop)
{
    // Far longer than the test needs: should the notice not stop it, the wait fails at the bound.
    fenster->statistik().wartegrenze_setzen(std::chrono::seconds(30));
    test::FremdeSperre andere(QDir(ordner.path()).filePath(statistik_dateiname));
    int zeitgeber = 0;
    QTimer::singleShot(0, fenster.get(), [&] { ++zeitgeber; });
    QString hinweis;
    // Looks for the notice from inside the wait and presses its button.
    std::function<void()> pruefen = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, fenster.get(), pruefen);
            return;
        }
        hinweis = box->text();
        ASSERT_EQ(box->buttons().size(), 1);
        EXPECT_EQ(box->buttons()[0]->text(), "Nicht mehr warten");
        QTest::mouseClick(box->buttons()[0], Qt::LeftButton);
    };
    QTimer::singleShot(10, fenster.get(), pruefen);
    klick(fenster->cmd_gewonnen);
    EXPECT_EQ(zeitgeber, 1) << "events ran during the wait";
    EXPECT_EQ(hinweis, "Wartet auf ein anderes TAKU …");
    EXPECT_EQ(fenster->statistik().offen().gewonnen, 1) << "the game waits";
    EXPECT_EQ(datei(), "0\r\n0\r\n0\r\n");
    QCoreApplication::processEvents();
    auto* warnung = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(warnung, nullptr);
    EXPECT_TRUE(warnung->text().contains("ist gerade von einem anderen TAKU gesperrt.")) << warnung->text().toStdString();

    // Released, the next report writes both games, in the order they were made.
    andere.freigeben();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != fenster.get())
            w->close();
    fenster->cmd_verloren_Click();
    EXPECT_EQ(datei(), "1\r\n1\r\n2\r\n");
}

TEST_F(FrmTakuTest, TheWaitNotice_IsMadeHiddenAtHalfItsTimeSoThatItOnlyNeedsShowingAndAShortWaitMakesNothing)
{
    const auto hinweise = [] {
        std::vector<QMessageBox*> boxen;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->text() == "Wartet auf ein anderes TAKU …")
                boxen.push_back(box);
        return boxen;
    };
    using std::chrono::milliseconds;
    Warteanzeige warten(*fenster, [] { return false; });
    // A short wait: nothing is made.
    ASSERT_TRUE(warten.weiter(milliseconds(5)));
    ASSERT_TRUE(warten.weiter(Warteanzeige::vorbereiten_ab - milliseconds(1)));
    EXPECT_TRUE(hinweise().empty());
    warten.vorbei();

    // Halfway, it is made, laid out and its window created, but not shown; at its time, shown.
    ASSERT_TRUE(warten.weiter(Warteanzeige::vorbereiten_ab));
    ASSERT_EQ(hinweise().size(), 1u);
    QMessageBox* box = hinweise().front();
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(box->testAttribute(Qt::WA_WState_Created));
    ASSERT_TRUE(warten.weiter(Warteanzeige::hinweis_ab));
    EXPECT_TRUE(box->isVisible());
    warten.vorbei();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(hinweise().empty());

    // Made but the wait over before its time: it goes unseen.
    ASSERT_TRUE(warten.weiter(Warteanzeige::vorbereiten_ab));
    ASSERT_EQ(hinweise().size(), 1u);
    warten.vorbei();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(hinweise().empty());
}

// At the first pause of the wait, or once it has run a while: the wait ends at once, and the
// program with it.
TEST_F(FrmTakuTest, TheSessionEndingDuringAWait_StopsItAndNamesWhatWaitsOnStandardError)
{
    for (const int nach_ms : {0, 50}) {
        SCOPED_TRACE(nach_ms);
        fenster = std::make_unique<test::PruefTAKU>(ordner.path(), &zufall);
        fenster->show();
        fenster->statistik().wartegrenze_setzen(std::chrono::seconds(30));
        test::FremdeSperre andere(QDir(ordner.path()).filePath(statistik_dateiname));
        QTimer::singleShot(nach_ms, fenster.get(), [this] { fenster->sitzung_beenden(); });
        testing::internal::CaptureStderr();
        fenster->cmd_gewonnen_Click(); // returns once the signal has ended the wait
        QCoreApplication::processEvents();
        const std::string ausgabe = testing::internal::GetCapturedStderr();
        const std::string fehlerausgabe = ausgabe.substr(std::min(ausgabe.find("TAKU:"), ausgabe.size())); // after Qt's own remarks
        EXPECT_EQ(fehlerausgabe, "TAKU: nicht gespeichert: 1 gewonnen, 0 verloren. Die Statistik konnte nicht gespeichert werden. Die "
                                 "Statistikdatei " + QDir(ordner.path()).filePath(statistik_dateiname).toStdString() +
                                     " ist gerade von einem anderen TAKU gesperrt. Sollte es hängen, bitte jenes TAKU beenden.\n");
        EXPECT_FALSE(fenster->isVisible());
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->isVisible()) << "nothing left open: " << w->windowTitle().toStdString();
    }
}

TEST_F(FrmTakuTest, Beenden_WithAGameThatCannotBeSaved_AsksBeforeLosingIt)
{
    // The file turns into a folder after the first count: every later save fails.
    const QString pfad = QDir(ordner.path()).filePath(statistik_dateiname);
    ASSERT_TRUE(speichern_verhindern(pfad));
    fenster->cmd_verloren_Click();
    gemeldetes_schliessen();

    fenster->mnu_exit->trigger();
    auto* frage = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(frage, nullptr);
    EXPECT_TRUE(frage->text().contains("keine normale Datei")) << frage->text().toStdString();
    EXPECT_TRUE(fenster->isVisible()) << "not ended while a game would be lost";
    auto knopf = [](QMessageBox* box, const QString& text) {
        for (QAbstractButton* k : box->buttons())
            if (k->text() == text)
                return k;
        return static_cast<QAbstractButton*>(nullptr);
    };

    // "Weiterspielen": the game goes on, and closing the window asks again; while it asks,
    // closing once more only brings the question forward.
    ASSERT_NE(knopf(frage, "Weiterspielen"), nullptr);
    QTest::mouseClick(knopf(frage, "Weiterspielen"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    fenster->close();
    frage = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(frage, nullptr) << "asked again";
    fenster->close();
    EXPECT_EQ(QApplication::activeModalWidget(), frage);
    EXPECT_TRUE(fenster->isVisible());

    // The cause goes away; "Erneut versuchen" saves the game and ends the program.
    ASSERT_TRUE(QDir(ordner.path()).rmdir(statistik_dateiname));
    ASSERT_NE(knopf(frage, "Erneut versuchen"), nullptr);
    QTest::mouseClick(knopf(frage, "Erneut versuchen"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(datei(), "0\r\n1\r\n1\r\n");
    EXPECT_FALSE(fenster->isVisible());
}

TEST_F(FrmTakuTest, Beenden_TheQuestionsOtherWaysOut)
{
    // Every save fails: the file is a folder. One lost game waits.
    const QString pfad = QDir(ordner.path()).filePath(statistik_dateiname);
    ASSERT_TRUE(speichern_verhindern(pfad));
    fenster->cmd_verloren_Click();
    gemeldetes_schliessen();
    auto fragen_offen = [] {
        int offen = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            offen += qobject_cast<QMessageBox*>(w) && w->isVisible();
        return offen;
    };

    // A second "Beenden" while it asks keeps the one question; Escape goes on playing.
    fenster->mnu_exit->trigger();
    QWidget* frage = QApplication::activeModalWidget();
    ASSERT_NE(qobject_cast<QMessageBox*>(frage), nullptr);
    fenster->mnu_exit->trigger();
    EXPECT_EQ(QApplication::activeModalWidget(), frage);
    EXPECT_EQ(fragen_offen(), 1);
    QTest::keyClick(frage, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(fragen_offen(), 0);
    EXPECT_TRUE(fenster->isVisible());

    // The session ends while it asks: nobody is asked again, and what is lost is named.
    fenster->mnu_exit->trigger();
    ASSERT_EQ(fragen_offen(), 1);
    testing::internal::CaptureStderr();
    fenster->sitzung_beenden();
    QCoreApplication::processEvents();
    const std::string ausgabe = testing::internal::GetCapturedStderr();
    EXPECT_NE(ausgabe.find("TAKU: nicht gespeichert: 0 gewonnen, 1 verloren."), std::string::npos) << ausgabe;
    EXPECT_EQ(fragen_offen(), 0);
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_TRUE(QFileInfo(pfad).isDir()) << "nothing written in its place";
}

TEST_F(FrmTakuTest, Beenden_WithoutSaving_EndsAndLeavesTheFileAlone)
{
    const QString pfad = QDir(ordner.path()).filePath(statistik_dateiname);
    ASSERT_TRUE(speichern_verhindern(pfad));
    fenster->cmd_gewonnen_Click();
    gemeldetes_schliessen();
    fenster->mnu_exit->trigger();
    auto* frage = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(frage, nullptr);
    QAbstractButton* verwerfen = nullptr;
    for (QAbstractButton* k : frage->buttons())
        if (k->text() == "Ohne Speichern beenden")
            verwerfen = k;
    ASSERT_NE(verwerfen, nullptr);
    QTest::mouseClick(verwerfen, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_TRUE(QFileInfo(pfad).isDir());
}

// Records the order in which top-level windows receive their close events.
class SchliessProtokoll : public QObject {
public:
    QStringList titel;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Close)
            if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow())
                titel << w->windowTitle();
        return false;
    }
};

TEST_F(FrmTakuTest, Beenden_SavesAndClosesEveryWindowNewestFirstAndThisOneLast)
{
    fenster->cmd_gewonnen_Click();
    QApplication::activeModalWidget()->hide(); // "OK": hidden, still loaded
    {
        QFile f(QDir(ordner.path()).filePath(statistik_dateiname)); // edited meanwhile, as by another TAKU
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1\r\n4\r\n9\r\n");
    }
    fenster->mnu_TovakWuerfel_Click();
    SchliessProtokoll protokoll;
    qApp->installEventFilter(&protokoll);

    fenster->mnu_exit->trigger();

    qApp->removeEventFilter(&protokoll);
    EXPECT_EQ(protokoll.titel, (QStringList{"Tovak'sche Würfel", "Statistik", "TAKU"}));
    EXPECT_EQ(datei(), "1\r\n4\r\n9\r\n") << "nothing waited to be saved: the file is left as it is";
    EXPECT_FALSE(fenster->isVisible());
}

TEST_F(FrmTakuTest, ClosingTheMainWindow_ClosesTheOthersAndWritesNothing)
{
    fenster->cmd_gewonnen_Click();
    QWidget* statistik = QApplication::activeModalWidget();
    QPointer<QWidget> beobachtet(statistik);
    {
        QFile f(QDir(ordner.path()).filePath(statistik_dateiname));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("50\r\n0\r\n7\r\n");
    }
    fenster->close();
    EXPECT_TRUE(!beobachtet || !beobachtet->isVisible());
    EXPECT_EQ(datei(), "50\r\n0\r\n7\r\n");
}

} // namespace
} // namespace taku
