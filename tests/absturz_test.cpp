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
    std::uniform_int_distribution<int> wartezeit_us(0, 20000);
    std::int64_t gesehen = -1;
    int geaendert = 0;

    for (int runde = 0; runde < 150; ++runde) {
        const pid_t kind = fork();
        ASSERT_NE(kind, -1);
        if (kind == 0) {
            // The child counts wins from what the file holds and saves each one, until killed.
            Statistik s(ordner.path());
            s.statistik_laden();
            for (;;) {
                s.gewonnen();
                s.verloren();
            }
        }
        usleep(static_cast<useconds_t>(wartezeit_us(zufall)));
        kill(kind, SIGKILL);
        int status = 0;
        waitpid(kind, &status, 0);

        QFile f(pfad);
        if (!f.exists())
            continue; // killed before the very first save finished
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray inhalt = f.readAll();
        Statistik danach(ordner.path());
        danach.statistik_laden();
        const std::int64_t g = danach.gewonnene_partien, v = danach.verlorene_partien;
        // Whole records only: exactly what a save of these counters writes.
        const QByteArray erwartet = QByteArray::number(g) + "\r\n" + QByteArray::number(v) + "\r\n" + QByteArray::number(g + v) + "\r\n";
        ASSERT_EQ(inhalt, erwartet) << "round " << runde;
        ASSERT_GE(g + v, gesehen) << "a count was lost in round " << runde;
        geaendert += g + v > gesehen ? 1 : 0;
        gesehen = g + v;
    }
    EXPECT_GT(geaendert, 30) << "the children must really have saved";
}

} // namespace
} // namespace taku
