// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "infoseite.h"

#include "aussehen.h"
#include "malflaeche.h"
#include "seitentext.h"
#include "steuerelemente.h"
#include "zugang.h"

#include <QCoreApplication>

#include <algorithm>

namespace taku {

namespace {

// Builds two windows of fixed text. frm_Regeln and frm_TVK collect a page's lines, already
// translated, and hand them to the Infoseite constructor, whose paint handler prints them from the
// top at each paint. A Seitentext child laid over the whole page holds the same lines for the
// caret and the screen reader; both get the same column, so the character boxes lie on the printed
// text. The lines are fixed when the window is made: a change of language reaches a page only when
// it is built anew.
constexpr int spalte = 5; // where every printed line starts

// Our own neutral stand-ins where the pages name an address, a book or a person.
constexpr const char* netzadresse = "www.example.org/tovak";

// The lookup gets a variable, which Qt's extraction tool cannot read; so each literal is marked
// with QT_TRANSLATE_NOOP where it stands, and its context must be the same "Infoseite" as here.
// Without a translation the German source comes back.
QString text(const char* quelle) { return QCoreApplication::translate("Infoseite", quelle); }

// A heading with a note at the right, set off by blanks as the page has it; a translation of
// another length gets as many blanks more or fewer, so the note stays about where it stood.
QString kopfzeile(const char* links, int blanks, const char* rechts)
{
    const QString uebersetzt = text(links);
    // The rules' heading has 30 characters and 34 blanks, so the note starts after 64. A
    // translation of 24 characters gets 34 + 30 - 24 = 40 blanks, again 64; one of 70 would get -6
    // and is held at one blank, so heading and note never run together. The source is measured as
    // a QString because the ü is two bytes in UTF-8 and would count double.
    const auto abstand = std::max<qsizetype>(1, blanks + QString::fromUtf8(links).size() - uebersetzt.size());
    return uebersetzt + QString(abstand, QLatin1Char(' ')) + text(rechts);
}

// The closing lines both pages share: where to find more games, the books, the greeting.
QStringList schluss_zeilen()
{
    // The address is put in after the translation, so translators never see it; their text has to
    // keep the %1. The empty string at the end prints a last blank line.
    return {
        text(QT_TRANSLATE_NOOP("Infoseite", "Es gibt über hundert Spiele mit den Tovak'schen Würfeln auf %1")).arg(QLatin1String(netzadresse)),
        text(QT_TRANSLATE_NOOP("Infoseite", "Einfache Glücksspiele, bösartige Gesellschaftsspiele, Wortspiele und beinharte")),
        text(QT_TRANSLATE_NOOP("Infoseite", "Strategie-Spiele")),
        QString(),
        text(QT_TRANSLATE_NOOP("Infoseite", "91 Spiele samt Tovak'scher Würfel finden Sie in dem Buch:")),
        text(QT_TRANSLATE_NOOP("Infoseite", "\"Das große Buch der Tovak-Würfelspiele\", Beispielverlag, ISBN 978-0-00-000000-0")),
        text(QT_TRANSLATE_NOOP("Infoseite", "\"Brettspiele für lange Abende\", Beispielverlag, ISBN 978-0-00-000001-0")),
        QString(),
        text(QT_TRANSLATE_NOOP("Infoseite", "Viel Vergnügen wünscht Ihnen Max Mustermann, Tel. 030 23125 000")),
        QString(),
    };
}

} // namespace

Infoseite::Infoseite(const QString& titel, const QColor& hintergrund, QSize groesse, const QStringList& zeilen, QWidget* eltern)
    : Malflaeche(hintergrund, eltern)
{
    zugang_einrichten();
    setWindowFlags(aussehen::fester_rahmen);
    // Closing the window deletes it together with its Seitentext child, so a caller must not use
    // the returned pointer after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(titel);
    // The size has to stand before the text child is laid over rect() below. As it is fixed, no
    // resize has to be followed later.
    setFixedSize(twips(0, 0, groesse.width(), groesse.height()).size());
    eigenes_aussehen(this, aussehen::ms_sans_serif(aussehen::seiten::schrift_punkt, false));
    mit_escape_schliessen(this);
    // Every paint reprints the whole page from the top.
    paint_handler_setzen([this, zeilen] {
        // The handler has its own copy of the lines, since it runs long after the constructor's
        // reference is gone.
        flaeche().loeschen();
        // An empty string takes the call without arguments, which moves on by a line; so the
        // printed rows keep step with Seitentext, which counts an empty string as a line too.
        for (const QString& zeile : zeilen)
            zeile.isEmpty() ? flaeche().drucken() : flaeche().drucken(zeile, spalte);
    });
    // From here on the local name hides the translating function text(). The page is the parent
    // and owns the child.
    auto* text = new Seitentext(zeilen, spalte, this);
    text->setGeometry(rect());
    text->setAccessibleName(titel);
    // Set before the window is shown, the focus takes effect once it appears, and the arrow keys
    // move the caret without a click or Tab first.
    text->setFocus();
}

// Translates anew at each call. The window neither scrolls nor grows with the list, so a line
// added here has to fit regeln_hoehe. The formula in the text reaches each field once: throws run
// from 1 to 9, so the least is 9 * 1 - 9 = 0, the greatest 9 * 9 - 1 = 80, and 5 then 3 gives 42.
QStringList regeln_zeilen()
{
    return QStringList{
        QString(),
        kopfzeile(QT_TRANSLATE_NOOP("Infoseite", "Spielregeln für das Spiel TAKU"), 34, QT_TRANSLATE_NOOP("Infoseite", "Erfunden: 2.3.2009")),
        QString(),
        text(QT_TRANSLATE_NOOP("Infoseite", "Das Ziel ist es, mit seinen Steinen zwei gegenüberliegende Seite zu verbinden.")),
        text(QT_TRANSLATE_NOOP("Infoseite", "Sie kämpfen gegen die Tovak'schen Würfel, die besetzen bis zu drei Felder pro Zug.")),
        text(QT_TRANSLATE_NOOP("Infoseite", "Durch zweimaliges Würfel wird eine Zahl von 0 bis 80 erzeugt: 9 * 1.Wurf - 2.Wurf")),
        text(QT_TRANSLATE_NOOP("Infoseite", "Das wird durch Betätigung der Taste 'Würfeln' dreimal gemacht.")),
        QString(),
        text(QT_TRANSLATE_NOOP("Infoseite", "Sie können auf beliebige freie Felder setzen, indem Sie auf ein Feld klicken.")),
        text(QT_TRANSLATE_NOOP("Infoseite", "Sie dürfen nicht auf von den Würfeln schon besetzte Felder setzen.")),
        text(QT_TRANSLATE_NOOP("Infoseite", "Als Verbindung gelten nur senkrechte und waagerechte Nachbarn, keine diagonalen.")),
        QString(),
        text(QT_TRANSLATE_NOOP("Infoseite", "Sie beginnen mit dem Klicken auf ein Feld, danach drücken Sie die Würfel-Taste")),
        QString(),
        text(QT_TRANSLATE_NOOP("Infoseite", "Sie können einen einzelnen Würfelstein fangen, indem Sie auf alle vier Felder")),
        text(QT_TRANSLATE_NOOP("Infoseite", "um diesen Stein herum eigene setzen. Dieser geschlagene Stein wird durch einen")),
        text(QT_TRANSLATE_NOOP("Infoseite", "eigenen ersetzt.")),
        QString(),
        text(QT_TRANSLATE_NOOP("Infoseite", "Wenn Sie gewonnen oder verloren haben, klicken Sie auf den entsprechenden Schalter.")),
        text(QT_TRANSLATE_NOOP("Infoseite", "Schummeln Sie aber nicht dabei!")),
        text(QT_TRANSLATE_NOOP("Infoseite", "Es ist schwierig, einen einfachen Algorithmus für die Gewinnabfrage zu machen,")),
        text(QT_TRANSLATE_NOOP("Infoseite", "Sollte es jemanden gelingen, so bitte ich ihn, mir diesen an taku@example.org zu")),
        text(QT_TRANSLATE_NOOP("Infoseite", "senden, er erhält dafür einen Satz Tovak'scher Würfel!")),
        QString(),
        text(QT_TRANSLATE_NOOP("Infoseite", "Die Wahrscheinlichkeit für die Würfel ein bestimmtes Feld zu besetzen beträgt 1/27")),
        QString(),
    } + schluss_zeilen();
}

// Built like regeln_zeilen, with the same closing lines; here the note starts after 23 + 43 = 66
// characters. The figures in the text hang together: 1 to 9 twice over fill the 18 faces of three
// dice and add up to 90, which is 30 for each.
QStringList tvk_zeilen()
{
    return QStringList{
        QString(),
        kopfzeile(QT_TRANSLATE_NOOP("Infoseite", "Die Tovak'schen Würfel:"), 43, QT_TRANSLATE_NOOP("Infoseite", "Erfunden 1975")),
        QString(),
        text(QT_TRANSLATE_NOOP("Infoseite", "Die Tovak'schen Würfel bestehen aus einem Satz dreier unterschiedlicher Würfel,")),
        text(QT_TRANSLATE_NOOP("Infoseite", "sie enthalten jede Zahl von 1 - 9 zweimal.")),
        text(QT_TRANSLATE_NOOP("Infoseite", "Die Summe der Augenzahlen jedes einzelnen beträgt 30, der Mittelwert ist 5.")),
        text(QT_TRANSLATE_NOOP("Infoseite", "Gegenüberliegende Augenzahlen ergeben in Summe entweder 9 oder 10 oder 11.")),
        QString(),
        text(QT_TRANSLATE_NOOP("Infoseite", "Die drei Tovak'schen Würfel sind derart gestaltet, daß es nach Wahl eines")),
        text(QT_TRANSLATE_NOOP("Infoseite", "beliebigen Würfels immer einen anderen gibt, der mit einer Wahrscheinlichkeit")),
        text(QT_TRANSLATE_NOOP("Infoseite", "von 17:16 eine höhere Augenzahl würfelt. So gewinnt zyklisch Würfel (III) gegen")),
        text(QT_TRANSLATE_NOOP("Infoseite", "Würfel (IV), Würfel (IV) gegen Würfel (V) und Würfel (V) wiederum gegen Würfel (III).")),
        text(QT_TRANSLATE_NOOP("Infoseite", "Es sind somit intransitive Würfel.")),
        QString(),
        text(QT_TRANSLATE_NOOP("Infoseite", "Die Wahrscheinlichkeit eine bestimmte Zahl zu erhalten beträgt 11/36, dh.")),
        text(QT_TRANSLATE_NOOP("Infoseite", "um 1/36 weniger als 1/3.")),
        text(QT_TRANSLATE_NOOP("Infoseite", "Die Wahrscheinlichkeit eine bestimmte Zahl doppelt zu erhalten beträgt 1/36.")),
        QString(),
    } + schluss_zeilen();
}

QWidget* frm_Regeln(QWidget* eltern)
{
    namespace tabelle = aussehen::seiten;
    // The title serves twice, as the window's caption and as the accessible name of its text.
    return new Infoseite(text(QT_TRANSLATE_NOOP("Infoseite", "Regeln")), tabelle::regeln_hintergrund, {tabelle::regeln_breite, tabelle::regeln_hoehe}, regeln_zeilen(), eltern);
}

QWidget* frm_TVK(QWidget* eltern)
{
    namespace tabelle = aussehen::seiten;
    return new Infoseite(text(QT_TRANSLATE_NOOP("Infoseite", "Tovak'sche Würfel")), tabelle::tvk_hintergrund, {tabelle::tvk_breite, tabelle::tvk_hoehe}, tvk_zeilen(), eltern);
}

} // namespace taku
