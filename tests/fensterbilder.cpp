// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fensterbilder.h"

#include "frm_rueckblick.h"
#include "verlauf.h"
#include "stellung.h"
#include "pruef_taku.h"
#include "skriptzufall.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QListWidget>
#include <QTest>
#include <QTemporaryDir>

#include <algorithm>

namespace taku::test {

namespace {

QImage bild(QWidget* fenster)
{
    QApplication::processEvents();
    return fenster ? fenster->grab().toImage() : QImage();
}

} // namespace

std::vector<Fensterbild> fensterbilder()
{
    std::vector<Fensterbild> bilder;
    QTemporaryDir ordner;
    // Three dice moves with fixed throws (faces of dice 1, 2, 3 per throw).
    Skriptzufall zufall({5, 5, 2, 1, 5, 6, 6, 4, 6, 2, 3, 4, 4, 1, 3, 3, 6, 2, 1, 2, 5, 6, 3, 1, 2, 2, 4});
    PruefTAKU fenster(ordner.path(), &zufall);
    fenster.move(300, 40);
    fenster.show();
    QApplication::processEvents();
    for (int feld : {40, 31, 49}) {
        fenster.cmd_Feld_Click(feld);
        fenster.cmd_wuerfeln_Click();
    }
    fenster.cmd_Feld_Click(22);
    bilder.push_back({QStringLiteral("hauptfenster.png"), bild(&fenster)});

    // The drop-down menu is a window of its own.
    auto* menue = qobject_cast<QMenu*>(fenster.mnu_neu->associatedObjects().value(0));
    if (menue)
        menue->popup(fenster.mapToGlobal(QPoint(0, 0)));
    bilder.push_back({QStringLiteral("spielmenue.png"), bild(menue)});
    if (menue)
        menue->close();

    // So is a text box's context menu.
    QContextMenuEvent rechtsklick(QContextMenuEvent::Keyboard, QPoint(5, 5), fenster.txt_ged_Zahl->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(fenster.txt_ged_Zahl, &rechtsklick);
    QWidget* kontextmenue = QApplication::activePopupWidget();
    bilder.push_back({QStringLiteral("kontextmenue.png"), bild(kontextmenue)});
    if (kontextmenue)
        kontextmenue->close();

    for (int spiel = 0; spiel < 5; ++spiel) {
        spiel % 2 ? fenster.cmd_verloren_Click() : fenster.cmd_gewonnen_Click();
        QWidget* statistik = QApplication::activeModalWidget();
        if (spiel == 4)
            bilder.push_back({QStringLiteral("statistik.png"), bild(statistik)});
        if (statistik)
            statistik->hide();
    }
    // The history of forty games with fixed times, over what the five results wrote.
    {
        std::vector<Verlaufseintrag> spiele;
        for (int i = 0; i < 40; ++i)
            spiele.push_back({{2026, 11, 2 + i / 3, 18 + i % 3, 7 * i % 60, 0, 60}, i < 12 ? i % 3 != 1 : i < 17 ? false : i < 30 ? (i * 7) % 5 < 3 : i < 37, 12 + (i * 13) % 29,
                              i % 4 == 0 ? Brettstand::verbunden : i % 4 == 1 ? Brettstand::vermauert : Brettstand::offen});
        QFile datei(QDir(ordner.path()).filePath(verlauf_dateiname));
        if (datei.open(QIODevice::WriteOnly | QIODevice::Truncate))
            datei.write(QByteArray::fromStdString(verlauf_anfuegen(verlauf_neu(), spiele)));
    }
    fenster.mnu_Verlauf->trigger();
    QWidget* verlauf = QApplication::activeModalWidget();
    bilder.push_back({QStringLiteral("verlauf.png"), bild(verlauf)});
    if (verlauf)
        verlauf->close();

    for (QAction* menue : {fenster.mnu_Regeln, fenster.mnu_TovakWuerfel}) {
        menue->trigger();
        QWidget* seite = QApplication::activeModalWidget();
        bilder.push_back({menue == fenster.mnu_Regeln ? QStringLiteral("regeln.png") : QStringLiteral("tvk.png"), bild(seite)});
        if (seite)
            seite->close();
    }

    // A game late in its course: a winding chain from top to bottom, the dice all around.
    fenster.mnu_neu->trigger();
    Stellung::aufstellen(fenster.partie(), "..o.x.o.. o..xx.... ...x..o.x .o.xx.... ....x..o. o...xxo.. ..o..x... .x..xx.o. ....x...o");
    fenster.brett_zeigen();
    fenster.cmd_Feld_Click(40);
    bilder.push_back({QStringLiteral("verbindung.png"), bild(&fenster)});
    // The same with "Steine mit Zeichen", for a player who cannot tell red from green.
    fenster.mnu_Zeichen->trigger();
    bilder.push_back({QStringLiteral("steinzeichen.png"), bild(&fenster)});
    fenster.mnu_Zeichen->trigger();

    // A hint asked for in the middle of a game.
    fenster.mnu_neu->trigger();
    Stellung::aufstellen(fenster.partie(), "......... ..x...o.. ......... ....x.... ...o..... ....x.... ......... ..o...... .........");
    fenster.brett_zeigen();
    fenster.mnu_tipp->trigger();
    const bool beantwortet = QTest::qWaitFor([&] { return !fenster.tipp_laeuft(); }, 60000) && !fenster.lbl_Meldung->text().isEmpty();
    bilder.push_back({QStringLiteral("tipp.png"), beantwortet ? bild(&fenster) : QImage()});

    // The review of a whole game: a player who places every third stone without thinking, the
    // rest by the reference rule, and seeded dice.
    const std::uint64_t saat = 6;
    FesterZufall wuerfel(saat);
    PruefTAKU partie(ordner.path(), &wuerfel);
    partie.show();
    Ausspielzufall spieler(saat);
    for (int zug = 0; zug < 200 && partie.partie().lage().kette.empty() && partie.partie().lage().sperrsteine.empty(); ++zug) {
        const Bitstellung stellung = Bitstellung::von(partie.partie().spielfeld());
        partie.cmd_Feld_Click(spieler.unter(3) == 0 ? zufallsfeld(stellung, spieler) : referenzzug(stellung, spieler));
        if (partie.partie().lage().kette.empty())
            partie.cmd_wuerfeln_Click();
    }
    partie.mnu_Rueckblick->trigger();
    frm_Rueckblick* rueckblick = partie.rueckblick();
    const bool bewertet = rueckblick && QTest::qWaitFor([&] { return !rueckblick->laeuft(); }, 120000);
    // The board at the first placement that had a better field.
    if (bewertet) {
        const std::vector<Bewertung>& b = rueckblick->bewertungen();
        const auto besser = std::find_if(b.begin(), b.end(), [](const Bewertung& e) {
            const auto* zug = std::get_if<Zugbewertung>(&e);
            return zug && zug->verlust() > 0;
        });
        if (besser != b.end())
            rueckblick->lst_Zuege->setCurrentRow(static_cast<int>(besser - b.begin()));
    }
    bilder.push_back({QStringLiteral("rueckblick.png"), bewertet ? bild(rueckblick) : QImage()});
    return bilder;
}

} // namespace taku::test
