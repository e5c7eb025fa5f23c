// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A save killed at any moment leaves the statistics file whole: the old content or the new.
#include "statistik.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <random>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace taku {
namespace {

TEST(AbsturzTest, SavesKilledAtRandomMoments_LeaveACompleteFileThatTheNextStartReads)
{
    QTemporaryDir ordner;
    const QString pfad = QDir(ordner.path()).filePath(statistik_dateiname);
    std::mt19937 zufall(4711);
    std::uniform_int_distribution<int> wartezeit_us(0, 5000);
    std::int64_t gesehen = -1;

    for (int runde = 0; runde < 150; ++runde) {
        int bereit[2];
        ASSERT_EQ(pipe(bereit), 0);
        const pid_t kind = fork();
        ASSERT_NE(kind, -1);
        if (kind == 0) {
            // The child counts games from what the file holds and saves each one, until killed;
            // it reports after its first save, so every kill lands among later saves.
            Statistik s(ordner.path());
            s.statistik_laden();
            s.gewonnen();
            const char zeichen = 1;
            (void)!write(bereit[1], &zeichen, 1);
            for (;;) {
                s.verloren();
                s.gewonnen();
            }
        }
        close(bereit[1]);
        char zeichen = 0;
        ASSERT_EQ(read(bereit[0], &zeichen, 1), 1) << "the child did not save";
        close(bereit[0]);
        usleep(static_cast<useconds_t>(wartezeit_us(zufall)));
        kill(kind, SIGKILL);
        int status = 0;
        waitpid(kind, &status, 0);

        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray inhalt = f.readAll();
        Statistik danach(ordner.path());
        danach.statistik_laden();
        const std::int64_t g = danach.gewonnene_partien(), v = danach.verlorene_partien();
        // Whole records only: exactly what a save of these counters writes.
        const QByteArray erwartet = QByteArray::number(g) + "\r\n" + QByteArray::number(v) + "\r\n" + QByteArray::number(g + v) + "\r\n";
        ASSERT_EQ(inhalt, erwartet) << "round " << runde;
        ASSERT_GT(g + v, gesehen) << "a count was lost in round " << runde;
        gesehen = g + v;
    }
}

} // namespace
} // namespace taku
