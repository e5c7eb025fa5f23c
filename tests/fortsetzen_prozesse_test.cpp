// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game in progress survives every way a run can end, a real process each time: the exit
// command, the window closed, the signals of a logout or kill, and SIGKILL.
#include "qstring_ausgabe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

#include <sys/file.h>

namespace {

class FortsetzenProzesseTest : public ::testing::Test {
protected:
    // A run of the game with a state and a settings folder of its own, never the developer's.
    // davor: a program that starts the game, as nohup does.
    void starten(QProcess& p, const QStringList& befehle, const QString& statistik = {}, const QString& davor = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_STATE_HOME", ordner.filePath("zustand"));
        env.insert("XDG_CONFIG_HOME", ordner.filePath("einstellungen"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // German, whatever the developer's own languages.
        env.insert("LC_ALL", "C");
        env.insert("LANGUAGE", "");
        p.setProcessEnvironment(env);
        const QStringList argumente = QStringList{statistik.isEmpty() ? ordner.path() : statistik} + befehle;
        if (davor.isEmpty())
            p.start(QStringLiteral(TAKU_PARTIE_KIND), argumente);
        else
            p.start(davor, QStringList{QStringLiteral(TAKU_PARTIE_KIND)} + argumente);
        ASSERT_TRUE(p.waitForStarted());
    }
    // Waits for a line of the game's output.
    static bool zeile(QProcess& p)
    {
        while (!p.canReadLine())
            if (!p.waitForReadyRead(60000))
                return false;
        return true;
    }
    // Waits for the line that says the commands are done.
    static bool bereit(QProcess& p) { return zeile(p) && p.readLine().trimmed() == "bereit"; }
    QByteArray kept() const
    {
        QFile f(ordner.filePath("zustand/taku/partie-1.taku"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir ordner;
};

TEST_F(FortsetzenProzesseTest, EveryWayOut_LeavesTheGameForTheNextStart_PixelForPixel)
{
    struct Fall {
        const char* name;
        const char* befehl; // the way out on the command line; none: a signal
        int signal;
    };
    const Fall faelle[] = {
        {"Beenden", "beenden", 0},       {"the window closed", "schliessen", 0}, {"SIGTERM", nullptr, SIGTERM},
        {"SIGHUP", nullptr, SIGHUP},     {"SIGINT", nullptr, SIGINT},            {"SIGKILL", nullptr, SIGKILL},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QDir(ordner.filePath("zustand")).removeRecursively();
        const QString vorher = ordner.filePath("vorher.png"), nachher = ordner.filePath("nachher.png");
        QProcess spiel;
        QStringList befehle{"runden", "4", "setzen", "bild", vorher};
        if (f.befehl)
            befehle << f.befehl;
        starten(spiel, befehle);
        ASSERT_TRUE(bereit(spiel));
        if (f.signal == SIGKILL) {
            // Killed outright, it keeps what was written by then: every move, once the last is on disk.
            for (int i = 0; i < 200 && kept().count('\n') < 10; ++i)
                QThread::msleep(10);
            ASSERT_EQ(kept().count('\n'), 10) << "the header and nine moves, written while it runs";
        }
        if (f.signal)
            ::kill(static_cast<pid_t>(spiel.processId()), f.signal);
        ASSERT_TRUE(spiel.waitForFinished(30000));
        if (f.signal != SIGKILL) {
            EXPECT_EQ(spiel.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(spiel.exitCode(), 0) << spiel.readAllStandardError().toStdString();
        }

        QProcess wieder;
        starten(wieder, {"bild", nachher, "meldung", "beenden"});
        ASSERT_TRUE(wieder.waitForFinished(30000));
        EXPECT_EQ(QString::fromUtf8(wieder.readAllStandardOutput()).trimmed(), QStringLiteral("Partie fortgesetzt\nbereit"));
        const QImage a(vorher), b(nachher);
        ASSERT_FALSE(a.isNull());
        EXPECT_TRUE(a == b) << "the board and the dice as they were left";
    }
}

TEST_F(FortsetzenProzesseTest, ASignal_EndsTheSessionThroughTheWindowEvenWhileItStartsAndSaysByItsStatusWhetherResultsWereLost)
{
    struct Fall {
        const char* name;
        const char* statistik; // the statistics folder, in the test's folder
        QStringList befehle;
        int status;
        const char* zeile; // what standard error must hold; none: nothing
    };
    const Fall faelle[] = {
        // Another TAKU holds the lock: making the window reads the statistics and waits for it.
        {"while the start waits", "gesperrt", {}, 0, nullptr},
        {"with a result unsaved", "fehlt", {"gewonnen"}, 1, "TAKU: nicht gespeichert: 1 gewonnen, 0 verloren."},
        // The settings' lock is held too: the choice waits for it on the window's thread.
        {"while a choice waits", "", {"zeit", "zeichen"}, 0, nullptr},
    };
    ASSERT_TRUE(QDir(ordner.path()).mkdir("gesperrt"));
    ASSERT_TRUE(QDir().mkpath(ordner.filePath("einstellungen/taku")));
    // Held for the whole run; there is no file under either yet.
    QFile sperre(ordner.filePath("gesperrt/TAKU_.dat.lock")), einstellungssperre(ordner.filePath("einstellungen/taku/taku.conf.lock"));
    for (QFile* f : {&sperre, &einstellungssperre}) {
        ASSERT_TRUE(f->open(QIODevice::ReadWrite));
        ASSERT_EQ(::flock(f->handle(), LOCK_EX), 0);
    }
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QProcess spiel;
        starten(spiel, f.befehle, ordner.filePath(f.statistik));
        if (f.befehle.isEmpty()) {
            QThread::msleep(1000);
        } else if (f.befehle.first() == "zeit") {
            // The choice is made right after the time is printed: the signal comes during its wait.
            ASSERT_TRUE(zeile(spiel));
        } else {
            ASSERT_TRUE(bereit(spiel));
        }
        ::kill(static_cast<pid_t>(spiel.processId()), SIGTERM);
        ASSERT_TRUE(spiel.waitForFinished(30000));
        const QString fehler = QString::fromLocal8Bit(spiel.readAllStandardError());
        EXPECT_EQ(spiel.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(spiel.exitCode(), f.status) << fehler.toStdString();
        EXPECT_FALSE(fehler.contains("Das Fenster antwortete nicht")) << "ended by the window, not by the deadline";
        if (f.zeile) {
            EXPECT_TRUE(fehler.contains(f.zeile)) << fehler.toStdString();
        }
    }
    EXPECT_FALSE(QFile::exists(ordner.filePath("gesperrt/TAKU_.dat"))) << "no file is left by a read that never had the lock";
    EXPECT_FALSE(QFile::exists(ordner.filePath("einstellungen/taku/taku.conf"))) << "nor by a choice";
}

TEST_F(FortsetzenProzesseTest, StartedByNohup_AHangupIsIgnoredAndATermStillEndsTheSession)
{
    const QString nohup = QStandardPaths::findExecutable("nohup");
    if (nohup.isEmpty())
        GTEST_SKIP() << "no nohup here";
    QProcess spiel;
    starten(spiel, {"zeigen"}, {}, nohup);
    ASSERT_TRUE(bereit(spiel));
    ::kill(static_cast<pid_t>(spiel.processId()), SIGHUP);
    // Longer than the deadline a handled signal would have set going.
    ASSERT_FALSE(spiel.waitForFinished(1500)) << "ended by a hangup it was told to ignore";
    ::kill(static_cast<pid_t>(spiel.processId()), SIGTERM);
    ASSERT_TRUE(spiel.waitForFinished(30000));
    EXPECT_EQ(spiel.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(spiel.exitCode(), 0);
}

TEST_F(FortsetzenProzesseTest, AWindowThreadThatNeverComesBack_StillEndsOnASignal_WithStatusOneExactlyWhereSomethingIsLost)
{
    struct Fall {
        const char* name;
        const char* statistik; // the statistics folder, below the test's
        QStringList befehle;
        int status;
        const char* zeile; // what standard error says at the end
    };
    const Fall faelle[] = {
        // The statistics folder is missing: the win waits to be written.
        {"a result unsaved", "fehlt", {"gewonnen", "haengen"}, 1,
         "TAKU: Das Fenster antwortete nicht; TAKU endet ohne es. Nicht gespeichert: 1 gewonnen, 0 verloren.\n"},
        {"nothing unsaved", "", {"setzen", "haengen"}, 0, "TAKU: Das Fenster antwortete nicht; TAKU endet ohne es.\n"},
        // No file grows past 16 bytes: the kept game's record cannot be written.
        {"the last move unsaved", "", {"dateigrenze", "16", "setzen", "haengen"}, 1,
         "TAKU: Das Fenster antwortete nicht; TAKU endet ohne es.\nTAKU: Der letzte Zug der Partie ist vielleicht nicht gesichert.\n"},
    };
    for (const Fall& f : faelle)
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            SCOPED_TRACE(std::string(f.name) + ", signal " + std::to_string(signal));
            QProcess spiel;
            starten(spiel, f.befehle, *f.statistik ? ordner.filePath(f.statistik) : QString());
            ASSERT_TRUE(bereit(spiel));
            QThread::msleep(100);
            ::kill(static_cast<pid_t>(spiel.processId()), signal);
            // The deadline is 0.8 s; the rest is room for a slow machine.
            ASSERT_TRUE(spiel.waitForFinished(5000));
            EXPECT_EQ(spiel.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(spiel.exitCode(), f.status);
            const QString fehler = QString::fromLocal8Bit(spiel.readAllStandardError());
            EXPECT_TRUE(fehler.endsWith(f.zeile)) << fehler.toStdString();
            QFile::remove(ordner.filePath("zustand/taku/partie-1.taku"));
        }
}

TEST_F(FortsetzenProzesseTest, TheExitCommand_EndsWithStatusOneWhereTheLastMoveCouldNotBeKept)
{
    for (const bool voll : {false, true}) {
        QProcess spiel;
        starten(spiel, voll ? QStringList{"dateigrenze", "16", "setzen", "beenden"} : QStringList{"setzen", "beenden"});
        ASSERT_TRUE(spiel.waitForFinished(20000));
        EXPECT_EQ(spiel.exitCode(), voll ? 1 : 0) << spiel.readAllStandardError().toStdString();
        QFile::remove(ordner.filePath("zustand/taku/partie-1.taku"));
    }
}

} // namespace
