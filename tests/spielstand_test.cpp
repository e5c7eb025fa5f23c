// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game in progress kept between runs: where, what ends it, which start resumes which game
// when several TAKU run, and kept games that cannot be trusted set aside untouched.
#include "partiedatei.h"
#include "partiespeicher.h"
#include "qstring_ausgabe.h"
#include "skriptzufall.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace taku {
namespace {

// A seeded game of n moves, placements and dice in turn.
Spielverlauf gespielt(std::uint64_t saat, std::size_t n)
{
    // The generator ignores the clock, so the same seed and length give the same game wherever a
    // test calls this again. A longer game with the same seed begins with the moves of the
    // shorter: gespielt(7, 3) is gespielt(7, 2) and one event more.
    test::FesterZufall wuerfel(saat);
    Partie partie(&wuerfel);
    // The loop ends on the number of recorded events, not on its own rounds, so a turn that
    // records nothing just moves on to the next field. The field advances on dice turns too: seed
    // 9 starts on 9 % 7 = 2, the dice turn passes 13, and the next placement tries 24.
    for (int feld = static_cast<int>(saat % 7); partie.verlauf().ereignisse.size() < n; feld = (feld + 11) % feld_anzahl)
        if (partie.spielfeld().setzen_erlaubt())
            partie.setzen(feld);
        else
            partie.wuerfelzug();
    return partie.verlauf();
}

// Each test gets a temporary folder of its own, in which several stores can stand for several
// running TAKU. The helpers look at the files directly and not through the store, so what the
// store claims is checked against what is on the disk.
class SpielstandTest : public ::testing::Test {
protected:
    QString pfad(const std::string& name) const { return ordner.filePath(QString::fromStdString(name)); }
    QByteArray inhalt(const std::string& name) const
    {
        // A file that cannot be opened gives a marker text instead of empty bytes, so a comparison
        // tells a lost file from an empty one.
        QFile f(pfad(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void schreibe(const std::string& name, const QByteArray& bytes) const
    {
        // Opening for writing creates the file or cuts an existing one to nothing. The file is
        // closed when the helper returns, so the bytes are there for the store that starts next.
        // The ASSERT leaves this helper alone; the calling test runs on, marked as failed.
        QFile f(pfad(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A TAKU starting: its store, and whether it resumed a game.
    struct Start {
        // This store holds its game for as long as it lives. Resetting the pointer is how a test
        // ends one TAKU while the others go on.
        std::unique_ptr<Partiespeicher> speicher;
        std::unique_ptr<Partie> partie = std::make_unique<Partie>();
        bool fortgesetzt = false;
        QStringList hinweise;
    };
    Start starten() const
    {
        Start s;
        // The store comes first, then fortsetzen fills the game and the notices. Since every start
        // uses the same folder, starts that are alive together compete for the same kept games,
        // even within one process.
        s.speicher = std::make_unique<Partiespeicher>(ordner.path());
        s.fortgesetzt = s.speicher->fortsetzen(*s.partie, s.hinweise);
        return s;
    }
    // QDir::System is needed for FIFOs and for links that lead nowhere, which Qt otherwise leaves
    // out of a listing.
    QStringList unlesbare() const { return QDir(ordner.path()).entryList({"*.invalid*"}, QDir::AllEntries | QDir::System); }
    // The pattern also takes in unfinished copies and files set aside, as their names begin alike,
    // but not the ".sperre" lock files. Sorting by name lets a test compare the result with a
    // fixed list.
    QStringList dateien() const { return QDir(ordner.path()).entryList({"partie-*.taku*"}, QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::Name); }

    QTemporaryDir ordner;
};

TEST(SpielstandOrtTest, TheStateFolder_ByTheBaseDirectoryRules)
{
    // The environment belongs to the whole process, so both values are put back at the end for the
    // tests that run after this one.
    const QByteArray zustand = qgetenv("XDG_STATE_HOME"), heim = qgetenv("HOME");
    struct Fall {
        const char* zustand;
        const char* heim;
        const char* ordner;
    };
    // A nullptr among the inputs means the variable is unset; as the expected folder it means the
    // system's home for this user. A relative or empty XDG_STATE_HOME counts as none, and a
    // relative HOME is passed over in the same way.
    const Fall faelle[] = {
        {"/var/zustand", "/home/anna", "/var/zustand/taku"},
        {"/var/zustand/", "/home/anna", "/var/zustand/taku"},
        {"relativ/zustand", "/home/anna", "/home/anna/.local/state/taku"},
        {"", "/home/anna/", "/home/anna/.local/state/taku"},
        {nullptr, "/home/anna", "/home/anna/.local/state/taku"},
        {nullptr, "relativ", nullptr},
        {nullptr, nullptr, nullptr},
    };
    // Without a usable HOME, the home the system knows for this user.
    const passwd* benutzer = ::getpwuid(::geteuid());
    ASSERT_NE(benutzer, nullptr);
    // The path is cleaned because a home that ends in a slash would otherwise give a doubled one:
    // "/" becomes "/.local/state/taku", not "//.local/state/taku".
    const QString systemheim = QDir::cleanPath(QFile::decodeName(benutzer->pw_dir) + "/.local/state/taku");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.zustand ? f.zustand : "(unset)") + ", " + (f.heim ? f.heim : "(unset)"));
        f.zustand ? qputenv("XDG_STATE_HOME", f.zustand) : qunsetenv("XDG_STATE_HOME");
        f.heim ? qputenv("HOME", f.heim) : qunsetenv("HOME");
        EXPECT_EQ(spielstand_ordner(), f.ordner ? QString::fromLatin1(f.ordner) : systemheim);
    }
    qputenv("XDG_STATE_HOME", zustand);
    qputenv("HOME", heim);
}

TEST_F(SpielstandTest, AGame_IsKeptAfterEveryMoveAndResumedByTheNextStart_InAFolderForItsUserAlone)
{
    // Neither "zustand" nor "taku" exists yet, so the store has to make two levels, and the modes
    // of both are checked below.
    const QString tief = ordner.filePath("zustand/taku");
    const Spielverlauf verlauf = gespielt(1, 9);
    {
        // The inner block ends this store before the second one starts on the same folder; while
        // it lived, it would hold the game and nothing could be resumed.
        Partiespeicher speicher(tief);
        Partie partie;
        QStringList hinweise;
        EXPECT_FALSE(speicher.fortsetzen(partie, hinweise));
        EXPECT_TRUE(hinweise.isEmpty()) << hinweise.join('\n').toStdString();
        // Writes the first 1, 2, and so on up to 9 events, one record after each move as in a real
        // game. The file must then equal the record of all nine, so each write replaces the one
        // before and adds nothing to it.
        for (std::size_t k = 1; k <= verlauf.ereignisse.size(); ++k)
            speicher.sichern({{verlauf.ereignisse.begin(), verlauf.ereignisse.begin() + static_cast<std::ptrdiff_t>(k)}});
        EXPECT_EQ(speicher.datei(), tief + "/partie-1.taku");
    }
    for (const QString& o : {ordner.filePath("zustand"), tief}) {
        // The mask 0777 drops the file type bits from the mode, leaving the permissions to
        // compare: everything for the owner, nothing for group and others.
        struct stat merkmale {};
        ASSERT_EQ(::stat(QFile::encodeName(o).constData(), &merkmale), 0);
        EXPECT_EQ(merkmale.st_mode & 0777, 0700u) << o.toStdString();
    }
    QFile datei(tief + "/partie-1.taku");
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll().toStdString(), *partie_schreiben(verlauf)) << "the newest record, whole";

    Partiespeicher speicher(tief);
    Partie partie;
    QStringList hinweise;
    ASSERT_TRUE(speicher.fortsetzen(partie, hinweise));
    EXPECT_EQ(partie.verlauf(), verlauf);
    EXPECT_EQ(partie.lage().meldung, Meldung::fortgesetzt);
}

TEST_F(SpielstandTest, ARecordWithoutAMove_LeavesNothingToResume)
{
    {
        Start s = starten();
        // The store is destroyed at the end of each block, so the folder is looked at after that
        // TAKU has ended, when closing it can no longer add or remove a file.
        s.speicher->sichern({});
    }
    EXPECT_TRUE(dateien().isEmpty()) << "a game without a placement is not kept";

    {
        Start s = starten();
        s.speicher->sichern(gespielt(2, 5));
        s.speicher->sichern({});
    }
    EXPECT_TRUE(dateien().isEmpty()) << "an empty record ends the kept game";
}

TEST_F(SpielstandTest, SeveralTaku_KeepAGameEach_AndLaterStartsResumeTheNewestThatNoneHolds)
{
    // Both start in an empty folder and live at the same time, so each must take a place of its
    // own before either has written a game.
    Start erster = starten(), zweiter = starten();
    erster.speicher->sichern(gespielt(1, 4));
    ::usleep(20000); // a later last move on any file system's clock
    zweiter.speicher->sichern(gespielt(2, 6));
    EXPECT_NE(erster.speicher->datei(), zweiter.speicher->datei());

    Start dritter = starten();
    EXPECT_FALSE(dritter.fortgesetzt) << "both games are held by the TAKU playing them";
    // Ending the first TAKU frees the older game while the newer one is still held. The next start
    // must therefore pass over the newest and take the older.
    erster.speicher.reset();
    Start vierter = starten();
    ASSERT_TRUE(vierter.fortgesetzt);
    EXPECT_EQ(vierter.partie->verlauf(), gespielt(1, 4)) << "the one game no running TAKU holds";
    zweiter.speicher.reset();
    vierter.speicher.reset();

    // These three starts are alive together and run from left to right, so each finds the games of
    // those before it held. The fourth start resumed the older game and ended without a move; that
    // must not make it count as the newest, or the order expected here would turn round.
    Start fuenfter = starten(), sechster = starten(), siebter = starten();
    ASSERT_TRUE(fuenfter.fortgesetzt && sechster.fortgesetzt);
    EXPECT_EQ(fuenfter.partie->verlauf(), gespielt(2, 6)) << "the newest last move first";
    EXPECT_EQ(sechster.partie->verlauf(), gespielt(1, 4));
    EXPECT_FALSE(siebter.fortgesetzt);
    EXPECT_EQ(dateien().size(), 2) << "no game was lost or doubled on the way";
}

TEST_F(SpielstandTest, CopiesLeftByAKilledWrite_AreRemovedAtTheStart_UnlessARunningTakuHoldsTheirGame)
{
    Start laufend = starten(); // holds place 1
    laufend.speicher->sichern(gespielt(9, 2));
    // Place 1 is held by the running TAKU, so its copy may still be in use and must stay. Nobody
    // holds place 7, so its two copies go. The last name only resembles a copy: it has "neues"
    // where the others have "neu-" and two numbers.
    for (const char* name : {"partie-1.taku.neu-4711-1", "partie-7.taku.neu-4711-2", "partie-7.taku.neu-12-9", "partie-7.taku.neues"})
        schreibe(name, "TAKU-Partie 1\n");
    schreibe("partie-8.taku", QByteArray::fromStdString(*partie_schreiben(gespielt(3, 2))));
    Start neu = starten();
    EXPECT_TRUE(neu.fortgesetzt) << "the waiting game is resumed as ever";
    EXPECT_EQ(dateien(), (QStringList{"partie-1.taku", "partie-1.taku.neu-4711-1", "partie-7.taku.neues", "partie-8.taku"}))
        << "only the copies of games no running TAKU holds go, and nothing else";
}

TEST_F(SpielstandTest, AKeptGameThatCannotBeTrusted_IsSetAsideByteForByte_AndTheStartGoesOn)
{
    const std::string gut = *partie_schreiben(gespielt(4, 8));
    struct Fall {
        const char* name;
        QByteArray bytes;
    };
    // The second case gives its length, 8, because its first byte is a NUL, at which a plain C
    // string would end. The fourth is a valid game followed by as many line ends as the limit has
    // bytes, so nothing but its size is wrong. In the last, each line reads well by itself, but
    // two placements follow each other without a throw between them.
    const Fall faelle[] = {
        {"not a record", "TAKU-Partie 1\nS vierzig\n"},
        {"not even text", QByteArray("\x00\xff\xfe TAKU", 8)},
        {"a newer version", "TAKU-Partie 2\nS 40\n"},
        {"too large", QByteArray::fromStdString(gut) + QByteArray(static_cast<qsizetype>(partiedatei_grenze), '\n')},
        {"an impossible game", "TAKU-Partie 1\nS 40\nS 41\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The folder is emptied for each case. A file set aside by the case before would still
        // hold the name ".invalid", and the next would be set aside under another name than the
        // one expected.
        QDir(ordner.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(ordner.path()));
        schreibe("partie-1.taku", f.bytes);
        Start s = starten();
        EXPECT_FALSE(s.fortgesetzt);
        EXPECT_TRUE(s.partie->verlauf().ereignisse.empty());
        ASSERT_EQ(s.hinweise.size(), 1);
        EXPECT_TRUE(s.hinweise[0].contains(pfad("partie-1.taku")) && s.hinweise[0].contains(pfad("partie-1.taku.invalid")))
            << s.hinweise[0].toStdString();
        EXPECT_EQ(inhalt("partie-1.taku.invalid"), f.bytes);
        // Setting the bad file aside has freed place 1, and the new game is written there. This
        // shows that the new game and the file set aside do not get in each other's way.
        s.speicher->sichern(gespielt(5, 3));
        EXPECT_EQ(inhalt("partie-1.taku.invalid"), f.bytes) << "never overwritten by the new game";
        EXPECT_EQ(inhalt("partie-1.taku").toStdString(), *partie_schreiben(gespielt(5, 3)));
    }
}

TEST_F(SpielstandTest, ALinkOrAFifoInPlaceOfTheGame_IsNeitherFollowedNorOpened)
{
    // The file the link leads to holds a readable record with one placement. Were the link
    // followed, the start would resume that game, and the check on fortgesetzt would fail.
    schreibe("fremd.txt", "TAKU-Partie 1\nS 40\n");
    ASSERT_EQ(::symlink(QFile::encodeName(pfad("fremd.txt")).constData(), QFile::encodeName(pfad("partie-1.taku")).constData()), 0);
    // Another user's, where that can be made: whoever owns a link can point it anywhere.
    if (::geteuid() == 0) {
        // lchown changes the owner of the link itself; chown would follow it and change fremd.txt
        // instead.
        ASSERT_EQ(::lchown(QFile::encodeName(pfad("partie-1.taku")).constData(), 65534, 65534), 0);
    }
    ASSERT_EQ(::mkfifo(QFile::encodeName(pfad("partie-2.taku")).constData(), 0600), 0);
    Start s = starten(); // a FIFO opened for reading would block here for good
    EXPECT_FALSE(s.fortgesetzt);
    EXPECT_EQ(s.hinweise.size(), 2) << s.hinweise.join('\n').toStdString();
    // The link was renamed as a link: it still leads to the same file, and no copy of that file's
    // contents was made.
    EXPECT_EQ(QFileInfo(pfad("partie-1.taku.invalid")).symLinkTarget(), pfad("fremd.txt"));
    struct stat merkmale {};
    ASSERT_EQ(::lstat(QFile::encodeName(pfad("partie-2.taku.invalid")).constData(), &merkmale), 0);
    EXPECT_TRUE(S_ISFIFO(merkmale.st_mode));

    // One put in place of the game being played is set aside as well, never written through.
    // The place is the first of the two set aside, newest first: which one, the clock decides
    // where it ticked between making them. Either has a file set aside already.
    s.speicher->sichern(gespielt(6, 2));
    // The path is remembered because the file there is now exchanged while the store is running.
    // The next sichern has to notice that its place no longer holds the file it wrote.
    const QString eigene = s.speicher->datei();
    ASSERT_TRUE(eigene == pfad("partie-1.taku") || eigene == pfad("partie-2.taku")) << eigene.toStdString();
    ASSERT_TRUE(QFile::remove(eigene));
    ASSERT_TRUE(QFile::link(pfad("fremd.txt"), eigene));
    s.speicher->sichern(gespielt(6, 4));
    EXPECT_EQ(inhalt("fremd.txt"), "TAKU-Partie 1\nS 40\n");
    // The number 2 comes from the start above, which already used the name ".invalid" for this
    // place. The earlier file keeps its name and the later one gets the next free.
    EXPECT_EQ(QFileInfo(eigene + ".invalid.2").symLinkTarget(), pfad("fremd.txt"));
    EXPECT_FALSE(QFileInfo(eigene).isSymLink());
    EXPECT_EQ(inhalt(QFileInfo(eigene).fileName().toStdString()).toStdString(), *partie_schreiben(gespielt(6, 4)));
}

TEST_F(SpielstandTest, AWriteThatFails_IsReportedOnceUntilOneSucceeds_AndAChangeOfMetadataAloneIsNoChange)
{
    Start s = starten();
    int gemeldet = 0;
    // Counts the reports. Over the whole test the count goes from 0 to 1, 2 and 3, one step for
    // each run of failures, with a successful write between the runs.
    s.speicher->fehler_melden_mit([&gemeldet](const QString&) { ++gemeldet; });
    s.speicher->sichern(gespielt(7, 2));
    const QString datei = s.speicher->datei();

    // A backup's hard link and a chmod to the same mode change the file's metadata, not the game.
    ASSERT_EQ(::link(QFile::encodeName(datei).constData(), QFile::encodeName(ordner.filePath("sicherung")).constData()), 0);
    // This write comes after the hard link and the next one after the chmod, so each change is met
    // by a write of its own. If either were taken for a foreign file, the game would land under an
    // ".invalid" name, which the check below would show.
    s.speicher->sichern(gespielt(7, 3));
    ASSERT_EQ(::chmod(QFile::encodeName(datei).constData(), 0644), 0);
    s.speicher->sichern(gespielt(7, 4));
    EXPECT_TRUE(unlesbare().isEmpty()) << unlesbare().join(' ').toStdString();
    EXPECT_EQ(inhalt("partie-1.taku").toStdString(), *partie_schreiben(gespielt(7, 4)));
    EXPECT_EQ(gemeldet, 0);

    // Another file in its place that cannot be set aside (every name for it taken): never
    // overwritten, and the window hears of it once.
    for (int n = 1; n < 1000; ++n)
        schreibe("partie-1.taku.invalid" + (n > 1 ? "." + std::to_string(n) : std::string()), "");
    ASSERT_TRUE(QFile::remove(datei));
    schreibe("partie-1.taku", "fremd");
    s.speicher->sichern(gespielt(7, 5));
    s.speicher->sichern(gespielt(7, 6));
    EXPECT_EQ(inhalt("partie-1.taku"), "fremd");
    EXPECT_EQ(gemeldet, 1) << "once for a run of failures";
    // With the foreign file gone the next write succeeds. That success ends the run of failures,
    // so the failure after it is reported anew.
    ASSERT_TRUE(QFile::remove(datei));
    s.speicher->sichern(gespielt(7, 7));
    EXPECT_EQ(inhalt("partie-1.taku").toStdString(), *partie_schreiben(gespielt(7, 7)));
    schreibe("partie-1.taku", "wieder fremd");
    s.speicher->sichern(gespielt(7, 8));
    EXPECT_EQ(gemeldet, 2) << "and again after a write succeeded";

    // A record past the limit is a move that cannot be written like any other.
    ASSERT_TRUE(QFile::remove(datei));
    // A successful write first, for two reasons: it ends the run of failures, so the record that
    // is too long is reported, and it leaves a known game that must survive the two failed writes.
    s.speicher->sichern(gespielt(7, 9));
    Spielverlauf zu_lang = gespielt(7, 9);
    // Fills the game up to 20000 events by repeating one placement. No such game can be played; it
    // is the length of its record that matters here.
    zu_lang.ereignisse.resize(20000, Platzierung{40, {}});
    s.speicher->sichern(zu_lang);
    s.speicher->sichern(zu_lang);
    EXPECT_EQ(gemeldet, 3);
    EXPECT_EQ(inhalt("partie-1.taku").toStdString(), *partie_schreiben(gespielt(7, 9))) << "the last record that could be written stays";
}

TEST_F(SpielstandTest, AKeptGameWhoseLockIsNoFile_WaitsUntouched_AndTheNoticeSaysSo)
{
    const QByteArray spiel = QByteArray::fromStdString(*partie_schreiben(gespielt(8, 4)));
    schreibe("partie-1.taku", spiel);
    // A FIFO stands where the lock file belongs, so the lock for place 1 cannot be taken. Without
    // it the store cannot know whether another TAKU is playing that game, so it neither resumes
    // the game nor sets it aside.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pfad("partie-1.sperre")).constData(), 0600), 0);
    Start s = starten();
    EXPECT_FALSE(s.fortgesetzt);
    ASSERT_EQ(s.hinweise.size(), 1);
    EXPECT_TRUE(s.hinweise[0].contains(pfad("partie-1.sperre")) && s.hinweise[0].contains(pfad("partie-1.taku") + " nicht fortgesetzt"))
        << s.hinweise[0].toStdString();
    EXPECT_EQ(inhalt("partie-1.taku"), spiel);
    // The store moves on to the next place, so a game played now cannot overwrite the one that
    // waits.
    EXPECT_EQ(s.speicher->datei(), pfad("partie-2.taku")) << "this TAKU keeps its game elsewhere";
}

TEST_F(SpielstandTest, AnEmptyRecord_IsNoGameToResume)
{
    // The first line alone is a well-formed record with no events. Unlike an unreadable file it is
    // removed without a notice and not set aside, and its place is free for this TAKU.
    schreibe("partie-1.taku", "TAKU-Partie 1\n");
    Start s = starten();
    EXPECT_FALSE(s.fortgesetzt);
    EXPECT_TRUE(s.hinweise.isEmpty());
    EXPECT_TRUE(dateien().isEmpty()) << "nothing played, nothing kept";
    EXPECT_EQ(s.speicher->datei(), pfad("partie-1.taku")) << "its place is this TAKU's";
}

TEST_F(SpielstandTest, AFileOrALinkToNothingWhereTheFolderOrOneAboveItShouldBe_IsNamedAsSuch)
{
    schreibe("im-weg", "x");
    // The target "nirgends" does not exist, so this link leads to nothing. The next one leads to
    // itself, so following it never arrives anywhere.
    ASSERT_TRUE(QFile::link("nirgends", pfad("ins-leere")));
    ASSERT_TRUE(QFile::link("kreis", pfad("kreis")));
    struct Fall {
        QString wohin, genannt;
    };
    // Each pair is the folder given to the store and the path its notice must name. Behind a plain
    // file or the circular link the full path is named, so "im-weg/taku" and not "im-weg".
    const Fall faelle[] = {
        {pfad("im-weg"), pfad("im-weg")},     {pfad("im-weg") + "/taku", pfad("im-weg") + "/taku"},
        {pfad("ins-leere"), pfad("ins-leere")}, {pfad("kreis") + "/taku", pfad("kreis") + "/taku"},
        // The link that leads nowhere is the one named, not the folder that cannot be made behind it.
        {pfad("ins-leere") + "/taku", pfad("ins-leere")},
    };
    for (const auto& [wohin, genannt] : faelle) {
        SCOPED_TRACE(wohin.toStdString());
        Partiespeicher speicher(wohin);
        Partie partie;
        QStringList hinweise;
        EXPECT_FALSE(speicher.fortsetzen(partie, hinweise));
        ASSERT_EQ(hinweise.size(), 1);
        EXPECT_TRUE(hinweise[0].startsWith("Der Ordner " + genannt + " ist nicht erreichbar: Im Pfad steht eine Datei oder eine Verknüpfung, wo ein Ordner sein müsste."))
            << hinweise[0].toStdString();
    }
    EXPECT_EQ(inhalt("im-weg"), "x");
}

TEST_F(SpielstandTest, AFolderWhereNoLockCanBeMade_IsNamed_AndAnotherUsersLinkIsNotFollowed)
{
    // Root is needed to give files to another user and to take on that user's identity in the
    // child process.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    // A folder of its own that its user may not write, tried as that user.
    const QString fest = ordner.filePath("fest");
    ASSERT_TRUE(QDir().mkpath(fest + "/taku"));
    ASSERT_EQ(::chown(QFile::encodeName(fest + "/taku").constData(), 65534, 65534), 0);
    // Mode 0500 lets the owner list and enter the folder but create nothing in it, so no lock file
    // can be made.
    ASSERT_EQ(::chmod(QFile::encodeName(fest + "/taku").constData(), 0500), 0);
    // A QTemporaryDir is open to its owner alone. Without this the other user could not even reach
    // the folder below, and the test would meet a different refusal.
    ASSERT_EQ(::chmod(QFile::encodeName(ordner.path()).constData(), 0755), 0);
    // The identity is given up in a child process, since a process that has left root this way
    // cannot return to it. The parent stays root for the second half of the test and for clearing
    // the folder.
    const pid_t kind = ::fork();
    if (kind == 0) {
        // The group has to change first: once the user id is given up, the process no longer has
        // the right to change its group.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        Partiespeicher speicher(fest + "/taku");
        Partie partie;
        QStringList hinweise;
        speicher.fortsetzen(partie, hinweise);
        // The child's findings are gathered in plain booleans and returned as its exit status,
        // because an EXPECT that failed there would be recorded in the child's copy of the test
        // and not in the parent. 0 means both notices were right, 1 that one was wrong, 2 that the
        // identity could not be changed.
        const bool genannt = hinweise.size() == 1 && hinweise[0].contains("Der Ordner " + fest + "/taku erlaubt TAKU keinen Zugriff.") &&
                             hinweise[0].contains("nicht aufbewahrt");
        // Where the folder cannot be made, the one that refuses it is named.
        Partiespeicher darunter(fest + "/taku/neu");
        hinweise.clear();
        darunter.fortsetzen(partie, hinweise);
        const bool oben_genannt = hinweise.size() == 1 && hinweise[0].startsWith("Der Ordner " + fest + "/taku erlaubt TAKU keinen Zugriff.");
        ::_exit(genannt && oben_genannt ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the folder named, with what is wrong";

    // Another user's link in place of the folder, leading into one of this user's own.
    const QString eigener = ordner.filePath("eigener");
    // The folder behind the links is this user's own and closed to others, so nothing about it
    // gives a reason to refuse. What is left is the owner of the link.
    ASSERT_TRUE(QDir().mkpath(eigener));
    ASSERT_EQ(::chmod(QFile::encodeName(eigener).constData(), 0700), 0);
    const QByteArray verweis = QFile::encodeName(ordner.filePath("taku"));
    ASSERT_EQ(::symlink(QFile::encodeName(eigener).constData(), verweis.constData()), 0);
    ASSERT_EQ(::lchown(verweis.constData(), 65534, 65534), 0);
    // The same link anywhere above the folder ("$XDG_STATE_HOME" itself), in a folder of that
    // user's own, where the kernel follows it whatever its link protection.
    const QString fremd = ordner.filePath("fremd");
    ASSERT_TRUE(QDir().mkpath(fremd));
    ASSERT_EQ(::chown(QFile::encodeName(fremd).constData(), 65534, 65534), 0);
    const QByteArray oben = QFile::encodeName(fremd + "/zustand");
    ASSERT_EQ(::symlink(QFile::encodeName(eigener).constData(), oben.constData()), 0);
    ASSERT_EQ(::lchown(oben.constData(), 65534, 65534), 0);
    // And behind a link of this user's own, relative, leading to that one.
    ASSERT_EQ(::symlink("fremd/zustand", QFile::encodeName(ordner.filePath("ueber")).constData()), 0);
    // In each case the notice must name the other user's link itself, not the folder asked for.
    // The third path goes from "ueber" to "fremd/zustand", and it is the second that is named,
    // since the first belongs to this user.
    const std::pair<QString, QString> faelle[] = {
        {ordner.filePath("taku"), "Der Ordner " + ordner.filePath("taku")},
        {fremd + "/zustand/taku", "Der Ordner " + fremd + "/zustand"},
        {ordner.filePath("ueber") + "/taku", "Der Ordner " + ordner.filePath("fremd/zustand")},
    };
    for (const auto& [pfad, genannt] : faelle) {
        SCOPED_TRACE(pfad.toStdString());
        Partiespeicher speicher(pfad);
        Partie partie;
        QStringList hinweise;
        EXPECT_FALSE(speicher.fortsetzen(partie, hinweise));
        ASSERT_EQ(hinweise.size(), 1);
        EXPECT_TRUE(hinweise[0].startsWith(genannt + " ist eine Verknüpfung, die einem anderen Benutzer gehört; TAKU folgt ihr nicht."))
            << hinweise[0].toStdString();
        EXPECT_TRUE(QDir(eigener).isEmpty()) << "nothing made behind it";
    }
}

TEST_F(SpielstandTest, AFolderOthersMayChange_KeepsNothing)
{
    // Mode 0777 lets every user write to the folder, so others could exchange or remove what is
    // kept there.
    ASSERT_EQ(::chmod(QFile::encodeName(ordner.path()).constData(), 0777), 0);
    Start s = starten();
    EXPECT_FALSE(s.fortgesetzt);
    ASSERT_EQ(s.hinweise.size(), 1);
    EXPECT_TRUE(s.hinweise[0].contains(ordner.path())) << s.hinweise[0].toStdString();
    // The refusal at the start holds for the whole run: a later move must not be written either,
    // and the folder is still empty afterwards.
    s.speicher->sichern(gespielt(1, 3));
    EXPECT_TRUE(QDir(ordner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

} // namespace
} // namespace taku
