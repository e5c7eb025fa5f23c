// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The file-safety module as any store uses it: one change in one call, what is not understood
// kept aside, and the lock a running TAKU holds for its whole life.
#include "dateiaenderung.h"
#include "qstring_ausgabe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace taku {
namespace {

QString phrase_notiz(const QString& pfad) { return QStringLiteral("die Notiz %1").arg(pfad); }

class DateienTest : public ::testing::Test {
protected:
    QString pfad(const QString& name = QStringLiteral("notiz.txt")) const { return ordner.filePath(name); }
    QByteArray inhalt(const QString& name) const
    {
        QFile f(pfad(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void schreibe(const QString& name, const QByteArray& bytes) const
    {
        QFile f(pfad(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A store of its own: lines of "ok", one more at each change; anything else it does not understand.
    Dateiergebnis zeile_anhaengen()
    {
        return datei_aendern(pfad(), phrase_notiz, std::chrono::milliseconds(500), schlafen, [](const Dateiinhalt& jetzt) -> std::optional<std::string> {
            if (jetzt.bytes.find_first_not_of("ok\n") != std::string::npos)
                return std::nullopt;
            return jetzt.bytes + "ok\n";
        });
    }
    Dauersperre sperre(const QString& name = QStringLiteral("laeuft.lock")) const
    {
        const Fund fund = datei_finden(pfad(), phrase_notiz);
        EXPECT_EQ(fund.fehler, Dateifehler::keiner);
        return Dauersperre(fund.ort, name.toStdString());
    }

    QTemporaryDir ordner;
    Schlafen schlafen;
};

TEST_F(DateienTest, AChange_GoesThroughTheStoreAndWhatItCannotReadIsKeptAsideByteForByte)
{
    ASSERT_TRUE(zeile_anhaengen());
    ASSERT_TRUE(zeile_anhaengen());
    EXPECT_EQ(inhalt("notiz.txt"), "ok\nok\n");

    const QByteArray fremd("ok\n\xff\x00 fremd", 11);
    schreibe("notiz.txt", fremd);
    schreibe("notiz.txt.unlesbar", "kept by an earlier version");
    const Dateiergebnis ergebnis = zeile_anhaengen();
    ASSERT_TRUE(ergebnis);
    EXPECT_EQ(ergebnis.aufbewahrt, pfad("notiz.txt.invalid"));
    EXPECT_EQ(inhalt("notiz.txt.invalid"), fremd);
    EXPECT_EQ(inhalt("notiz.txt"), "ok\n") << "begun afresh";
    EXPECT_EQ(inhalt("notiz.txt.unlesbar"), "kept by an earlier version");

    schreibe("notiz.txt", "fremd");
    EXPECT_EQ(zeile_anhaengen().aufbewahrt, pfad("notiz.txt.invalid.2")) << "nothing kept is ever replaced";
    EXPECT_EQ(inhalt("notiz.txt.invalid"), fremd);
    EXPECT_FALSE(QFile::exists(pfad("notiz.txt.lock"))) << "the short lock's name goes with it";
}

TEST_F(DateienTest, WhatWasKeptAside_IsStillNamedWhenAnotherTakuChangedTheFileBeforeTheWrite)
{
    schreibe("notiz.txt", "fremd");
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
    EXPECT_EQ(ergebnis.aufbewahrt, pfad("notiz.txt.invalid"));
    EXPECT_EQ(inhalt("notiz.txt.invalid"), "fremd");
    EXPECT_EQ(inhalt("notiz.txt"), "ok\nok\n") << "the other's line kept, this one added";
}

TEST_F(DateienTest, Errors_NameTheFileAsItsStoreDoes)
{
    ASSERT_EQ(::mkfifo(pfad().toLocal8Bit().constData(), 0600), 0);
    const Dateiergebnis ergebnis = zeile_anhaengen();
    EXPECT_EQ(ergebnis.fehler, Dateifehler::keine_normale_datei);
    EXPECT_TRUE(ergebnis.beim_lesen);
    EXPECT_EQ(ergebnis.datei, phrase_notiz(pfad()));

    const Dateistand gelesen = datei_einlesen(pfad(), phrase_notiz);
    EXPECT_EQ(gelesen.ergebnis.fehler, Dateifehler::keine_normale_datei);
    EXPECT_EQ(gelesen.ergebnis.datei, phrase_notiz(pfad()));
}

TEST_F(DateienTest, ALifelongLock_HoldsAgainstEveryOtherTakerAcrossAtomicReplacesAndIsFreeAfter)
{
    ASSERT_TRUE(zeile_anhaengen());
    {
        const Dauersperre erste = sperre();
        ASSERT_EQ(erste.stand(), Dauersperre::Stand::gehalten);
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(zeile_anhaengen()) << "the data file is replaced under it";
        EXPECT_EQ(sperre().stand(), Dauersperre::Stand::besetzt);
        Dauersperre andere = sperre(QStringLiteral("andere.lock"));
        EXPECT_EQ(andere.stand(), Dauersperre::Stand::gehalten) << "another name, another lock";
        andere = sperre(QStringLiteral("dritte.lock"));
        EXPECT_EQ(andere.stand(), Dauersperre::Stand::gehalten);
        EXPECT_EQ(sperre(QStringLiteral("andere.lock")).stand(), Dauersperre::Stand::gehalten) << "assigned over, the lock before is let go";
        EXPECT_EQ(sperre(QStringLiteral("dritte.lock")).stand(), Dauersperre::Stand::besetzt);
    }
    EXPECT_TRUE(QFile::exists(pfad("laeuft.lock"))) << "the name stays";
    EXPECT_EQ(sperre().stand(), Dauersperre::Stand::gehalten);
}

TEST_F(DateienTest, ALifelongLock_IsReleasedWhenItsHolderIsKilled)
{
    int rohr[2];
    ASSERT_EQ(::pipe(rohr), 0);
    const Fund fund = datei_finden(pfad(), phrase_notiz);
    ASSERT_EQ(fund.fehler, Dateifehler::keiner);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        const Dauersperre gehalten(fund.ort, "laeuft.lock");
        const char gut = gehalten.stand() == Dauersperre::Stand::gehalten ? '1' : '0';
        (void)!::write(rohr[1], &gut, 1);
        for (;;)
            ::pause();
    }
    char gut = 0;
    ASSERT_EQ(::read(rohr[0], &gut, 1), 1);
    EXPECT_EQ(gut, '1');
    EXPECT_EQ(sperre().stand(), Dauersperre::Stand::besetzt);
    ::kill(kind, SIGKILL);
    ::waitpid(kind, nullptr, 0);
    ::close(rohr[0]);
    ::close(rohr[1]);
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
        EXPECT_EQ(versuch.stand(), Dauersperre::Stand::fehlgeschlagen);
        EXPECT_EQ(versuch.fehler(), Dateifehler::keine_normale_datei);
        EXPECT_EQ(versuch.datei(), phrase_sperrdatei(pfad(name)));
    }
    EXPECT_FALSE(QFile::exists(pfad("ziel"))) << "nothing made behind the link";
}

} // namespace
} // namespace taku
