// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistik.h"

#include "dateisperre.h"

#include <QCoreApplication>
#include <QDir>

namespace taku {

namespace {

// The counts in a file, unless it holds something else: then it must not be overwritten.
std::optional<Zaehlerstaende> verstanden(const Dateiinhalt& datei)
{
    if (!datei.vorhanden)
        return Zaehlerstaende{};
    if (datei.zu_gross)
        return std::nullopt;
    return statistik_lesen(datei.bytes);
}

// What a failed rename or copy concerns: making and renaming files is the folder's to allow.
QString betroffen(Dateifehler fehler, const Fund& fund)
{
    const bool ordner = fehler == Dateifehler::keine_berechtigung || fehler == Dateifehler::schreibgeschuetzt || fehler == Dateifehler::kein_platz;
    return ordner ? fund.ort.ordner_phrase() : fund.datei;
}

} // namespace

namespace {

QString text(const char* quelle) { return QCoreApplication::translate("Speicherergebnis", quelle); }

} // namespace

QString Speicherergebnis::ursache() const
{
    if (*this)
        return {};
    const char* vorgang_text = QT_TRANSLATE_NOOP("Speicherergebnis", "Die Statistik konnte nicht gespeichert werden.");
    if (vorgang == Vorgang::loeschen)
        vorgang_text = QT_TRANSLATE_NOOP("Speicherergebnis", "Die Statistik konnte nicht gelöscht werden.");
    else if (vorgang == Vorgang::lesen)
        vorgang_text = QT_TRANSLATE_NOOP("Speicherergebnis", "Die Statistik konnte nicht gelesen werden; die Datei bleibt, wie sie ist.");
    return text(vorgang_text) + QLatin1Char(' ') + befund(fehler, datei);
}

QString Speicherergebnis::warnung() const
{
    QStringList teile;
    if (!aufbewahrt.isEmpty())
        teile << text(QT_TRANSLATE_NOOP("Speicherergebnis", "Die Statistikdatei enthielt keine lesbare Statistik. Sie ist unverändert "
                                                            "als %1 aufbewahrt; die Statistik beginnt neu."))
                     .arg(aufbewahrt);
    if (!*this)
        teile << ursache();
    if (vorgemerkt)
        teile << text(QT_TRANSLATE_NOOP("Speicherergebnis", "Nicht gespeicherte Ergebnisse bleiben vorgemerkt und werden beim nächsten "
                                                            "Speichern nachgetragen."));
    return teile.join(QLatin1Char(' '));
}

Statistik::Statistik(QString ordner) : ordner_(std::move(ordner)) {}

QString Statistik::dateipfad() const { return ordner_.isEmpty() ? statistik_dateiname : QDir(ordner_).filePath(statistik_dateiname); }

bool Statistik::vorgemerkt() const { return offen_.geloescht || offen_.gewonnen != 0 || offen_.verloren != 0; }

Speicherergebnis Statistik::statistik_laden() { return einlesen(true); }

Speicherergebnis Statistik::statistik_speichern() { return vorgemerkt() ? transaktion() : einlesen(false); }

Speicherergebnis Statistik::einlesen(bool unverstandenes_beiseite)
{
    if (vorgemerkt())
        return transaktion();
    const Fund fund = datei_finden(dateipfad());
    if (fund.fehler != Dateifehler::keiner)
        return fehlgeschlagen(fund.fehler, fund.beim_lesen ? Vorgang::lesen : Vorgang::speichern, fund.datei);
    const Dateiinhalt datei = datei_lesen(fund.ort);
    if (datei.fehler != Dateifehler::keiner)
        return fehlgeschlagen(datei.fehler, Vorgang::lesen, fund.datei);
    const std::optional<Zaehlerstaende> zaehler = verstanden(datei);
    // A file just made (or left empty by a save killed as it began) gets its zeros, and one
    // that cannot be understood is kept aside: both under the lock.
    if (datei.bytes.empty() || (!zaehler && unverstandenes_beiseite))
        return transaktion();
    if (!zaehler)
        return {};
    gelesen_ = *zaehler;
    datei_gelesen_ = true;
    anzeige_berechnen();
    return {};
}

Speicherergebnis Statistik::statistik_loeschen()
{
    const Vormerkung vorher = offen_;
    offen_ = {.geloescht = true};
    Speicherergebnis ergebnis = transaktion();
    if (!ergebnis) {
        // Games reported while it waited for the lock stay noted with those from before.
        offen_ = {vorher.geloescht, gesaettigt_addieren(vorher.gewonnen, offen_.gewonnen), gesaettigt_addieren(vorher.verloren, offen_.verloren)};
        anzeige_berechnen();
        ergebnis.vorgemerkt = vorgemerkt();
        ergebnis.vorgang = Vorgang::loeschen;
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
    // Started by an event while this one waits for the lock: the change is noted and goes with it.
    if (in_transaktion_)
        return fehlgeschlagen(Dateifehler::gesperrt, Vorgang::speichern, phrase_statistikdatei(dateipfad()));
    in_transaktion_ = true;
    Speicherergebnis ergebnis;
    for (int versuch = 0; versuch < 10; ++versuch) {
        const Fund fund = datei_finden(dateipfad());
        if (fund.fehler != Dateifehler::keiner) {
            ergebnis = fehlgeschlagen(fund.fehler, fund.beim_lesen ? Vorgang::lesen : Vorgang::speichern, fund.datei);
            break;
        }
        const Dateisperre sperre(fund.ort, wartegrenze_, *warten_);
        if (sperre.fehler() != Dateifehler::keiner) {
            ergebnis = fehlgeschlagen(sperre.fehler(), Vorgang::speichern, sperre.datei());
            break;
        }
        // A link pointed elsewhere while we waited: this lock is not the file's any more.
        ergebnis = ort_gilt(dateipfad(), fund.ort) ? unter_sperre(fund) : fehlgeschlagen(Dateifehler::veraendert, Vorgang::speichern, fund.datei);
        if (ergebnis.fehler != Dateifehler::veraendert)
            break;
    }
    in_transaktion_ = false;
    return ergebnis;
}

Speicherergebnis Statistik::unter_sperre(const Fund& fund)
{
    // Never write what was not read: a file that exists but cannot be read keeps its counts.
    const Dateiinhalt alt = datei_lesen(fund.ort);
    if (alt.fehler != Dateifehler::keiner)
        return fehlgeschlagen(alt.fehler, Vorgang::lesen, fund.datei);
    std::optional<Zaehlerstaende> basis = verstanden(alt);
    std::optional<struct stat> bisher = alt.merkmale;
    Speicherergebnis ergebnis;
    if (!basis) {
        // Never destroy what was not understood: it keeps every byte under a name that says so.
        const Beiseitegelegt beiseite = beiseitelegen(fund.ort, *alt.merkmale);
        if (beiseite.fehler != Dateifehler::keiner)
            return fehlgeschlagen(beiseite.fehler, Vorgang::speichern, betroffen(beiseite.fehler, fund));
        ergebnis.aufbewahrt = fund.ort.anzeige(beiseite.name);
        basis = Zaehlerstaende{};
        bisher.reset();
    }
    gelesen_ = *basis;
    datei_gelesen_ = true;
    const Zaehlerstaende neu = angewandt(gelesen_);
    const Dateifehler fehler = datei_ersetzen(fund.ort, statistik_schreiben(neu), bisher, alt.merkmale);
    if (fehler != Dateifehler::keiner) {
        Speicherergebnis fehlschlag = fehlgeschlagen(fehler, Vorgang::speichern, betroffen(fehler, fund));
        fehlschlag.aufbewahrt = ergebnis.aufbewahrt;
        return fehlschlag;
    }
    gelesen_ = neu;
    offen_ = {};
    anzeige_berechnen();
    return ergebnis;
}

Zaehlerstaende Statistik::angewandt(const Zaehlerstaende& basis) const
{
    Zaehlerstaende z = offen_.geloescht ? Zaehlerstaende{} : basis;
    z[0] = gesaettigt_addieren(z[0], offen_.gewonnen);
    z[1] = gesaettigt_addieren(z[1], offen_.verloren);
    z[2] = gesaettigt_addieren(z[0], z[1]);
    return z;
}

void Statistik::anzeige_berechnen() { angezeigt_ = angewandt(datei_gelesen_ ? gelesen_ : Zaehlerstaende{}); }

Speicherergebnis Statistik::fehlgeschlagen(Dateifehler fehler, Vorgang vorgang, const QString& datei)
{
    if (vorgang == Vorgang::lesen)
        datei_gelesen_ = false;
    anzeige_berechnen();
    return {fehler, vorgang, datei, vorgemerkt(), {}};
}

} // namespace taku
