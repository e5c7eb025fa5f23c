// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The session's ways out: the exit command, the window closed, the session ended from outside.
#include "sitzung.h"

#include <iostream>

namespace taku {

Sitzung::Schritt Sitzung::beenden()
{
    if (ausgang_ == Ausgang::schliesst)
        return Schritt::weiter;
    if (ausgang_ == Ausgang::fragt)
        return Schritt::frage_steht;
    const Speicherergebnis ergebnis = statistik_.statistik_speichern();
    // History lines that wait get one more try; their failure was told when it came.
    verlauf_nachtragen();
    // A failure that loses nothing (the file could not even be read, nothing waits) need not stop the exit.
    if (ergebnis || !ergebnis.vorgemerkt)
        return Schritt::schliessen;
    // A session that ends meanwhile asks nobody: it closes everything once its save is done.
    if (ende_verlangt())
        return Schritt::weiter;
    ausgang_ = Ausgang::fragt;
    fragetext_ = ergebnis.ursache() + QLatin1Char(' ') + tr("Wer jetzt beendet, verliert die nicht gespeicherten Ergebnisse.");
    return Schritt::fragen;
}

void Sitzung::frage_vorbei()
{
    if (ausgang_ == Ausgang::fragt)
        ausgang_ = Ausgang::spielt;
}

bool Sitzung::schliessen_erlaubt() const
{
    // Every count is saved already, so nothing is written; games whose save failed are not given up so.
    return ausgang_ == Ausgang::schliesst || (ausgang_ == Ausgang::spielt && !statistik_.vorgemerkt());
}

int Sitzung::letzte_sicherung()
{
    endet_ = true;
    const Speicherergebnis ergebnis = statistik_.statistik_speichern();
    verlauf_nachtragen();
    if (!ergebnis.aufbewahrt.isEmpty())
        std::cerr << "TAKU: " << ergebnis.warnung().toStdString() << std::endl;
    if (!statistik_.vorgemerkt())
        return 0;
    const Statistik::Vormerkung& offen = statistik_.offen();
    std::cerr << "TAKU: " << tr("nicht gespeichert: %1 gewonnen, %2 verloren.").arg(offen.gewonnen).arg(offen.verloren).toStdString() << ' '
              << ergebnis.ursache().toStdString() << std::endl;
    // Whoever ended the session learns from the status that results were lost.
    return 1;
}

void Sitzung::schliessen(int status)
{
    ausgangsstatus_ = status;
    ausgang_ = Ausgang::schliesst;
    partie_.tipp_verwerfen();
    tipp_analyse_.reset();
    rueckblick_analyse_.reset();
    // The last move is on disk before the program ends, however it ends; where it could not be
    // written (said on standard error as it failed), the status says so.
    schreiber_.abschliessen();
    if (speicher_.ungesichert())
        ausgangsstatus_ = 1;
    // Results counted but not in the history: said, though the counts, the truth, are safe.
    if (!statistik_.vorgemerkt() && !verlauf_.offen().empty())
        std::cerr << "TAKU: " << tr("Ergebnisse nicht im Verlauf eingetragen: %1.").arg(verlauf_.offen().size()).toStdString() << std::endl;
}

QString Sitzung::notausgang_text() const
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

} // namespace taku
