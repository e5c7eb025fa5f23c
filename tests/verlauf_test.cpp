// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The history of results: its lines, what a player reads from it, and the file beside the
// statistics that keeps it.
#include "dateigrenze.h"
#include "qstring_ausgabe.h"
#include "verlauf.h"
#include "verlaufdatei.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include <sys/stat.h>

namespace taku {
namespace {

using namespace std::string_literals;

// Every result made here carries the same moment, 20:14:03 at 60 minutes ahead of UTC. Results
// differ only by outcome, placements and board state, and a cut at this moment drops them all.
Verlaufseintrag spiel(bool gewonnen, int platzierungen = 20, Brettstand brett = Brettstand::offen)
{
    return {{2026, 12, 15, 20, 14, 3, 60}, gewonnen, platzierungen, brett};
}

// "GGVG…" as results, oldest first.
std::vector<Verlaufseintrag> folge(const std::string& ergebnisse)
{
    // Any letter other than G counts as a lost game.
    std::vector<Verlaufseintrag> v;
    for (const char c : ergebnisse)
        v.push_back(spiel(c == 'G'));
    return v;
}

TEST(VerlaufsbildTest, StreaksAndRecentSharesOfAResultSequence)
{
    // A Serie is given here as its length and whether it was won, an Anteil as the games counted
    // and those won among them. {10, 5} is five wins in ten games.
    struct Fall {
        const char* name;
        std::string ergebnisse;
        Serie aktuell;
        int laengste_gewonnen, laengste_verloren;
        Anteil letzte_10, letzte_100;
    };
    // The last 100 of these 117 games leave out the first 17 losses. What remains is 13 losses, 25
    // wins, 60 losses and 2 wins, so 27 are won; the last ten hold 8 losses and the 2 wins.
    const std::string lange_mitte = std::string(30, 'V') + std::string(25, 'G') + std::string(60, 'V') + "GG";
    const Fall faelle[] = {
        {"empty", "", {0, false}, 0, 0, {0, 0}, {0, 0}},
        {"one game", "V", {1, false}, 0, 1, {1, 0}, {1, 0}},
        {"all won", std::string(12, 'G'), {12, true}, 12, 0, {10, 10}, {12, 12}},
        {"alternating", "GVGVGVGVGVGV", {1, false}, 1, 1, {10, 5}, {12, 6}},
        // 117 games: the last 100 begin inside the first run of losses.
        {"a long run in the middle", lange_mitte, {2, true}, 25, 60, {10, 2}, {100, 27}},
    };
    for (const Fall& f : faelle) {
        const std::vector<Verlaufseintrag> v = folge(f.ergebnisse);
        const Verlaufsbild b = zusammenfassen(v);
        EXPECT_EQ(b.spiele, static_cast<int>(f.ergebnisse.size())) << f.name;
        EXPECT_EQ(b.aktuell, f.aktuell) << f.name;
        EXPECT_EQ(b.laengste_gewonnen, f.laengste_gewonnen) << f.name;
        EXPECT_EQ(b.laengste_verloren, f.laengste_verloren) << f.name;
        EXPECT_EQ(b.letzte_10, f.letzte_10) << f.name;
        EXPECT_EQ(b.letzte_100, f.letzte_100) << f.name;
        // seit is set exactly when there is at least one game.
        EXPECT_EQ(b.seit.has_value(), !v.empty()) << f.name;
    }
}

TEST(VerlaufsbildTest, TheRunningShareIsTakenOverTheLastGamesUpToEach)
{
    // With a window of 3 the first two values divide by the games played so far, not by 3. The
    // fourth looks at G, V, V and gives 1/3, the fifth at three losses and gives 0.
    const std::vector<double> a = gleitender_anteil(folge("GGVVVG"), 3);
    const std::vector<double> erwartet{1.0, 1.0, 2.0 / 3, 1.0 / 3, 0.0, 1.0 / 3};
    // Must stop the test on a mismatch, since the loop below indexes erwartet by the size of a.
    ASSERT_EQ(a.size(), erwartet.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_DOUBLE_EQ(a[i], erwartet[i]) << i;
}

TEST(VerlaufszeileTest, ALineReadsBackAsItWasWritten)
{
    // The offsets are minutes from UTC: one ahead, one behind with a half hour, and zero. The
    // second case also falls on a leap day, and the third on the last second of a year.
    const Verlaufseintrag faelle[] = {
        {{2026, 12, 15, 20, 14, 3, 60}, true, 23, Brettstand::verbunden},
        {{2024, 2, 29, 0, 0, 0, -330}, false, 0, Brettstand::vermauert},
        {{1999, 12, 31, 23, 59, 59, 0}, false, 117, Brettstand::offen},
    };
    EXPECT_EQ(eintrag_schreiben(faelle[0]), "2026-12-15T20:14:03+01:00 gewonnen 23 verbunden");
    EXPECT_EQ(eintrag_schreiben(faelle[1]), "2024-02-29T00:00:00-05:30 verloren 0 vermauert");
    // Writing and reading must be exact inverses, down to the offset and a count of 0 placements.
    for (const Verlaufseintrag& e : faelle)
        EXPECT_EQ(eintrag_lesen(eintrag_schreiben(e)), e) << eintrag_schreiben(e);
    EXPECT_EQ(eintrag_lesen("2026-12-15T19:14:03Z gewonnen 23 verbunden")->zeit.versatz, 0) << "UTC as Z";
    // A TZ string may set a clock further from UTC than any time zone.
    const Verlaufseintrag weit{{1969, 12, 31, 23, 0, 0, -15 * 60}, true, 1, Brettstand::offen};
    // The offset of -900 minutes is 15 hours behind UTC and must survive the round trip.
    EXPECT_EQ(eintrag_lesen(eintrag_schreiben(weit)), weit);

    // The moment a line names, as seconds since 1970 UTC.
    EXPECT_EQ(utc_sekunden(faelle[0].zeit), 1797362043);
    // The offset is taken away from the local time: midnight at -330 minutes is 05:30 UTC on the
    // same day.
    EXPECT_EQ(utc_sekunden(faelle[1].zeit), 1709184600);
    // 23:00 on the last day of 1969, 15 hours behind UTC, is 14:00 on 1 January 1970, and 14 *
    // 3600 is 50400. A local date before 1970 can thus still give a positive number.
    EXPECT_EQ(utc_sekunden(weit.zeit), 50400);
}

TEST(VerlaufszeileTest, ALineThisVersionDoesNotWriteIsNotUnderstood)
{
    // Apart from the empty line, each differs from a readable line in one place: a word missing or
    // added, a doubled blank, a blank for the T, an impossible month, day, hour or offset, an
    // unknown outcome, a count that is negative, has a leading zero or is too large for a 32-bit
    // int, and a capital letter. Reading is strict, so no near miss is taken for a result.
    for (const char* zeile : {
             "",
             "2026-12-15T20:14:03+01:00 gewonnen 23",
             "2026-12-15T20:14:03+01:00 gewonnen 23 verbunden extra",
             "2026-12-15T20:14:03+01:00  gewonnen 23 verbunden",
             "2026-12-15 20:14:03+01:00 gewonnen 23 verbunden",
             "2026-13-15T20:14:03+01:00 gewonnen 23 verbunden",
             "2025-02-29T20:14:03+01:00 gewonnen 23 verbunden",
             "2026-12-15T24:00:00+01:00 gewonnen 23 verbunden",
             "2026-12-15T20:14:03+24:00 gewonnen 23 verbunden",
             "2026-12-15T20:14:03+01:00 unentschieden 23 verbunden",
             "2026-12-15T20:14:03+01:00 gewonnen -1 verbunden",
             "2026-12-15T20:14:03+01:00 gewonnen 023 verbunden",
             "2026-12-15T20:14:03+01:00 gewonnen 99999999999 verbunden",
             "2026-12-15T20:14:03+01:00 gewonnen 23 Verbunden",
         })
        EXPECT_FALSE(eintrag_lesen(zeile)) << zeile;
}

TEST(VerlaufstextTest, AddingKeepsEveryLineInItsPlace_AndPastTheBoundDropsTheOldestWholeLines)
{
    // The last line is left without its line end on purpose: appending must add one first, or two
    // results would run together.
    const std::string text = "TAKU-Verlauf 1\n"s + eintrag_schreiben(spiel(true)) + "\n# eine Notiz\n" + eintrag_schreiben(spiel(false));
    ASSERT_TRUE(ist_verlauf(text));
    const std::vector<Verlaufseintrag> neu{spiel(true, 5, Brettstand::verbunden)};
    const std::string angefuegt = verlauf_anfuegen(text, neu);
    EXPECT_EQ(angefuegt, text + "\n" + eintrag_schreiben(neu[0]) + "\n") << "a last line without its end keeps its own";
    EXPECT_EQ(verlauf_lesen(angefuegt), (std::vector<Verlaufseintrag>{spiel(true), spiel(false), neu[0]})) << "the note is passed over";

    // Room for the version line and two results: the oldest result and the note go.
    const std::string bleibt = "TAKU-Verlauf 1\n"s + eintrag_schreiben(spiel(false)) + "\n" + eintrag_schreiben(neu[0]) + "\n";
    // The third argument is the bound in bytes. At exactly bleibt.size() both results fit, so the
    // bound itself is still allowed.
    EXPECT_EQ(verlauf_anfuegen(text + "\n", neu, bleibt.size()), bleibt);
    // One byte less, and the older result goes as a whole line; the version line and the new
    // result stay.
    EXPECT_EQ(verlauf_anfuegen(text + "\n", neu, bleibt.size() - 1), verlauf_neu() + eintrag_schreiben(neu[0]) + "\n")
        << "a line is never cut";

    EXPECT_EQ(verlauf_anfuegen("", neu), verlauf_neu() + eintrag_schreiben(neu[0]) + "\n") << "a missing file begins with the version line";
    EXPECT_TRUE(ist_verlauf("\xEF\xBB\xBFTAKU-Verlauf 1\r\n")) << "a byte order mark and CR LF from an editor";
    // The version line must match exactly: another number or a blank at its end makes the file
    // foreign.
    for (const char* fremd : {"TAKU-Verlauf 2\n", "3\r\n1\r\n4\r\n", "TAKU-Verlauf 1 \n"})
        EXPECT_FALSE(ist_verlauf(fremd)) << fremd;
}

TEST(VerlaufstextTest, BegunAfreshAtAMoment_KeepsOnlyTheResultsLaterThanIt)
{
    const Verlaufseintrag frueher{{2026, 12, 15, 20, 14, 3, 60}, true, 5, Brettstand::offen};   // 19:14:03 UTC
    const Verlaufseintrag gleich{{2026, 12, 15, 19, 20, 0, 0}, false, 6, Brettstand::offen};    // 19:20:00 UTC
    // By its local clock this one looks the earliest, 14:20:01, yet 300 minutes behind UTC makes
    // it the latest. Comparing written times instead of moments would fail here.
    const Verlaufseintrag spaeter{{2026, 12, 15, 14, 20, 1, -300}, true, 7, Brettstand::offen}; // 19:20:01 UTC
    const std::string text = verlauf_anfuegen(verlauf_neu(), std::vector{frueher, gleich}) + "eine Notiz\n" + eintrag_schreiben(spaeter) + "\n";
    // The cut is exclusive: the result at the very moment goes, the one a second later stays. The
    // note goes too, as it names no moment.
    EXPECT_EQ(verlauf_ab(text, utc_sekunden(gleich.zeit)), verlauf_neu() + eintrag_schreiben(spaeter) + "\n");
    // With nothing later than the cut, the version line alone remains, so the text is still a
    // history.
    EXPECT_EQ(verlauf_ab(text, utc_sekunden(spaeter.zeit)), verlauf_neu());
}

// Each test gets its own folder and its own Verlauf, which asks pfad() for its file. ordner must
// stay declared before verlauf, so that the folder exists first and is removed last. The tests
// read and write the bytes directly through inhalt() and schreibe(), so that the file is checked
// apart from the code that keeps it.
class VerlaufStoreTest : public ::testing::Test {
protected:
    QString pfad() const { return ordner.filePath(verlauf_dateiname); }
    std::string inhalt() const
    {
        QFile f(pfad());
        // The marker keeps a missing or unreadable file apart from an empty one, so comparing with
        // "" proves that the file is there.
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : "<unreadable>";
    }
    void schreibe(const std::string& bytes) const
    {
        QFile f(pfad());
        // WriteOnly replaces the whole content. A failed ASSERT leaves only this helper, not the
        // test that called it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    QTemporaryDir ordner;
    Verlauf verlauf{[this] { return pfad(); }};
};

TEST_F(VerlaufStoreTest, EachResultIsAppended_AndWhatItDoesNotUnderstandStaysInPlace)
{
    EXPECT_EQ(verlauf.lesen().eintraege.size(), 0u);
    EXPECT_FALSE(QFile::exists(pfad())) << "reading makes nothing";
    ASSERT_TRUE(verlauf.eintragen(spiel(true, 12, Brettstand::verbunden)));
    EXPECT_EQ(inhalt(), "TAKU-Verlauf 1\n2026-12-15T20:14:03+01:00 gewonnen 12 verbunden\n");
    // Puts in a line that eintrag_lesen cannot read, below a valid result. The next entry must go
    // after it without touching it and without a warning.
    schreibe(inhalt() + "eine Zeile aus einer neueren Version\n");
    const Verlaufsergebnis zweites = verlauf.eintragen(spiel(false));
    EXPECT_TRUE(zweites);
    EXPECT_TRUE(zweites.warnung.isEmpty());
    EXPECT_EQ(inhalt(), "TAKU-Verlauf 1\n2026-12-15T20:14:03+01:00 gewonnen 12 verbunden\neine Zeile aus einer neueren Version\n"
                        "2026-12-15T20:14:03+01:00 verloren 20 offen\n");
    EXPECT_EQ(verlauf.lesen().eintraege, (std::vector<Verlaufseintrag>{spiel(true, 12, Brettstand::verbunden), spiel(false)}));

    // Both results carry exactly this moment, so neither is later and both go, and the line that
    // was not understood goes with them.
    ASSERT_TRUE(verlauf.loeschen(utc_sekunden(spiel(false).zeit)));
    EXPECT_EQ(inhalt(), "TAKU-Verlauf 1\n") << "cleared, it begins afresh";
}

TEST_F(VerlaufStoreTest, AFileThatIsNoHistory_IsKeptAsideByteForByteAndAFreshOneBegun)
{
    // The s suffix keeps the zero byte and what follows it; a plain literal turned into a string
    // would end there.
    const std::string fremd = "3\r\n1\r\n4\r\n\0binary"s;
    schreibe(fremd);
    const Verlaufsstand gelesen = verlauf.lesen();
    EXPECT_TRUE(gelesen.unverstanden);
    EXPECT_TRUE(gelesen.eintraege.empty());
    EXPECT_EQ(inhalt(), fremd) << "reading leaves it alone";

    // Writing, unlike reading, moves the foreign file aside. The entry still succeeds, and the
    // warning names where the old bytes went.
    const Verlaufsergebnis e = verlauf.eintragen(spiel(true));
    EXPECT_TRUE(e);
    EXPECT_TRUE(e.warnung.contains("TAKU_.verlauf.invalid")) << e.warnung.toStdString();
    QFile beiseite(ordner.filePath("TAKU_.verlauf.invalid"));
    ASSERT_TRUE(beiseite.open(QIODevice::ReadOnly));
    EXPECT_EQ(beiseite.readAll().toStdString(), fremd);
    EXPECT_EQ(inhalt(), verlauf_neu() + eintrag_schreiben(spiel(true)) + "\n");
}

TEST_F(VerlaufStoreTest, AFifoOrAFolderInItsPlace_NeverHangs_AndTheResultWaits)
{
    for (const bool fifo : {true, false}) {
        // Opening a FIFO for reading normally blocks until someone writes to it, so merely getting
        // past the next lines is part of the test.
        ASSERT_EQ(fifo ? mkfifo(pfad().toLocal8Bit().constData(), 0600) : ::mkdir(pfad().toLocal8Bit().constData(), 0700), 0);
        EXPECT_FALSE(verlauf.lesen().ergebnis) << fifo;
        const Verlaufsergebnis erstes = verlauf.eintragen(spiel(true));
        EXPECT_FALSE(erstes) << fifo;
        EXPECT_TRUE(erstes.warnung.contains("Verlaufsdatei")) << erstes.warnung.toStdString();
        // A second failure must add to the waiting results, not replace the first; lesen() then
        // shows both though no file holds them.
        EXPECT_FALSE(verlauf.eintragen(spiel(false)));
        EXPECT_EQ(verlauf.lesen().eintraege.size(), 2u) << "the results wait and are shown";
        // remove() takes away the FIFO but fails on a folder, where rmdir() then does it.
        ASSERT_TRUE(QDir(ordner.path()).remove(verlauf_dateiname) || QDir(ordner.path()).rmdir(verlauf_dateiname));
        // Writes what waits without a new result, in the order in which it was entered.
        ASSERT_TRUE(verlauf.nachtragen());
        EXPECT_EQ(verlauf_lesen(inhalt()), (std::vector<Verlaufseintrag>{spiel(true), spiel(false)}));
        // Frees the name for the second pass, where mkdir needs it.
        ASSERT_TRUE(QDir(ordner.path()).remove(verlauf_dateiname));
    }
}

TEST_F(VerlaufStoreTest, AReadOnlyHistoryIsLeftAsItIs)
{
    schreibe(verlauf_neu());
    ASSERT_EQ(::chmod(pfad().toLocal8Bit().constData(), 0444), 0);
    const Verlaufsergebnis e = verlauf.eintragen(spiel(true));
    // The failure is told by its own kind, and the refused result is kept in offen() instead of
    // being lost.
    EXPECT_EQ(e.datei.fehler, Dateifehler::nur_lesbar);
    EXPECT_EQ(inhalt(), verlauf_neu());
    EXPECT_EQ(verlauf.offen().size(), 1u);
}

TEST_F(VerlaufStoreTest, AtItsBound_TheOldestResultsGoAndTheNewestStays)
{
    // Just under the bound, then one more result.
    const std::string zeile = eintrag_schreiben(spiel(false)) + "\n";
    std::string voll = verlauf_neu();
    // Fills the file until one more line would pass verlauf_grenze, so the next result must push
    // an old one out.
    while (voll.size() + zeile.size() <= verlauf_grenze)
        voll += zeile;
    schreibe(voll);
    ASSERT_TRUE(verlauf.eintragen(spiel(true)));
    const std::string danach = inhalt();
    EXPECT_LE(danach.size(), verlauf_grenze);
    // Holds because both lines are equally long: gewonnen and verloren have eight letters each,
    // and the rest is the same.
    EXPECT_EQ(danach.size(), voll.size()) << "one line out, one in";
    EXPECT_TRUE(danach.starts_with(verlauf_neu()));
    EXPECT_EQ(verlauf_lesen(danach).back(), spiel(true));

    // A file past what is read at all is no history to append to: it is kept aside.
    schreibe(std::string(verlauf_neu()) + std::string(verlauf_lesegrenze, '#'));
    // The content starts with a valid version line, so only its length, which exceeds
    // verlauf_lesegrenze, makes it foreign.
    const Verlaufsergebnis e = verlauf.eintragen(spiel(true));
    EXPECT_TRUE(e);
    EXPECT_FALSE(e.datei.aufbewahrt.isEmpty());
    EXPECT_EQ(inhalt(), verlauf_neu() + eintrag_schreiben(spiel(true)) + "\n");
}

TEST_F(VerlaufStoreTest, AFullDisk_KeepsTheResultWaitingUntilThereIsSpaceAgain)
{
    // Declared outside the block so that the result outlives the limit; the checks and the later
    // entry then run without it.
    Verlaufsergebnis e;
    {
        const test::Dateigrenze grenze(8);
        ASSERT_TRUE(grenze.gesetzt());
        e = verlauf.eintragen(spiel(true));
    }

    EXPECT_EQ(e.datei.fehler, Dateifehler::kein_platz);
    EXPECT_TRUE(e.warnung.contains("TAKU_.verlauf")) << e.warnung.toStdString();
    EXPECT_TRUE(e.warnung.contains("Speicherplatz")) << e.warnung.toStdString();
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{verlauf_dateiname}) << "no copy is left";
    // The file is there but empty, as inhalt() would give its marker for a missing one.
    EXPECT_EQ(inhalt(), "") << "nothing half written";
    // The next entry also brings in the one that waited, and the older result comes first in the
    // file.
    ASSERT_TRUE(verlauf.eintragen(spiel(false)));
    EXPECT_EQ(verlauf_lesen(inhalt()), (std::vector<Verlaufseintrag>{spiel(true), spiel(false)}));
}

} // namespace
} // namespace taku
