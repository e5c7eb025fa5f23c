// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The file-safety module as any store uses it: one change in one call, what is not understood
// kept aside, links followed as the system follows them (another user's never), the short lock
// beside the real file and whatever stands in its place, copies a killed save left, the file's
// owner and mode kept, and the lock a running TAKU holds for its whole life.
#include "dateiaenderung.h"
#include "fremde_sperre.h"
#include "qstring_ausgabe.h"
#include "warteprotokoll.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <functional>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace taku {
namespace {

using test::FremdeSperre;
using test::Protokoll;

// Handed to datei_finden, datei_einlesen and datei_aendern so that the store words the file's
// name. Results carry the phrase in lower case, "die Notiz ...", and befund puts the capital at
// the start of its sentence.
QString phrase_notiz(const QString& pfad) { return QStringLiteral("die Notiz %1").arg(pfad); }

// GoogleTest builds a new fixture for each test, so each one starts in an empty temporary folder,
// and nothing carries over from one test to the next.
class DateienTest : public ::testing::Test {
protected:
    QString pfad(const QString& name = QStringLiteral("notiz.txt")) const { return ordner.filePath(name); }
    // A file that cannot be opened reads as "<missing>", which keeps it apart from an empty one: a
    // test can expect "" and still fail when the file is not there.
    QByteArray inhalt(const QString& name) const
    {
        QFile f(pfad(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Writes the bytes straight into the place, replacing what was there, without taking the short
    // lock. A failed ASSERT_TRUE leaves this helper but not the test that called it.
    void schreibe(const QString& name, const QByteArray& bytes) const
    {
        QFile f(pfad(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A store of its own: lines of "ok", one more at each change; anything else it does not understand.
    Dateiergebnis zeile_anhaengen(const QString& datei, std::chrono::milliseconds grenze, Warten& warten) const
    {
        // The callback returns the whole new content, or nullopt for bytes it does not understand.
        // "ok\n" becomes "ok\nok\n"; "fremd" fails at its first letter. Empty input passes the
        // check and gives "ok\n", which is how a new file, or one begun afresh after the old was
        // kept aside, gets its first line. The check looks at characters, not at whole lines.
        return datei_aendern(datei, phrase_notiz, grenze, warten, [](const Dateiinhalt& jetzt) -> std::optional<std::string> {
            if (jetzt.bytes.find_first_not_of("ok\n") != std::string::npos)
                return std::nullopt;
            return jetzt.bytes + "ok\n";
        });
    }
    // Not const, unlike the overload it calls: the fixture's own waiter is passed on as a
    // non-const reference.
    Dateiergebnis zeile_anhaengen(const QString& datei, std::chrono::milliseconds grenze = std::chrono::milliseconds(500))
    {
        return zeile_anhaengen(datei, grenze, schlafen);
    }
    Dateiergebnis zeile_anhaengen() { return zeile_anhaengen(pfad()); }
    // Looks the data file up first, which makes it if it is missing, then takes the lock of this
    // name at the place found. The caller owns the result: a bare sperre().stand() takes the lock,
    // asks, and lets it go at the end of the statement, while a named variable holds it until its
    // scope ends. EXPECT_EQ is used because ASSERT_EQ cannot leave a function that returns a
    // value.
    Dauersperre sperre(const QString& name = QStringLiteral("laeuft.lock")) const
    {
        const Fund fund = datei_finden(pfad(), phrase_notiz);
        EXPECT_EQ(fund.fehler, Dateifehler::keiner);
        return Dauersperre(fund.ort, name.toStdString());
    }

    QTemporaryDir ordner;
    // The waiter for calls that bring none of their own. Tests that look at the pauses pass a
    // Protokoll instead.
    Schlafen schlafen;
};

TEST_F(DateienTest, AChange_GoesThroughTheStoreAndWhatItCannotReadIsKeptAsideByteForByte)
{
    ASSERT_TRUE(zeile_anhaengen());
    ASSERT_TRUE(zeile_anhaengen());
    EXPECT_EQ(inhalt("notiz.txt"), "ok\nok\n");

    // The length is given because of the zero byte: 3 bytes of "ok\n", 0xff, 0x00, a space and the
    // 5 of "fremd" make 11. Taken as a C string it would end after 4, and the test would not show
    // that bytes behind a zero are kept.
    const QByteArray fremd("ok\n\xff\x00 fremd", 11);
    schreibe("notiz.txt", fremd);
    schreibe("notiz.txt.unlesbar", "kept by an earlier version");
    const Dateiergebnis ergebnis = zeile_anhaengen();
    ASSERT_TRUE(ergebnis);
    EXPECT_EQ(ergebnis.aufbewahrt, pfad("notiz.txt.invalid"));
    EXPECT_EQ(inhalt("notiz.txt.invalid"), fremd);
    EXPECT_EQ(inhalt("notiz.txt"), "ok\n") << "begun afresh";
    EXPECT_EQ(inhalt("notiz.txt.unlesbar"), "kept by an earlier version");

    // The name .invalid is still taken by the 11 bytes from before, so this second unreadable
    // content has to go to the next free name, .invalid.2.
    schreibe("notiz.txt", "fremd");
    EXPECT_EQ(zeile_anhaengen().aufbewahrt, pfad("notiz.txt.invalid.2")) << "nothing kept is ever replaced";
    EXPECT_EQ(inhalt("notiz.txt.invalid"), fremd);
    EXPECT_FALSE(QFile::exists(pfad("notiz.txt.lock"))) << "the short lock's name goes with it";
}

TEST_F(DateienTest, WhatWasKeptAside_IsStillNamedWhenAnotherTakuChangedTheFileBeforeTheWrite)
{
    schreibe("notiz.txt", "fremd");
    // Counts how often the store is asked. Call 1 sees "fremd" and declines, so the file is kept
    // aside; call 2 sees empty content while another file appears; call 3 sees that file's "ok\n"
    // and returns "ok\nok\n". Fewer than three would mean the other's line was overwritten.
    int aufrufe = 0;
    const Dateiergebnis ergebnis =
        datei_aendern(pfad(), phrase_notiz, std::chrono::milliseconds(500), schlafen, [&](const Dateiinhalt& jetzt) -> std::optional<std::string> {
            ++aufrufe;
            if (jetzt.bytes == "fremd")
                return std::nullopt;
            // Asked as for a missing file: another TAKU makes one meanwhile, so this write must wait for the next try.
            if (aufrufe == 2)
                schreibe("notiz.txt", "ok\n");
            return jetzt.bytes + "ok\n";
        });
    ASSERT_TRUE(ergebnis);
    EXPECT_EQ(aufrufe, 3);
    // The name comes from the first round and has to survive the retry, or the user would not
    // learn where the old content went.
    EXPECT_EQ(ergebnis.aufbewahrt, pfad("notiz.txt.invalid"));
    EXPECT_EQ(inhalt("notiz.txt.invalid"), "fremd");
    EXPECT_EQ(inhalt("notiz.txt"), "ok\nok\n") << "the other's line kept, this one added";
}

TEST_F(DateienTest, Errors_NameTheFileAsItsStoreDoes)
{
    // Opening a FIFO for reading normally blocks until someone writes to it, so a lookup that
    // simply opened the path would hang here instead of failing.
    ASSERT_EQ(::mkfifo(pfad().toLocal8Bit().constData(), 0600), 0);
    const Dateiergebnis ergebnis = zeile_anhaengen();
    EXPECT_EQ(ergebnis.fehler, Dateifehler::keine_normale_datei);
    EXPECT_TRUE(ergebnis.beim_lesen);
    EXPECT_EQ(ergebnis.datei, phrase_notiz(pfad()));

    // Reading alone goes through the same check and the same wording, without a change being asked
    // for.
    const Dateistand gelesen = datei_einlesen(pfad(), phrase_notiz);
    EXPECT_EQ(gelesen.ergebnis.fehler, Dateifehler::keine_normale_datei);
    EXPECT_EQ(gelesen.ergebnis.datei, phrase_notiz(pfad()));
}

TEST_F(DateienTest, ASymlinkedFile_IsLockedBesideItsTarget)
{
    ASSERT_TRUE(QDir(ordner.path()).mkpath("ziel"));
    ASSERT_TRUE(QDir(ordner.path()).mkpath("spiel"));
    const QString ziel = pfad("ziel/notiz.txt"), verweis = pfad("spiel/notiz.txt");
    // The target does not exist yet, so the link dangles, and the first change has to make the
    // file at the link's far end.
    ASSERT_TRUE(QFile::link(ziel, verweis));
    ASSERT_TRUE(zeile_anhaengen(verweis)) << "made behind our own link";
    {
        // The block ends this lock before the next change below, which has to succeed.
        QLockFile anderer(ziel + ".lock");
        ASSERT_TRUE(anderer.tryLock());
        const Dateiergebnis ergebnis = zeile_anhaengen(verweis, std::chrono::milliseconds(20));
        EXPECT_EQ(ergebnis.fehler, Dateifehler::gesperrt) << "one lock for every name of the file";
        // The canonical path is compared because the temporary folder may itself be reached
        // through a link.
        EXPECT_EQ(ergebnis.datei, phrase_notiz(QFileInfo(ziel).canonicalFilePath())) << "named where it really is";
        EXPECT_EQ(inhalt("ziel/notiz.txt"), "ok\n");
    }
    EXPECT_TRUE(zeile_anhaengen(verweis));
    EXPECT_EQ(inhalt("ziel/notiz.txt"), "ok\nok\n");
    EXPECT_TRUE(QFileInfo(verweis).isSymLink()) << "the target is replaced, not the link";
    EXPECT_FALSE(QFileInfo::exists(pfad("spiel/notiz.txt.lock")));
}

TEST_F(DateienTest, ARelativeLinkBehindALinkedFolder_IsFollowedAsTheSystemDoes)
{
    // spiel -> echt/unten/spiel, whose notiz.txt -> ../gemeinsam/notiz.txt: by the text of the
    // path that is gemeinsam/ at the top, but the system reads echt/unten/gemeinsam/.
    QDir wurzel(ordner.path());
    // The top-level gemeinsam exists on purpose: a path worked out by its text would find a valid
    // folder there and quietly make a second file, instead of failing where the mistake could be
    // seen.
    for (const char* o : {"echt/unten/spiel", "echt/unten/gemeinsam", "gemeinsam", "hier"})
        ASSERT_TRUE(wurzel.mkpath(o));
    schreibe("echt/unten/gemeinsam/notiz.txt", "ok\n");
    ASSERT_EQ(::symlink("echt/unten/spiel", pfad("spiel").toLocal8Bit().constData()), 0);
    ASSERT_EQ(::symlink("../gemeinsam/notiz.txt", pfad("echt/unten/spiel/notiz.txt").toLocal8Bit().constData()), 0);
    const QString hier = pfad("hier/notiz.txt");
    // This adds a third link in front: hier/notiz.txt leads to spiel/notiz.txt, through the linked
    // folder to echt/unten/spiel/notiz.txt, and from there to echt/unten/gemeinsam/notiz.txt.
    ASSERT_TRUE(QFile::link(pfad("spiel/notiz.txt"), hier));

    const Dateistand gelesen = datei_einlesen(hier, phrase_notiz);
    ASSERT_TRUE(gelesen.ergebnis);
    EXPECT_EQ(gelesen.inhalt.bytes, "ok\n");
    EXPECT_TRUE(zeile_anhaengen(hier));
    EXPECT_TRUE(zeile_anhaengen(hier));
    // One line was written by the test and two were added through the links, so three show that
    // reading and both changes met in one file.
    EXPECT_EQ(inhalt("echt/unten/gemeinsam/notiz.txt"), "ok\nok\nok\n") << "every change in the file that is read";
    EXPECT_FALSE(QFileInfo::exists(pfad("gemeinsam/notiz.txt"))) << "no second file";
}

TEST_F(DateienTest, ADanglingSymlink_NamesTheMissingFolderOfItsTarget)
{
    ASSERT_TRUE(QFile::link(pfad("fehlt/notiz.txt"), pfad()));
    EXPECT_EQ(zeile_anhaengen().fehler, Dateifehler::ordner_fehlt);
    // Only the folder is made. The same link then works, and the file itself comes from the
    // change.
    ASSERT_TRUE(QDir(ordner.path()).mkdir("fehlt"));
    EXPECT_TRUE(zeile_anhaengen());
    EXPECT_EQ(inhalt("fehlt/notiz.txt"), "ok\n");
    EXPECT_TRUE(QFileInfo(pfad()).isSymLink());
}

// A folder's owner can point a link at any file: another user's link is never followed, in a
// shared sticky folder or in that user's own, so root working there changes no file of its own.
TEST_F(DateienTest, AnotherUsersLink_IsNeverFollowedNorAnythingMadeBehindIt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another user's link needs root to make";
    struct Fall {
        const char* titel;
        mode_t ordner_rechte;
        uid_t ordner_besitzer;
        bool ziel_da;
    };
    // 01777 is the sticky bit on top of full rights for everybody, as /tmp has it. The link
    // belongs to user 65534 in all three cases; only the folder's owner, its mode and the target
    // vary.
    const Fall faelle[] = {
        {"shared sticky folder, existing file", 01777, 0, true},
        {"that user's own folder, existing file", 0755, 65534, true},
        {"that user's own folder, dangling link", 0755, 65534, false},
    };
    const QString opfer = pfad("opfer");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        // Clears what the case before left. Without it the dangling case would find the opfer of
        // the second case and not dangle at all.
        QFile::remove(opfer);
        if (f.ziel_da)
            schreibe("opfer", "geheim\n");
        // The title is also the folder's name, so titles must differ and hold no slash; mkdir
        // fails on a repeated one.
        const QString geteilt = pfad(f.titel);
        ASSERT_TRUE(QDir(ordner.path()).mkdir(f.titel));
        const QByteArray geteilt_name = geteilt.toLocal8Bit();
        // Set by chmod because the mode given when a folder is made is cut down by the umask.
        ASSERT_EQ(::chmod(geteilt_name.constData(), f.ordner_rechte), 0);
        ASSERT_EQ(::chown(geteilt_name.constData(), f.ordner_besitzer, 0), 0);
        const QString verweis = geteilt + "/notiz.txt";
        const QByteArray verweis_name = verweis.toLocal8Bit();
        ASSERT_EQ(::symlink(opfer.toLocal8Bit().constData(), verweis_name.constData()), 0);
        // lchown changes the link itself. chown would follow it and give away opfer, or fail where
        // the link dangles.
        ASSERT_EQ(::lchown(verweis_name.constData(), 65534, 65534), 0);

        EXPECT_TRUE(datei_einlesen(verweis, phrase_notiz).inhalt.bytes.empty()) << "nothing read through it";
        const Dateiergebnis ergebnis = zeile_anhaengen(verweis);
        EXPECT_TRUE(ergebnis.beim_lesen) << "refused as it is found: the file stays as it is";
        const QString satz = befund(ergebnis.fehler, ergebnis.datei);
        const QString anfang = "Die Notiz " + verweis + " ist eine Verknüpfung, ";
        // In a shared sticky folder the kernel refuses first where fs.protected_symlinks is on.
        if (ergebnis.fehler == Dateifehler::verknuepfung_verweigert && f.ordner_rechte == 01777)
            EXPECT_TRUE(satz.startsWith(anfang + "über die das System")) << satz.toStdString();
        else
            EXPECT_EQ(satz, anfang + "die einem anderen Benutzer gehört; TAKU folgt ihr nicht. Bitte die Verknüpfung entfernen.");
        if (f.ziel_da)
            EXPECT_EQ(inhalt("opfer"), "geheim\n") << "the file behind the link untouched";
        else
            EXPECT_FALSE(QFile::exists(opfer)) << "nothing made behind a dangling link";
        // QDir::System makes Qt list a link whose target is missing. Without it the dangling case
        // would give an empty list, even though the link is still there.
        EXPECT_EQ(QDir(geteilt).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), QStringList{"notiz.txt"})
            << "nothing made beside it";
    }
}

TEST_F(DateienTest, ALockHeldByARunningTaku_FailsAtTheBoundAndOneLeftByAKilledOneIsTaken)
{
    schreibe("notiz.txt", "ok\n");
    const QString sperre = pfad() + ".lock";
    {
        // The TAKU before this one locked with QLockFile, which holds the same kernel lock.
        QLockFile anderer(sperre);
        // The holder lives in this same process, so the lock has to work between two openings of
        // the file and not just between two processes.
        ASSERT_TRUE(anderer.tryLock());
        const Dateiergebnis ergebnis = zeile_anhaengen(pfad(), std::chrono::milliseconds(20));
        EXPECT_EQ(ergebnis.fehler, Dateifehler::gesperrt);
        EXPECT_EQ(befund(ergebnis.fehler, ergebnis.datei),
                  "Die Notiz " + pfad() + " ist gerade von einem anderen TAKU gesperrt. Sollte es hängen, bitte jenes TAKU beenden.");
        EXPECT_EQ(inhalt("notiz.txt"), "ok\n");
    }
    // A lock file whose owner was killed: no process holds it any more.
    const pid_t kind = ::fork();
    ASSERT_NE(kind, -1);
    if (kind == 0) {
        // _exit runs no destructors, so QLockFile does not remove its file, just as after a kill,
        // and the child does not delete the temporary folder the parent still uses. The exit
        // status reports whether the lock was taken.
        QLockFile verlassen(sperre);
        ::_exit(verlassen.tryLock() ? 0 : 1);
    }
    int status = 0;
    // Once waitpid returns, the child is gone and the kernel has dropped its lock; before that,
    // the change below could still find it held.
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child took the lock";
    // Makes sure the leftover file is really there, since otherwise the next change would only
    // show that a missing lock file can be made.
    ASSERT_TRUE(QFile::exists(sperre));
    EXPECT_TRUE(zeile_anhaengen());
    EXPECT_EQ(inhalt("notiz.txt"), "ok\nok\n");
}

TEST_F(DateienTest, ALockThatIsNoRegularFile_FailsAtOnceNamingTheLockFile)
{
    const std::string sperre = (pfad() + ".lock").toStdString();
    const std::string datei = pfad().toStdString();
    struct Fall {
        const char* titel;
        std::function<bool()> anlegen;
    };
    // Each is a different trap for code that just opens the name: the FIFO can block, a folder
    // cannot be opened for writing, /dev/zero can be read without end, and the last link would
    // lead the lock onto the data file itself.
    const Fall faelle[] = {
        {"FIFO", [&] { return ::mkfifo(sperre.c_str(), 0600) == 0; }},
        {"folder", [&] { return ::mkdir(sperre.c_str(), 0700) == 0; }},
        {"symlink to an endless device", [&] { return ::symlink("/dev/zero", sperre.c_str()) == 0; }},
        {"symlink to a regular file", [&] { return ::symlink(datei.c_str(), sperre.c_str()) == 0; }},
    };
    schreibe("notiz.txt", "ok\n");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        ASSERT_TRUE(f.anlegen());
        Protokoll protokoll;
        // The bound is long on purpose: waiting would be allowed here, so an empty list of pauses
        // shows that the failure came at once and not because time ran out.
        const Dateiergebnis ergebnis = zeile_anhaengen(pfad(), std::chrono::seconds(5), protokoll);
        EXPECT_EQ(ergebnis.fehler, Dateifehler::keine_normale_datei);
        EXPECT_EQ(befund(ergebnis.fehler, ergebnis.datei),
                  "Die Sperrdatei " + pfad() + ".lock ist keine normale Datei. Bitte entfernen oder umbenennen.");
        EXPECT_TRUE(protokoll.pausen.empty()) << "no wait for a lock that can never be taken";
        EXPECT_EQ(inhalt("notiz.txt"), "ok\n");
        // std::remove takes away an empty folder as well as a file, and a link rather than its
        // target, so one call clears all four cases. The name must be free before the next case
        // makes its own.
        ASSERT_EQ(std::remove(sperre.c_str()), 0);
    }
}

TEST_F(DateienTest, AFifoSwappedInForTheLockDuringTheWait_IsNeverOpenedAndNamed)
{
    schreibe("notiz.txt", "ok\n");
    // Keeps the short lock taken, so the change below has to pause and try again, which gives the
    // hook its chance to swap the file.
    FremdeSperre andere(pfad());
    const std::string sperre = (pfad() + ".lock").toStdString();
    Protokoll protokoll;
    // Pauses are counted from 1. The first passes with the lock merely held; during the second the
    // lock file is replaced, so the next try meets a FIFO under a name that was a regular file
    // before.
    protokoll.bei_pause = [&](int pause) {
        if (pause == 2) {
            ASSERT_EQ(::unlink(sperre.c_str()), 0);
            ASSERT_EQ(::mkfifo(sperre.c_str(), 0600), 0);
        }
    };
    const Dateiergebnis ergebnis = zeile_anhaengen(pfad(), std::chrono::seconds(5), protokoll);
    EXPECT_EQ(ergebnis.fehler, Dateifehler::keine_normale_datei);
    EXPECT_EQ(befund(ergebnis.fehler, ergebnis.datei),
              "Die Sperrdatei " + pfad() + ".lock ist keine normale Datei. Bitte entfernen oder umbenennen.");
    EXPECT_EQ(protokoll.pausen.size(), 2u) << "failed at the first try after the swap";
    EXPECT_EQ(inhalt("notiz.txt"), "ok\n");
}

TEST_F(DateienTest, CopiesLeftByAKilledSave_AreRemovedByTheNextAndNothingElse)
{
    schreibe("notiz.txt", "ok\n");
    // Only this file's own copies, by the name a save gives them; another file's are its own.
    for (const char* name : {"notiz.txt.neu-4711-3", "notiz.txt.neu-12-1", "notiz.txt.neu-notiz", "notiz.txt.4711-3", "andere.txt.neu-4711-3"})
        schreibe(name, "ok\n");
    ASSERT_TRUE(zeile_anhaengen());
    // Of the five extra files, .neu-4711-3 and .neu-12-1 go. The others stay: .neu-notiz has no
    // numbers after neu-, .4711-3 lacks the neu-, and the last belongs to andere.txt. entryList
    // sorts by name, hence this order.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files),
              (QStringList{"andere.txt.neu-4711-3", "notiz.txt", "notiz.txt.4711-3", "notiz.txt.neu-notiz"}));
    EXPECT_EQ(inhalt("notiz.txt"), "ok\nok\n");
}

TEST_F(DateienTest, ANewFile_MayFindTheEmptyOneAnotherTakuJustMadeButNothingElse)
{
    const Fund fund = datei_finden(pfad(), phrase_notiz); // makes it empty, as any TAKU looking it up would
    ASSERT_EQ(fund.fehler, Dateifehler::keiner);
    EXPECT_EQ(inhalt("notiz.txt"), "");
    // The caller expected no file, and the one there has 0 bytes, so nothing can be lost by
    // replacing it. At the second call it holds "ok\n", and the same expectation gives veraendert.
    EXPECT_EQ(datei_ersetzen(fund.ort, "ok\n", std::nullopt, std::nullopt), Dateifehler::keiner);
    EXPECT_EQ(inhalt("notiz.txt"), "ok\n");
    EXPECT_EQ(datei_ersetzen(fund.ort, "ok\nok\n", std::nullopt, std::nullopt), Dateifehler::veraendert)
        << "a file with content where none was expected";
    EXPECT_EQ(inhalt("notiz.txt"), "ok\n");
}

TEST_F(DateienTest, Replacing_KeepsTheFilesOwnerAndPermissions)
{
    schreibe("notiz.txt", "ok\n");
    const QByteArray name = pfad().toLocal8Bit();
    // Only root can give the file away.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(name.constData(), 65534, 65534), 0);
    }
    // Neither mode is the 0644 a new file gets under the usual umask of 022, so a replacement that
    // forgot to copy the mode would not match by accident.
    ASSERT_EQ(::chmod(name.constData(), root ? 0604 : 0640), 0);
    ASSERT_TRUE(zeile_anhaengen());
    struct stat st {};
    ASSERT_EQ(::stat(name.constData(), &st), 0);
    // st_mode also holds the file's type; the mask leaves the permission bits and the three
    // special ones.
    EXPECT_EQ(st.st_mode & 07777, root ? 0604u : 0640u);
    if (root) {
        EXPECT_EQ(st.st_uid, 65534u);
        EXPECT_EQ(st.st_gid, 65534u);
    }
    EXPECT_EQ(inhalt("notiz.txt"), "ok\nok\n");
}

TEST_F(DateienTest, AFileItsOwnerMadeReadOnly_IsLeftAsItIs_UnderstoodOrNot_AndWrittenAgainOnceAllowed)
{
    const QByteArray name = pfad().toLocal8Bit();
    // All three must end in the same refusal: write protection counts before the rules that would
    // otherwise keep unreadable or oversized content aside.
    const std::pair<const char*, QByteArray> faelle[] = {
        {"understood", "ok\n"},
        {"not understood", "kaputt\n"},
        {"too large", QByteArray(70000, 'x')},
    };
    for (const auto& [fall, bytes] : faelle) {
        SCOPED_TRACE(fall);
        // The file of the case before is read-only, and an ordinary user could not open it for
        // writing. Removing it needs rights on the folder, not on the file.
        QFile::remove(pfad());
        schreibe("notiz.txt", bytes);
        ASSERT_EQ(::chmod(name.constData(), 0444), 0);
        struct stat vorher {};
        ASSERT_EQ(::stat(name.constData(), &vorher), 0);
        const Dateiergebnis ergebnis = zeile_anhaengen();
        // Expected for root too, who could write to a file of mode 0444, so the refusal must come
        // from the mode and not from a failed open.
        EXPECT_EQ(ergebnis.fehler, Dateifehler::nur_lesbar);
        EXPECT_FALSE(ergebnis.beim_lesen);
        EXPECT_TRUE(ergebnis.aufbewahrt.isEmpty());
        EXPECT_EQ(befund(ergebnis.fehler, ergebnis.datei), "Die Notiz " + pfad() +
                                                               " ist schreibgeschützt; TAKU ändert sie nicht. Bitte den Schreibschutz aufheben, wenn TAKU "
                                                               "weiter hineinschreiben soll.");
        EXPECT_EQ(inhalt("notiz.txt"), bytes);
        struct stat nachher {};
        ASSERT_EQ(::stat(name.constData(), &nachher), 0);
        // A replacement puts a new file under the name, with another inode, even when the bytes
        // are equal. The same inode shows that no replacement took place.
        EXPECT_EQ(nachher.st_ino, vorher.st_ino) << "the same file";
        EXPECT_EQ(nachher.st_mode & 07777, 0444u);
        EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{"notiz.txt"}) << "nothing kept aside, nothing left beside it";
    }

    ASSERT_EQ(::chmod(name.constData(), 0644), 0);
    QFile::remove(pfad());
    schreibe("notiz.txt", "ok\n");
    EXPECT_TRUE(zeile_anhaengen());
    EXPECT_EQ(inhalt("notiz.txt"), "ok\nok\n");
}

TEST_F(DateienTest, ALifelongLock_HoldsAgainstEveryOtherTakerAcrossAtomicReplacesAndIsFreeAfter)
{
    ASSERT_TRUE(zeile_anhaengen());
    {
        // A named object, so the lock lasts to the end of the block; the checks inside run against
        // it.
        const Dauersperre erste = sperre();
        ASSERT_EQ(erste.stand(), Dauersperre::Stand::gehalten);
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(zeile_anhaengen()) << "the data file is replaced under it";
        EXPECT_EQ(sperre().stand(), Dauersperre::Stand::besetzt);
        Dauersperre andere = sperre(QStringLiteral("andere.lock"));
        EXPECT_EQ(andere.stand(), Dauersperre::Stand::gehalten) << "another name, another lock";
        // Assigning must release andere.lock and take over dritte.lock. The two checks below show
        // both halves: the first name can be taken again, the second cannot.
        andere = sperre(QStringLiteral("dritte.lock"));
        EXPECT_EQ(andere.stand(), Dauersperre::Stand::gehalten);
        EXPECT_EQ(sperre(QStringLiteral("andere.lock")).stand(), Dauersperre::Stand::gehalten) << "assigned over, the lock before is let go";
        EXPECT_EQ(sperre(QStringLiteral("dritte.lock")).stand(), Dauersperre::Stand::besetzt);
    }
    EXPECT_TRUE(QFile::exists(pfad("laeuft.lock"))) << "the name stays";
    // The lock file still exists but nobody holds it, so the file's presence alone does not mean
    // that a TAKU is running.
    EXPECT_EQ(sperre().stand(), Dauersperre::Stand::gehalten);
}

TEST_F(DateienTest, ALifelongLock_IsReleasedWhenItsHolderIsKilled)
{
    // The child reports through this pipe, so the parent can wait for the lock attempt instead of
    // guessing how long it takes.
    int rohr[2];
    ASSERT_EQ(::pipe(rohr), 0);
    // Looked up before the fork, so the child locks at a place already found and the data file
    // exists for both.
    const Fund fund = datei_finden(pfad(), phrase_notiz);
    ASSERT_EQ(fund.fehler, Dateifehler::keiner);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        // Stays alive in the endless loop below, so its destructor does not run and only the
        // child's death can free the lock. The loop also keeps the child from returning into the
        // test run.
        const Dauersperre gehalten(fund.ort, "laeuft.lock");
        const char gut = gehalten.stand() == Dauersperre::Stand::gehalten ? '1' : '0';
        (void)!::write(rohr[1], &gut, 1);
        for (;;)
            ::pause();
    }
    char gut = 0;
    // Blocks until the child has written its byte, so the check for besetzt cannot run before the
    // lock is taken.
    ASSERT_EQ(::read(rohr[0], &gut, 1), 1);
    EXPECT_EQ(gut, '1');
    EXPECT_EQ(sperre().stand(), Dauersperre::Stand::besetzt);
    ::kill(kind, SIGKILL);
    ::waitpid(kind, nullptr, 0);
    ::close(rohr[0]);
    ::close(rohr[1]);
    // The child has been killed and waited for by now, so the lock must have gone with the
    // process, without any cleanup code having run.
    EXPECT_EQ(sperre().stand(), Dauersperre::Stand::gehalten);
}

TEST_F(DateienTest, ALifelongLock_NeverFollowsALinkNorWaitsOnAFifo)
{
    ASSERT_TRUE(zeile_anhaengen());
    ASSERT_EQ(::mkfifo(pfad("fifo.lock").toLocal8Bit().constData(), 0600), 0);
    ASSERT_EQ(::symlink(pfad("ziel").toLocal8Bit().constData(), pfad("link.lock").toLocal8Bit().constData()), 0);
    for (const QString& name : {QStringLiteral("fifo.lock"), QStringLiteral("link.lock")}) {
        SCOPED_TRACE(name.toStdString());
        const Dauersperre versuch = sperre(name);
        // Kept apart from besetzt, which means another holder: here the lock could not be tried at
        // all, and fehler and datei say why and where.
        EXPECT_EQ(versuch.stand(), Dauersperre::Stand::fehlgeschlagen);
        EXPECT_EQ(versuch.fehler(), Dateifehler::keine_normale_datei);
        EXPECT_EQ(versuch.datei(), phrase_sperrdatei(pfad(name)));
    }
    // The link dangles, so an open that followed it while creating the lock file would have made
    // ziel.
    EXPECT_FALSE(QFile::exists(pfad("ziel"))) << "nothing made behind the link";
}

} // namespace
} // namespace taku
