// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "infoseite.h"

#include "aussehen.h"
#include "malflaeche.h"
#include "seitentext.h"
#include "steuerelemente.h"
#include "zugang.h"

namespace taku {

namespace {

constexpr int spalte = 5; // where every printed line starts

// Our own neutral stand-ins where the pages name an address, a book or a person. Plain
// constants: the line lists may be built during another file's static initialisation.
constexpr const char* netzadresse = "www.example.org/tovak";
constexpr const char* buch_zeile = "\"Das große Buch der Tovak-Würfelspiele\", Beispielverlag, ISBN 978-0-00-000000-0";
constexpr const char* zweites_buch_zeile = "\"Brettspiele für lange Abende\", Beispielverlag, ISBN 978-0-00-000001-0";
constexpr const char* gruss_zeile = "Viel Vergnügen wünscht Ihnen Max Mustermann, Tel. 030 23125 000";

// The closing lines both pages share: where to find more games, the books, the greeting.
QStringList schluss_zeilen()
{
    return {
        QStringLiteral("Es gibt über hundert Spiele mit den Tovak'schen Würfeln auf ") + QString::fromUtf8(netzadresse),
        QStringLiteral("Einfache Glücksspiele, bösartige Gesellschaftsspiele, Wortspiele und beinharte"),
        QStringLiteral("Strategie-Spiele"),
        QString(),
        QStringLiteral("91 Spiele samt Tovak'scher Würfel finden Sie in dem Buch:"),
        QString::fromUtf8(buch_zeile),
        QString::fromUtf8(zweites_buch_zeile),
        QString(),
        QString::fromUtf8(gruss_zeile),
        QString(),
    };
}

} // namespace

Infoseite::Infoseite(const QString& titel, const QColor& hintergrund, QSize groesse, const QStringList& zeilen, QWidget* eltern)
    : Malflaeche(hintergrund, eltern)
{
    zugang_einrichten();
    setWindowFlags(aussehen::fester_rahmen);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(titel);
    setFixedSize(twips(0, 0, groesse.width(), groesse.height()).size());
    eigenes_aussehen(this, aussehen::ms_sans_serif(aussehen::seiten::schrift_punkt, false));
    mit_escape_schliessen(this);
    // Every paint reprints the whole page from the top.
    paint_handler_setzen([this, zeilen] {
        flaeche().loeschen();
        for (const QString& zeile : zeilen)
            zeile.isEmpty() ? flaeche().drucken() : flaeche().drucken(zeile, spalte);
    });
    auto* text = new Seitentext(zeilen, spalte, this);
    text->setGeometry(rect());
    text->setAccessibleName(titel);
    text->setFocus();
}

const QStringList& regeln_zeilen()
{
    static const QStringList zeilen = QStringList{
        QString(),
        QStringLiteral("Spielregeln für das Spiel TAKU") + QString(34, QLatin1Char(' ')) + QStringLiteral("Erfunden: 2.3.2009"),
        QString(),
        QStringLiteral("Das Ziel ist es, mit seinen Steinen zwei gegenüberliegende Seite zu verbinden."),
        QStringLiteral("Sie kämpfen gegen die Tovak'schen Würfel, die besetzen bis zu drei Felder pro Zug."),
        QStringLiteral("Durch zweimaliges Würfel wird eine Zahl von 0 bis 80 erzeugt: 9 * 1.Wurf - 2.Wurf"),
        QStringLiteral("Das wird durch Betätigung der Taste 'Würfeln' dreimal gemacht."),
        QString(),
        QStringLiteral("Sie können auf beliebige freie Felder setzen, indem Sie auf ein Feld klicken."),
        QStringLiteral("Sie dürfen nicht auf von den Würfeln schon besetzte Felder setzen."),
        QStringLiteral("Als Verbindung gelten nur senkrechte und waagerechte Nachbarn, keine diagonalen."),
        QString(),
        QStringLiteral("Sie beginnen mit dem Klicken auf ein Feld, danach drücken Sie die Würfel-Taste"),
        QString(),
        QStringLiteral("Sie können einen einzelnen Würfelstein fangen, indem Sie auf alle vier Felder"),
        QStringLiteral("um diesen Stein herum eigene setzen. Dieser geschlagene Stein wird durch einen"),
        QStringLiteral("eigenen ersetzt."),
        QString(),
        QStringLiteral("Wenn Sie gewonnen oder verloren haben, klicken Sie auf den entsprechenden Schalter."),
        QStringLiteral("Schummeln Sie aber nicht dabei!"),
        QStringLiteral("Es ist schwierig, einen einfachen Algorithmus für die Gewinnabfrage zu machen,"),
        QStringLiteral("Sollte es jemanden gelingen, so bitte ich ihn, mir diesen an taku@example.org zu"),
        QStringLiteral("senden, er erhält dafür einen Satz Tovak'scher Würfel!"),
        QString(),
        QStringLiteral("Die Wahrscheinlichkeit für die Würfel ein bestimmtes Feld zu besetzen beträgt 1/27"),
        QString(),
    } + schluss_zeilen();
    return zeilen;
}

const QStringList& tvk_zeilen()
{
    static const QStringList zeilen = QStringList{
        QString(),
        QStringLiteral("Die Tovak'schen Würfel:") + QString(43, QLatin1Char(' ')) + QStringLiteral("Erfunden 1975"),
        QString(),
        QStringLiteral("Die Tovak'schen Würfel bestehen aus einem Satz dreier unterschiedlicher Würfel,"),
        QStringLiteral("sie enthalten jede Zahl von 1 - 9 zweimal."),
        QStringLiteral("Die Summe der Augenzahlen jedes einzelnen beträgt 30, der Mittelwert ist 5."),
        QStringLiteral("Gegenüberliegende Augenzahlen ergeben in Summe entweder 9 oder 10 oder 11."),
        QString(),
        QStringLiteral("Die drei Tovak'schen Würfel sind derart gestaltet, daß es nach Wahl eines"),
        QStringLiteral("beliebigen Würfels immer einen anderen gibt, der mit einer Wahrscheinlichkeit"),
        QStringLiteral("von 17:16 eine höhere Augenzahl würfelt. So gewinnt zyklisch Würfel (III) gegen"),
        QStringLiteral("Würfel (IV), Würfel (IV) gegen Würfel (V) und Würfel (V) wiederum gegen Würfel (III)."),
        QStringLiteral("Es sind somit intransitive Würfel."),
        QString(),
        QStringLiteral("Die Wahrscheinlichkeit eine bestimmte Zahl zu erhalten beträgt 11/36, dh."),
        QStringLiteral("um 1/36 weniger als 1/3."),
        QStringLiteral("Die Wahrscheinlichkeit eine bestimmte Zahl doppelt zu erhalten beträgt 1/36."),
        QString(),
    } + schluss_zeilen();
    return zeilen;
}

QWidget* frm_Regeln(QWidget* eltern)
{
    namespace tabelle = aussehen::seiten;
    return new Infoseite(QStringLiteral("Regeln"), tabelle::regeln_hintergrund, {tabelle::regeln_breite, tabelle::regeln_hoehe}, regeln_zeilen(), eltern);
}

QWidget* frm_TVK(QWidget* eltern)
{
    namespace tabelle = aussehen::seiten;
    return new Infoseite(QStringLiteral("Tovak'sche Würfel"), tabelle::tvk_hintergrund, {tabelle::tvk_breite, tabelle::tvk_hoehe}, tvk_zeilen(), eltern);
}

} // namespace taku
