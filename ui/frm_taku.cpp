// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_taku.h"

#include "ansage.h"
#include "aussehen.h"
#include "brettanzeige.h"
#include "frm_statistik.h"
#include "infoseite.h"
#include "pfeiltasten.h"
#include "steuerelemente.h"
#include "tippsuche.h"
#include "verbindung.h"
#include "warteanzeige.h"
#include "zeichnungen.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <vector>

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QShortcut>
#include <QTimer>

namespace taku {

namespace {

// A text box takes a plain letter for itself before the window's shortcuts see it; the boxes
// here show numbers, so the hint's key asks for a hint from them too.
class KurztasteDurchlassen : public QObject {
public:
    KurztasteDurchlassen(const QAction& aktion, QObject* eltern) : QObject(eltern), aktion_(aktion) {}

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        // Kept from the box, the override stays unaccepted and the shortcut fires.
        if (ereignis->type() == QEvent::ShortcutOverride
            && QKeySequence(static_cast<QKeyEvent*>(ereignis)->keyCombination()) == aktion_.shortcut())
            return true;
        return QObject::eventFilter(ziel, ereignis);
    }

private:
    const QAction& aktion_;
};

} // namespace

frm_TAKU::frm_TAKU(const QString& statistik_ordner, Zufallsquelle* zufall)
    : spielfeld_(zufall), statistik_(statistik_ordner), warteanzeige_(*this)
{
    statistik_.warten_mit(warteanzeige_);
    // The notice lets the player stop waiting at any time; a slow network folder gets its time.
    statistik_.wartegrenze_setzen(std::chrono::minutes(1));
    setWindowTitle(QStringLiteral("TAKU"));
    // Every size the build rendered into the resources, each read at its own size.
    QIcon symbol;
    for (const QString& groesse : QDir(QStringLiteral(":/taku")).entryList())
        symbol.addFile(QStringLiteral(":/taku/%1/apps/taku.png").arg(groesse));
    setWindowIcon(symbol);
    setWindowFlags(aussehen::fester_rahmen);
    eigenes_aussehen(this, aussehen::ms_sans_serif(aussehen::grundschrift_punkt, false));

    oberflaeche_ = new Malflaeche(aussehen::haupt::hintergrund, this);
    oberflaeche_->setFixedSize(twips(0, 0, aussehen::haupt::breite, aussehen::haupt::hoehe).size());
    oberflaeche_->paint_handler_setzen([this] { Form_Paint(); });
    setCentralWidget(oberflaeche_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    steuerelemente_anlegen();
    menue_anlegen();
    auto* durchlassen = new KurztasteDurchlassen(*mnu_tipp, this);
    for (QLineEdit* feld : {txt_ged_Zahl, txt_Wurf[0], txt_Wurf[1], txt_Wurf[2]})
        feld->installEventFilter(durchlassen);
    Form_Load();
}

frm_TAKU::~frm_TAKU() = default;

void frm_TAKU::steuerelemente_anlegen()
{
    namespace haupt = aussehen::haupt;
    const QFont fett = aussehen::ms_sans_serif(haupt::schrift_punkt, true);
    for (int n = 0; n < feld_anzahl; ++n) {
        Farbknopf* knopf = farbknopf(oberflaeche_, haupt::feld(n), haupt::feld_frei, {}, [this, n] { cmd_Feld_Click(n); });
        knopf->setAccessibleName(tr("Feld %1").arg(n));
        cmd_Feld[static_cast<std::size_t>(n)] = knopf;
    }

    txt_ged_Zahl = textfeld(oberflaeche_, haupt::ged_zahl, fett, haupt::ged_zahl_hintergrund);
    txt_ged_Zahl->setAccessibleName(tr("Gedrückte Zahl"));
    cmd_wuerfeln = knopf(oberflaeche_, haupt::wuerfeln, tr("Würfeln"), [this] { cmd_wuerfeln_Click(); });
    for (int k = 0; k < 3; ++k) {
        QLineEdit* wurf = textfeld(oberflaeche_, haupt::wurf(k), fett, haupt::wurf_hintergrund, haupt::wurf_text);
        wurf->setAccessibleName(tr("Wurf %1").arg(k + 1));
        txt_Wurf[static_cast<std::size_t>(k)] = wurf;
    }

    cmd_gewonnen = farbknopf(oberflaeche_, haupt::gewonnen, haupt::gewonnen_hintergrund, tr("gewonnen"), [this] { cmd_gewonnen_Click(); });
    cmd_verloren = farbknopf(oberflaeche_, haupt::verloren, haupt::verloren_hintergrund, tr("verloren"), [this] { cmd_verloren_Click(); });

    for (int k = 0; k < 3; ++k) {
        QLabel* wert = beschriftung(oberflaeche_, haupt::wert(k), fett, Qt::AlignCenter);
        wert->setAutoFillBackground(true);
        palettenfarbe_setzen(wert, QPalette::Window, haupt::hintergrund);
        wert->setAccessibleName(tr("Würfel %1").arg(k + 1));
        lbl_w[static_cast<std::size_t>(k)] = wert;
    }

    lbl_Meldung = beschriftung(oberflaeche_, haupt::meldung, fett, Qt::AlignLeft | Qt::AlignVCenter);
    ansage_ = new Ansage(oberflaeche_);
    brettanzeige_ = std::make_unique<Brettanzeige>(cmd_Feld, oberflaeche_->flaeche());

    std::array<QWidget*, feld_anzahl> felder;
    std::copy(cmd_Feld.begin(), cmd_Feld.end(), felder.begin());
    new Pfeiltasten(felder, this);
    // Tab order: the board in field order, then the controls below it; labels take no focus.
    std::vector<QWidget*> reihenfolge(cmd_Feld.begin(), cmd_Feld.end());
    reihenfolge.insert(reihenfolge.end(), {cmd_wuerfeln, txt_ged_Zahl, txt_Wurf[0], txt_Wurf[1], txt_Wurf[2], cmd_gewonnen, cmd_verloren});
    for (std::size_t i = 1; i < reihenfolge.size(); ++i)
        setTabOrder(reihenfolge[i - 1], reihenfolge[i]);
    cmd_Feld[0]->setFocus();
}

void frm_TAKU::menue_anlegen()
{
    QMenu* mnu_Spiel = menuBar()->addMenu(tr("&Spiel"));
    // A drop-down menu is a window of its own and would take the desktop's look.
    eigenes_aussehen(mnu_Spiel, font());
    mnu_neu = mnu_Spiel->addAction(tr("&neu"), this, &frm_TAKU::mnu_neu_Click);
    mnu_neu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    mnu_tipp = mnu_Spiel->addAction(tr("&Tipp"), this, &frm_TAKU::mnu_tipp_Click);
    // The desktop games' key for a hint.
    mnu_tipp->setShortcut(QKeySequence(Qt::Key_H));
    mnu_exit = mnu_Spiel->addAction(tr("&Beenden"), this, &frm_TAKU::beenden);
    mnu_exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    mnu_Regeln = menuBar()->addAction(tr("&Regeln"), this, &frm_TAKU::mnu_Regeln_Click);
    // Help, by the desktop's convention; on the menu bar itself a shortcut is not shown.
    mnu_Regeln->setShortcut(QKeySequence(Qt::Key_F1));
    // The dice from anywhere in the window, so that keyboard play needs no trip through the
    // tab order; the button's text stays as it is.
    auto* wuerfeln_taste = new QShortcut(QKeySequence::fromString(tr("Alt+W", "the key for Würfeln"), QKeySequence::PortableText), this);
    connect(wuerfeln_taste, &QShortcut::activated, cmd_wuerfeln, &QPushButton::animateClick);
    mnu_Optionen = menuBar()->addAction(tr("&Optionen")); // has no entries and does nothing
    mnu_TovakWuerfel = menuBar()->addAction(tr("&Tovak'sche Würfel"), this, &frm_TAKU::mnu_TovakWuerfel_Click);
}

void frm_TAKU::Form_Load()
{
    spielfeld_.neues_spiel();
    ansage_->verstummen();
    brett_zeigen();
    txt_ged_Zahl->clear();
    for (QLineEdit* t : txt_Wurf)
        t->clear();
    for (QLabel* l : lbl_w) {
        l->clear();
        l->setAccessibleDescription({});
    }
    const Speicherergebnis geladen = statistik_.statistik_laden();
    // The warning waits for the event loop, so at start-up it stands above the main window;
    // one shown meanwhile is newer and stays.
    if (geladen.melden())
        QTimer::singleShot(0, this, [this, geladen] {
            if (!warnung_)
                warnen(geladen);
        });
}

void frm_TAKU::Form_Paint()
{
    Zeichenflaeche& f = oberflaeche_->flaeche();
    f.persistenz_einschalten();
    logo_zeichnen(f, aussehen::haupt::logo_x, aussehen::haupt::logo_y, aussehen::haupt::logo_radius, aussehen::haupt::logo_farbe);
}

QString frm_TAKU::brett_zeigen()
{
    const Feldliste kette = verbindung(spielfeld_);
    const Aussichtslos lage = nicht_mehr_gewinnbar(spielfeld_);
    brettanzeige_->zeigen(spielfeld_, kette, lage.sperrsteine);

    // While the dice are to move there is nothing to hint.
    mnu_tipp->setEnabled(spielfeld_.setzen_erlaubt());
    const QString meldung = !kette.empty()      ? tr("Verbindung!")
                            : lage.aussichtslos ? tr("Nicht mehr zu gewinnen")
                                                : tipp_text_;
    if (meldung == lbl_Meldung->text())
        return {};
    palettenfarbe_setzen(lbl_Meldung, QPalette::WindowText, kette.empty() ? aussehen::haupt::aussichtslos_farbe : aussehen::haupt::verbindung_farbe);
    lbl_Meldung->setText(meldung);
    return meldung;
}

void frm_TAKU::cmd_Feld_Click(int n)
{
    const Setzergebnis ergebnis = spielfeld_.setzen(n);
    if (!ergebnis.angenommen)
        return;
    tipp_beenden();
    txt_ged_Zahl->setText(QString::number(spielfeld_.gedrueckte_zahl()));
    const QString meldung = brett_zeigen();
    ansagen({ergebnis.gefangen.empty() ? QString() : fang_ansage(ergebnis.gefangen), meldung});
}

void frm_TAKU::cmd_wuerfeln_Click()
{
    const Wuerfelergebnis ergebnis = spielfeld_.wuerfelzug();
    if (!ergebnis.gelaufen)
        return;
    tipp_beenden();
    for (int k = 1; k <= 3; ++k)
        txt_Wurf[static_cast<std::size_t>(k - 1)]->setText(QString::number(ergebnis.ziele[k]));
    const QString meldung = brett_zeigen();
    brettanzeige_->wuerfel_zeigen(spielfeld_.gezeigter_wurf(), spielfeld_.wurf());
    spielfeld_.wurf_gezeigt();
    for (int k = 1; k <= 3; ++k) {
        QLabel* anzeige = lbl_w[static_cast<std::size_t>(k - 1)];
        palettenfarbe_setzen(anzeige, QPalette::WindowText, aussehen::haupt::wuerfel_farben[k - 1]);
        anzeige->setText(QString::number(spielfeld_.wurf()[k]));
        // The name stays "Würfel k"; the value is what a screen reader reads with it.
        anzeige->setAccessibleDescription(anzeige->text());
    }
    ansagen({wuerfel_ansage(ergebnis), meldung});
}

void frm_TAKU::mnu_tipp_Click()
{
    // Connected, or lost for good: that message stands, and there is nothing to analyse.
    if (!spielfeld_.setzen_erlaubt() || !verbindung(spielfeld_).empty() || nicht_mehr_gewinnbar(spielfeld_).aussichtslos)
        return;
    tipp_beenden();
    const unsigned nummer = tipp_nummer_;
    tippsuche_ = std::make_unique<Tippsuche>(Bitstellung::von(spielfeld_), this, [this, nummer](const Tipp& t) { tipp_zeigen(nummer, t); });
}

void frm_TAKU::tipp_zeigen(unsigned nummer, const Tipp& tipp)
{
    // An answer for a board that has changed since comes too late.
    if (nummer != tipp_nummer_)
        return;
    tippsuche_.reset();
    const QString chance = tr("Gewinnchance %1 %").arg(std::lround(tipp.chance.anteil * 100));
    tipp_text_ = tr("Tipp: Feld %1 – %2").arg(tipp.feld).arg(chance);
    brettanzeige_->tipp_setzen(tipp.feld, tr("Tipp, %1").arg(chance));
    brett_zeigen();
    // Space then plays it, and a screen reader hears the field's description where the focus
    // lands; where it does not move, the hint is announced instead.
    Farbknopf* knopf = cmd_Feld[static_cast<std::size_t>(tipp.feld)];
    if (knopf->hasFocus() || !isActiveWindow())
        ansagen({tipp_text_});
    knopf->setFocus(Qt::OtherFocusReason);
}

void frm_TAKU::tipp_beenden()
{
    ++tipp_nummer_;
    tippsuche_.reset();
    tipp_text_.clear();
    brettanzeige_->tipp_setzen(-1, {});
}

void frm_TAKU::ansagen(std::initializer_list<QString> teile)
{
    QStringList text;
    for (const QString& teil : teile)
        if (!teil.isEmpty())
            text << teil;
    if (!text.isEmpty())
        ansage_->sagen(text.join(QStringLiteral("; ")));
}

void frm_TAKU::cmd_gewonnen_Click()
{
    const Speicherergebnis ergebnis = statistik_.gewonnen();
    statistik_zeigen();
    warnen(ergebnis);
}

void frm_TAKU::cmd_verloren_Click()
{
    const Speicherergebnis ergebnis = statistik_.verloren();
    statistik_zeigen();
    warnen(ergebnis);
}

void frm_TAKU::statistik_zeigen()
{
    if (!frm_Statistik_ || frm_Statistik_->geschlossen()) {
        auto* fenster = new frm_Statistik(statistik_, *this);
        fenster->speicherwarnung_setzen([this](const Speicherergebnis& e) { warnen(e); });
        frm_Statistik_ = fenster;
    }
    modal_zeigen(frm_Statistik_);
}

void frm_TAKU::mnu_neu_Click()
{
    tipp_beenden();
    oberflaeche_->flaeche().loeschen();
    brettanzeige_->flaeche_geleert();
    Form_Load();
}

void frm_TAKU::mnu_Regeln_Click()
{
    QWidget* fenster = frm_Regeln(this);
    modal_zeigen(fenster);
}

void frm_TAKU::mnu_TovakWuerfel_Click()
{
    QWidget* fenster = frm_TVK(this);
    modal_zeigen(fenster);
}

void frm_TAKU::modal_zeigen(QWidget* fenster)
{
    // Modal without a nested event loop: the main window takes no input while it is shown.
    fenster->setWindowModality(Qt::ApplicationModal);
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}

void frm_TAKU::warnen(const Speicherergebnis& ergebnis)
{
    // Once the session ends nobody is there to read it.
    if (!ergebnis.melden() || warteanzeige_.aufgegeben())
        return;
    if (warnung_) {
        warnung_->setText(ergebnis.warnung());
        warnung_->raise();
        return;
    }
    warnung_ = new QMessageBox(QMessageBox::Warning, QStringLiteral("TAKU"), ergebnis.warnung(), QMessageBox::Ok, oberstes_fenster(*this));
    warnung_->setAttribute(Qt::WA_DeleteOnClose);
    modal_zeigen(warnung_);
}

// The way out, in three states:
//   spielt    --beenden, saved or nothing lost-->      schliesst
//   spielt    --beenden, games would be lost-->        fragt
//   spielt    --the window closed-->                   as beenden, or schliesst with nothing waiting
//   fragt     --"Erneut versuchen"-->                  spielt, then beenden again
//   fragt     --"Ohne Speichern beenden"-->            schliesst
//   fragt     --"Weiterspielen", Escape, its close-->  spielt
//   fragt     --beenden, the window closed-->          fragt, the question brought forward
//   any       --sitzung_beenden, one last save-->      schliesst
void frm_TAKU::beenden()
{
    if (ausgang_ == Ausgang::schliesst)
        return;
    if (ausgang_ == Ausgang::fragt) {
        if (warnung_)
            warnung_->raise();
        return;
    }
    const Speicherergebnis ergebnis = statistik_.statistik_speichern();
    // A failure that loses nothing (the file could not even be read, nothing waits) need not stop the exit.
    if (ergebnis || !ergebnis.vorgemerkt)
        alle_schliessen();
    else
        fragen(ergebnis);
}

void frm_TAKU::fragen(const Speicherergebnis& ergebnis)
{
    // A session that ends meanwhile asks nobody: it closes everything once its save is done.
    if (warteanzeige_.aufgegeben())
        return;
    if (warnung_)
        warnung_->close();
    ausgang_ = Ausgang::fragt;
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("TAKU"),
                                ergebnis.ursache() + QLatin1Char(' ') + tr("Wer jetzt beendet, verliert die nicht gespeicherten Ergebnisse."),
                                QMessageBox::NoButton, oberstes_fenster(*this));
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* nochmal = box->addButton(tr("Erneut versuchen"), QMessageBox::AcceptRole);
    QPushButton* verwerfen = box->addButton(tr("Ohne Speichern beenden"), QMessageBox::DestructiveRole);
    box->addButton(tr("Weiterspielen"), QMessageBox::RejectRole);
    box->setDefaultButton(nochmal);
    connect(box, &QMessageBox::buttonClicked, this, [this, nochmal, verwerfen](QAbstractButton* knopf) {
        if (knopf == nochmal)
            QTimer::singleShot(0, this, &frm_TAKU::beenden);
        else if (knopf == verwerfen)
            QTimer::singleShot(0, this, &frm_TAKU::alle_schliessen);
    });
    // However it closes, the question is over; what was chosen follows from the event loop.
    connect(box, &QMessageBox::finished, this, [this] {
        if (ausgang_ == Ausgang::fragt)
            ausgang_ = Ausgang::spielt;
    });
    warnung_ = box;
    modal_zeigen(box);
}

void frm_TAKU::sitzung_beenden()
{
    if (ausgang_ == Ausgang::schliesst)
        return;
    // No more waiting for another TAKU's lock: the last try below takes it or says so.
    warteanzeige_.aufgeben();
    // Called from inside a wait: that wait ends now, and this once the handler that waits has returned.
    if (warteanzeige_.in_schleife()) {
        QTimer::singleShot(0, this, &frm_TAKU::sitzung_beenden);
        return;
    }
    const Speicherergebnis ergebnis = statistik_.statistik_speichern();
    if (!ergebnis.aufbewahrt.isEmpty())
        std::cerr << "TAKU: " << ergebnis.warnung().toStdString() << std::endl;
    if (statistik_.vorgemerkt()) {
        const Statistik::Vormerkung& offen = statistik_.offen();
        std::cerr << "TAKU: "
                  << tr("nicht gespeichert: %1 gewonnen, %2 verloren.").arg(offen.gewonnen).arg(offen.verloren).toStdString() << ' '
                  << ergebnis.ursache().toStdString() << std::endl;
    }
    alle_schliessen();
}

void frm_TAKU::alle_schliessen()
{
    ausgang_ = Ausgang::schliesst;
    tipp_beenden();
    // The secondary windows are this one's children: the newest closes first, this one last.
    std::vector<QWidget*> fenster;
    for (QObject* kind : children())
        if (auto* w = qobject_cast<QWidget*>(kind); w && w->isWindow())
            fenster.push_back(w);
    for (auto it = fenster.rbegin(); it != fenster.rend(); ++it)
        (*it)->close();
    close();
    QApplication::quit();
}

void frm_TAKU::closeEvent(QCloseEvent* ereignis)
{
    // Closed through the window system: nothing is written, since every count is saved already,
    // and the program ends with its window. Only games whose save failed are tried once more.
    switch (ausgang_) {
    case Ausgang::schliesst:
        ereignis->accept();
        return;
    case Ausgang::fragt: // the question stands
        ereignis->ignore();
        if (warnung_)
            warnung_->raise();
        return;
    case Ausgang::spielt:
        if (!statistik_.vorgemerkt()) {
            alle_schliessen();
            ereignis->accept();
            return;
        }
        ereignis->ignore();
        if (warnung_)
            warnung_->raise();
        else
            beenden();
        return;
    }
}

} // namespace taku
