// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store: the choice outlives a run, lines it does not know stay, and a settings
// file that is no file or cannot be written never stops the game.
#include "einstellungen.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace taku {
namespace {

class EinstellungenTest : public ::testing::Test {
protected:
    QString datei() const { return ordner.filePath("taku/taku.conf"); }
    QTemporaryDir ordner;
};

TEST_F(EinstellungenTest, TheChoice_OutlivesTheRun_AndOtherLinesOfTheFileStay)
{
    {
        Einstellungen e(datei());
        EXPECT_FALSE(e.steine_mit_zeichen());
        e.steine_mit_zeichen_setzen(true);
    }
    EXPECT_TRUE(Einstellungen(datei()).steine_mit_zeichen()) << "read back at the next start";

    // A hand-edited file: what the game does not know is left as it is.
    QFile f(datei());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("; notes\n[Notizen]\nmeine Notiz ohne Gleichheitszeichen\n\n[Brett]\nSteineMitZeichen = true\n[kaputt\n");
    f.close();
    Einstellungen bearbeitet(datei());
    EXPECT_TRUE(bearbeitet.steine_mit_zeichen());
    bearbeitet.steine_mit_zeichen_setzen(false);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(), "; notes\n[Notizen]\nmeine Notiz ohne Gleichheitszeichen\n\n[Brett]\nSteineMitZeichen=false\n[kaputt\n");
    f.close();

    // The key twice, in a section twice: the choice holds whichever line is read.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Brett]\nSteineMitZeichen=true\n[Brett]\nSteineMitZeichen=false\n");
    f.close();
    Einstellungen doppelt(datei());
    doppelt.steine_mit_zeichen_setzen(true);
    EXPECT_TRUE(Einstellungen(datei()).steine_mit_zeichen());
}

TEST_F(EinstellungenTest, AFileOrLockThatIsNoFile_TooLargeOrUnwritable_NeverStopsTheGame)
{
    // Each would block for good, or read for long, if opened as a file.
    using Aufbau = void (*)(const QString& datei);
    const std::pair<const char*, Aufbau> faelle[] = {
        {"a FIFO as the file", [](const QString& d) { ASSERT_EQ(::mkfifo(QFile::encodeName(d).constData(), 0600), 0); }},
        {"a FIFO as its lock", [](const QString& d) { ASSERT_EQ(::mkfifo(QFile::encodeName(d + ".lock").constData(), 0600), 0); }},
        {"a folder as its lock", [](const QString& d) { ASSERT_TRUE(QDir().mkpath(d + ".lock")); }},
        {"a file of 1 GiB", [](const QString& d) {
             QFile f(d);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             ASSERT_TRUE(f.resize(qint64(1) << 30));
         }},
    };
    for (const auto& [name, aufbauen] : faelle) {
        SCOPED_TRACE(name);
        QTemporaryDir eigener;
        const QString d = eigener.filePath("taku/taku.conf");
        ASSERT_TRUE(QDir().mkpath(eigener.filePath("taku")));
        aufbauen(d);
        // What stands at the file and at its lock before, to compare after.
        auto art = [](const QString& pfad) {
            struct stat m {};
            return ::lstat(QFile::encodeName(pfad).constData(), &m) == 0 ? m : std::optional<struct stat>();
        };
        const std::optional<struct stat> vorher = art(d), sperre_vorher = art(d + ".lock");
        Einstellungen e(d);
        EXPECT_FALSE(e.steine_mit_zeichen());
        e.steine_mit_zeichen_setzen(true);
        e.steine_mit_zeichen_setzen(false);
        e.steine_mit_zeichen_setzen(true);
        EXPECT_TRUE(e.steine_mit_zeichen()) << "this run keeps the choice";
        if (vorher && S_ISFIFO(vorher->st_mode)) {
            EXPECT_TRUE(art(d) && S_ISFIFO(art(d)->st_mode)) << "left alone";
        } else if (vorher) {
            EXPECT_EQ(QFileInfo(d + ".invalid").size(), vorher->st_size) << "kept aside whole";
            EXPECT_TRUE(Einstellungen(d).steine_mit_zeichen()) << "and the choice written in its place";
        }
        if (sperre_vorher) {
            EXPECT_TRUE(art(d + ".lock") && (art(d + ".lock")->st_mode & S_IFMT) == (sperre_vorher->st_mode & S_IFMT)) << "the lock's place left alone";
        }
    }

    // A file in the settings folder's place: nothing can be written, and nothing stops.
    QTemporaryDir anderer;
    QFile blockiert(anderer.filePath("taku"));
    ASSERT_TRUE(blockiert.open(QIODevice::WriteOnly));
    blockiert.close();
    Einstellungen unschreibbar(anderer.filePath("taku/taku.conf"));
    unschreibbar.steine_mit_zeichen_setzen(true);
    EXPECT_TRUE(unschreibbar.steine_mit_zeichen());
    EXPECT_FALSE(Einstellungen(anderer.filePath("taku/taku.conf")).steine_mit_zeichen());
}

TEST_F(EinstellungenTest, AReadMakesNothing_AndAnotherUsersLinkToTheFolderIsNotFollowed)
{
    // The user's own link to a file not yet there: starting makes nothing behind it.
    ASSERT_TRUE(QDir().mkpath(ordner.filePath("taku")));
    ASSERT_TRUE(QFile::link(ordner.filePath("noch_nicht"), datei()));
    EXPECT_FALSE(Einstellungen(datei()).steine_mit_zeichen());
    EXPECT_FALSE(QFileInfo::exists(ordner.filePath("noch_nicht")));

    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make another user's link";
    // Another user's link in place of the settings folder, leading into one of this user's.
    QTemporaryDir anderer;
    const QString opfer = anderer.filePath("opfer");
    ASSERT_TRUE(QDir().mkpath(opfer));
    const QByteArray verweis = QFile::encodeName(anderer.filePath("taku"));
    ASSERT_EQ(::symlink(QFile::encodeName(opfer).constData(), verweis.constData()), 0);
    ASSERT_EQ(::lchown(verweis.constData(), 65534, 65534), 0);
    Einstellungen e(anderer.filePath("taku/taku.conf"));
    e.steine_mit_zeichen_setzen(true);
    EXPECT_TRUE(e.steine_mit_zeichen()) << "this run keeps the choice";
    EXPECT_TRUE(QDir(opfer).isEmpty()) << "nothing written behind the link";
}

TEST_F(EinstellungenTest, AFileTooLarge_IsNamedOnceARun_AndKeptAsideWhole)
{
    ASSERT_TRUE(QDir().mkpath(ordner.filePath("taku")));
    QFile f(datei());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QByteArray gross(100 * 1024, 'x');
    f.write(gross);
    f.close();
    ::testing::internal::CaptureStderr();
    {
        Einstellungen e(datei());
        e.steine_mit_zeichen_setzen(true);
        e.steine_mit_zeichen_setzen(false);
    }
    const std::string gesagt = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(gesagt.begin(), gesagt.end(), '\n'), 1) << gesagt;
    EXPECT_NE(gesagt.find("ist zu groß"), std::string::npos) << gesagt;
    QFile beiseite(datei() + ".invalid");
    ASSERT_TRUE(beiseite.open(QIODevice::ReadOnly));
    EXPECT_EQ(beiseite.readAll(), gross);
    EXPECT_FALSE(Einstellungen(datei()).steine_mit_zeichen()) << "the last choice written in its place";
}

TEST(EinstellungsortTest, TheSettingsFolder_ByTheBaseDirectoryRules)
{
    const QByteArray konfiguration = qgetenv("XDG_CONFIG_HOME"), heim = qgetenv("HOME");
    qputenv("HOME", "/home/anna");
    qputenv("XDG_CONFIG_HOME", "/etc/anna");
    EXPECT_EQ(einstellungsdatei(), QStringLiteral("/etc/anna/taku/taku.conf"));
    qputenv("XDG_CONFIG_HOME", "relativ");
    EXPECT_EQ(einstellungsdatei(), QStringLiteral("/home/anna/.config/taku/taku.conf")) << "a relative one is ignored";
    qputenv("XDG_CONFIG_HOME", konfiguration);
    qputenv("HOME", heim);
}

} // namespace
} // namespace taku
