// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dateiaenderung.h"

#include <QFile>

#include <cerrno>

#include <sys/stat.h>

namespace taku {

namespace {

Dateiergebnis fehlschlag(Dateifehler fehler, bool beim_lesen, QString datei) { return {fehler, beim_lesen, std::move(datei), {}}; }

// What a failed rename or copy concerns.
QString betroffen(Dateifehler fehler, const Dateiort& ort) { return ordner_entscheidet(fehler) ? ort.ordner_phrase() : ort.datei_phrase(); }

// The change itself, under the lock, with the file found at ort.
Dateiergebnis unter_sperre(const Dateiort& ort, const Umschreibung& umschreiben, std::size_t lesegrenze)
{
    // Never write what was not read: a file that exists but cannot be read keeps its bytes.
    const Dateiinhalt alt = datei_lesen(ort, lesegrenze);
    if (alt.fehler != Dateifehler::keiner)
        return fehlschlag(alt.fehler, true, ort.datei_phrase());
    std::optional<std::string> neu = umschreiben(alt);
    // A file its owner made read-only is theirs to keep as it is, understood or not (nothing is
    // set aside either); root's writes, which the kernel would allow, included. What changes
    // nothing writes nothing anyway.
    if (alt.merkmale && (alt.merkmale->st_mode & S_IWUSR) == 0 && (!neu || *neu != alt.bytes))
        return fehlschlag(Dateifehler::nur_lesbar, false, ort.datei_phrase());
    std::optional<struct stat> bisher = alt.merkmale;
    Dateiergebnis ergebnis;
    if (!neu) {
        // Never destroy what was not understood: it keeps every byte under a name that says so.
        const Beiseitegelegt beiseite = beiseitelegen(ort, *alt.merkmale);
        if (beiseite.fehler != Dateifehler::keiner)
            return fehlschlag(beiseite.fehler, false, betroffen(beiseite.fehler, ort));
        ergebnis.aufbewahrt = ort.anzeige(beiseite.name);
        neu = umschreiben(Dateiinhalt{});
        bisher.reset();
    }
    const Dateifehler fehler = neu ? datei_ersetzen(ort, *neu, bisher, alt.merkmale) : Dateifehler::schreibfehler;
    if (fehler != Dateifehler::keiner) {
        ergebnis.fehler = fehler;
        ergebnis.datei = betroffen(fehler, ort);
    }
    return ergebnis;
}

} // namespace

Dateistand datei_einlesen(const QString& pfad, Benennung benennen, std::size_t lesegrenze)
{
    // Nothing there (nor behind a link of the user's): nothing to read, and a read makes nothing.
    struct stat merkmale {};
    if (::stat(QFile::encodeName(pfad).constData(), &merkmale) != 0 && errno == ENOENT)
        return {};
    const Fund fund = datei_finden(pfad, benennen);
    if (fund.fehler != Dateifehler::keiner)
        return {fehlschlag(fund.fehler, fund.beim_lesen, fund.datei), {}};
    Dateiinhalt inhalt = datei_lesen(fund.ort, lesegrenze);
    if (inhalt.fehler != Dateifehler::keiner)
        return {fehlschlag(inhalt.fehler, true, fund.datei), {}};
    return {{}, std::move(inhalt)};
}

Dateiergebnis datei_aendern(const QString& pfad, Benennung benennen, std::chrono::milliseconds grenze, Warten& warten,
                            const Umschreibung& umschreiben, std::size_t lesegrenze)
{
    Dateiergebnis ergebnis;
    QString aufbewahrt;
    for (int versuch = 0; versuch < 10; ++versuch) {
        const Fund fund = datei_finden(pfad, benennen);
        if (fund.fehler != Dateifehler::keiner) {
            ergebnis = fehlschlag(fund.fehler, fund.beim_lesen, fund.datei);
            break;
        }
        const Dateisperre sperre(fund.ort, grenze, warten);
        if (sperre.fehler() != Dateifehler::keiner) {
            // Nothing was written: a file made empty for this change goes again, unless another
            // TAKU has written it meanwhile.
            if (fund.angelegt)
                if (const std::optional<struct stat> leer = jetzt(fund.ort.ordner(), fund.ort.name()); leer && leer->st_size == 0)
                    entfernen(fund.ort, *leer);
            ergebnis = fehlschlag(sperre.fehler(), false, sperre.datei());
            break;
        }
        // A link pointed elsewhere while we waited: this lock is not the file's any more.
        ergebnis = ort_gilt(pfad, fund.ort) ? unter_sperre(fund.ort, umschreiben, lesegrenze) : fehlschlag(Dateifehler::veraendert, false, fund.datei);
        // What one try kept aside stays named, whatever the next try meets.
        if (!ergebnis.aufbewahrt.isEmpty())
            aufbewahrt = ergebnis.aufbewahrt;
        if (ergebnis.fehler != Dateifehler::veraendert)
            break;
    }
    ergebnis.aufbewahrt = aufbewahrt;
    return ergebnis;
}

} // namespace taku
