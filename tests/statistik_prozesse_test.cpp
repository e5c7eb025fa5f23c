// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics store across processes: several TAKU in one folder, another user, a disk that
// fails to read. Each child is tests/hilfsprogramme/statistik_kind.
#include "statistikordner.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <sys/stat.h>

namespace {

class StatistikProzesseTest : public taku::test::StatistikOrdner {
protected:
    static void starten(QProcess& p, const QStringList& argumente, const QStringList& umgebung = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& zeile : umgebung)
            env.insert(zeile.section('=', 0, 0), zeile.section('=', 1));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(TAKU_STATISTIK_KIND), argumente);
    }
    // Runs a child to its end; its output, one line per command and the counters last.
    static QStringList ausfuehren(const QStringList& argumente, const QStringList& umgebung = {})
    {
        QProcess p;
        starten(p, argumente, umgebung);
        p.waitForFinished(60000);
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }
};

TEST_F(StatistikProzesseTest, ThreeTakuInOneFolder_TheFileHoldsEveryReportedGame)
{
    constexpr int runden = 300;
    QStringList befehle{ordner.path(), "l"};
    for (int i = 0; i < runden; ++i)
        befehle << "g" << "v";
    befehle << "s";
    QProcess erster, zweiter;
    starten(erster, befehle);
    starten(zweiter, befehle);
    // Meanwhile a third one only starts and exits, again and again, with what it read at its start.
    for (int i = 0; i < 20; ++i)
        ausfuehren({ordner.path(), "l", "s"});
    ASSERT_TRUE(erster.waitForFinished(120000));
    ASSERT_TRUE(zweiter.waitForFinished(120000));
    for (QProcess* p : {&erster, &zweiter}) {
        const QStringList zeilen = QString::fromUtf8(p->readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        EXPECT_EQ(zeilen.count("ok"), 2 * runden + 2) << "every transaction succeeded";
    }
    EXPECT_EQ(inhalt(), "600\r\n600\r\n1200\r\n");
}

TEST_F(StatistikProzesseTest, AFileThatCannotBeRead_IsNeverWrittenAndTheGamesWait)
{
    schreibe("50\r\n30\r\n80\r\n");
    ASSERT_EQ(chmod(ordner.path().toLocal8Bit().constData(), 0777), 0);
    struct Fall {
        const char* titel;
        QStringList vorne;   // arguments before the folder
        QStringList umgebung;
        mode_t rechte;
        QString grund;
    };
    const Fall faelle[] = {
        {"write-only for an ordinary user", {"--als-niemand"}, {}, 0222, "keine Berechtigung"},
        {"no rights at all", {"--als-niemand"}, {}, 0000, "keine Berechtigung"},
        {"a read error after the open",
         {},
         {"LD_PRELOAD=" TAKU_LESEFEHLER_SHIM, "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0"},
         0666,
         "Lesefehler"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        ASSERT_EQ(chmod(pfad().toLocal8Bit().constData(), f.rechte), 0);
        // Start, win, a new game, clear, win, exit.
        const QStringList zeilen = ausfuehren(f.vorne + QStringList{ordner.path(), "l", "g", "l", "x", "g", "s"}, f.umgebung);
        ASSERT_EQ(zeilen.size(), 7);
        EXPECT_EQ(zeilen[0], "Die Statistik konnte nicht gelesen werden: " + f.grund + ". Die Datei bleibt, wie sie ist.");
        for (int i : {1, 2, 4, 5})
            EXPECT_TRUE(zeilen[i].startsWith("Die Statistik konnte nicht gelesen werden: " + f.grund + ".")) << zeilen[i].toStdString();
        EXPECT_TRUE(zeilen[1].endsWith("bleiben vorgemerkt und werden beim nächsten Speichern nachgetragen.")) << zeilen[1].toStdString();
        EXPECT_TRUE(zeilen[3].startsWith("Die Statistik konnte nicht gelöscht werden: " + f.grund + ".")) << zeilen[3].toStdString();
        EXPECT_EQ(zeilen[6], "2 0 2") << "the clear dropped, both games waiting and shown";
        ASSERT_EQ(chmod(pfad().toLocal8Bit().constData(), 0644), 0);
        EXPECT_EQ(inhalt(), "50\r\n30\r\n80\r\n");
    }
}

} // namespace
