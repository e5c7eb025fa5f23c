// The statistics store on disk: creation, loading, write-through counting, clearing, failures.
#include "statistik.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <limits>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace taku {
namespace {

class StatistikTest : public ::testing::Test {
protected:
    QString pfad() const { return ordner.filePath(statistik_dateiname); }
    QByteArray inhalt() const
    {
        QFile f(pfad());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    void schreibe(const QByteArray& bytes) const
    {
        QFile f(pfad());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir ordner;
};

TEST_F(StatistikTest, FirstStart_CreatesTheFileWithThreeZeros)
{
    Statistik s(ordner.path());
    s.gewonnene_partien = 9;

    EXPECT_TRUE(s.statistik_laden());

    EXPECT_EQ(inhalt(), "0\r\n0\r\n0\r\n");
    EXPECT_EQ(s.gewonnene_partien, 0);
    EXPECT_EQ(s.verlorene_partien, 0);
    EXPECT_EQ(s.gesamte_partien, 0);
}

TEST_F(StatistikTest, LoadsTheCountersAndLeavesABadFileAsItIs)
{
    schreibe("3\r\n1\r\n4\r\n");
    Statistik s(ordner.path());
    s.statistik_laden();
    EXPECT_EQ(s.gewonnene_partien, 3);
    EXPECT_EQ(s.verlorene_partien, 1);
    EXPECT_EQ(s.gesamte_partien, 4);

    const QByteArray kaputt("\x01zwei\r\n7");
    schreibe(kaputt);
    s.statistik_laden();
    EXPECT_EQ(s.gewonnene_partien, 0);
    EXPECT_EQ(s.verlorene_partien, 7);
    EXPECT_EQ(inhalt(), kaputt) << "loading never rewrites the file";
}

TEST_F(StatistikTest, ANameThatIsNoRegularFile_CountsAsMissing)
{
    // A FIFO must not block the start; it is replaced by a real file.
    ASSERT_EQ(mkfifo(pfad().toLocal8Bit().constData(), 0600), 0);
    Statistik s(ordner.path());
    s.gewonnene_partien = 4;
    EXPECT_TRUE(s.statistik_laden());
    EXPECT_EQ(s.gewonnene_partien, 0);
    EXPECT_EQ(inhalt(), "0\r\n0\r\n0\r\n");

    // A folder cannot be replaced: the counters are 0 and the failure is reported.
    ASSERT_TRUE(QFile::remove(pfad()));
    ASSERT_TRUE(QDir(ordner.path()).mkdir(statistik_dateiname));
    s.gewonnene_partien = 4;
    EXPECT_FALSE(s.statistik_laden());
    EXPECT_EQ(s.gewonnene_partien, 0);
}

TEST_F(StatistikTest, AFileThatCannotBeRead_IsNeverOverwritten)
{
    schreibe("3\r\n1\r\n4\r\n");
    ASSERT_EQ(chmod(pfad().toLocal8Bit().constData(), 0222), 0); // writable, not readable
    ASSERT_EQ(chmod(ordner.path().toLocal8Bit().constData(), 0777), 0);
    // Root reads any file, so the load runs in a child that has given up root.
    const pid_t kind = fork();
    ASSERT_NE(kind, -1);
    if (kind == 0) {
        if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(2);
        Statistik s(ordner.path());
        const bool geladen = static_cast<bool>(s.statistik_laden());
        _exit(!geladen && s.gewonnene_partien == 0 ? 0 : 1);
    }
    int status = 0;
    waitpid(kind, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the load must fail, with counters 0";
    chmod(pfad().toLocal8Bit().constData(), 0600);
    EXPECT_EQ(inhalt(), "3\r\n1\r\n4\r\n");
}

TEST_F(StatistikTest, EveryReportedGameIsSavedAtOnceAndSurvivesAReload)
{
    Statistik s(ordner.path());
    s.statistik_laden();
    EXPECT_TRUE(s.gewonnen());
    EXPECT_TRUE(s.verloren());
    EXPECT_TRUE(s.gewonnen());
    EXPECT_EQ(inhalt(), "2\r\n1\r\n3\r\n");

    // A new game reloads the file: the counts are still there.
    s.statistik_laden();
    EXPECT_EQ(s.gewonnene_partien, 2);
    EXPECT_EQ(s.verlorene_partien, 1);
    EXPECT_EQ(s.gesamte_partien, 3);
    Statistik neu_gestartet(ordner.path());
    neu_gestartet.statistik_laden();
    EXPECT_EQ(neu_gestartet.gesamte_partien, 3);
}

TEST_F(StatistikTest, Loeschen_WritesThreeZerosAtOnce)
{
    schreibe("5\r\n6\r\n11\r\n");
    Statistik s(ordner.path());
    s.statistik_laden();
    EXPECT_TRUE(s.statistik_loeschen());
    EXPECT_EQ(inhalt(), "0\r\n0\r\n0\r\n");
    EXPECT_EQ(s.gewonnene_partien + s.verlorene_partien + s.gesamte_partien, 0);
}

TEST_F(StatistikTest, SaveIntoAFolderThatCannotExist_IsReportedAsFailed)
{
    schreibe("1\r\n1\r\n2\r\n");
    const QString keine_ordner[] = {ordner.filePath("fehlt/auch"), pfad() + "/darunter"};
    for (const QString& o : keine_ordner) {
        SCOPED_TRACE(o.toStdString());
        Statistik s(o);
        s.statistik_laden();
        EXPECT_EQ(s.gewonnene_partien, 0);
        const Speicherergebnis ergebnis = s.gewonnen();
        EXPECT_FALSE(ergebnis);
        EXPECT_FALSE(ergebnis.grund.isEmpty());
        EXPECT_TRUE(ergebnis.warnung().startsWith("Die Statistik konnte nicht gespeichert werden: "));
        EXPECT_FALSE(s.statistik_loeschen());
    }
    EXPECT_EQ(inhalt(), "1\r\n1\r\n2\r\n");
}

TEST_F(StatistikTest, AWriteThatFailsHalfway_LeavesTheOldFileWhole)
{
    schreibe("3\r\n1\r\n4\r\n");
    Statistik s(ordner.path());
    s.statistik_laden();
    s.gewonnene_partien = 123456789;

    // A file size limit makes the write fail after a few bytes, even for root.
    rlimit alt{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &alt), 0);
    const auto alter_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit eng = alt;
    eng.rlim_cur = 4;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &eng), 0);
    const Speicherergebnis ergebnis = s.statistik_speichern();
    setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, alter_handler);

    EXPECT_FALSE(ergebnis);
    EXPECT_EQ(inhalt(), "3\r\n1\r\n4\r\n");
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{statistik_dateiname}) << "no temporary file left";
}

TEST_F(StatistikTest, CountingAtTheMaximum_StaysThere)
{
    constexpr auto max64 = std::numeric_limits<std::int64_t>::max();
    schreibe("9223372036854775807\r\n9223372036854775807\r\n0\r\n");
    Statistik s(ordner.path());
    s.statistik_laden();
    s.gewonnen();
    s.verloren();
    EXPECT_EQ(s.gewonnene_partien, max64);
    EXPECT_EQ(s.verlorene_partien, max64);
    EXPECT_EQ(s.gesamte_partien, max64);
    EXPECT_EQ(inhalt(), "9223372036854775807\r\n9223372036854775807\r\n9223372036854775807\r\n");
}

} // namespace
} // namespace taku
