// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A long seeded run of everything a player can do, with the window checked against the core
// after every action.
#include "aussehen.h"
#include "bildpruefung.h"
#include "pruef_taku.h"
#include "verbindung.h"
#include "skriptzufall.h"
#include "statistikdatei.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <random>

namespace taku {
namespace {

QColor farbe_fuer(Feldzustand z)
{
    switch (z) {
    case Feldzustand::spieler: return aussehen::haupt::feld_spieler;
    case Feldzustand::wuerfel: return aussehen::haupt::feld_wuerfel;
    case Feldzustand::frei: break;
    }
    return aussehen::haupt::feld_frei;
}

::testing::AssertionResult stimmt_ueberein(test::PruefTAKU& f)
{
    const Spielfeld& s = f.partie().spielfeld();
    for (int n = 0; n < feld_anzahl; ++n) {
        const auto i = static_cast<std::size_t>(n);
        const bool spieler = s.spieler_steine()[i] != LEER, wuerfel = s.wuerfel_steine()[i] != LEER;
        if ((spieler && s.spieler_steine()[i] != n) || (wuerfel && s.wuerfel_steine()[i] != n))
            return ::testing::AssertionFailure() << "field " << n << " holds another number";
        if (spieler && wuerfel)
            return ::testing::AssertionFailure() << "field " << n << " is in both tables";
        if (f.cmd_Feld[i]->farbe() != farbe_fuer(s.zustand(n)))
            return ::testing::AssertionFailure() << "button " << n << " shows the wrong colour";
    }
    // The gold frames in the gaps are exactly the chain the core finds.
    const Feldliste kette = verbindung(s);
    const QImage& bild = f.oberflaeche().flaeche().bild();
    for (int n = 0; n < feld_anzahl && !bild.isNull(); ++n) {
        const QRect knopf = aussehen::haupt::feld(n);
        const bool gerahmt = test::farbe_bei(bild, QPointF(knopf.left() - 0.5, knopf.center().y())) == aussehen::haupt::verbindung_farbe;
        if (gerahmt != (std::find(kette.begin(), kette.end(), n) != kette.end()))
            return ::testing::AssertionFailure() << "field " << n << (gerahmt ? " is framed outside the chain" : " of the chain is not framed");
    }
    return ::testing::AssertionSuccess();
}

// A player who builds one column: its lowest field not yet the player's, or, where a dice stone
// stands there, a free neighbour that helps to enclose it; -1 when there is nothing to do.
int spaltenzug(const Spielfeld& s, int spalte)
{
    for (int zeile = 0; zeile < seitenlaenge; ++zeile) {
        const int n = seitenlaenge * zeile + spalte;
        if (s.zustand(n) == Feldzustand::spieler)
            continue;
        if (s.zustand(n) == Feldzustand::frei)
            return n;
        const int nachbarn[] = {spalte > 0 ? n - 1 : -1, spalte < seitenlaenge - 1 ? n + 1 : -1, n - seitenlaenge, n + seitenlaenge};
        for (int m : nachbarn)
            if (m >= 0 && m < feld_anzahl && s.zustand(m) == Feldzustand::frei)
                return m;
    }
    return -1;
}

TEST(DauerTest, TwentyThousandRandomActions_KeepWindowCoreAndFileInStep)
{
    QTemporaryDir ordner;
    test::FesterZufall wuerfel(2009);
    test::PruefTAKU fenster(ordner.path(), &wuerfel);
    fenster.show();
    std::mt19937 zufall(1975);
    auto wahl = [&](int bis) { return std::uniform_int_distribution<int>(0, bis - 1)(zufall); };

    int mit_kette = 0, spalte = 4;
    for (int aktion = 0; aktion < 20000; ++aktion) {
        const int art = wahl(100);
        if (art < 45) {
            // Mostly building one column, so that chains are made and broken again.
            const int gebaut = spaltenzug(fenster.partie().spielfeld(), spalte);
            const int feld = wahl(10) < 7 && gebaut >= 0 ? gebaut : wahl(feld_anzahl);
            fenster.cmd_Feld[static_cast<std::size_t>(feld)]->click();
        } else if (art < 85) {
            fenster.cmd_wuerfeln->click();
        } else if (art < 93) {
            (art % 2 ? fenster.cmd_gewonnen : fenster.cmd_verloren)->click();
            QWidget* statistik = QApplication::activeModalWidget();
            ASSERT_NE(statistik, nullptr) << "action " << aktion;
            art % 4 < 2 ? statistik->hide() : (void)statistik->close();
        } else if (art < 97) {
            if (art == 96) {
                fenster.mnu_neu->trigger();
                spalte = wahl(seitenlaenge);
            }
        } else {
            (art % 2 ? fenster.mnu_Regeln : fenster.mnu_TovakWuerfel)->trigger();
            QWidget* seite = QApplication::activeModalWidget();
            ASSERT_NE(seite, nullptr) << "action " << aktion;
            seite->grab();
            seite->close();
        }
        if (aktion % 64 == 0)
            QCoreApplication::processEvents();
        ASSERT_TRUE(stimmt_ueberein(fenster)) << "after action " << aktion;
        mit_kette += !verbindung(fenster.partie().spielfeld()).empty();
    }

    EXPECT_GT(mit_kette, 0) << "the run must make connections, or the frame check proves nothing";

    // What the window shows is what the buttons hold: one look at the pixels at the end.
    const QImage bild = fenster.oberflaeche().grab().toImage();
    for (int n = 0; n < feld_anzahl; ++n)
        EXPECT_EQ(test::farbe_bei(bild, QRectF(aussehen::haupt::feld(n)).center()), fenster.cmd_Feld[static_cast<std::size_t>(n)]->farbe()) << n;

    QFile datei(QDir(ordner.path()).filePath(statistik_dateiname));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray inhalt = datei.readAll();
    const Statistik& s = fenster.statistik();
    EXPECT_GT(s.gesamte_partien(), 100);
    EXPECT_EQ(statistik_lesen(inhalt.toStdString()), (Zaehlerstaende{s.gewonnene_partien(), s.verlorene_partien(), s.gesamte_partien()}));
}

} // namespace
} // namespace taku
