// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's dialogs and ways out: the pages, the statistics, warnings, the question at
// the exit, the window closed, the session ended. Which way out is taken the session decides.
#include "frm_taku.h"

#include "frm_statistik.h"
#include "frm_verlauf.h"
#include "infoseite.h"
#include "steuerelemente.h"

#include <vector>

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace taku {

void frm_TAKU::beenden()
{
    switch (sitzung_.beenden()) {
    case Sitzung::Schritt::weiter: return;
    case Sitzung::Schritt::schliessen: alle_schliessen(); return;
    case Sitzung::Schritt::fragen: fragen(); return;
    case Sitzung::Schritt::frage_steht:
        if (warnung_)
            warnung_->raise();
        return;
    }
}

void frm_TAKU::fragen()
{
    if (warnung_)
        warnung_->close();
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("TAKU"), sitzung_.fragetext(), QMessageBox::NoButton, oberstes_fenster(*this));
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* nochmal = box->addButton(tr("Erneut versuchen"), QMessageBox::AcceptRole);
    QPushButton* verwerfen = box->addButton(tr("Ohne Speichern beenden"), QMessageBox::DestructiveRole);
    box->addButton(tr("Weiterspielen"), QMessageBox::RejectRole);
    box->setDefaultButton(nochmal);
    connect(box, &QMessageBox::buttonClicked, this, [this, nochmal, verwerfen](QAbstractButton* knopf) {
        if (knopf == nochmal)
            QTimer::singleShot(0, this, &frm_TAKU::beenden);
        else if (knopf == verwerfen)
            QTimer::singleShot(0, this, [this] { alle_schliessen(); });
    });
    // However it closes, the question is over; what was chosen follows from the event loop.
    connect(box, &QMessageBox::finished, &sitzung_, &Sitzung::frage_vorbei);
    warnung_ = box;
    modal_zeigen(box);
}

void frm_TAKU::sitzung_beenden()
{
    if (sitzung_.ausgang() == Sitzung::Ausgang::schliesst)
        return;
    // No more waiting for another TAKU's lock: the last try below takes it or says so.
    warteanzeige_.aufgeben();
    sitzung_.aufgeben();
    // Called from inside a wait: that wait ends now, and this once the handler that waits has returned.
    if (warteanzeige_.in_schleife()) {
        QTimer::singleShot(0, this, &frm_TAKU::sitzung_beenden);
        return;
    }
    alle_schliessen(sitzung_.letzte_sicherung());
}

void frm_TAKU::alle_schliessen(int status)
{
    sitzung_.schliessen(status);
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
    if (sitzung_.schliessen_erlaubt()) {
        if (sitzung_.ausgang() != Sitzung::Ausgang::schliesst)
            alle_schliessen();
        ereignis->accept();
        return;
    }
    // The question stands, or games wait that a save may still take.
    ereignis->ignore();
    if (warnung_)
        warnung_->raise();
    else
        beenden();
}

void frm_TAKU::mnu_Regeln_Click() { modal_zeigen(frm_Regeln(this)); }

void frm_TAKU::mnu_Verlauf_Click() { modal_zeigen(new frm_Verlauf(sitzung_.verlauf().lesen(), *this)); }

void frm_TAKU::mnu_TovakWuerfel_Click() { modal_zeigen(frm_TVK(this)); }

void frm_TAKU::statistik_zeigen()
{
    if (!frm_Statistik_ || frm_Statistik_->geschlossen()) {
        auto* fenster = new frm_Statistik(sitzung_.statistik(), *this);
        fenster->speicherwarnung_setzen([this](const Speicherergebnis& e) { warnen(e); });
        fenster->loeschen_mit([this] { return sitzung_.statistik_loeschen(); });
        frm_Statistik_ = fenster;
    }
    modal_zeigen(frm_Statistik_);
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
