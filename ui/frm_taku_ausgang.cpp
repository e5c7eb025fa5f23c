// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's ways out: the exit command, the window closed, the session ended.
#include "frm_taku.h"

#include "partiespeicher.h"
#include "steuerelemente.h"
#include "tippsuche.h"

#include <iostream>
#include <vector>

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace taku {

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
            QTimer::singleShot(0, this, [this] { alle_schliessen(); });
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
    const bool verloren = statistik_.vorgemerkt();
    if (verloren) {
        const Statistik::Vormerkung& offen = statistik_.offen();
        std::cerr << "TAKU: "
                  << tr("nicht gespeichert: %1 gewonnen, %2 verloren.").arg(offen.gewonnen).arg(offen.verloren).toStdString() << ' '
                  << ergebnis.ursache().toStdString() << std::endl;
    }
    // Whoever ended the session learns from the status that results were lost.
    alle_schliessen(verloren ? 1 : 0);
}

QString frm_TAKU::notausgang_text() const
{
    QString text = tr("Das Fenster antwortete nicht; TAKU endet ohne es.");
    if (statistik_.vorgemerkt()) {
        // A sentence of its own here.
        QString offen = tr("nicht gespeichert: %1 gewonnen, %2 verloren.").arg(statistik_.offen().gewonnen).arg(statistik_.offen().verloren);
        offen[0] = offen[0].toUpper();
        text += QLatin1Char(' ') + offen;
    }
    return text;
}

void frm_TAKU::alle_schliessen(int status)
{
    ausgangsstatus_ = status;
    ausgang_ = Ausgang::schliesst;
    partie_.tipp_verwerfen();
    tippsuche_.reset();
    // The last move is on disk before the program ends, however it ends.
    if (speicher_)
        speicher_->abschliessen();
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
