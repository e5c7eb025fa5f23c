// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_taku.h"

#include "ansage.h"
#include "aussehen.h"
#include "brettanzeige.h"
#include "einstellungen.h"
#include "frm_rueckblick.h"
#include "frm_statistik.h"
#include "infoseite.h"
#include "partiespeicher.h"
#include "pfeiltasten.h"
#include "plattform.h"
#include "signale.h"
#include "steuerelemente.h"
#include "tippsuche.h"
#include "warteanzeige.h"
#include "zeichnungen.h"
#include "zugang.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QShortcut>
#include <QTimer>

namespace taku {

frm_TAKU::frm_TAKU(const QString& statistik_ordner, Zufallsquelle* zufall, Partiespeicher* speicher, Einstellungen* einstellungen)
    : partie_(zufall), speicher_(speicher), einstellungen_(einstellungen), statistik_(statistik_ordner), warteanzeige_(*this)
{
    statistik_.warten_mit(warteanzeige_);
    statistik_.aenderung_melden_mit([this] { notausgang_text_setzen(notausgang_text()); });
    notausgang_text_setzen(notausgang_text());
    // The notice lets the player stop waiting at any time; a slow network folder gets its time.
    statistik_.wartegrenze_setzen(std::chrono::minutes(1));
    setWindowTitle(QStringLiteral("TAKU"));
    setWindowIcon(fenstersymbol());
    setWindowFlags(aussehen::fester_rahmen);
    eigenes_aussehen(this, aussehen::ms_sans_serif(aussehen::grundschrift_punkt, false));

    oberflaeche_ = new Malflaeche(aussehen::haupt::hintergrund, this);
    oberflaeche_->setFixedSize(twips(0, 0, aussehen::haupt::breite, aussehen::haupt::hoehe).size());
    oberflaeche_->paint_handler_setzen([this] { Form_Paint(); });
    setCentralWidget(oberflaeche_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    steuerelemente_anlegen();
    menue_anlegen();
    // The boxes show numbers: the hint's key asks for a hint from them too.
    kurztaste_durchlassen(*mnu_tipp, {txt_ged_Zahl, txt_Wurf[0], txt_Wurf[1], txt_Wurf[2]});
    Form_Load();
    fortsetzen();
}

frm_TAKU::~frm_TAKU()
{
    // The writer's reports come to this window: none after it is gone.
    if (speicher_) {
        speicher_->abschliessen();
        speicher_->fehler_melden_mit({});
    }
}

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

    if (einstellungen_ && einstellungen_->steine_mit_zeichen())
        brettanzeige_->zeichen_zeigen(true);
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
    mnu_Rueckblick = mnu_Spiel->addAction(tr("&Rückblick"), this, &frm_TAKU::mnu_Rueckblick_Click);
    mnu_exit = mnu_Spiel->addAction(tr("&Beenden"), this, &frm_TAKU::beenden);
    mnu_exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    mnu_Regeln = menuBar()->addAction(tr("&Regeln"), this, &frm_TAKU::mnu_Regeln_Click);
    // Help, by the desktop's convention; on the menu bar itself a shortcut is not shown.
    mnu_Regeln->setShortcut(QKeySequence(Qt::Key_F1));
    // The dice from anywhere in the window, so that keyboard play needs no trip through the
    // tab order; the button's text stays as it is. One key in every language, so that what the
    // manual and the README say holds for every player.
    auto* wuerfeln_taste = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_W), this);
    connect(wuerfeln_taste, &QShortcut::activated, cmd_wuerfeln, &QPushButton::animateClick);
    QMenu* optionen = menuBar()->addMenu(tr("&Optionen"));
    eigenes_aussehen(optionen, font());
    mnu_Optionen = optionen->menuAction();
    mnu_Zeichen = optionen->addAction(tr("Steine mit &Zeichen"));
    mnu_Zeichen->setCheckable(true);
    mnu_Zeichen->setChecked(einstellungen_ && einstellungen_->steine_mit_zeichen());
    // What a screen reader says of the entry beside its name (see zugang).
    zugang_einrichten();
    mnu_Zeichen->setStatusTip(tr("Jeder Stein trägt ein Zeichen seiner Art: eigene eine Scheibe, Würfelsteine vier Augen."));
    connect(mnu_Zeichen, &QAction::toggled, this, [this](bool an) {
        brettanzeige_->zeichen_zeigen(an);
        if (einstellungen_)
            einstellungen_->steine_mit_zeichen_setzen(an);
    });
    mnu_TovakWuerfel = menuBar()->addAction(tr("&Tovak'sche Würfel"), this, &frm_TAKU::mnu_TovakWuerfel_Click);
}

void frm_TAKU::Form_Load()
{
    partie_.neues_spiel();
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
            // A session ended meanwhile hears nothing more of it.
            if (!warnung_ && !ende_verlangt())
                warnen(geladen);
        });
}

void frm_TAKU::fortsetzen()
{
    if (!speicher_)
        return;
    // A move that cannot be kept is said in the window, once, from the writer's thread.
    speicher_->fehler_melden_mit([this](const QString& zeile) {
        QMetaObject::invokeMethod(
            this,
            [this, zeile] {
                // Never into the question at the exit, which is about the statistics.
                if (ausgang_ == Ausgang::spielt)
                    warnung_zeigen(zeile, true);
            },
            Qt::QueuedConnection);
    });
    QStringList hinweise;
    if (speicher_->fortsetzen(partie_, hinweise)) {
        const Spielfeld& feld = partie_.spielfeld();
        // A kept game starts with a placement; the dice may not have moved yet.
        txt_ged_Zahl->setText(QString::number(feld.gedrueckte_zahl()));
        const auto& ereignisse = partie_.verlauf().ereignisse;
        if (std::any_of(ereignisse.begin(), ereignisse.end(), [](const Spielereignis& e) { return std::holds_alternative<Wuerfelzug>(e); }))
            wurf_zeigen();
        const QString meldung = brett_zeigen();
        // Said once the window is there to be read.
        QTimer::singleShot(0, this, [this, meldung] { ansage_->sagen({meldung}); });
    }
    if (hinweise.isEmpty())
        return;
    for (const QString& hinweis : hinweise)
        std::cerr << "TAKU: " << hinweis.toStdString() << std::endl;
    QTimer::singleShot(0, this, [this, text = hinweise.join(QLatin1Char('\n'))] {
        if (!ende_verlangt())
            warnung_zeigen(text, true);
    });
}

void frm_TAKU::sichern()
{
    if (speicher_)
        speicher_->sichern(partie_.verlauf());
}

void frm_TAKU::gezogen()
{
    sichern();
    if (frm_Rueckblick_)
        frm_Rueckblick_->anhalten();
}

void frm_TAKU::Form_Paint()
{
    Zeichenflaeche& f = oberflaeche_->flaeche();
    f.persistenz_einschalten();
    logo_zeichnen(f, aussehen::haupt::logo_x, aussehen::haupt::logo_y, aussehen::haupt::logo_radius, aussehen::haupt::logo_farbe);
    if (std::exchange(augen_ausstehend_, false))
        augen_zeigen();
}

QString frm_TAKU::brett_zeigen()
{
    if (tippsuche_ && !partie_.tipp_erwartet(tippsuche_nummer_))
        tippsuche_.reset();
    const Lage& lage = partie_.lage();
    brettanzeige_->tipp_setzen(lage.tipp ? lage.tipp->feld : -1, lage.tipp ? tr("Tipp, %1").arg(chancentext(*lage.tipp)) : QString());
    brettanzeige_->zeigen(partie_.spielfeld(), lage.kette, lage.sperrsteine);
    mnu_tipp->setEnabled(partie_.tipp_fragbar());
    // A game starts with a placement: from then on there is something to review.
    mnu_Rueckblick->setEnabled(!partie_.verlauf().ereignisse.empty());

    const QString meldung = meldungstext(lage);
    if (meldung == lbl_Meldung->text())
        return {};
    palettenfarbe_setzen(lbl_Meldung, QPalette::WindowText, lage.kette.empty() ? aussehen::haupt::aussichtslos_farbe : aussehen::haupt::verbindung_farbe);
    lbl_Meldung->setText(meldung);
    return meldung;
}

QString frm_TAKU::meldungstext(const Lage& lage) const
{
    switch (lage.meldung) {
    case Meldung::verbindung: return tr("Verbindung!");
    case Meldung::aussichtslos: return tr("Nicht mehr zu gewinnen");
    case Meldung::tipp: return tipptext(*lage.tipp);
    case Meldung::fortgesetzt: return tr("Partie fortgesetzt");
    case Meldung::keine: break;
    }
    return {};
}

QString frm_TAKU::chancentext(const Tipp& tipp) const { return tr("Gewinnchance %1 %").arg(std::lround(tipp.chance.anteil * 100)); }

QString frm_TAKU::tipptext(const Tipp& tipp) const { return tr("Tipp: Feld %1 – %2").arg(tipp.feld).arg(chancentext(tipp)); }

void frm_TAKU::cmd_Feld_Click(int n)
{
    const Setzergebnis ergebnis = partie_.setzen(n);
    if (!ergebnis.angenommen)
        return;
    gezogen();
    txt_ged_Zahl->setText(QString::number(partie_.spielfeld().gedrueckte_zahl()));
    const QString meldung = brett_zeigen();
    ansage_->sagen({ergebnis.gefangen.empty() ? QString() : fang_ansage(ergebnis.gefangen), meldung});
}

void frm_TAKU::cmd_wuerfeln_Click()
{
    const Wuerfelergebnis ergebnis = partie_.wuerfelzug();
    if (!ergebnis.gelaufen)
        return;
    gezogen();
    wurf_zeigen();
    const QString meldung = brett_zeigen();
    ansage_->sagen({wuerfel_ansage(ergebnis), meldung});
}

void frm_TAKU::wurf_zeigen()
{
    const Spielfeld& feld = partie_.spielfeld();
    for (int k = 1; k <= 3; ++k)
        txt_Wurf[static_cast<std::size_t>(k - 1)]->setText(QString::number(feld.zielfelder()[k]));
    // Nothing drawn before the first paint is kept: a resumed game's faces wait for it.
    if (oberflaeche_->flaeche().persistent())
        augen_zeigen();
    else
        augen_ausstehend_ = true;
    for (int k = 1; k <= 3; ++k) {
        QLabel* anzeige = lbl_w[static_cast<std::size_t>(k - 1)];
        palettenfarbe_setzen(anzeige, QPalette::WindowText, aussehen::haupt::wuerfel_farben[k - 1]);
        anzeige->setText(QString::number(feld.wurf()[k]));
        // The name stays "Würfel k"; the value is what a screen reader reads with it.
        anzeige->setAccessibleDescription(anzeige->text());
    }
}

void frm_TAKU::augen_zeigen()
{
    const Spielfeld& feld = partie_.spielfeld();
    brettanzeige_->wuerfel_zeigen(feld.gezeigter_wurf(), feld.wurf());
    partie_.wurf_gezeigt();
}

void frm_TAKU::mnu_tipp_Click()
{
    const std::optional<Tippfrage> frage = partie_.tipp_fragen();
    if (!frage)
        return;
    // An analysis still running for the question before stops first; a hint shown stays on
    // screen until the new answer takes its place.
    tippsuche_.reset();
    tippsuche_nummer_ = frage->nummer;
    tippsuche_ = std::make_unique<Tippsuche>(frage->stellung, this, [this, nummer = frage->nummer](const Tipp& t) { tipp_zeigen(nummer, t); });
}

frm_Rueckblick* frm_TAKU::rueckblick() const { return frm_Rueckblick_; }

void frm_TAKU::mnu_Rueckblick_Click()
{
    // Open already for this very record, and rating it or done, it comes to the front; else the
    // old one goes.
    if (frm_Rueckblick_ && frm_Rueckblick_->isVisible() && frm_Rueckblick_->verlauf() == partie_.verlauf()
        && (frm_Rueckblick_->laeuft() || frm_Rueckblick_->vollstaendig())) {
        frm_Rueckblick_->raise();
        frm_Rueckblick_->activateWindow();
        return;
    }
    if (frm_Rueckblick_)
        frm_Rueckblick_->close();
    // Its analysis needs threads, and its controls one for Qt's painting: where none can be had,
    // a notice says so instead of a window that would never paint.
    if (malthread_fehlt()) {
        warnung_zeigen(QCoreApplication::translate("taku::frm_Rueckblick", "Kein Thread frei: der Rückblick hat nicht begonnen."), false);
        return;
    }
    frm_Rueckblick_ = new frm_Rueckblick(partie_.verlauf(), *this);
    // A window of the game beside it: a new game and the exit are at hand there too.
    frm_Rueckblick_->addActions({mnu_neu, mnu_exit});
    frm_Rueckblick_->show();
    frm_Rueckblick_->raise();
    frm_Rueckblick_->activateWindow();
}

void frm_TAKU::tipp_zeigen(unsigned nummer, const Tipp& tipp)
{
    if (!partie_.tipp_annehmen(nummer, tipp))
        return;
    brett_zeigen();
    // Space then plays it, and a screen reader hears the field's description where the focus
    // lands; where it does not move, the hint is announced instead.
    Farbknopf* knopf = cmd_Feld[static_cast<std::size_t>(tipp.feld)];
    if (knopf->hasFocus() || !isActiveWindow())
        ansage_->sagen({tipptext(tipp)});
    knopf->setFocus(Qt::OtherFocusReason);
}

void frm_TAKU::cmd_gewonnen_Click()
{
    if (speicher_)
        speicher_->beenden();
    const Speicherergebnis ergebnis = statistik_.gewonnen();
    statistik_zeigen();
    warnen(ergebnis);
}

void frm_TAKU::cmd_verloren_Click()
{
    if (speicher_)
        speicher_->beenden();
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
    // Its game is gone.
    if (frm_Rueckblick_)
        frm_Rueckblick_->close();
    oberflaeche_->flaeche().loeschen();
    brettanzeige_->flaeche_geleert();
    Form_Load();
    if (speicher_)
        speicher_->neu();
}

void frm_TAKU::mnu_Regeln_Click() { modal_zeigen(frm_Regeln(this)); }

void frm_TAKU::mnu_TovakWuerfel_Click() { modal_zeigen(frm_TVK(this)); }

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
    if (ergebnis.melden())
        warnung_zeigen(ergebnis.warnung(), false);
}

void frm_TAKU::warnung_zeigen(const QString& text, bool anfuegen)
{
    // Once the session ends nobody is there to read it.
    if (warteanzeige_.aufgegeben())
        return;
    if (warnung_) {
        warnung_->setText(anfuegen ? warnung_->text() + QStringLiteral("\n\n") + text : text);
        warnung_->raise();
        return;
    }
    warnung_ = new QMessageBox(QMessageBox::Warning, QStringLiteral("TAKU"), text, QMessageBox::Ok, oberstes_fenster(*this));
    warnung_->setAttribute(Qt::WA_DeleteOnClose);
    modal_zeigen(warnung_);
}

} // namespace taku
