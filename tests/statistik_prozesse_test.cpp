// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics store across processes: several TAKU in one folder, another user, a disk that
// fails to read. Each child is tests/hilfsprogramme/statistik_kind.
#include "qstring_ausgabe.h"
#include "statistikdatei.h"
#include "statistikordner.h"
#include "verlauf.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using taku::statistik_lesen;
using taku::Zaehlerstaende;

// Runs the statistics store in child processes and judges it by what they print and what is left
// on disk. A test prepares a folder, hands a child that folder and a row of one-letter commands,
// and reads back a line per command followed by two lines of counters, the last being the games
// still waiting. Children started without waiting overlap and compete for the same file; the
// others run to their end before the next step. Rights, owners, links and preloaded libraries
// create the faults, so several tests depend on the order in which these are set up and taken
// back.
class StatistikProzesseTest : public taku::test::StatistikOrdner {
protected:
    // Returns as soon as the child is launched, so two calls in a row give two children running
    // side by side; the caller has to wait for each. Entries of umgebung are added to the
    // inherited environment and replace a variable of the same name.
    static void starten(QProcess& p, const QStringList& argumente, const QStringList& umgebung = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Only the first '=' divides name from value.
        // "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0" becomes the name ASAN_OPTIONS and
        // the value "verify_asan_link_order=0:detect_leaks=0".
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
        // EXPECT rather than ASSERT, because a function that returns a value cannot use the macros
        // that return early. A failed child therefore still yields its lines, and callers check
        // their number before indexing.
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }
};

TEST_F(StatistikProzesseTest, ThreeTakuInOneFolder_EveryReportedGameIsInTheFileOrStillWaiting)
{
    // Each child sends "l", then 300 times "g" and "v", then "s": 602 commands.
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
    // On a loaded machine a waiter may run out of time; then its games wait. None may be lost.
    Zaehlerstaende wartend{};
    for (QProcess* p : {&erster, &zweiter}) {
        const QStringList zeilen = QString::fromUtf8(p->readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        // 604 lines: 602 answers and the two lines of counters. The loop below looks at the
        // answers alone, indexes 0 to 601.
        ASSERT_EQ(zeilen.size(), 2 * runden + 4);
        for (int i = 0; i < 2 * runden + 2; ++i)
            EXPECT_TRUE(zeilen[i] == "ok" || zeilen[i].contains("gerade von einem anderen TAKU gesperrt")) << zeilen[i].toStdString();
        // The last line holds the waiting wins and losses, separated by a space. They are added up
        // over both children.
        const QStringList offen = zeilen.last().split(' ');
        wartend[0] += offen[0].toLongLong();
        wartend[1] += offen[1].toLongLong();
    }
    const std::optional<Zaehlerstaende> datei = statistik_lesen(inhalt().toStdString());
    ASSERT_TRUE(datei);
    // Two children with 300 wins each make 600, whether a win reached the file or still waits. If
    // 3 wins timed out to the end, the file must hold 597.
    EXPECT_EQ((*datei)[0] + wartend[0], 600);
    EXPECT_EQ((*datei)[1] + wartend[1], 600);
    EXPECT_EQ((*datei)[2], (*datei)[0] + (*datei)[1]);
}

TEST_F(StatistikProzesseTest, TwoTakuAddingToTheHistoryAtOnce_LoseNoLine)
{
    constexpr int runden = 200;
    // Options stand before the folder, commands after it. Every "h" must answer "ok" here, whereas
    // the test above also accepts a lock that stayed busy.
    QStringList befehle{"--warten", "120000", ordner.path()};
    for (int i = 0; i < runden; ++i)
        befehle << "h";
    QProcess erster, zweiter;
    starten(erster, befehle);
    starten(zweiter, befehle);
    ASSERT_TRUE(erster.waitForFinished(120000));
    ASSERT_TRUE(zweiter.waitForFinished(120000));
    for (QProcess* p : {&erster, &zweiter}) {
        const QStringList zeilen = QString::fromUtf8(p->readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(zeilen.size(), runden + 2);
        EXPECT_EQ(zeilen.count("ok"), runden);
    }
    QFile verlauf(ordner.filePath(taku::verlauf_dateiname));
    ASSERT_TRUE(verlauf.open(QIODevice::ReadOnly));
    const std::string text = verlauf.readAll().toStdString();
    EXPECT_TRUE(taku::ist_verlauf(text));
    // 2 children with 200 entries each: exactly 400 must be parsed back, so a line overwritten or
    // torn by the other process shows up as a smaller number.
    EXPECT_EQ(taku::verlauf_lesen(text).size(), 2u * runden);
}

TEST_F(StatistikProzesseTest, TheStoreResolvesNoLinkItself)
{
    // spiel/TAKU_.dat -> ../ziel/TAKU_.dat: the kernel follows it; the store never reads it.
    QDir wurzel(ordner.path());
    ASSERT_TRUE(wurzel.mkpath("spiel"));
    ASSERT_TRUE(wurzel.mkpath("ziel"));
    // The target does not exist yet, so the first load has to create it through the link.
    ASSERT_EQ(symlink("../ziel/TAKU_.dat", ordner.filePath("spiel/TAKU_.dat").toLocal8Bit().constData()), 0);
    const QString protokoll = ordner.filePath("aufloesungen.txt");
    // AddressSanitizer refuses to start when another library is preloaded ahead of its runtime;
    // verify_asan_link_order=0 turns that check off.
    const QStringList zeilen = ausfuehren({ordner.filePath("spiel"), "l", "g", "v", "g", "s"},
                                          {"LD_PRELOAD=" TAKU_AUFLOESUNG_SHIM, "TAKU_AUFLOESUNG_PROTOKOLL=" + protokoll,
                                           "TAKU_AUFLOESUNG_ORDNER=" + ordner.path(), "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0"});
    EXPECT_EQ(zeilen.mid(0, 5), QStringList(5, "ok"));
    QFile ziel(ordner.filePath("ziel/TAKU_.dat"));
    ASSERT_TRUE(ziel.open(QIODevice::ReadOnly));
    // Two "g" and one "v" give 2, 1 and their sum 3, found at the link's target.
    EXPECT_EQ(ziel.readAll(), "2\r\n1\r\n3\r\n");
    QFile gesehen(protokoll);
    // No log file at all counts the same as an empty one: no resolution was recorded.
    EXPECT_TRUE(!gesehen.exists() || (gesehen.open(QIODevice::ReadOnly) && gesehen.readAll().isEmpty()))
        << "links resolved by the store: " << (gesehen.open(QIODevice::ReadOnly), gesehen.readAll().toStdString());
    // The shim does see what it is looking for, or its silence would prove nothing.
    ASSERT_TRUE(QFile::remove(protokoll) || !QFile::exists(protokoll));
    QProcess probe;
    starten(probe, {"--aufloesen", ordner.filePath("spiel/TAKU_.dat")},
            {"LD_PRELOAD=" TAKU_AUFLOESUNG_SHIM, "TAKU_AUFLOESUNG_PROTOKOLL=" + protokoll, "TAKU_AUFLOESUNG_ORDNER=" + ordner.path(),
             "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0"});
    ASSERT_TRUE(probe.waitForFinished(60000));
    QFile probe_protokoll(protokoll);
    ASSERT_TRUE(probe_protokoll.open(QIODevice::ReadOnly));
    EXPECT_TRUE(probe_protokoll.readAll().contains("realpath")) << "the shim saw the probe's realpath";
}

// fs.protected_symlinks on for as long as this lives, where it can be; as it was afterwards.
class GeschuetzteVerknuepfungen {
public:
    // Remembers the old value before touching it. Only "0" is changed; "1" stays, and so does a
    // setting that could not be read, which arrives here as an empty value.
    GeschuetzteVerknuepfungen() : vorher_(lesen())
    {
        if (vorher_ == "0")
            schreiben("1");
    }
    // The setting holds for the whole system, so it must go back. This also runs when the test
    // leaves early through a skip or a failed ASSERT.
    ~GeschuetzteVerknuepfungen()
    {
        if (vorher_ == "0")
            schreiben("0");
    }
    // Reads the setting afresh instead of trusting the write, which fails silently where /proc is
    // not writable.
    bool an() const { return lesen() == "1"; }

private:
    static QByteArray lesen()
    {
        // The kernel ends the value with a line break; without trimmed() no comparison with "0" or
        // "1" would match.
        QFile f(QStringLiteral("/proc/sys/fs/protected_symlinks"));
        return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
    }
    static void schreiben(const QByteArray& wert)
    {
        QFile f(QStringLiteral("/proc/sys/fs/protected_symlinks"));
        if (f.open(QIODevice::WriteOnly))
            f.write(wert);
    }
    QByteArray vorher_;
};

// The kernel's rule, not ours, refuses this link: root's link in a shared sticky folder that
// root does not own, followed by an ordinary user. Resolved by the store itself it would lead
// to a file that user may read and write.
TEST_F(StatistikProzesseTest, ALinkTheKernelRefuses_IsNotFollowedAndTheWarningSaysSo)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "the shared folder and root's link need root to make";
    const GeschuetzteVerknuepfungen schutz;
    if (!schutz.an())
        GTEST_SKIP() << "fs.protected_symlinks is 0 here and cannot be set";
    ASSERT_EQ(chmod(ordner.path().toLocal8Bit().constData(), 0755), 0);
    const QString geteilt = ordner.filePath("geteilt");
    ASSERT_TRUE(QDir(ordner.path()).mkdir("geteilt"));
    ASSERT_EQ(chmod(geteilt.toLocal8Bit().constData(), 01777), 0);
    // The kernel lets a link in a sticky, world-writable folder be followed if its owner is the
    // follower or the folder's owner. Root owns the link, so a folder owned by 65533 rules out the
    // second case.
    ASSERT_EQ(chown(geteilt.toLocal8Bit().constData(), 65533, 65533), 0);
    const QString ziel = ordner.filePath("ziel");
    ASSERT_TRUE(QDir(ordner.path()).mkdir("ziel"));
    ASSERT_EQ(chown(ziel.toLocal8Bit().constData(), 65534, 65534), 0);
    // Written at the usual place first, then moved behind the link and given to 65534, so that the
    // target's own rights are no reason for a refusal.
    schreibe("1\r\n2\r\n3\r\n");
    ASSERT_TRUE(QFile::rename(pfad(), ziel + "/TAKU_.dat"));
    ASSERT_EQ(chown((ziel + "/TAKU_.dat").toLocal8Bit().constData(), 65534, 65534), 0);
    ASSERT_EQ(symlink((ziel + "/TAKU_.dat").toLocal8Bit().constData(), (geteilt + "/TAKU_.dat").toLocal8Bit().constData()), 0);

    const QStringList zeilen = ausfuehren({"--als-niemand", geteilt, "l", "g"});
    ASSERT_EQ(zeilen.size(), 4);
    EXPECT_EQ(zeilen[0], "Die Statistik konnte nicht gelesen werden; die Datei bleibt, wie sie ist. Die Statistikdatei " + geteilt +
                             "/TAKU_.dat ist eine Verknüpfung, über die das System den Zugriff verweigert. Bitte die Verknüpfung "
                             "entfernen oder die Rechte ihres Ziels prüfen.");
    EXPECT_EQ(zeilen[3], "1 0") << "the game waits";
    QFile f(ziel + "/TAKU_.dat");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "1\r\n2\r\n3\r\n");
}

// An ordinary user's folder may let others write and search but not read it, or only search it.
TEST_F(StatistikProzesseTest, FoldersThatCanOnlyBeSearched_StillLoadAndSave)
{
    ASSERT_EQ(chmod(ordner.path().toLocal8Bit().constData(), 0755), 0);
    struct Fall {
        const char* titel;
        mode_t rechte;
        // An empty second entry stands for a save that must fail with the message about the
        // folder.
        QStringList erwartet; // after "l g"
        QByteArray danach;
    };
    // Opening a file by its name needs only the right to search, so both loads succeed. Saving
    // makes new entries in the folder: with 0300 the win turns 3, 1, 4 into 4, 1, 5, with 0100 the
    // file stays as it was.
    const Fall faelle[] = {
        {"write and search", 0300, {"ok", "ok"}, "4\r\n1\r\n5\r\n"},
        {"search only", 0100, {"ok", ""}, "3\r\n1\r\n4\r\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        const QString sein = ordner.filePath(f.titel);
        ASSERT_TRUE(QDir(ordner.path()).mkdir(f.titel));
        {
            QFile datei(sein + "/TAKU_.dat");
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
            datei.write("3\r\n1\r\n4\r\n");
        }
        const QByteArray name = sein.toLocal8Bit();
        ASSERT_EQ(chown(name.constData(), 65534, 65534), 0);
        ASSERT_EQ(chown((name + "/TAKU_.dat").constData(), 65534, 65534), 0);
        // The rights come last, once the file is in place and both owners are set.
        ASSERT_EQ(chmod(name.constData(), f.rechte), 0);
        const QStringList zeilen = ausfuehren({"--als-niemand", sein, "l", "g"});
        ASSERT_EQ(zeilen.size(), 4);
        EXPECT_EQ(zeilen[0], f.erwartet[0]);
        if (f.erwartet[1] == "ok")
            EXPECT_EQ(zeilen[1], "ok");
        else
            EXPECT_TRUE(zeilen[1].contains("Der Ordner " + sein + " erlaubt TAKU keinen Zugriff.")) << zeilen[1].toStdString();
        ASSERT_EQ(chmod(name.constData(), 0700), 0);
        QFile datei(sein + "/TAKU_.dat");
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        EXPECT_EQ(datei.readAll(), f.danach);
    }
}

TEST_F(StatistikProzesseTest, AFileThatCannotBeRead_IsNeverWrittenAndTheGamesWait)
{
    schreibe("50\r\n30\r\n80\r\n");
    // Everyone may create and replace entries here, so the folder would not stop a store that
    // wrote without having read.
    ASSERT_EQ(chmod(ordner.path().toLocal8Bit().constData(), 0777), 0);
    struct Fall {
        const char* titel;
        QStringList vorne;   // arguments before the folder
        QStringList umgebung;
        mode_t rechte;
        QString befund; // %1: the file
    };
    // The first two cases fail at opening. The third opens normally with 0666 and fails only at
    // reading, through the preloaded library.
    const Fall faelle[] = {
        {"write-only for an ordinary user", {"--als-niemand"}, {}, 0222, "Die Statistikdatei %1 erlaubt TAKU keinen Zugriff. Bitte die Zugriffsrechte prüfen."},
        {"no rights at all", {"--als-niemand"}, {}, 0000, "Die Statistikdatei %1 erlaubt TAKU keinen Zugriff. Bitte die Zugriffsrechte prüfen."},
        {"a read error after the open",
         {},
         {"LD_PRELOAD=" TAKU_LESEFEHLER_SHIM, "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0"},
         0666,
         "Die Statistikdatei %1 kann wegen eines Lesefehlers nicht gelesen werden. Bitte den Datenträger prüfen."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        ASSERT_EQ(chmod(pfad().toLocal8Bit().constData(), f.rechte), 0);
        // Start, win, a new game, clear, win, exit.
        const QStringList zeilen = ausfuehren(f.vorne + QStringList{ordner.path(), "l", "g", "l", "x", "g", "s"}, f.umgebung);
        // Six commands and two lines of counters.
        ASSERT_EQ(zeilen.size(), 8);
        const QString befund = f.befund.arg(pfad());
        EXPECT_EQ(zeilen[0], "Die Statistik konnte nicht gelesen werden; die Datei bleibt, wie sie ist. " + befund);
        // Index 3 is left out: it answers the clear, which opens with a sentence of its own.
        for (int i : {1, 2, 4, 5})
            EXPECT_TRUE(zeilen[i].startsWith("Die Statistik konnte nicht gelesen werden; die Datei bleibt, wie sie ist. " + befund)) << zeilen[i].toStdString();
        EXPECT_TRUE(zeilen[1].endsWith("bleiben vorgemerkt und werden beim nächsten Speichern nachgetragen.")) << zeilen[1].toStdString();
        EXPECT_TRUE(zeilen[3].startsWith("Die Statistik konnte nicht gelöscht werden. " + befund)) << zeilen[3].toStdString();
        EXPECT_EQ(zeilen[7], "2 0") << "the clear dropped, both games waiting";
        ASSERT_EQ(chmod(pfad().toLocal8Bit().constData(), 0644), 0);
        EXPECT_EQ(inhalt(), "50\r\n30\r\n80\r\n");
    }
}

} // namespace
