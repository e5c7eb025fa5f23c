// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "partiespeicher.h"

#include "partiedatei.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <iostream>
#include <utility>
#include <tuple>
#include <vector>


namespace taku {

namespace {

// Enough for every TAKU a player could run at once, and every game they could leave waiting.
constexpr int hoechster_platz = 999;
constexpr std::string_view vorsilbe = "partie-";
constexpr std::string_view endung = ".taku";

static_assert(partiedatei_grenze <= lese_grenze, "a kept game that can be written can be read back");

QString uebersetzt(const char* text) { return QCoreApplication::translate("Partiespeicher", text); }

QString phrase_partiedatei(const QString& pfad) { return QCoreApplication::translate("Partiespeicher", "die gespeicherte Partie %1").arg(pfad); }

// The place of a kept game's file name, or 0 for any other name.
int platz_von(std::string_view name)
{
    if (!name.starts_with(vorsilbe) || !name.ends_with(endung))
        return 0;
    name.remove_prefix(vorsilbe.size());
    name.remove_suffix(endung.size());
    int platz = 0;
    const auto [ende, fehler] = std::from_chars(name.data(), name.data() + name.size(), platz);
    const bool gilt = fehler == std::errc() && ende == name.data() + name.size() && !name.starts_with('0');
    return gilt && platz >= 1 && platz <= hoechster_platz ? platz : 0;
}

void melden(const QString& zeile) { std::cerr << "TAKU: " << zeile.toStdString() << std::endl; }

struct Kandidat {
    int platz;
    timespec zeit;
};

} // namespace

QString spielstand_ordner()
{
    const QString ordner = benutzerordner("XDG_STATE_HOME", ".local/state");
    return ordner.isEmpty() ? ordner : ordner + QStringLiteral("/taku");
}

std::string partiedatei_name(int platz) { return std::string(vorsilbe) + std::to_string(platz) + std::string(endung); }
std::string partiesperre_name(int platz) { return std::string(vorsilbe) + std::to_string(platz) + ".sperre"; }

Partiespeicher::Partiespeicher(const QString& ordner)
{
    if (!ordner.isEmpty())
        ordner_ = std::make_unique<Privatordner>(ordner);
}

QString Partiespeicher::datei() const { return ort_ ? ort_->anzeige() : QString(); }

bool Partiespeicher::fortsetzen(Partie& partie, QStringList& hinweise)
{
    if (!ordner_bereit(hinweise))
        return false;
    reste_aufraeumen();
    bool sperre_gemeldet = false;
    for (const int platz : kandidaten()) {
        Dateiort ort = ordner_->ort(partiedatei_name(platz), phrase_partiedatei);
        Dauersperre sperre(ort, partiesperre_name(platz));
        if (sperre.stand() == Dauersperre::Stand::fehlgeschlagen && !std::exchange(sperre_gemeldet, true))
            hinweise << befund(sperre.fehler(), sperre.datei()) + QLatin1Char(' ') +
                            QCoreApplication::translate("Partiespeicher", "Bis dahin wird die gespeicherte Partie %1 nicht fortgesetzt.").arg(ort.anzeige());
        // Another running TAKU's game, or one that no lock could keep from two TAKU at once.
        if (sperre.stand() != Dauersperre::Stand::gehalten)
            continue;
        const Dateiinhalt inhalt = datei_lesen(ort);
        if (!inhalt.vorhanden)
            continue; // ended by its TAKU just now
        std::variant<Spielverlauf, const char*> urteil = beurteilen(inhalt);
        if (auto* verlauf = std::get_if<Spielverlauf>(&urteil)) {
            // Nothing played is no game: it goes, and its place is free. Where it cannot go
            // (changed meanwhile), it waits for a later start.
            if (verlauf->ereignisse.empty()) {
                if (taku::entfernen(ort, *inhalt.merkmale) == Dateifehler::keiner && !ort_)
                    platz_halten(std::move(ort), std::move(sperre));
                continue;
            }
            if (partie.fortsetzen(std::move(*verlauf))) {
                platz_halten(std::move(ort), std::move(sperre));
                bisher_ = inhalt.merkmale;
                return true;
            }
            urteil = QT_TRANSLATE_NOOP("Partiespeicher", "Die gespeicherte Partie %1 passt nicht zu den Regeln.");
        }
        // Its place is free once it is set aside: this TAKU's, unless an older game is resumed after all.
        if (misstrauen(ort, std::get<const char*>(urteil), hinweise) && !ort_)
            platz_halten(std::move(ort), std::move(sperre));
    }
    if (!ort_)
        platz_finden(hinweise, sperre_gemeldet);
    return false;
}

bool Partiespeicher::ordner_bereit(QStringList& hinweise) const
{
    if (!ordner_)
        return false;
    if (!*ordner_)
        hinweise << befund(ordner_->fehler(), ordner_->datei()) + QLatin1Char(' ') + QCoreApplication::translate("Partiespeicher", "Die Partie wird nicht aufbewahrt.");
    return static_cast<bool>(*ordner_);
}

void Partiespeicher::reste_aufraeumen() const
{
    // Copies a write left when its TAKU was killed: gone, where no running TAKU holds their game
    // and so no write of it can be under way. Each lock is let go at once.
    std::vector<int> plaetze;
    for (const std::string& name : ordner_->namen(vorsilbe)) {
        const std::size_t kopie = name.find(std::string(endung) + ".neu-");
        if (const int platz = kopie == std::string::npos ? 0 : platz_von(name.substr(0, kopie + endung.size())); platz != 0)
            if (std::find(plaetze.begin(), plaetze.end(), platz) == plaetze.end())
                plaetze.push_back(platz);
    }
    for (const int platz : plaetze) {
        const Dateiort ort = ordner_->ort(partiedatei_name(platz), phrase_partiedatei);
        if (const Dauersperre sperre(ort, partiesperre_name(platz)); sperre.stand() == Dauersperre::Stand::gehalten)
            reste_entfernen(ort);
    }
}

std::vector<int> Partiespeicher::kandidaten() const
{
    // Each file was last written by its last move.
    std::vector<Kandidat> kandidaten;
    for (const std::string& name : ordner_->namen(vorsilbe))
        if (const int platz = platz_von(name); platz != 0)
            if (const std::optional<struct stat> merkmale = jetzt(ordner_->fd(), name))
                kandidaten.push_back({platz, merkmale->st_mtim});
    std::sort(kandidaten.begin(), kandidaten.end(), [](const Kandidat& a, const Kandidat& b) {
        return std::tie(b.zeit.tv_sec, b.zeit.tv_nsec, a.platz) < std::tie(a.zeit.tv_sec, a.zeit.tv_nsec, b.platz);
    });
    std::vector<int> plaetze;
    for (const Kandidat& k : kandidaten)
        plaetze.push_back(k.platz);
    return plaetze;
}

std::variant<Spielverlauf, const char*> Partiespeicher::beurteilen(const Dateiinhalt& inhalt)
{
    if (inhalt.fehler == Dateifehler::keine_normale_datei)
        return QT_TRANSLATE_NOOP("Partiespeicher", "Die gespeicherte Partie %1 ist keine normale Datei.");
    if (inhalt.zu_gross)
        return QT_TRANSLATE_NOOP("Partiespeicher", "Die gespeicherte Partie %1 ist zu groß.");
    if (inhalt.fehler != Dateifehler::keiner)
        return QT_TRANSLATE_NOOP("Partiespeicher", "Die gespeicherte Partie %1 ist nicht lesbar.");
    std::variant<Spielverlauf, Partiedateifehler> gelesen = partie_lesen(inhalt.bytes);
    if (auto* verlauf = std::get_if<Spielverlauf>(&gelesen))
        return std::move(*verlauf);
    switch (std::get<Partiedateifehler>(gelesen)) {
    case Partiedateifehler::neuere_version: return QT_TRANSLATE_NOOP("Partiespeicher", "Die gespeicherte Partie %1 stammt von einer neueren Version von TAKU.");
    case Partiedateifehler::zu_gross: return QT_TRANSLATE_NOOP("Partiespeicher", "Die gespeicherte Partie %1 ist zu groß.");
    default: return QT_TRANSLATE_NOOP("Partiespeicher", "Die gespeicherte Partie %1 ist nicht lesbar.");
    }
}

bool Partiespeicher::misstrauen(const Dateiort& ort, const char* grund, QStringList& hinweise)
{
    // Never trusted and never destroyed: every byte stays, under a name that says so.
    const std::optional<struct stat> dort = jetzt(ort.ordner(), ort.name());
    const Beiseitegelegt beiseite = dort ? beiseitelegen(ort, *dort) : Beiseitegelegt{Dateifehler::veraendert, {}};
    const QString satz = uebersetzt(grund).arg(ort.anzeige()) + QLatin1Char(' ');
    if (beiseite.fehler != Dateifehler::keiner) {
        hinweise << satz + befund(beiseite.fehler, ort.ordner_phrase());
        return false;
    }
    hinweise << satz + QCoreApplication::translate("Partiespeicher", "Sie liegt unverändert unter %1.").arg(ort.anzeige(beiseite.name));
    return true;
}

void Partiespeicher::platz_finden(QStringList& hinweise, bool sperre_gemeldet)
{
    // Where no lock can be had at all (a folder that cannot be written, a file system without
    // locks), the first place's reason is the one to give.
    QString erster_fehler;
    for (int platz = 1; platz <= hoechster_platz; ++platz) {
        QString fehler;
        if (platz_nehmen(platz, fehler) == Dauersperre::Stand::gehalten)
            return;
        if (erster_fehler.isEmpty())
            erster_fehler = fehler;
    }
    if (!sperre_gemeldet)
        hinweise << (erster_fehler.isEmpty()
                         ? QCoreApplication::translate("Partiespeicher", "Im Ordner %1 ist kein Platz für eine weitere Partie frei.").arg(ordner_->pfad())
                         : erster_fehler) +
                        QLatin1Char(' ') + QCoreApplication::translate("Partiespeicher", "Die Partie wird nicht aufbewahrt.");
}

std::optional<Dauersperre::Stand> Partiespeicher::platz_nehmen(int platz, QString& fehler)
{
    Dateiort ort = ordner_->ort(partiedatei_name(platz), phrase_partiedatei);
    // A game waiting there is another start's to resume.
    if (jetzt(ort.ordner(), ort.name()))
        return std::nullopt;
    Dauersperre sperre(ort, partiesperre_name(platz));
    if (sperre.stand() == Dauersperre::Stand::fehlgeschlagen)
        fehler = befund(sperre.fehler(), sperre.datei());
    if (sperre.stand() != Dauersperre::Stand::gehalten)
        return sperre.stand();
    if (jetzt(ort.ordner(), ort.name()))
        return std::nullopt;
    platz_halten(std::move(ort), std::move(sperre));
    return Dauersperre::Stand::gehalten;
}

void Partiespeicher::sichern(const Spielverlauf& verlauf)
{
    if (!ort_)
        return;
    Auftrag auftrag{{}, verlauf.ereignisse.size()};
    if (!verlauf.ereignisse.empty()) {
        auftrag.text = partie_schreiben(verlauf);
        auftrag.zu_lang = !auftrag.text;
    }
    ausfuehren(auftrag);
}

void Partiespeicher::ausfuehren(const Auftrag& auftrag)
{
    const Dateiort& ort = *ort_;
    QString zeile; // what could not be done; empty where all went well
    if (auftrag.zu_lang)
        // The last record that could be written stays.
        zeile = QCoreApplication::translate("Partiespeicher", "Zug %1 der Partie ist nicht gesichert: die Partie ist zu lang.").arg(auftrag.zuege);
    else if (const Dateifehler fehler = auftrag.text ? schreiben(*auftrag.text) : entfernen(); fehler != Dateifehler::keiner)
        zeile = auftrag.text ? QCoreApplication::translate("Partiespeicher", "Zug %1 der Partie ist nicht gesichert: %2")
                                   .arg(auftrag.zuege)
                                   .arg(befund(fehler, ort.datei_phrase()))
                             : QCoreApplication::translate("Partiespeicher", "Die beendete Partie ist nicht entfernt: %1")
                                   .arg(befund(fehler, ort.datei_phrase()));
    // On standard error each time; to the window once, until a write succeeds again.
    if (!zeile.isEmpty()) {
        melden(zeile);
        if (!im_fehler_ && melden_)
            melden_(zeile);
    }
    im_fehler_ = !zeile.isEmpty();
    zug_fehlt_ = im_fehler_ && (auftrag.text || auftrag.zu_lang);
}

Dateifehler Partiespeicher::schreiben(const std::string& text)
{
    const Dateiort& ort = *ort_;
    Dateifehler fehler = datei_ersetzen(ort, text, bisher_, std::nullopt);
    const std::optional<struct stat> dort = jetzt(ort.ordner(), ort.name());
    if (fehler == Dateifehler::veraendert && dort && bisher_ && inhalt_unveraendert(*dort, *bisher_)) {
        // Only its metadata changed (a backup's hard link, a chmod): still this game.
        bisher_ = dort;
        fehler = datei_ersetzen(ort, text, bisher_, std::nullopt);
    } else if (fehler == Dateifehler::veraendert) {
        // Something else took the name meanwhile: it is kept aside, never overwritten.
        const Beiseitegelegt beiseite = dort ? beiseitelegen(ort, *dort) : Beiseitegelegt{};
        if (dort && beiseite.fehler == Dateifehler::keiner)
            melden(QCoreApplication::translate("Partiespeicher", "%1 war von außen verändert und liegt unverändert unter %2.").arg(ort.anzeige(), ort.anzeige(beiseite.name)));
        if (beiseite.fehler == Dateifehler::keiner)
            bisher_.reset();
        fehler = datei_ersetzen(ort, text, bisher_, std::nullopt);
    }
    // A failed write leaves the file as it was.
    if (fehler == Dateifehler::keiner)
        bisher_ = jetzt(ort.ordner(), ort.name());
    return fehler;
}

Dateifehler Partiespeicher::entfernen()
{
    const Dateifehler fehler = bisher_ ? taku::entfernen(*ort_, *bisher_) : Dateifehler::keiner;
    if (fehler == Dateifehler::keiner)
        bisher_.reset();
    return fehler;
}

void Partiespeicher::platz_halten(Dateiort ort, Dauersperre sperre)
{
    ort_ = std::move(ort);
    sperre_ = std::move(sperre);
}

} // namespace taku
