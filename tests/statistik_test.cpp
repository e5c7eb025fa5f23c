// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics store on disk: creation, loading, write-through counting, clearing, and every
// way a file can fail without a count being lost.
#include "fremde_sperre.h"
#include "dateigrenze.h"
#include "qstring_ausgabe.h"
#include "statistik.h"
#include "statistikordner.h"
#include "warteprotokoll.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <functional>
#include <limits>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace taku {
namespace {

// Exercises the store inside the test's own process and compares three things: the bytes on disk,
// the counts shown, and the result each operation returns. The usual path is a load followed by
// reported games, each written through at once; when a write fails, the game stays pending and a
// later load or save adds it to whatever the file holds by then. Busy locks come from a second
// lock holder, and a recorder plugged in before the wait lets a test act at a chosen pause.
// Further tests spoil the file, its folder, the disk space or the range of the counters, then take
// the cause away and check that no game was lost or counted twice.
class StatistikTest : public test::StatistikOrdner {
protected:
    // Won, lost and total in the order of the file, so that one comparison covers all three.
    static std::array<std::int64_t, 3> gezeigt(const Statistik& s) { return {s.gewonnene_partien(), s.verlorene_partien(), s.gesamte_partien()}; }
};

TEST_F(StatistikTest, FirstStart_CreatesTheFileWithThreeZeros)
{
    Statistik s(ordner.path());
    // Loading is what creates the file; no game has been reported yet.
    EXPECT_TRUE(s.statistik_laden());
    EXPECT_EQ(inhalt(), "0\r\n0\r\n0\r\n");
    EXPECT_EQ(gezeigt(s), (std::array<std::int64_t, 3>{0, 0, 0}));
}

TEST_F(StatistikTest, LoadsTheCountersShowsTheirSumAndLeavesTheFileAsItIs)
{
    // Unusual in four ways and still understood: a leading space, a comma between numbers, no
    // final line break, and a third number 9 that does not match 3 + 1. The total shown is 4, and
    // the 9 stays on disk.
    const QByteArray eigenwillig(" 3,1\r\n9");
    schreibe(eigenwillig);
    Statistik s(ordner.path());
    EXPECT_FALSE(s.statistik_laden().melden());
    EXPECT_EQ(gezeigt(s), (std::array<std::int64_t, 3>{3, 1, 4})) << "the total shown is always the sum";
    EXPECT_EQ(inhalt(), eigenwillig) << "loading never rewrites a file it understands";
}

// Bytes that are not three whole numbers are never overwritten: they move aside whole, the
// warning names where, and counting begins anew.
TEST_F(StatistikTest, AFileThatIsNotThreeNumbers_IsKeptAsideByteForByteAndAFreshOneBegun)
{
    using namespace std::string_literals;
    // The first row is one more than a signed 64-bit number can hold. The last would parse as 5,
    // 1, 6 if its length were ignored. In the row with the NUL, the literal is split so that \0
    // and the 2 are not read as one octal escape, and the s suffix keeps the bytes after the NUL.
    const QByteArray faelle[] = {
        "9223372036854775808\r\n0\r\n1\r\n",
        "123456789012345678901234567890\r\n1\r\n1\r\n",
        "zwoelf\r\n0\r\n12\r\n",
        "2.5\r\n1\r\n3\r\n",
        "0x10\r\n0\r\n16\r\n",
        QByteArray::fromStdString("1\0" "2\r\n0\r\n12\r\n"s),
        QByteArray(70000, '0') + "5\r\n1\r\n6\r\n", // too long to be a statistics file
    };
    for (const QByteArray& bytes : faelle) {
        SCOPED_TRACE(bytes.left(40).toStdString());
        const QString aufbewahrt = pfad() + ".invalid";
        // Frees the name for the next case. Otherwise the file from the case before would still
        // hold it, and these bytes would go to ".invalid.2".
        QFile::remove(aufbewahrt);
        schreibe(bytes);
        Statistik s(ordner.path());
        const Speicherergebnis geladen = s.statistik_laden();
        // Success and a warning at once: the new file was written, yet the player has to be told
        // where the old bytes went.
        EXPECT_TRUE(geladen);
        EXPECT_EQ(geladen.aufbewahrt, aufbewahrt);
        EXPECT_EQ(geladen.warnung(), "Die Statistikdatei enthielt keine lesbare Statistik. Sie ist unverändert als " + aufbewahrt +
                                         " aufbewahrt; die Statistik beginnt neu.");
        EXPECT_EQ(inhalt(), "0\r\n0\r\n0\r\n");
        QFile alt(aufbewahrt);
        ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
        EXPECT_EQ(alt.readAll(), bytes);
        EXPECT_TRUE(s.gewonnen());
        EXPECT_EQ(inhalt(), "1\r\n0\r\n1\r\n");
    }

    // A second unreadable file takes the next free name; the first stays as it was.
    schreibe("kaputt");
    Statistik s(ordner.path());
    s.statistik_laden();
    EXPECT_TRUE(s.verloren());
    EXPECT_EQ(inhalt(), "0\r\n1\r\n1\r\n");
    QFile zweites(pfad() + ".invalid.2");
    ASSERT_TRUE(zweites.open(QIODevice::ReadOnly));
    EXPECT_EQ(zweites.readAll(), "kaputt");
}

TEST_F(StatistikTest, UTF16WithItsMark_IsReadAndWrittenBackAsTheUsualText)
{
    using namespace std::string_literals;
    // Little-endian UTF-16: the mark FF FE, then each character followed by a zero byte, together
    // 4, 3, 7. The literal is split after \xFE and after each \0 because a following digit would
    // otherwise become part of the escape.
    schreibe(QByteArray::fromStdString("\xFF\xFE" "4\0\r\0\n\0" "3\0\r\0\n\0" "7\0\r\0\n\0"s));
    Statistik s(ordner.path());
    s.statistik_laden();
    EXPECT_EQ(gezeigt(s), (std::array<std::int64_t, 3>{4, 3, 7}));
    EXPECT_TRUE(s.gewonnen());
    // The win makes 5, 3, 8, written as plain text without mark or zero bytes.
    EXPECT_EQ(inhalt(), "5\r\n3\r\n8\r\n");
}

TEST_F(StatistikTest, EveryReportedGameIsSavedAtOnceAndSurvivesAReload)
{
    Statistik s(ordner.path());
    s.statistik_laden();
    EXPECT_TRUE(s.gewonnen());
    EXPECT_TRUE(s.verloren());
    EXPECT_TRUE(s.gewonnen());
    EXPECT_EQ(inhalt(), "2\r\n1\r\n3\r\n");

    // Loading again in the same object must neither add the saved games a second time nor drop
    // them.
    s.statistik_laden(); // a new game
    EXPECT_EQ(gezeigt(s), (std::array<std::int64_t, 3>{2, 1, 3}));
    // A second object knows nothing of the first, so its 3 can only come from the file.
    Statistik neu_gestartet(ordner.path());
    neu_gestartet.statistik_laden();
    EXPECT_EQ(neu_gestartet.gesamte_partien(), 3);
}

TEST_F(StatistikTest, Loeschen_WritesThreeZerosAtOnce)
{
    schreibe("5\r\n6\r\n11\r\n");
    Statistik s(ordner.path());
    s.statistik_laden();
    EXPECT_TRUE(s.statistik_loeschen());
    EXPECT_EQ(inhalt(), "0\r\n0\r\n0\r\n");
    EXPECT_EQ(gezeigt(s), (std::array<std::int64_t, 3>{0, 0, 0}));
}

TEST_F(StatistikTest, TheExitCommand_WithNothingWaiting_LeavesTheFileByteForByte)
{
    schreibe("7\r\n2\r\n9\r\n");
    Statistik s(ordner.path());
    s.statistik_laden();
    // Bytes understood but not as TAKU writes them, and bytes the next start would keep aside.
    for (const QByteArray& eigenwillig : {QByteArray("7, 2\r\n99\r\n\r\n"), QByteArray("7\r\n2\r\n99\r\n\x01")}) {
        // The file changes after the store has loaded 7 and 2. With no game waiting, saving has
        // nothing to add and must not put its own view in place of these bytes.
        schreibe(eigenwillig);
        EXPECT_TRUE(s.statistik_speichern());
        EXPECT_EQ(inhalt(), eigenwillig);
    }
    // The new file holds zeros, not the 7 and 2 loaded earlier: remembered counts are for showing
    // and are not written back.
    ASSERT_TRUE(QFile::remove(pfad()));
    EXPECT_TRUE(s.statistik_speichern());
    EXPECT_EQ(inhalt(), "0\r\n0\r\n0\r\n") << "a missing file is made";
}

TEST_F(StatistikTest, AFailedClear_IsDroppedNotKeptToEraseLaterGames)
{
    schreibe("7\r\n3\r\n10\r\n");
    Statistik s(ordner.path());
    s.statistik_laden();
    ASSERT_TRUE(QFile::remove(pfad()));
    // A folder under the file's name blocks reading and replacing alike, so both the win and the
    // clear must fail.
    ASSERT_TRUE(QDir(ordner.path()).mkdir(statistik_dateiname));
    s.gewonnen(); // waits
    const Speicherergebnis ergebnis = s.statistik_loeschen();
    EXPECT_EQ(ergebnis.warnung(), "Die Statistik konnte nicht gelöscht werden. Die Statistikdatei " + pfad() +
                                      " ist keine normale Datei. Bitte entfernen oder umbenennen. Nicht gespeicherte Ergebnisse "
                                      "bleiben vorgemerkt und werden beim nächsten Speichern nachgetragen.");
    // The two are treated differently on purpose of the rule tested here: a failed clear is
    // forgotten at once, a failed game stays pending.
    EXPECT_FALSE(s.offen().geloescht) << "the clear is gone";
    EXPECT_EQ(s.offen().gewonnen, 1) << "the game still waits";
    EXPECT_FALSE(s.datei_gelesen()) << "what is shown is no statistics";
    ASSERT_TRUE(QDir(ordner.path()).rmdir(statistik_dateiname));
    schreibe("9\r\n3\r\n12\r\n"); // another TAKU's games meanwhile
    EXPECT_TRUE(s.statistik_laden());
    // The waiting win goes on top of what the file holds now: 9 + 1 = 10, with 3 losses and the
    // sum 13. A clear still pending would have wiped out the 9 and the 3.
    EXPECT_EQ(inhalt(), "10\r\n3\r\n13\r\n");
}

TEST_F(StatistikTest, ALockThatIsNoRegularFile_AtTheFirstStart_LeavesNoFileAndTheCountsStandRead)
{
    const std::string sperre = (pfad() + ".lock").toStdString();
    // A FIFO in the place of the lock file means the lock cannot be taken, while the folder itself
    // is in order.
    ASSERT_EQ(mkfifo(sperre.c_str(), 0600), 0);
    Statistik s(ordner.path());
    const Speicherergebnis geladen = s.statistik_laden();
    EXPECT_EQ(geladen.fehler, Dateifehler::keine_normale_datei);
    // The result names the lock file, since that is what the player has to remove.
    EXPECT_EQ(geladen.datei, phrase_sperrdatei(pfad() + ".lock"));
    // No file is no games: the window shows zeros, not that the file could not be read.
    EXPECT_TRUE(s.datei_gelesen());
    EXPECT_EQ(s.gesamte_partien(), 0);
    EXPECT_FALSE(QFileInfo::exists(pfad())) << "nothing left behind by a save that never began";

    // A win then waits, counted on top of the zeros, and still nothing is made.
    EXPECT_TRUE(s.gewonnen().vorgemerkt);
    EXPECT_TRUE(s.datei_gelesen());
    EXPECT_EQ(s.gewonnene_partien(), 1);
    EXPECT_FALSE(QFileInfo::exists(pfad()));
}

using test::FremdeSperre;
using test::Protokoll;

TEST_F(StatistikTest, ALockReleasedDuringTheWait_IsTakenAndTheGameSaved)
{
    Statistik s(ordner.path());
    Protokoll protokoll;
    // Has to come before the contested save, as the pauses are reported to this object.
    s.warten_mit(protokoll);
    // Done before the other lock exists, so that the load does not wait and the recorder counts
    // the pauses of the win alone.
    s.statistik_laden();
    FremdeSperre andere(pfad());
    // Called at each pause with its number. Releasing in the third pause means that the next try
    // succeeds, so exactly 3 pauses are recorded.
    protokoll.bei_pause = [&](int pause) {
        if (pause == 3)
            andere.freigeben();
    };
    EXPECT_TRUE(s.gewonnen());
    EXPECT_EQ(inhalt(), "1\r\n0\r\n1\r\n");
    EXPECT_EQ(protokoll.pausen.size(), 3u) << "taken at the first try after the release";
    EXPECT_EQ(protokoll.vorbei_gemeldet, 1);
    EXPECT_FALSE(QFileInfo::exists(pfad() + ".lock")) << "the lock file goes with the lock";
}

TEST_F(StatistikTest, TheWait_GivesUpAtItsBoundOrWhenStoppedAndTheGameWaits)
{
    schreibe("4\r\n4\r\n8\r\n");
    Statistik s(ordner.path());
    Protokoll protokoll;
    s.warten_mit(protokoll);
    s.statistik_laden();
    FremdeSperre andere(pfad());

    constexpr std::chrono::milliseconds grenze(60);
    s.wartegrenze_setzen(grenze);
    // A steady clock does not jump when the system time is set, so the measured wait is real.
    const auto beginn = std::chrono::steady_clock::now();
    const Speicherergebnis ergebnis = s.gewonnen();
    // Only the lower bound is checked; a loaded machine may take longer than 60 ms.
    EXPECT_GE(std::chrono::steady_clock::now() - beginn, grenze) << "it waited that long";
    EXPECT_EQ(ergebnis.ursache(), "Die Statistik konnte nicht gespeichert werden. Die Statistikdatei " + pfad() +
                                      " ist gerade von einem anderen TAKU gesperrt. Sollte es hängen, bitte jenes TAKU beenden.");
    EXPECT_TRUE(ergebnis.vorgemerkt);
    ASSERT_FALSE(protokoll.pausen.empty()) << "it paused between tries";
    EXPECT_EQ(protokoll.vorbei_gemeldet, 1);

    // Stopped by whoever passes the time: at once, at its first pause.
    protokoll.pausen.clear();
    protokoll.weiter_warten = false;
    // With an hour allowed, the wait can end in reasonable time only because weiter_warten is
    // false.
    s.wartegrenze_setzen(std::chrono::hours(1));
    EXPECT_EQ(s.verloren().fehler, Dateifehler::gesperrt);
    EXPECT_EQ(protokoll.pausen.size(), 1u);
    // The pauses were cleared above but this counter was not, so it goes from 1 to 2.
    EXPECT_EQ(protokoll.vorbei_gemeldet, 2) << "a wait stopped at its first pause is over too";

    andere.freigeben();
    EXPECT_TRUE(s.statistik_laden());
    // 4 + 1 wins and 4 + 1 losses: the win that ran out of time and the loss that was stopped are
    // both added by the load.
    EXPECT_EQ(inhalt(), "5\r\n5\r\n10\r\n") << "both waiting games written";
}

TEST_F(StatistikTest, TheCurrentFolderRemovedAndMadeAgain_TakesTheWaitingGames)
{
    // The process's own folder, given back however the test ends.
    struct Zurueck {
        // Notes the folder when the object is made, so it has to stand before the first
        // setCurrent. The destructor also runs when an ASSERT leaves the test early.
        QString ordner = QDir::currentPath();
        ~Zurueck() { QDir::setCurrent(ordner); }
    } zurueck;
    ASSERT_TRUE(QDir(ordner.path()).mkdir("spiel"));
    ASSERT_TRUE(QDir::setCurrent(ordner.filePath("spiel")));
    const QString spiel = QDir::currentPath();
    Statistik s;
    ASSERT_TRUE(s.statistik_laden());
    // The process still stands in the removed folder, where no new file can be created.
    ASSERT_TRUE(QDir(spiel).removeRecursively());

    const Speicherergebnis weg = s.gewonnen();
    EXPECT_EQ(weg.fehler, Dateifehler::ordner_fehlt);
    EXPECT_TRUE(weg.ursache().contains("Die Statistikdatei " + spiel + "/TAKU_.dat liegt in einem Ordner, den es nicht gibt.")) << weg.ursache().toStdString();
    EXPECT_TRUE(s.vorgemerkt());

    // Made again as the warning asks: the next save writes there, the waiting win with it.
    ASSERT_TRUE(QDir().mkpath(spiel));
    EXPECT_TRUE(s.verloren());
    // "<missing>" keeps a file that cannot be opened apart from an empty one when a comparison
    // fails.
    const auto inhalt_in = [](const QString& ordner) {
        QFile datei(ordner + "/TAKU_.dat");
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("<missing>");
    };
    // The win that waited and the loss just reported, 1 and 1, reach the file in one save.
    EXPECT_EQ(inhalt_in(spiel), "1\r\n1\r\n2\r\n");
    EXPECT_FALSE(s.vorgemerkt());

    // That folder renamed: it is followed, as the first would have been.
    ASSERT_TRUE(QDir().rename(spiel, spiel + "2"));
    EXPECT_TRUE(s.gewonnen());
    // Counting goes on from 1, 1, 2 in the renamed folder, so the store did not stay with the old
    // path.
    EXPECT_EQ(inhalt_in(spiel + "2"), "2\r\n1\r\n3\r\n");

    // Removed before the start: the kernel names it no more, the shell still does.
    ASSERT_TRUE(QDir(ordner.path()).mkdir("vorher"));
    const QString vorher = ordner.filePath("vorher");
    ASSERT_TRUE(QDir::setCurrent(vorher));
    ASSERT_TRUE(QDir(vorher).removeRecursively());
    const QByteArray shell = qgetenv("PWD");
    // PWD points to the removed folder only while spaet is constructed. As it is put back right
    // after, the path named below must have been taken in the constructor.
    qputenv("PWD", QFile::encodeName(vorher));
    Statistik spaet;
    qputenv("PWD", shell);
    // No load came before this win; a game can be reported first and still waits until the folder
    // is back.
    EXPECT_TRUE(spaet.gewonnen().ursache().contains("Die Statistikdatei " + vorher + "/TAKU_.dat liegt in einem Ordner, den es nicht gibt."));
    ASSERT_TRUE(QDir().mkpath(vorher));
    EXPECT_TRUE(spaet.verloren());
    EXPECT_EQ(inhalt_in(vorher), "1\r\n1\r\n2\r\n");
}

TEST_F(StatistikTest, AFolderRemovedDuringTheWait_IsNamedAtOnce)
{
    ASSERT_TRUE(QDir(ordner.path()).mkdir("spiel"));
    const QString spiel = ordner.filePath("spiel");
    Statistik s(spiel);
    Protokoll protokoll;
    s.warten_mit(protokoll);
    s.statistik_laden();
    FremdeSperre andere(spiel + "/TAKU_.dat");
    // Removing the folder takes the lock file with it. The next try finds no place to make its own
    // and must end with the missing folder, not with the time limit.
    protokoll.bei_pause = [&](int pause) {
        if (pause == 1) {
            ASSERT_TRUE(QDir(spiel).removeRecursively());
        }
    };
    const Speicherergebnis ergebnis = s.gewonnen();
    EXPECT_EQ(ergebnis.fehler, Dateifehler::ordner_fehlt);
    EXPECT_TRUE(ergebnis.ursache().contains("Die Sperrdatei " + spiel + "/TAKU_.dat.lock liegt in einem Ordner, den es nicht gibt.")) << ergebnis.ursache().toStdString();
    EXPECT_EQ(protokoll.pausen.size(), 1u) << "no waiting for a lock that can never be made";
    EXPECT_TRUE(s.vorgemerkt());
}

TEST_F(StatistikTest, TwoStoresInOneFolder_AddUpAndAnIdleOneChangesNothingOnExit)
{
    Statistik a(ordner.path()), b(ordner.path()), untaetig(ordner.path());
    a.statistik_laden();
    b.statistik_laden();
    untaetig.statistik_laden();
    for (int i = 0; i < 3; ++i) {
        a.gewonnen();
        b.gewonnen();
    }
    b.verloren();
    // a and b report 3 wins each, and b adds a loss: 6, 1 and the sum 7. That holds only if each
    // save reads the file again before adding its game.
    EXPECT_EQ(inhalt(), "6\r\n1\r\n7\r\n");
    // b saved last, so its counts include all of a's wins.
    EXPECT_EQ(gezeigt(b), (std::array<std::int64_t, 3>{6, 1, 7})) << "each sees the other's games at its next save";
    // This store still has the zeros of its start in memory; writing them would erase 7 games.
    EXPECT_TRUE(untaetig.statistik_speichern());
    EXPECT_EQ(inhalt(), "6\r\n1\r\n7\r\n");
    a.statistik_loeschen();
    b.verloren();
    // b last saw 6 wins and 1 loss, but only its new loss is added to the cleared file: 0, 1, 1.
    EXPECT_EQ(inhalt(), "0\r\n1\r\n1\r\n");
}

TEST_F(StatistikTest, SaveIntoAFolderThatCannotExist_IsReportedInGermanAndWritesNothing)
{
    // Serves twice: its path is the file in the way of the second case, and its bytes show at the
    // end that nothing was written.
    schreibe("1\r\n1\r\n2\r\n");
    struct Fall {
        QString ordner;
        const char* grund;
        const char* satz; // after the file's name
    };
    // In turn a folder whose parent is missing, a path that runs through a regular file, and a
    // link that points to itself and so never ends.
    const Fall faelle[] = {
        {ordner.filePath("fehlt/auch"), "Ordner nicht gefunden", " liegt in einem Ordner, den es nicht gibt. Bitte den Ordner anlegen"},
        {pfad() + "/darunter", "Datei statt Ordner", " ist nicht erreichbar: Im Pfad steht eine Datei oder eine Verknüpfung, wo ein Ordner sein müsste. Bitte sie"},
        {ordner.filePath("kreis"), "Datei statt Ordner", " ist nicht erreichbar: Im Pfad steht eine Datei oder eine Verknüpfung, wo ein Ordner sein müsste. Bitte sie"},
    };
    // The table holds only the name; the link has to exist before the loop reaches its row.
    ASSERT_TRUE(QFile::link(ordner.filePath("kreis"), ordner.filePath("kreis")));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ordner.toStdString());
        Statistik s(f.ordner);
        EXPECT_FALSE(s.statistik_laden()) << "creation at start-up reports its failure";
        const Speicherergebnis ergebnis = s.gewonnen();
        EXPECT_EQ(ergebnis.grund(), f.grund);
        EXPECT_TRUE(ergebnis.vorgemerkt);
        EXPECT_TRUE(ergebnis.warnung().startsWith("Die Statistik konnte nicht gespeichert werden. Die Statistikdatei " + f.ordner + "/TAKU_.dat" +
                                                  QString::fromUtf8(f.satz)))
            << ergebnis.warnung().toStdString();
        // The win is shown although it could not be saved anywhere.
        EXPECT_EQ(s.gewonnene_partien(), 1);
        EXPECT_FALSE(s.statistik_loeschen());
    }
    EXPECT_EQ(inhalt(), "1\r\n1\r\n2\r\n");
}

// Each case spoils the file in its own way. Whatever fails, the bytes on disk stay as they were
// (or hold every game), the reason is German, the game waits, and once the cause is gone the
// next transaction (here a new game's load) writes it.
TEST_F(StatistikTest, FaultsOfTheFile_NeverCostACount)
{
    const std::string name = pfad().toStdString();
    const std::string rohr = ordner.filePath("rohr").toStdString();
    struct Fall {
        const char* titel;
        std::function<bool()> verderben;   // false: cannot be set up here
        std::function<bool()> unveraendert; // the spoiled thing is still there as it was
        std::function<void()> beheben;
        const char* grund;                  // empty: the count succeeds at once
        QByteArray danach;                  // the file once repaired
    };
    // With folgen the type of a link's target is tested, without it the link itself. The link
    // cases ask both, so a link replaced by a regular file is noticed even though reading through
    // the name would still work.
    auto ist_art = [name](mode_t art, bool folgen) {
        struct stat st {};
        return (folgen ? stat(name.c_str(), &st) : lstat(name.c_str(), &st)) == 0 && (st.st_mode & S_IFMT) == art;
    };
    // Removes a link and not its target, which is why the loop deletes rohr separately.
    auto entfernen = [name] { std::remove(name.c_str()); };
    const auto alt_50_30 = QByteArray("50\r\n30\r\n80\r\n");
    // Rows with a reason end at 1, 0, 1, because the spoiled thing is gone and counting starts
    // from an empty store. The two with an empty reason succeed at once and need no repair: 50 + 1
    // = 51, 30, sum 81.
    const Fall faelle[] = {
        {"folder", [name] { return mkdir(name.c_str(), 0700) == 0; }, [=] { return ist_art(S_IFDIR, false); },
         [name] { rmdir(name.c_str()); }, "keine normale Datei", "1\r\n0\r\n1\r\n"},
        {"FIFO", [name] { return mkfifo(name.c_str(), 0600) == 0; }, [=] { return ist_art(S_IFIFO, false); }, entfernen,
         "keine normale Datei", "1\r\n0\r\n1\r\n"},
        {"symlink to a FIFO", [=] { return mkfifo(rohr.c_str(), 0600) == 0 && symlink(rohr.c_str(), name.c_str()) == 0; },
         [=] { return ist_art(S_IFLNK, false) && ist_art(S_IFIFO, true); }, entfernen, "keine normale Datei", "1\r\n0\r\n1\r\n"},
        {"device node", [name] { return mknod(name.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; },
         [=] { return ist_art(S_IFCHR, false); }, entfernen, "keine normale Datei", "1\r\n0\r\n1\r\n"},
        {"symlink to a regular file", [=, this] { schreibe(alt_50_30); return QFile::rename(pfad(), QString::fromStdString(rohr)) && symlink(rohr.c_str(), name.c_str()) == 0; },
         [=] { return ist_art(S_IFLNK, false) && ist_art(S_IFREG, true); }, [] {}, "", "51\r\n30\r\n81\r\n"},
        {"byte order mark", [this, alt_50_30] { schreibe("\xEF\xBB\xBF" + alt_50_30); return true; }, [] { return true; }, [] {}, "",
         "51\r\n30\r\n81\r\n"},
    };
    // Collects the titles of cases that could not be set up. Skipping has to wait until after the
    // loop, since GTEST_SKIP leaves the test at once.
    std::string nicht_machbar;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        entfernen();
        std::remove(rohr.c_str());
        if (!f.verderben()) {
            nicht_machbar += std::string(nicht_machbar.empty() ? "" : ", ") + f.titel;
            continue;
        }
        Statistik s(ordner.path());
        s.statistik_laden();
        const Speicherergebnis ergebnis = s.gewonnen();
        EXPECT_EQ(ergebnis.grund(), QString::fromUtf8(f.grund));
        EXPECT_TRUE(f.unveraendert()) << "never replaced, never opened for writing";
        // Another attempt while the cause persists. It must not count the waiting win again, which
        // the final content would show as a 2.
        EXPECT_TRUE(s.statistik_speichern().grund() == QString::fromUtf8(f.grund)) << "the exit command fails the same way";
        EXPECT_TRUE(f.unveraendert());
        f.beheben();
        EXPECT_TRUE(s.statistik_laden()) << "a new game writes what waited";
        EXPECT_EQ(inhalt(), f.danach);
        EXPECT_FALSE(s.vorgemerkt());
    }
    // The other cases have run; those that need rights this run lacks are said to be skipped.
    if (!nicht_machbar.empty())
        GTEST_SKIP() << "cannot be made here: " << nicht_machbar;
}

TEST_F(StatistikTest, AFullDisk_KeepsTheOldFileAndTheCountUntilThereIsSpaceAgain)
{
    schreibe("50\r\n30\r\n80\r\n");
    Statistik s(ordner.path());
    s.statistik_laden();

    // A file size limit makes the write fail after a few bytes, even for root.
    Speicherergebnis gewonnen, neu;
    {
        // The new content "51\r\n30\r\n81\r\n" has 12 bytes, so a limit of 4 cuts the write off in
        // the middle.
        const test::Dateigrenze grenze(4);
        ASSERT_TRUE(grenze.gesetzt());
        gewonnen = s.gewonnen();
        // A load also tries to write the waiting win, so it fails for the same reason.
        neu = s.statistik_laden();
    }

    EXPECT_EQ(gewonnen.grund(), "kein Speicherplatz mehr");
    EXPECT_EQ(neu.grund(), "kein Speicherplatz mehr");
    EXPECT_EQ(inhalt(), "50\r\n30\r\n80\r\n");
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{statistik_dateiname}) << "no temporary file left";
    EXPECT_EQ(s.gewonnene_partien(), 51) << "a new game shows the file and the game that waits";

    EXPECT_TRUE(s.verloren());
    // Both games arrive together: 50 + 1, 30 + 1, sum 82.
    EXPECT_EQ(inhalt(), "51\r\n31\r\n82\r\n");
}

TEST_F(StatistikTest, WithNoFolderGiven_TheFileFollowsTheCurrentFolderEvenWhenItIsRenamed)
{
    ASSERT_TRUE(QDir(ordner.path()).mkdir("spiele"));
    const QString vorher = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(ordner.filePath("spiele")));
    Statistik s;
    s.statistik_laden();
    s.gewonnen();
    ASSERT_TRUE(QDir(ordner.path()).rename("spiele", "umbenannt"));
    // The result is kept and checked only after the former current folder is restored.
    const bool gespeichert = static_cast<bool>(s.gewonnen());
    QDir::setCurrent(vorher);
    EXPECT_TRUE(gespeichert);
    QFile f(ordner.filePath("umbenannt/TAKU_.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The second win is counted on top of the first inside the renamed folder, so the total is 2.
    EXPECT_EQ(f.readAll(), "2\r\n0\r\n2\r\n");
}

TEST_F(StatistikTest, AGameThatACountAtItsBoundCannotTake_IsNeitherClippedNorLostButWaitsAndIsSaid)
{
    constexpr auto max64 = std::numeric_limits<std::int64_t>::max();
    struct Fall {
        const char* datei;
        bool gewinn;
        const char* summe; // won + lost as shown, exactly
    };
    // In the first two rows the count to be raised is already the largest 64-bit number. In the
    // third the wins could take one more, but the sum 9223372036854775806 + 1 has reached the
    // limit, and that alone must refuse the game.
    const Fall faelle[] = {
        {"9223372036854775807\r\n5\r\n0\r\n", true, "9223372036854775812"},
        {"5\r\n9223372036854775807\r\n0\r\n", false, "9223372036854775812"},
        {"9223372036854775806\r\n1\r\n9223372036854775807\r\n", true, "9223372036854775807"}, // the sum at its bound
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        schreibe(f.datei);
        Statistik s(ordner.path());
        ASSERT_TRUE(s.statistik_laden());
        const Speicherergebnis e = f.gewinn ? s.gewonnen() : s.verloren();
        EXPECT_TRUE(e.voll);
        EXPECT_FALSE(e);
        EXPECT_EQ(e.grund(), "Zähler am Ende");
        EXPECT_TRUE(e.vorgemerkt) << "the game waits";
        EXPECT_EQ(e.ursache(), "Die Statistik konnte nicht gespeichert werden. Die Statistikdatei " + pfad() +
                                   " kann kein weiteres Spiel zählen: die Zahl der Spiele ist an ihrer Grenze. Bitte die Statistik löschen oder "
                                   "die Datei beiseitelegen.");
        EXPECT_EQ(inhalt(), f.datei) << "the file as it was";
        // What is shown is the file's, the sum exact.
        const std::optional<Zaehlerstaende> datei = statistik_lesen(f.datei);
        EXPECT_EQ(s.gewonnene_partien(), (*datei)[0]);
        EXPECT_EQ(s.verlorene_partien(), (*datei)[1]);
        EXPECT_EQ(s.gesamt_dezimal(), f.summe);
        // This number stops at the largest 64-bit value, while the decimal text above goes on to
        // 9223372036854775812.
        EXPECT_EQ(s.gesamte_partien(), max64);

        // Cleared, everything starts again from nothing, the waiting game with the rest.
        EXPECT_TRUE(s.statistik_loeschen());
        EXPECT_EQ(inhalt(), "0\r\n0\r\n0\r\n");
        EXPECT_FALSE(s.vorgemerkt());
    }
}

TEST(SummeTest, SaysTheSumOfTwoCountsExactlyBeyondSixtyFourBits)
{
    constexpr auto max64 = std::numeric_limits<std::int64_t>::max(), min64 = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(summe_dezimal(0, 0), "0");
    EXPECT_EQ(summe_dezimal(-5, 3), "-2");
    // Twice 2^63 - 1 is 2^64 - 2, too large for a signed number but not for an unsigned one.
    EXPECT_EQ(summe_dezimal(max64, max64), "18446744073709551614");
    // Twice -2^63 is -2^64, whose magnitude does not fit into 64 bits even without a sign.
    EXPECT_EQ(summe_dezimal(min64, min64), "-18446744073709551616");
}

} // namespace
} // namespace taku
