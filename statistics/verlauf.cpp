// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "verlauf.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace taku {

namespace {

// Results that wait while the file cannot be written: a few weeks' play; older ones go first.
constexpr std::size_t offen_grenze = 10000;

// The literal reaches translate() only through a variable, so each caller marks it with
// QT_TRANSLATE_NOOP under the same context, "Verlauf"; without that mark the string extraction
// would not find it.
QString text(const char* quelle) { return QCoreApplication::translate("Verlauf", quelle); }

// The file's bytes are a history, or nothing that may be written over.
bool verstanden(const Dateiinhalt& datei) { return !datei.zu_gross && (datei.bytes.empty() || ist_verlauf(datei.bytes)); }

} // namespace

QString phrase_verlaufsdatei(const QString& pfad) { return QCoreApplication::translate("Dateifehler", "die Verlaufsdatei %1").arg(pfad); }

Zeitpunkt zeitpunkt_von(const QDateTime& t)
{
    const QDate d = t.date();
    const QTime u = t.time();
    // Qt gives the offset in seconds and Zeitpunkt keeps minutes: 3600 becomes 60.
    return {d.year(), d.month(), d.day(), u.hour(), u.minute(), u.second(), t.offsetFromUtc() / 60};
}

// Second 60, which a history line may hold, becomes 59, because QTime has no such second and would
// be invalid.
QDateTime ortszeit(const Zeitpunkt& z)
{
    // Held as UTC, so that no time zone of today's shifts the clock it was read from.
    return QDateTime(QDate(z.jahr, z.monat, z.tag), QTime(z.stunde, z.minute, std::min(z.sekunde, 59)), Qt::UTC);
}

Verlauf::Verlauf(std::function<QString()> pfad) : pfad_(std::move(pfad)) {}

void Verlauf::vormerken(const Verlaufseintrag& eintrag)
{
    // Results are added here one at a time, so testing for equality is enough to keep the limit.
    if (offen_.size() == offen_grenze)
        offen_.erase(offen_.begin());
    offen_.push_back(eintrag);
}

Verlaufsergebnis Verlauf::eintragen(const Verlaufseintrag& eintrag)
{
    // Queued before the write is tried, so a result whose write fails is still there for the next
    // one.
    vormerken(eintrag);
    return aendern(std::nullopt);
}

Verlaufsergebnis Verlauf::nachtragen() { return offen_.empty() ? Verlaufsergebnis{} : aendern(std::nullopt); }

Verlaufsergebnis Verlauf::loeschen(std::int64_t nach)
{
    // Emptied before the file is touched: what waited is gone even if the clearing of the file
    // then fails.
    offen_.clear();
    return aendern(nach);
}

Verlaufsergebnis Verlauf::aendern(std::optional<std::int64_t> neu_nach)
{
    // Started by an event while one waits for the lock: what it adds waits, and that one takes it.
    if (in_transaktion_)
        return {};
    in_transaktion_ = true;
    std::size_t geschrieben = 0;
    const Dateiergebnis ergebnis = datei_aendern(
        pfad_(), phrase_verlaufsdatei, wartegrenze_, *warten_,
        [&](const Dateiinhalt& jetzt) -> std::optional<std::string> {
            if (!verstanden(jetzt))
                return std::nullopt;
            // Taken when the change is computed, not before the wait, since events during the wait
            // may have queued more results. Only this many leave the queue afterwards.
            geschrieben = offen_.size();
            if (neu_nach)
                return verlauf_ab(jetzt.bytes, *neu_nach);
            return verlauf_anfuegen(jetzt.bytes, offen_);
        },
        verlauf_lesegrenze);
    in_transaktion_ = false;
    // Nothing leaves the queue unless the write succeeded. The minimum matters because a
    // loeschen() started during the wait may have emptied offen_ meanwhile.
    if (ergebnis)
        offen_.erase(offen_.begin(), offen_.begin() + static_cast<std::ptrdiff_t>(std::min(geschrieben, offen_.size())));
    return melden(ergebnis, neu_nach.has_value());
}

Verlaufsergebnis Verlauf::melden(const Dateiergebnis& ergebnis, bool loeschen)
{
    QStringList teile;
    // Independent of success: a write that went well still warns when the old file was put aside.
    if (!ergebnis.aufbewahrt.isEmpty())
        teile << text(QT_TRANSLATE_NOOP("Verlauf", "Die Verlaufsdatei enthielt keinen lesbaren Verlauf. Sie ist unverändert als %1 "
                                                   "aufbewahrt; der Verlauf beginnt neu."))
                     .arg(ergebnis.aufbewahrt);
    if (!ergebnis) {
        teile << (loeschen ? text(QT_TRANSLATE_NOOP("Verlauf", "Der Verlauf konnte nicht gelöscht werden."))
                           : text(QT_TRANSLATE_NOOP("Verlauf", "Das Ergebnis ist gezählt, aber nicht in die Verlaufsdatei %1 eingetragen."))
                                 .arg(pfad_()))
              << befund(ergebnis.fehler, ergebnis.datei);
        // After a failed clearing the queue is normally empty, so no later write is promised.
        if (!offen_.empty())
            teile << text(QT_TRANSLATE_NOOP("Verlauf", "Es wird nachgetragen, sobald die Verlaufsdatei wieder geschrieben werden kann."));
    }
    return {ergebnis, teile.join(QLatin1Char(' '))};
}

Verlaufsstand Verlauf::lesen() const
{
    Verlaufsstand stand;
    const Dateistand datei = datei_einlesen(pfad_(), phrase_verlaufsdatei, verlauf_lesegrenze);
    stand.ergebnis = datei.ergebnis;
    if (datei.ergebnis) {
        stand.unverstanden = !verstanden(datei.inhalt);
        if (!stand.unverstanden)
            stand.eintraege = verlauf_lesen(datei.inhalt.bytes);
    }
    // Added even when the read failed or the file was not understood, so the window still shows
    // the results that wait.
    stand.eintraege.insert(stand.eintraege.end(), offen_.begin(), offen_.end());
    return stand;
}

} // namespace taku
