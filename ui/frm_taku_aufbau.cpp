// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's making: its controls, its menu, and what it takes from the session unasked.
#include "frm_taku.h"

#include "ansage.h"
#include "aussehen.h"
#include "brettanzeige.h"
#include "frm_rueckblick.h"
#include "pfeiltasten.h"
#include "steuerelemente.h"
#include "zugang.h"

#include <QMenuBar>
#include <QShortcut>

#include <algorithm>
#include <vector>

namespace taku {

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

    if (sitzung_.steine_mit_zeichen())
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
    mnu_Verlauf = mnu_Spiel->addAction(tr("&Verlauf"), this, &frm_TAKU::mnu_Verlauf_Click);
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
    mnu_Zeichen->setChecked(sitzung_.steine_mit_zeichen());
    // What a screen reader says of the entry beside its name (see zugang).
    zugang_einrichten();
    mnu_Zeichen->setStatusTip(tr("Jeder Stein trägt ein Zeichen seiner Art: eigene eine Scheibe, Würfelsteine vier Augen."));
    connect(mnu_Zeichen, &QAction::toggled, this, [this](bool an) {
        brettanzeige_->zeichen_zeigen(an);
        if (frm_Rueckblick_)
            frm_Rueckblick_->zeichen_zeigen(an);
        sitzung_.steine_mit_zeichen_setzen(an);
    });
    mnu_TovakWuerfel = menuBar()->addAction(tr("&Tovak'sche Würfel"), this, &frm_TAKU::mnu_TovakWuerfel_Click);
    // The boxes show numbers: the hint's key asks for a hint from them too.
    kurztaste_durchlassen(*mnu_tipp, {txt_ged_Zahl, txt_Wurf[0], txt_Wurf[1], txt_Wurf[2]});
}

void frm_TAKU::sitzung_verbinden()
{
    connect(&sitzung_, &Sitzung::tipp_da, this, &frm_TAKU::tipp_zeigen);
    connect(&sitzung_, &Sitzung::warnung, this, [this](const QString& zeile) { warnung_zeigen(zeile, true); });
    connect(&sitzung_, &Sitzung::weitergespielt, this, [this](bool lief) {
        if (frm_Rueckblick_)
            frm_Rueckblick_->anhalten(lief);
    });
    connect(&sitzung_, &Sitzung::bewertet, this, [this](const Bewertung& b) {
        if (frm_Rueckblick_)
            frm_Rueckblick_->eintragen(b);
    });
    connect(&sitzung_, &Sitzung::rueckblick_fertig, this, [this] {
        if (frm_Rueckblick_)
            frm_Rueckblick_->fertig();
    });
}

} // namespace taku
