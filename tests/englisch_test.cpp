// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game for a player who prefers English (run with LANGUAGE=en): every window, every message
// and everything a screen reader hears is English, with none of the German texts left.
#include "ansage.h"
#include "frm_rueckblick.h"
#include "frm_verlauf.h"
#include "hauptfenster.h"
#include "infoseite.h"
#include "qstring_ausgabe.h"
#include "statistik.h"
#include "uebersetzung.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

namespace taku {
namespace {

// The catalog's German texts, each as a pattern: a placeholder such as %1 stands for anything.
std::vector<std::pair<QString, QRegularExpression>> deutsche_texte()
{
    QFile datei(QStringLiteral(TAKU_KATALOG));
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&datei);
    std::vector<std::pair<QString, QRegularExpression>> texte;
    QString quelle;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source"))
            quelle = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            // A word both languages write alike is no German left; any other, translated alike,
            // would be.
            if (xml.readElementText(); quelle != QLatin1String("OK")) {
                const QString muster = QRegularExpression::escape(quelle).replace(QRegularExpression(QStringLiteral("%\\d")), QStringLiteral(".*"));
                texte.emplace_back(quelle, QRegularExpression(muster));
            }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texte;
}

// What a player sees of a window and what a screen reader hears of it.
void sammeln(QAccessibleInterface* zugang, QStringList& texte)
{
    if (!zugang)
        return;
    texte << zugang->text(QAccessible::Name) << zugang->text(QAccessible::Description) << zugang->text(QAccessible::Value);
    if (QAccessibleTextInterface* text = zugang->textInterface())
        texte << text->text(0, text->characterCount());
    for (int i = 0; i < zugang->childCount(); ++i)
        sammeln(zugang->child(i), texte);
}

void sammeln(QWidget* fenster, QStringList& texte)
{
    QList<QWidget*> alle = fenster->findChildren<QWidget*>();
    alle.prepend(fenster);
    for (QWidget* w : alle) {
        texte << w->windowTitle() << w->accessibleName() << w->accessibleDescription() << w->toolTip();
        if (auto* knopf = qobject_cast<QAbstractButton*>(w))
            texte << knopf->text();
        if (auto* beschriftung = qobject_cast<QLabel*>(w))
            texte << beschriftung->text();
        if (auto* feld = qobject_cast<QLineEdit*>(w))
            texte << feld->text();
        if (auto* menue = qobject_cast<QMenu*>(w))
            texte << menue->title();
        for (QAction* a : w->actions())
            texte << a->text() << a->shortcut().toString(QKeySequence::NativeText);
    }
    sammeln(QAccessible::queryAccessibleInterface(fenster), texte);
}

class EnglischTest : public FrmTakuTest {
protected:
    // Every window open now.
    void alle_sammeln()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                sammeln(w, texte);
    }
    void andere_schliessen()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != fenster.get())
                w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QStringList texte;
};

TEST_F(EnglischTest, EveryWindowAndEveryMessage_IsEnglishWithNoGermanTextLeft)
{
    ASSERT_EQ(gewuenschte_sprache(QLocale().uiLanguages()), Sprache::englisch) << "run with LANGUAGE=en";

    // A move, a dice move that knocks a stone off, a capture, a hint.
    wuerfe({{5, 5, 2}, {1, 5, 8}, {9, 1, 3}}); // targets 40, 37, 18
    feld(40);
    klick(fenster->cmd_wuerfeln);
    texte << fenster->ansage().accessibleName();
    test::Stellung::aufstellen(fenster->partie(), "......... ......... ......... ....x.... ...xox... ......... ......... ......... .........");
    fenster->brett_zeigen();
    feld(49);
    texte << fenster->ansage().accessibleName();
    klick(fenster->cmd_wuerfeln);
    fenster->mnu_tipp->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fenster->tipp_laeuft(); }, 20000));
    alle_sammeln();
    EXPECT_TRUE(fenster->lbl_Meldung->text().startsWith("Hint: field ")) << fenster->lbl_Meldung->text().toStdString();

    // The review of these moves, and the words it stops with when the game goes on.
    fenster->mnu_Rueckblick->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fenster->rueckblick()->laeuft(); }, 60000));
    alle_sammeln();
    texte << fenster->rueckblick()->fortschritt->text();
    andere_schliessen();
    fenster->mnu_Rueckblick->trigger();
    feld(0);
    texte << fenster->rueckblick()->fortschritt->text();
    andere_schliessen();

    // A connection, and a game that can no longer be won.
    for (const char* brett : {"....x.... ....x.... ....x.... ....x.... ....x.... ....x.... ....x.... ....x.... ....x....",
                              "....oo... ....oo... ....oo... ooooooooo ooooooooo ....oo... ....oo... ....oo... ....oo..."}) {
        test::Stellung::aufstellen(fenster->partie(), brett);
        fenster->brett_zeigen();
        alle_sammeln();
    }

    // The statistics, both pages, and the text boxes' own menu.
    klick(fenster->cmd_gewonnen);
    alle_sammeln();
    andere_schliessen();
    // The history with that game, one that cannot be read or understood, and its file's warnings.
    fenster->mnu_Verlauf->trigger();
    alle_sammeln();
    andere_schliessen();
    for (const bool lesbar : {false, true}) {
        Verlaufsstand stand;
        stand.ergebnis.fehler = lesbar ? Dateifehler::keiner : Dateifehler::lesefehler;
        stand.ergebnis.datei = phrase_verlaufsdatei(QStringLiteral("TAKU_.verlauf"));
        stand.unverstanden = lesbar;
        frm_Verlauf ohne(stand, *fenster);
        sammeln(&ohne, texte);
    }
    {
        Verlauf nirgends([&] { return QDir(ordner.path()).filePath("fehlt/" + verlauf_dateiname); });
        texte << nirgends.eintragen({}).warnung << nirgends.loeschen(0).warnung;
        ASSERT_TRUE(QDir(ordner.path()).mkpath("fremd"));
        const QString fremd = QDir(ordner.path()).filePath("fremd/" + verlauf_dateiname);
        QFile datei(fremd);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write("3\r\n1\r\n4\r\n");
        datei.close();
        texte << Verlauf([&] { return fremd; }).eintragen({}).warnung;
    }
    for (QAction* seite : {fenster->mnu_Regeln, fenster->mnu_TovakWuerfel}) {
        seite->trigger();
        alle_sammeln();
        andere_schliessen();
    }
    {
        const std::unique_ptr<QMenu> kontext(fenster->txt_Wurf[0]->createStandardContextMenu());
        sammeln(kontext.get(), texte);
    }

    // A statistics file that cannot be read: its warning, and the window that says so; then
    // the question at the exit, with a game that cannot be saved.
    const QString pfad = QDir(ordner.path()).filePath("kaputt/" + QString(statistik_dateiname));
    ASSERT_TRUE(QDir(ordner.path()).mkpath("kaputt/" + QString(statistik_dateiname)));
    fenster = std::make_unique<test::PruefTAKU>(QFileInfo(pfad).path(), &zufall);
    fenster->show();
    fenster->cmd_gewonnen_Click();
    QCoreApplication::processEvents();
    alle_sammeln();
    andere_schliessen();
    fenster->mnu_exit->trigger();
    alle_sammeln();
    andere_schliessen();

    // Every message a file can bring.
    texte << phrase_sperrdatei(QStringLiteral("x")) << phrase_ordner(QStringLiteral("/tmp"));
    for (int f = 0; f <= static_cast<int>(Dateifehler::nur_lesbar) + 1; ++f)
        for (const Vorgang v : {Vorgang::speichern, Vorgang::lesen, Vorgang::loeschen}) {
            Speicherergebnis e;
            // One past the file errors: a count at its bound.
            e.voll = f > static_cast<int>(Dateifehler::nur_lesbar);
            e.fehler = e.voll ? Dateifehler::keiner : static_cast<Dateifehler>(f);
            e.vorgang = v;
            e.datei = phrase_statistikdatei(QStringLiteral("/tmp/TAKU_.dat"));
            e.aufbewahrt = QStringLiteral("TAKU_.dat.kaputt");
            e.vorgemerkt = true;
            texte << e.warnung() << e.grund();
        }

    // What was gathered is English, the proper names aside.
    for (const char* englisch : {"&Game", "&New", "&Hint", "&Quit", "&Rules", "&Options", "&Tovak Dice", "Roll", "won", "lost",
                                 "Statistics", "Clear", "Connected!", "Can no longer be won", "Rules", "Tovak Dice",
                                 "Select All", "Ctrl+N", "Quit without saving", "statistics file not readable",
                                 "Dice: 40, 37, 18; stone on 40 knocked off", "captured: 40",
                                 "is not a regular file. Please remove or rename it.", "&Review", "Review", "Your moves: ",
                                 "Dice after move 1: ", "Stopped: the game went on.", "Hi&story", "History", "The last game: won",
                                 "Last games, newest first", "The history could not be read.", "holds no readable history",
                                 "not added to the history file", "The history could not be cleared.",
                                 "It is kept unchanged as"})
        EXPECT_FALSE(texte.filter(englisch).isEmpty()) << englisch;
    for (const auto& [quelle, muster] : deutsche_texte())
        for (const QString& text : texte)
            EXPECT_FALSE(muster.match(text).hasMatch()) << '"' << quelle.toStdString() << "\" in \"" << text.toStdString() << '"';
}

TEST(SpracheTest, TheFirstOfGermanAndEnglishAmongThePreferredLanguages_GermanWhenNeither)
{
    const std::pair<QStringList, Sprache> faelle[] = {
        {{"en", "en-Latn-US", "en-US"}, Sprache::englisch},
        {{"fr", "fr-FR", "en-GB"}, Sprache::englisch},
        {{"de-DE", "en"}, Sprache::deutsch},
        {{"EN"}, Sprache::englisch},
        {{"en_US.UTF-8"}, Sprache::englisch},
        {{"de_CH", "en"}, Sprache::deutsch},
        {{"C"}, Sprache::deutsch},
        {{"pt-BR", "pt"}, Sprache::deutsch},
        {{"english"}, Sprache::deutsch},
        {{""}, Sprache::deutsch},
        {{}, Sprache::deutsch},
    };
    for (const auto& [bevorzugt, sprache] : faelle)
        EXPECT_EQ(gewuenschte_sprache(bevorzugt), sprache) << bevorzugt.join(':').toStdString();
}

TEST(EnglischeSeitenTest, KeepTheGermanPagesLinesAndBlankLines)
{
    // A line for a line: the same count, the blank lines where the German pages have them.
    const QStringList r = regeln_zeilen(), t = tvk_zeilen();
    ASSERT_EQ(r.size(), 36);
    ASSERT_EQ(t.size(), 28);
    const std::vector<int> leer_r{1, 3, 8, 12, 14, 18, 24, 26, 30, 34, 36}, leer_t{1, 3, 8, 14, 18, 22, 26, 28};
    for (int i = 1; i <= r.size(); ++i)
        EXPECT_EQ(r[i - 1].isEmpty(), std::count(leer_r.begin(), leer_r.end(), i) == 1) << "rules line " << i;
    for (int i = 1; i <= t.size(); ++i)
        EXPECT_EQ(t[i - 1].isEmpty(), std::count(leer_t.begin(), leer_t.end(), i) == 1) << "dice line " << i;
    EXPECT_TRUE(r[1].startsWith("Rules of the game TAKU"));
    EXPECT_TRUE(r[1].endsWith("Invented: 2 March 2009"));
    EXPECT_TRUE(t[1].startsWith("The Tovak dice:"));
    EXPECT_EQ(t.mid(18), r.mid(26)) << "the dice page ends as the rules do";
}

} // namespace
} // namespace taku
