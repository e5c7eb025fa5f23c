// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistik.h"

#include <QDir>

namespace taku {

QString Speicherergebnis::ursache() const
{
    if (nicht_geloescht)
        return QStringLiteral("Die Statistik konnte nicht gelöscht werden: %1.").arg(grund());
    return beim_lesen ? QStringLiteral("Die Statistik konnte nicht gelesen werden: %1. Die Datei bleibt, wie sie ist.").arg(grund())
                      : QStringLiteral("Die Statistik konnte nicht gespeichert werden: %1.").arg(grund());
}

QString Speicherergebnis::warnung() const
{
    QString text = ursache();
    if (vorgemerkt)
        text += QStringLiteral(" Nicht gespeicherte Ergebnisse bleiben vorgemerkt und werden beim nächsten Speichern nachgetragen.");
    return text;
}

Statistik::Statistik(QString ordner) : ordner_(std::move(ordner)) {}

QString Statistik::dateipfad() const { return ordner_.isEmpty() ? statistik_dateiname : QDir(ordner_).filePath(statistik_dateiname); }

bool Statistik::vorgemerkt() const { return offen_.geloescht || offen_.gewonnen != 0 || offen_.verloren != 0; }

Speicherergebnis Statistik::statistik_laden()
{
    if (vorgemerkt())
        return transaktion();
    const Dateiinhalt datei = datei_lesen(endziel(dateipfad()));
    if (datei.fehler != Dateifehler::keiner)
        return fehlgeschlagen(datei.fehler, true);
    // Created under the lock, so that a file another TAKU makes meanwhile is not replaced.
    if (!datei.vorhanden)
        return transaktion();
    gelesen_ = statistik_lesen(datei.bytes);
    anzeige_berechnen();
    return {};
}

Speicherergebnis Statistik::statistik_speichern() { return vorgemerkt() ? transaktion() : statistik_laden(); }

Speicherergebnis Statistik::statistik_loeschen()
{
    const Vormerkung vorher = offen_;
    offen_ = {.geloescht = true};
    Speicherergebnis ergebnis = transaktion();
    if (!ergebnis) {
        offen_ = vorher;
        anzeige_berechnen();
        ergebnis.vorgemerkt = vorgemerkt();
        ergebnis.nicht_geloescht = true;
    }
    return ergebnis;
}

Speicherergebnis Statistik::gewonnen()
{
    offen_.gewonnen = gesaettigt_addieren(offen_.gewonnen, 1);
    return transaktion();
}

Speicherergebnis Statistik::verloren()
{
    offen_.verloren = gesaettigt_addieren(offen_.verloren, 1);
    return transaktion();
}

Speicherergebnis Statistik::transaktion()
{
    // One path for the lock, the read and the write, whatever links lead to it.
    const QString pfad = endziel(dateipfad());
    const Dateisperre sperre(pfad);
    if (sperre.fehler() != Dateifehler::keiner)
        return fehlgeschlagen(sperre.fehler(), false);
    // Never write what was not read: a file that exists but cannot be read keeps its counts.
    const Dateiinhalt alt = datei_lesen(pfad);
    if (alt.fehler != Dateifehler::keiner)
        return fehlgeschlagen(alt.fehler, true);
    if (alt.vorhanden)
        gelesen_ = statistik_lesen(alt.bytes);
    else
        gelesen_ = {};
    const Zaehlerstaende neu = angewandt(gelesen_);
    const Dateifehler fehler = datei_ersetzen(pfad, statistik_schreiben(neu), alt.merkmale);
    if (fehler != Dateifehler::keiner)
        return fehlgeschlagen(fehler, false);
    gelesen_ = neu;
    offen_ = {};
    anzeige_berechnen();
    return {};
}

Zaehlerstaende Statistik::angewandt(const Zaehlerstaende& basis) const
{
    Zaehlerstaende z = offen_.geloescht ? Zaehlerstaende{} : basis;
    z[0] = gesaettigt_addieren(z[0], offen_.gewonnen);
    z[1] = gesaettigt_addieren(z[1], offen_.verloren);
    z[2] = gesaettigt_addieren(z[0], z[1]);
    return z;
}

void Statistik::anzeige_berechnen() { angezeigt_ = angewandt(gelesen_); }

Speicherergebnis Statistik::fehlgeschlagen(Dateifehler fehler, bool beim_lesen)
{
    anzeige_berechnen();
    return {fehler, beim_lesen, vorgemerkt()};
}

} // namespace taku
