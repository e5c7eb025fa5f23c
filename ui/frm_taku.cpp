// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_taku.h"

#include "ansage.h"
#include "aussehen.h"
#include "brettanzeige.h"
#include "frm_rueckblick.h"
#include "steuerelemente.h"
#include "zeichnungen.h"

#include <QCoreApplication>
#include <QLayout>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace taku {

frm_TAKU::frm_TAKU(Sitzung& sitzung) : sitzung_(sitzung), warteanzeige_(*this, [this] { return sitzung_.ende_verlangt(); })
{
    sitzung_.warten_mit(warteanzeige_);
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
    sitzung_verbinden();
    Form_Load();
    fortsetzen();
}

frm_TAKU::~frm_TAKU() = default;

void frm_TAKU::Form_Load()
{
    sitzung_.neues_spiel();
    anfangen();
}

void frm_TAKU::anfangen()
{
    ansage_->verstummen();
    brett_zeigen();
    txt_ged_Zahl->clear();
    for (QLineEdit* t : txt_Wurf)
        t->clear();
    for (QLabel* l : lbl_w) {
        l->clear();
        l->setAccessibleDescription({});
    }
    const Speicherergebnis geladen = sitzung_.statistik_laden();
    // The warning waits for the event loop, so at start-up it stands above the main window;
    // one shown meanwhile is newer and stays.
    if (geladen.melden())
        QTimer::singleShot(0, this, [this, geladen] {
            // A session ended meanwhile hears nothing more of it.
            if (!warnung_ && !sitzung_.ende_verlangt())
                warnen(geladen);
        });
}

void frm_TAKU::fortsetzen()
{
    QStringList hinweise;
    if (sitzung_.fortsetzen(hinweise)) {
        // A kept game starts with a placement; the dice may not have moved yet.
        txt_ged_Zahl->setText(QString::number(partie().spielfeld().gedrueckte_zahl()));
        const auto& ereignisse = partie().verlauf().ereignisse;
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
        if (!sitzung_.ende_verlangt())
            warnung_zeigen(text, true);
    });
}

void frm_TAKU::Form_Paint()
{
    Zeichenflaeche& f = oberflaeche_->flaeche();
    f.persistenz_einschalten();
    logo_zeichnen(f, aussehen::haupt::logo_x, aussehen::haupt::logo_y, aussehen::haupt::logo_radius, aussehen::haupt::logo_farbe);
    brettanzeige_->ausstehendes_zeichnen();
}

QString frm_TAKU::brett_zeigen()
{
    const Lage& lage = partie().lage();
    brettanzeige_->tipp_setzen(lage.tipp ? lage.tipp->feld : -1, lage.tipp ? tr("Tipp, %1").arg(chancentext(*lage.tipp)) : QString());
    brettanzeige_->zeigen(partie().spielfeld(), lage.kette, lage.sperrsteine);
    mnu_tipp->setEnabled(partie().tipp_fragbar());
    // A game starts with a placement: from then on there is something to review.
    mnu_Rueckblick->setEnabled(!partie().verlauf().ereignisse.empty());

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
    const Setzergebnis ergebnis = sitzung_.setzen(n);
    if (!ergebnis.angenommen)
        return;
    txt_ged_Zahl->setText(QString::number(partie().spielfeld().gedrueckte_zahl()));
    const QString meldung = brett_zeigen();
    ansage_->sagen({ergebnis.gefangen.empty() ? QString() : fang_ansage(ergebnis.gefangen), meldung});
}

void frm_TAKU::cmd_wuerfeln_Click()
{
    const Wuerfelergebnis ergebnis = sitzung_.wuerfeln();
    if (!ergebnis.gelaufen)
        return;
    wurf_zeigen();
    const QString meldung = brett_zeigen();
    ansage_->sagen({wuerfel_ansage(ergebnis), meldung});
}

void frm_TAKU::wurf_zeigen()
{
    const Spielfeld& feld = partie().spielfeld();
    for (int k = 1; k <= 3; ++k)
        txt_Wurf[static_cast<std::size_t>(k - 1)]->setText(QString::number(feld.zielfelder()[k]));
    // Before the first paint the board display keeps them due, and draws them then.
    brettanzeige_->wuerfel_zeigen(feld.gezeigter_wurf(), feld.wurf());
    sitzung_.wurf_gezeigt();
    for (int k = 1; k <= 3; ++k) {
        QLabel* anzeige = lbl_w[static_cast<std::size_t>(k - 1)];
        palettenfarbe_setzen(anzeige, QPalette::WindowText, aussehen::haupt::wuerfel_farben[k - 1]);
        anzeige->setText(QString::number(feld.wurf()[k]));
        // The name stays "Würfel k"; the value is what a screen reader reads with it.
        anzeige->setAccessibleDescription(anzeige->text());
    }
}

void frm_TAKU::mnu_tipp_Click() { sitzung_.tipp_fragen(); }

void frm_TAKU::tipp_zeigen(const Tipp& tipp)
{
    brett_zeigen();
    // Space then plays it, and a screen reader hears the field's description where the focus
    // lands; where it does not move, the hint is announced instead.
    Farbknopf* knopf = cmd_Feld[static_cast<std::size_t>(tipp.feld)];
    if (knopf->hasFocus() || !isActiveWindow())
        ansage_->sagen({tipptext(tipp)});
    knopf->setFocus(Qt::OtherFocusReason);
}

frm_Rueckblick* frm_TAKU::rueckblick() const { return frm_Rueckblick_; }

void frm_TAKU::mnu_Rueckblick_Click()
{
    // Open already for this very record, and rating it or done, it comes to the front; else the
    // old one goes.
    if (frm_Rueckblick_ && frm_Rueckblick_->isVisible() && frm_Rueckblick_->verlauf() == partie().verlauf()
        && (frm_Rueckblick_->laeuft() || frm_Rueckblick_->vollstaendig())) {
        frm_Rueckblick_->raise();
        frm_Rueckblick_->activateWindow();
        return;
    }
    if (frm_Rueckblick_)
        frm_Rueckblick_->close();
    const QString kein_thread = QCoreApplication::translate("taku::frm_Rueckblick", "Kein Thread frei: der Rückblick hat nicht begonnen.");
    // Its controls need a thread for Qt's painting: where none can be had, a notice says so
    // instead of a window that would never paint.
    if (ohne_malthread_) {
        warnung_zeigen(kein_thread, false);
        return;
    }
    frm_Rueckblick_ = new frm_Rueckblick(partie().verlauf(), *this, sitzung_.steine_mit_zeichen());
    connect(frm_Rueckblick_, &frm_Rueckblick::geschlossen, &sitzung_, &Sitzung::rueckblick_beenden);
    // A window of the game beside it: a new game and the exit are at hand there too.
    frm_Rueckblick_->addActions({mnu_neu, mnu_exit});
    if (!sitzung_.rueckblick_starten())
        frm_Rueckblick_->beenden_mit(kein_thread);
    frm_Rueckblick_->show();
    frm_Rueckblick_->raise();
    frm_Rueckblick_->activateWindow();
}

void frm_TAKU::cmd_gewonnen_Click() { ergebnis_zeigen(sitzung_.gewonnen()); }

void frm_TAKU::cmd_verloren_Click() { ergebnis_zeigen(sitzung_.verloren()); }

void frm_TAKU::ergebnis_zeigen(const Speicherergebnis& ergebnis)
{
    statistik_zeigen();
    warnen(ergebnis);
}

void frm_TAKU::mnu_neu_Click()
{
    // Its game is gone.
    if (frm_Rueckblick_)
        frm_Rueckblick_->close();
    oberflaeche_->flaeche().loeschen();
    brettanzeige_->flaeche_geleert();
    sitzung_.neu();
    anfangen();
}

} // namespace taku
