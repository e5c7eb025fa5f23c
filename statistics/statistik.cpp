// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistik.h"

#include <QCoreApplication>
#include <QDir>

#include <utility>

#include <sys/stat.h>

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

QString text(const char* quelle) { return QCoreApplication::translate("Speicherergebnis", quelle); }

// A count at its bound: the file named as befund names it, and what the player can do.
QString voll_befund(const QString& datei)
{
    QString satz = text(QT_TRANSLATE_NOOP("Speicherergebnis", "%1 kann kein weiteres Spiel zählen: die Zahl der Spiele ist an ihrer Grenze.")).arg(datei);
    satz[0] = satz[0].toUpper();
    return satz + QLatin1Char(' ') + text(QT_TRANSLATE_NOOP("Speicherergebnis", "Bitte die Statistik löschen oder die Datei beiseitelegen."));
}

// The current folder's path. One removed before the start has none the kernel will name; the
// shell's name for it is the best there is then.
QString startordner()
{
    const QString hier = QDir::currentPath();
    if (hier.startsWith(QLatin1Char('/')))
        return hier;
    const QString shell = qEnvironmentVariable("PWD");
    return shell.startsWith(QLatin1Char('/')) ? QDir::cleanPath(shell) : hier;
}

} // namespace

QString phrase_statistikdatei(const QString& pfad) { return QCoreApplication::translate("Dateifehler", "die Statistikdatei %1").arg(pfad); }

QString Speicherergebnis::ursache() const
{
    if (*this)
        return {};
    const char* vorgang_text = QT_TRANSLATE_NOOP("Speicherergebnis", "Die Statistik konnte nicht gespeichert werden.");
    if (vorgang == Vorgang::loeschen)
        vorgang_text = QT_TRANSLATE_NOOP("Speicherergebnis", "Die Statistik konnte nicht gelöscht werden.");
    else if (vorgang == Vorgang::lesen)
        vorgang_text = QT_TRANSLATE_NOOP("Speicherergebnis", "Die Statistik konnte nicht gelesen werden; die Datei bleibt, wie sie ist.");
    return text(vorgang_text) + QLatin1Char(' ') + (voll ? voll_befund(datei) : befund(fehler, datei));
}

QString Speicherergebnis::grund() const { return voll ? text(QT_TRANSLATE_NOOP("Speicherergebnis", "Zähler am Ende")) : fehlertext(fehler); }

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
    if (!zusatz.isEmpty())
        teile << zusatz;
    return teile.join(QLatin1Char(' '));
}

Statistik::Statistik(QString ordner) : ordner_(std::move(ordner)), startordner_(startordner()) {}

void Statistik::ordner_wiederfinden()
{
    struct stat hier {};
    if (ordner_.isEmpty() && ::stat(".", &hier) == 0 && hier.st_nlink == 0)
        QDir::setCurrent(startordner_); // where nothing is there yet, the path is named below
}

QString Statistik::dateipfad(const QString& name) const
{
    if (!ordner_.isEmpty())
        return QDir(ordner_).filePath(name);
    // A removed folder has no links left: the process stays in it, but nothing can be made there.
    struct stat hier {};
    if (::stat(".", &hier) == 0 && hier.st_nlink == 0)
        return QDir(startordner_).filePath(name);
    return name;
}

bool Statistik::vorgemerkt() const { return offen_.geloescht || offen_.gewonnen != 0 || offen_.verloren != 0; }

Speicherergebnis Statistik::statistik_laden() { return einlesen(true); }

Speicherergebnis Statistik::statistik_speichern() { return vorgemerkt() ? transaktion() : einlesen(false); }

Speicherergebnis Statistik::einlesen(bool unverstandenes_beiseite)
{
    ordner_wiederfinden();
    if (vorgemerkt())
        return transaktion();
    const Dateistand datei = datei_einlesen(dateipfad(), phrase_statistikdatei);
    if (!datei.ergebnis)
        return fehlgeschlagen(datei.ergebnis, datei.ergebnis.beim_lesen ? Vorgang::lesen : Vorgang::speichern);
    const std::optional<Zaehlerstaende> zaehler = verstanden(datei.inhalt);
    // A missing file (or one left empty by a save killed as it began) holds no games: that much
    // is read, whatever becomes of the zeros it gets under the lock.
    if (datei.inhalt.bytes.empty()) {
        gelesen_ = {};
        datei_gelesen_ = true;
        anzeige_berechnen();
    }
    // Such a file gets its zeros, and one that cannot be understood is kept aside: both under
    // the lock.
    if (datei.inhalt.bytes.empty() || (!zaehler && unverstandenes_beiseite))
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
        return fehlgeschlagen({Dateifehler::gesperrt, false, phrase_statistikdatei(dateipfad()), {}}, Vorgang::speichern);
    in_transaktion_ = true;
    ordner_wiederfinden();
    const Dateiergebnis geschrieben =
        datei_aendern(dateipfad(), phrase_statistikdatei, wartegrenze_, *warten_, [this](const Dateiinhalt& jetzt) { return umschreiben(jetzt); });
    in_transaktion_ = false;
    if (!geschrieben) {
        Speicherergebnis fehlschlag = fehlgeschlagen(geschrieben, geschrieben.beim_lesen ? Vorgang::lesen : Vorgang::speichern);
        fehlschlag.aufbewahrt = geschrieben.aufbewahrt;
        return fehlschlag;
    }
    if (std::exchange(voll_, false)) {
        // Nothing is added and nothing dropped: the games wait, and the player is told.
        anzeige_berechnen();
        return {Dateifehler::keiner, Vorgang::speichern, phrase_statistikdatei(dateipfad()), vorgemerkt(), geschrieben.aufbewahrt, true, {}};
    }
    gelesen_ = angewandt(gelesen_);
    offen_ = {};
    anzeige_berechnen();
    Speicherergebnis ergebnis;
    ergebnis.aufbewahrt = geschrieben.aufbewahrt;
    return ergebnis;
}

std::optional<std::string> Statistik::umschreiben(const Dateiinhalt& jetzt)
{
    const std::optional<Zaehlerstaende> basis = verstanden(jetzt);
    if (!basis)
        return std::nullopt;
    gelesen_ = *basis;
    datei_gelesen_ = true;
    // A count at its bound: the file keeps its bytes, for a clipped count would be wrong.
    voll_ = !passt(gelesen_);
    if (voll_)
        return jetzt.bytes;
    return statistik_schreiben(angewandt(gelesen_));
}

Zaehlerstaende Statistik::angewandt(const Zaehlerstaende& basis) const
{
    Zaehlerstaende z = offen_.geloescht ? Zaehlerstaende{} : basis;
    z[0] = gesaettigt_addieren(z[0], offen_.gewonnen);
    z[1] = gesaettigt_addieren(z[1], offen_.verloren);
    z[2] = gesaettigt_addieren(z[0], z[1]);
    return z;
}

bool Statistik::passt(const Zaehlerstaende& basis) const
{
    const Zaehlerstaende z = offen_.geloescht ? Zaehlerstaende{} : basis;
    std::int64_t gewonnen = 0, verloren = 0, summe = 0;
    return !__builtin_add_overflow(z[0], offen_.gewonnen, &gewonnen) && !__builtin_add_overflow(z[1], offen_.verloren, &verloren)
           && !__builtin_add_overflow(gewonnen, verloren, &summe);
}

void Statistik::anzeige_berechnen()
{
    // The file's counts as they are where the games noted do not fit on them.
    const Zaehlerstaende basis = datei_gelesen_ ? gelesen_ : Zaehlerstaende{};
    angezeigt_ = passt(basis) ? angewandt(basis) : Zaehlerstaende{basis[0], basis[1], gesaettigt_addieren(basis[0], basis[1])};
    if (aenderung_)
        aenderung_();
}

Speicherergebnis Statistik::fehlgeschlagen(const Dateiergebnis& ergebnis, Vorgang vorgang)
{
    if (vorgang == Vorgang::lesen)
        datei_gelesen_ = false;
    anzeige_berechnen();
    return {ergebnis.fehler, vorgang, ergebnis.datei, vorgemerkt(), {}, false, {}};
}

} // namespace taku
