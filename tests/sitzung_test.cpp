// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The session's rules without a window: what a sequence of commands does to the kept game, the
// counts, the analyses and the way out. The analyses are a fake whose results the test hands over.
#include "aufgeschriebene_partien.h"
#include "dateigrenze.h"
#include "partiedatei.h"
#include "sitzung.h"
#include "sitzungszugang.h"
#include "skriptzufall.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>


namespace taku {
namespace {

// Analyses that run nowhere: each is recorded, and the test hands its results over. One the
// session has let go hands over nothing, as the real ones promise.
class Handanalysen final : public Analysen {
public:
    struct Lauf {
        std::function<void(const Tipp&)> tipp;
        std::function<void(const Bewertung&)> eintrag;
        std::function<void()> fertig;
        bool laeuft = true;
    };

    std::unique_ptr<Analyse> tipp(const Bitstellung&, std::function<void(const Tipp&)> fertig) override
    {
        tipps.push_back(std::make_shared<Lauf>(Lauf{std::move(fertig), {}, {}}));
        return std::make_unique<Griff>(tipps.back());
    }
    std::unique_ptr<Analyse> rueckblick(const Spielverlauf&, std::function<void(const Bewertung&)> eintrag, std::function<void()> fertig) override
    {
        if (ohne_thread)
            return nullptr;
        rueckblicke.push_back(std::make_shared<Lauf>(Lauf{{}, std::move(eintrag), std::move(fertig)}));
        return std::make_unique<Griff>(rueckblicke.back());
    }

    // Copies first: the session may let the analysis go while its result is handed over.
    static void tipp_liefern(const Lauf& l, const Tipp& t)
    {
        if (l.laeuft)
            std::function(l.tipp)(t);
    }
    static void bewertung_liefern(const Lauf& l, const Bewertung& b)
    {
        if (l.laeuft)
            std::function(l.eintrag)(b);
    }
    static void fertig_liefern(const Lauf& l)
    {
        if (l.laeuft)
            std::function(l.fertig)();
    }

    std::vector<std::shared_ptr<Lauf>> tipps, rueckblicke;
    bool ohne_thread = false;

private:
    struct Griff final : Analyse {
        explicit Griff(std::shared_ptr<Lauf> l) : lauf(std::move(l)) {}
        ~Griff() override { lauf->laeuft = false; }
        std::shared_ptr<Lauf> lauf;
    };
};

class SitzungTest : public ::testing::Test {
protected:
    void SetUp() override { starten(statistik.path()); }

    // A fresh session, as at a start with no game kept.
    void starten(const QString& statistik_ordner)
    {
        sitzung.reset();
        QFile::remove(QDir(zustand.path()).filePath("partie-1.taku"));
        auto fake = std::make_unique<Handanalysen>();
        analysen = fake.get();
        sitzung = std::make_unique<Sitzung>(Ablage{statistik_ordner, zustand.path(), {}}, &wuerfel, std::move(fake));
        QObject::connect(sitzung.get(), &Sitzung::tipp_da, [this](const Tipp& t) { gezeigte_tipps.push_back(t.feld); });
        QObject::connect(sitzung.get(), &Sitzung::bewertet, [this] { ++bewertungen; });
        QObject::connect(sitzung.get(), &Sitzung::weitergespielt, [this](bool lief) { weiter += lief ? '1' : '0'; });
        sitzung->neues_spiel();
        sitzung->statistik_laden();
        QStringList hinweise;
        sitzung->fortsetzen(hinweise);
        // Every write from now on is done when the call returns.
        test::Sitzungszugang::schreiber(*sitzung).abschliessen();
    }

    // One letter a command: s a placement on the first free field, w the dice, t a hint asked,
    // T the newest hint's answer, r a review started, b one rating of the newest review, f its
    // end, g won, v lost, n a new game.
    void spielen(const std::string& befehle)
    {
        for (const char b : befehle)
            switch (b) {
            case 's':
                for (int n = 0; n < feld_anzahl && !sitzung->setzen(n).angenommen; ++n) {
                }
                break;
            case 'w': sitzung->wuerfeln(); break;
            case 't': sitzung->tipp_fragen(); break;
            case 'T': Handanalysen::tipp_liefern(*analysen->tipps.back(), Tipp{77, {}}); break;
            case 'r': sitzung->rueckblick_starten(); break;
            case 'b': Handanalysen::bewertung_liefern(*analysen->rueckblicke.back(), Zugbewertung{}); break;
            case 'f': Handanalysen::fertig_liefern(*analysen->rueckblicke.back()); break;
            case 'g': sitzung->gewonnen(); break;
            case 'v': sitzung->verloren(); break;
            case 'n': sitzung->neu(); break;
            default: FAIL() << "unknown command " << b;
            }
    }

    bool aufbewahrt() const { return QFile::exists(QDir(zustand.path()).filePath("partie-1.taku")); }
    QByteArray statistikdatei() const
    {
        QFile f(QDir(statistik.path()).filePath(statistik_dateiname));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir statistik, zustand;
    test::FesterZufall wuerfel{7};
    Handanalysen* analysen = nullptr;
    std::unique_ptr<Sitzung> sitzung;
    std::vector<int> gezeigte_tipps;
    int bewertungen = 0;
    std::string weiter; // for each move, whether a review was still running
};

TEST_F(SitzungTest, CommandSequences_KeepTheGame_StopAnalyses_AndCountEachResultOnce)
{
    struct Fall {
        const char* befehle;
        bool tipp_laeuft, rueckblick_laeuft, aufbewahrt;
        int gezeigte_tipps, bewertungen;
        int tipp_analysen; // started
        const char* weiter;
        const char* statistik; // the file's bytes
    };
    const std::vector<Fall> faelle = {
        {"", false, false, false, 0, 0, 0, "", "0\r\n0\r\n0\r\n"},
        {"s", false, false, true, 0, 0, 0, "0", "0\r\n0\r\n0\r\n"},
        {"sw", false, false, true, 0, 0, 0, "00", "0\r\n0\r\n0\r\n"},
        // A hint: its analysis runs until its answer comes, which the board then shows.
        {"swt", true, false, true, 0, 0, 1, "00", "0\r\n0\r\n0\r\n"},
        {"swtT", false, false, true, 1, 0, 1, "00", "0\r\n0\r\n0\r\n"},
        // A move before the answer: the analysis stops, and its answer, too late, shows nothing.
        {"swtsT", false, false, true, 0, 0, 1, "000", "0\r\n0\r\n0\r\n"},
        // Asked again for the same board: no second search; the answer shown is shown again.
        {"swtt", true, false, true, 0, 0, 1, "00", "0\r\n0\r\n0\r\n"},
        {"swttT", false, false, true, 1, 0, 1, "00", "0\r\n0\r\n0\r\n"},
        {"swtTt", false, false, true, 2, 0, 1, "00", "0\r\n0\r\n0\r\n"},
        // A new board asks anew.
        {"swtTswt", true, false, true, 1, 0, 2, "0000", "0\r\n0\r\n0\r\n"},
        // A review stops at the next move, and says so; one done meanwhile ran no more.
        {"srbw", false, false, true, 0, 1, 0, "01", "0\r\n0\r\n0\r\n"},
        {"srbfw", false, false, true, 0, 1, 0, "00", "0\r\n0\r\n0\r\n"},
        {"srbbf", false, false, true, 0, 2, 0, "0", "0\r\n0\r\n0\r\n"},
        // A result ends the kept game and counts once per press; the board stays and plays on,
        // kept no more.
        {"swg", false, false, false, 0, 0, 0, "00", "1\r\n0\r\n1\r\n"},
        {"swgsv", false, false, false, 0, 0, 0, "000", "1\r\n1\r\n2\r\n"},
        // "neu" ends the kept game and the review; the new game is kept from its first placement.
        {"swn", false, false, false, 0, 0, 0, "00", "0\r\n0\r\n0\r\n"},
        {"srn", false, false, false, 0, 0, 0, "0", "0\r\n0\r\n0\r\n"},
        {"swgns", false, false, true, 0, 0, 0, "000", "1\r\n0\r\n1\r\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.befehle);
        starten(statistik.path());
        gezeigte_tipps.clear();
        bewertungen = 0;
        weiter.clear();
        QFile::remove(QDir(statistik.path()).filePath(statistik_dateiname));
        sitzung->statistik_laden();
        spielen(f.befehle);
        EXPECT_EQ(sitzung->tipp_laeuft(), f.tipp_laeuft);
        EXPECT_EQ(sitzung->rueckblick_laeuft(), f.rueckblick_laeuft);
        EXPECT_EQ(aufbewahrt(), f.aufbewahrt);
        EXPECT_EQ(static_cast<int>(gezeigte_tipps.size()), f.gezeigte_tipps);
        EXPECT_EQ(static_cast<int>(analysen->tipps.size()), f.tipp_analysen);
        EXPECT_EQ(bewertungen, f.bewertungen);
        EXPECT_EQ(weiter, f.weiter);
        EXPECT_EQ(statistikdatei(), QByteArray(f.statistik));
    }
}

TEST_F(SitzungTest, AHintAnswer_IsTakenByTheGame_AndAReviewWithoutAThreadDoesNotBegin)
{
    spielen("swtT");
    ASSERT_EQ(gezeigte_tipps, std::vector<int>{77});
    ASSERT_TRUE(sitzung->partie().lage().tipp);
    EXPECT_EQ(sitzung->partie().lage().tipp->feld, 77);
    EXPECT_EQ(sitzung->partie().lage().meldung, Meldung::tipp);

    analysen->ohne_thread = true;
    EXPECT_FALSE(sitzung->rueckblick_starten());
    EXPECT_FALSE(sitzung->rueckblick_laeuft());
}

TEST_F(SitzungTest, TheWayOut_ClosesWhereNothingIsLost_AsksWhereGamesWait_AndEndsWithStatusOneOnlyWithResultsUnsaved)
{
    // Nothing waits: the window may close, and the exit command closes.
    spielen("sw");
    EXPECT_TRUE(sitzung->schliessen_erlaubt());
    EXPECT_EQ(sitzung->beenden(), Sitzung::Schritt::schliessen);
    EXPECT_EQ(sitzung->letzte_sicherung(), 0);

    // A folder that is not there: the won game waits, and leaving would lose it.
    const QString fehlt = QDir(statistik.path()).filePath("fehlt");
    starten(fehlt);
    spielen("sg");
    EXPECT_TRUE(sitzung->statistik().vorgemerkt());
    EXPECT_TRUE(sitzung->notausgang_text().endsWith("Nicht gespeichert: 1 gewonnen, 0 verloren.")) << sitzung->notausgang_text().toStdString();
    EXPECT_FALSE(sitzung->schliessen_erlaubt());
    EXPECT_EQ(sitzung->beenden(), Sitzung::Schritt::fragen);
    EXPECT_TRUE(sitzung->fragetext().endsWith("Wer jetzt beendet, verliert die nicht gespeicherten Ergebnisse.")) << sitzung->fragetext().toStdString();
    EXPECT_EQ(sitzung->beenden(), Sitzung::Schritt::frage_steht) << "asked once";
    EXPECT_FALSE(sitzung->schliessen_erlaubt()) << "the question stands";
    sitzung->frage_vorbei();
    EXPECT_EQ(sitzung->ausgang(), Sitzung::Ausgang::spielt);

    // Made meanwhile, the folder takes the game at the next try.
    ASSERT_TRUE(QDir().mkpath(fehlt));
    EXPECT_EQ(sitzung->beenden(), Sitzung::Schritt::schliessen);
    EXPECT_FALSE(sitzung->statistik().vorgemerkt());

    // Ended from outside with a game unsaved: nobody is asked, and the status says it was lost.
    starten(QDir(statistik.path()).filePath("fehlt/auch/nicht"));
    spielen("sv");
    sitzung->aufgeben();
    EXPECT_EQ(sitzung->beenden(), Sitzung::Schritt::weiter) << "nobody is there to answer";
    EXPECT_EQ(sitzung->letzte_sicherung(), 1);
    sitzung->schliessen(1);
    EXPECT_EQ(sitzung->ausgangsstatus(), 1);
    EXPECT_EQ(sitzung->ausgang(), Sitzung::Ausgang::schliesst);
    EXPECT_EQ(sitzung->beenden(), Sitzung::Schritt::weiter);
}

TEST_F(SitzungTest, AResult_GoesIntoTheHistoryWithItsPlacementsAndBoard_AndLoeschenBeginsItAfresh)
{
    struct Fall {
        const char* aufgeschrieben;
        bool gewonnen;
        Brettstand brett;
    };
    const Fall faelle[] = {
        {test::verbundene_partie, true, Brettstand::verbunden},
        {test::vermauerte_partie, false, Brettstand::vermauert},
        {test::offene_partie, true, Brettstand::offen},
    };
    std::vector<Verlaufseintrag> erwartet;
    for (const Fall& f : faelle) {
        const std::variant<Spielverlauf, Partiedateifehler> gelesen = partie_lesen(f.aufgeschrieben);
        ASSERT_TRUE(std::holds_alternative<Spielverlauf>(gelesen));
        ASSERT_TRUE(test::Sitzungszugang::partie(*sitzung).nachspielen(std::get<Spielverlauf>(gelesen)));
        const QDateTime vorher = QDateTime::currentDateTime();
        const Speicherergebnis e = f.gewonnen ? sitzung->gewonnen() : sitzung->verloren();
        EXPECT_FALSE(e.melden()) << e.warnung().toStdString();
        const std::vector<Verlaufseintrag> eintraege = sitzung->verlauf().lesen().eintraege;
        ASSERT_EQ(eintraege.size(), erwartet.size() + 1);
        const Verlaufseintrag& neu = eintraege.back();
        EXPECT_EQ(neu.gewonnen, f.gewonnen);
        EXPECT_EQ(neu.brett, f.brett);
        EXPECT_EQ(neu.platzierungen, QString(f.aufgeschrieben).count(QStringLiteral("\nS ")));
        // The clock as it read then, with its offset.
        const QDateTime danach = QDateTime::currentDateTime();
        const qint64 utc = ortszeit(neu.zeit).toSecsSinceEpoch() - neu.zeit.versatz * 60;
        EXPECT_GE(utc, vorher.toSecsSinceEpoch());
        EXPECT_LE(utc, danach.toSecsSinceEpoch());
        EXPECT_EQ(neu.zeit.versatz * 60, danach.offsetFromUtc());
        erwartet.push_back(neu);
    }
    EXPECT_EQ(statistikdatei(), "2\r\n1\r\n3\r\n");

    EXPECT_FALSE(sitzung->statistik_loeschen().melden());
    EXPECT_EQ(statistikdatei(), "0\r\n0\r\n0\r\n");
    EXPECT_TRUE(sitzung->verlauf().lesen().eintraege.empty());
    QFile verlauf(QDir(statistik.path()).filePath(verlauf_dateiname));
    ASSERT_TRUE(verlauf.open(QIODevice::ReadOnly));
    EXPECT_EQ(verlauf.readAll().toStdString(), verlauf_neu());
}

TEST_F(SitzungTest, AHistoryThatCannotBeWritten_LeavesTheCountCounted_IsToldOnce_AndCatchesUpLater)
{
    // A file size limit lets the short statistics file be written and stops the history.
    Speicherergebnis erstes, zweites;
    {
        const test::Dateigrenze grenze(12);
        ASSERT_TRUE(grenze.gesetzt());
        erstes = sitzung->gewonnen();
        zweites = sitzung->verloren();
    }

    EXPECT_TRUE(erstes) << "the count is saved";
    EXPECT_TRUE(erstes.melden());
    EXPECT_TRUE(erstes.warnung().contains(verlauf_dateiname)) << erstes.warnung().toStdString();
    EXPECT_TRUE(erstes.warnung().contains("Speicherplatz")) << erstes.warnung().toStdString();
    EXPECT_TRUE(zweites) << "the count is saved";
    EXPECT_FALSE(zweites.melden()) << "told once: " << zweites.warnung().toStdString();
    EXPECT_EQ(statistikdatei(), "1\r\n1\r\n2\r\n");

    EXPECT_FALSE(sitzung->gewonnen().melden());
    std::vector<bool> ergebnisse;
    for (const Verlaufseintrag& e : sitzung->verlauf().lesen().eintraege)
        ergebnisse.push_back(e.gewonnen);
    EXPECT_EQ(ergebnisse, (std::vector<bool>{true, false, true})) << "the two that waited came first";
    EXPECT_TRUE(sitzung->verlauf().offen().empty());
}

TEST_F(SitzungTest, AResultWhoseCountWaits_WaitsForTheHistoryToo_AndAClearThatFailsIsAlwaysTold)
{
    // The statistics file made read-only by its owner: the win waits to be counted, and stays out
    // of the history until its count is in the file.
    const QString dat = QDir(statistik.path()).filePath(statistik_dateiname);
    ASSERT_TRUE(QFile::setPermissions(dat, QFileDevice::ReadOwner));
    EXPECT_FALSE(sitzung->gewonnen());
    EXPECT_TRUE(sitzung->verlauf().lesen().eintraege.size() == 1 && !QFile::exists(QDir(statistik.path()).filePath(verlauf_dateiname)))
        << "shown as waiting, not written";
    ASSERT_TRUE(QFile::setPermissions(dat, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_FALSE(sitzung->verloren().melden());
    EXPECT_EQ(statistikdatei(), "1\r\n1\r\n2\r\n");
    std::vector<bool> ergebnisse;
    for (const Verlaufseintrag& e : sitzung->verlauf().lesen().eintraege)
        ergebnisse.push_back(e.gewonnen);
    EXPECT_EQ(ergebnisse, (std::vector<bool>{true, false}));

    // A read-only history: its failure is told once for the results, and a clear that fails is
    // told however often it fails, for it is not tried again.
    const QString verlauf = QDir(statistik.path()).filePath(verlauf_dateiname);
    ASSERT_TRUE(QFile::setPermissions(verlauf, QFileDevice::ReadOwner));
    EXPECT_TRUE(sitzung->gewonnen().melden());
    EXPECT_FALSE(sitzung->gewonnen().melden());
    for (int mal = 0; mal < 2; ++mal) {
        const Speicherergebnis geloescht = sitzung->statistik_loeschen();
        EXPECT_TRUE(geloescht) << "the counts are cleared";
        EXPECT_TRUE(geloescht.warnung().contains("Der Verlauf konnte nicht gelöscht werden.")) << geloescht.warnung().toStdString();
    }
}

TEST_F(SitzungTest, Closing_StopsEveryAnalysis_AndAnEndAskedFromOutsideEndsTheSettingsWaitToo)
{
    spielen("swrt");
    ASSERT_TRUE(sitzung->tipp_laeuft());
    ASSERT_TRUE(sitzung->rueckblick_laeuft());
    sitzung->schliessen();
    EXPECT_FALSE(analysen->tipps.back()->laeuft);
    EXPECT_FALSE(analysen->rueckblicke.back()->laeuft);
    EXPECT_FALSE(sitzung->partie().lage().tipp);

    bool verlangt = false;
    sitzung->ende_erkennen_mit([&verlangt] { return verlangt; });
    EXPECT_FALSE(sitzung->ende_verlangt());
    verlangt = true;
    EXPECT_TRUE(sitzung->ende_verlangt());
}

TEST(SchreiberTest, JobsRunInOrderOffTheCallersThread_AJobOvertakenBeforeItStartsIsDropped_AndAfterTheCloseEachRunsAtOnce)
{
    Schreiber schreiber;
    std::mutex mutex;
    std::condition_variable signal;
    bool begonnen = false, weiter = false;
    std::vector<int> gelaufen;
    const std::thread::id aufrufer = std::this_thread::get_id();
    std::thread::id faden;
    schreiber.geben([&] {
        std::unique_lock sperre(mutex);
        faden = std::this_thread::get_id();
        begonnen = true;
        signal.notify_all();
        signal.wait(sperre, [&] { return weiter; });
        gelaufen.push_back(1);
    });
    {
        std::unique_lock sperre(mutex);
        signal.wait(sperre, [&] { return begonnen; });
    }
    // While the first runs, two more come: the second never starts.
    schreiber.geben([&] { gelaufen.push_back(2); });
    schreiber.geben([&] { gelaufen.push_back(3); });
    {
        const std::lock_guard sperre(mutex);
        weiter = true;
    }
    signal.notify_all();
    schreiber.abschliessen();
    EXPECT_EQ(gelaufen, (std::vector<int>{1, 3}));
    EXPECT_NE(faden, aufrufer);
    schreiber.geben([&] { gelaufen.push_back(4); });
    EXPECT_EQ(gelaufen, (std::vector<int>{1, 3, 4})) << "done when the call returns";
}

} // namespace
} // namespace taku

int main(int argc, char* argv[])
{
    QCoreApplication anwendung(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
