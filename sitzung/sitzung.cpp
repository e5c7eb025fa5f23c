// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sitzung.h"

#include <QDateTime>
#include <QMetaObject>

#include <algorithm>

#include <utility>

namespace taku {

Sitzung::Sitzung(const Ablage& ablage, Zufallsquelle* zufall, std::unique_ptr<Analysen> analysen)
    : partie_(zufall),
      statistik_(ablage.statistik_ordner),
      verlauf_([this] { return statistik_.dateipfad(verlauf_dateiname); }),
      speicher_(ablage.spielstand_ordner),
      einstellungen_(ablage.einstellungsdatei),
      analysen_(analysen ? std::move(analysen) : analysen_in_threads(*this))
{
    einstellungen_.warten_mit(einstellungen_warten_);
    statistik_.aenderung_melden_mit([this] { emit notausgang_geaendert(notausgang_text()); });
    // The notice lets the player stop waiting at any time; a slow network folder gets its time.
    statistik_.wartegrenze_setzen(std::chrono::minutes(1));
    verlauf_.wartegrenze_setzen(std::chrono::minutes(1));
    // A move that cannot be kept is said once, from the writer's thread; never into the question
    // at the exit, which is about the statistics.
    speicher_.fehler_melden_mit([this](const QString& zeile) {
        QMetaObject::invokeMethod(
            this,
            [this, zeile] {
                if (ausgang_ == Ausgang::spielt)
                    emit warnung(zeile);
            },
            Qt::QueuedConnection);
    });
}

Sitzung::~Sitzung()
{
    tipp_analyse_.reset();
    rueckblick_analyse_.reset();
    // The writer's reports come to this session: none after it is gone.
    schreiber_.abschliessen();
    speicher_.fehler_melden_mit({});
}

void Sitzung::neues_spiel()
{
    partie_.neues_spiel();
    analysen_pruefen();
}

bool Sitzung::fortsetzen(QStringList& hinweise) { return speicher_.fortsetzen(partie_, hinweise); }

void Sitzung::neu()
{
    // Its game is gone.
    rueckblick_analyse_.reset();
    neues_spiel();
    aufbewahren_ = true;
    aufbewahren({});
}

Setzergebnis Sitzung::setzen(int n)
{
    const Setzergebnis ergebnis = partie_.setzen(n);
    if (ergebnis.angenommen)
        gezogen();
    return ergebnis;
}

Wuerfelergebnis Sitzung::wuerfeln()
{
    const Wuerfelergebnis ergebnis = partie_.wuerfelzug();
    if (ergebnis.gelaufen)
        gezogen();
    return ergebnis;
}

void Sitzung::gezogen()
{
    if (aufbewahren_)
        aufbewahren(partie_.verlauf());
    analysen_pruefen();
    const bool lief = rueckblick_analyse_ != nullptr;
    rueckblick_analyse_.reset();
    emit weitergespielt(lief);
}

void Sitzung::aufbewahren(Spielverlauf verlauf)
{
    // Nowhere to keep it: no thread is woken for nothing.
    if (!speicher_.haelt())
        return;
    schreiber_.geben([this, verlauf = std::move(verlauf)] { speicher_.sichern(verlauf); });
}

void Sitzung::analysen_pruefen()
{
    if (tipp_analyse_ && !partie_.tipp_erwartet(tipp_nummer_))
        tipp_analyse_.reset();
}

Speicherergebnis Sitzung::gewonnen() { return ergebnis_melden(true); }

Speicherergebnis Sitzung::verloren() { return ergebnis_melden(false); }

Speicherergebnis Sitzung::ergebnis_melden(bool gewonnen)
{
    if (std::exchange(aufbewahren_, false))
        aufbewahren({});
    Speicherergebnis ergebnis = gewonnen ? statistik_.gewonnen() : statistik_.verloren();
    const auto& ereignisse = partie_.verlauf().ereignisse;
    const Meldung meldung = partie_.lage().meldung;
    const Verlaufseintrag eintrag{
        zeitpunkt_von(QDateTime::currentDateTime()), gewonnen,
        static_cast<int>(std::count_if(ereignisse.begin(), ereignisse.end(), [](const Spielereignis& e) { return std::holds_alternative<Platzierung>(e); })),
        meldung == Meldung::verbindung     ? Brettstand::verbunden
        : meldung == Meldung::aussichtslos ? Brettstand::vermauert
                                           : Brettstand::offen};
    // The count is the truth: a result goes into the history once the counts are in the file,
    // and waits for the history as long as it waits for the counts (a count never saved, as
    // when the player leaves without it, never shows in the history either).
    if (statistik_.vorgemerkt())
        verlauf_.vormerken(eintrag);
    else
        ergebnis.zusatz = verlauf_wort(verlauf_.eintragen(eintrag));
    return ergebnis;
}

Speicherergebnis Sitzung::statistik_laden()
{
    Speicherergebnis ergebnis = statistik_.statistik_laden();
    ergebnis.zusatz = verlauf_nachtragen();
    return ergebnis;
}

QString Sitzung::verlauf_nachtragen() { return statistik_.vorgemerkt() ? QString() : verlauf_wort(verlauf_.nachtragen()); }

Speicherergebnis Sitzung::statistik_loeschen()
{
    Speicherergebnis ergebnis = statistik_.statistik_loeschen();
    // A clear that failed leaves the history as the counts are left. One that worked clears the
    // history as of now: a result another TAKU counts meanwhile stays in both.
    if (ergebnis)
        ergebnis.zusatz = verlauf_wort(verlauf_.loeschen(QDateTime::currentSecsSinceEpoch()), true);
    return ergebnis;
}

QString Sitzung::verlauf_wort(const Verlaufsergebnis& verlauf, bool immer)
{
    if (verlauf) {
        verlauf_fehler_gesagt_ = false;
        return verlauf.warnung;
    }
    if (!immer && std::exchange(verlauf_fehler_gesagt_, true))
        return {};
    return verlauf.warnung;
}

bool Sitzung::tipp_fragen()
{
    // The answer for this board is shown or on its way, and the same search would only give it
    // again: a press shows it once more, or waits for it. Where no thread is free, each search
    // runs on the window's own, and a row of presses would hold the window for seconds.
    if (partie_.tipp_fragbar()) {
        if (const std::optional<Tipp>& gezeigt = partie_.lage().tipp) {
            emit tipp_da(*gezeigt);
            return true;
        }
        if (tipp_analyse_ && partie_.tipp_erwartet(tipp_nummer_))
            return true;
    }
    const std::optional<Tippfrage> frage = partie_.tipp_fragen();
    if (!frage)
        return false;
    // An analysis still running for the question before stops first; a hint shown stays on
    // screen until the new answer takes its place.
    tipp_analyse_.reset();
    tipp_nummer_ = frage->nummer;
    tipp_analyse_ = analysen_->tipp(frage->stellung, [this, nummer = frage->nummer](const Tipp& tipp) {
        if (nummer == tipp_nummer_)
            tipp_analyse_.reset();
        if (partie_.tipp_annehmen(nummer, tipp))
            emit tipp_da(tipp);
    });
    return true;
}

bool Sitzung::rueckblick_starten()
{
    rueckblick_analyse_.reset();
    rueckblick_analyse_ = analysen_->rueckblick(
        partie_.verlauf(), [this](const Bewertung& b) { emit bewertet(b); },
        [this] {
            rueckblick_analyse_.reset();
            emit rueckblick_fertig();
        });
    return rueckblick_analyse_ != nullptr;
}

} // namespace taku
