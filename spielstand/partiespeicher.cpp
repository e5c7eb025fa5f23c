// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "partiespeicher.h"

#include "partiedatei.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <iostream>
#include <system_error>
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

// The same file with the same bytes as far as a write can tell: size and modification time.
bool unveraendert(const struct stat& a, const struct stat& b)
{
    return dieselbe(a, b) && a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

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

Partiespeicher::~Partiespeicher() { abschliessen(); }

QString Partiespeicher::datei() const { return ort_ ? ort_->anzeige() : QString(); }

bool Partiespeicher::fortsetzen(Partie& partie, QStringList& hinweise)
{
    if (!ordner_)
        return false;
    if (!*ordner_) {
        hinweise << befund(ordner_->fehler(), ordner_->datei()) + QLatin1Char(' ') + QCoreApplication::translate("Partiespeicher", "Die Partie wird nicht aufbewahrt.");
        return false;
    }
    // Newest last move first: each file was last written by its last move.
    std::vector<Kandidat> kandidaten;
    for (const std::string& name : ordner_->namen(vorsilbe))
        if (const int platz = platz_von(name); platz != 0)
            if (const std::optional<struct stat> merkmale = jetzt(ordner_->fd(), name))
                kandidaten.push_back({platz, merkmale->st_mtim});
    std::sort(kandidaten.begin(), kandidaten.end(), [](const Kandidat& a, const Kandidat& b) {
        return std::tie(b.zeit.tv_sec, b.zeit.tv_nsec, a.platz) < std::tie(a.zeit.tv_sec, a.zeit.tv_nsec, b.platz);
    });

    bool sperre_gemeldet = false;
    for (const Kandidat& kandidat : kandidaten) {
        Dateiort ort = ordner_->ort(partiedatei_name(kandidat.platz), phrase_partiedatei);
        Dauersperre sperre(ort, partiesperre_name(kandidat.platz));
        if (sperre.stand() == Dauersperre::Stand::fehlgeschlagen && !sperre_gemeldet) {
            hinweise << befund(sperre.fehler(), sperre.datei()) + QLatin1Char(' ') +
                            QCoreApplication::translate("Partiespeicher", "Bis dahin wird die gespeicherte Partie %1 nicht fortgesetzt.").arg(ort.anzeige());
            sperre_gemeldet = true;
        }
        // Another running TAKU's game, or one that no lock could keep from two TAKU at once.
        if (sperre.stand() != Dauersperre::Stand::gehalten)
            continue;
        const Dateiinhalt inhalt = datei_lesen(ort);
        if (!inhalt.vorhanden)
            continue; // ended by its TAKU just now
        const char* grund = QT_TRANSLATE_NOOP("Partiespeicher", "Die gespeicherte Partie %1 ist nicht lesbar.");
        if (inhalt.fehler == Dateifehler::keine_normale_datei)
            grund = QT_TRANSLATE_NOOP("Partiespeicher", "Die gespeicherte Partie %1 ist keine normale Datei.");
        else if (inhalt.zu_gross)
            grund = QT_TRANSLATE_NOOP("Partiespeicher", "Die gespeicherte Partie %1 ist zu groß.");
        else if (inhalt.fehler == Dateifehler::keiner) {
            std::variant<Spielverlauf, Partiedateifehler> gelesen = partie_lesen(inhalt.bytes);
            if (auto* verlauf = std::get_if<Spielverlauf>(&gelesen)) {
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
                grund = QT_TRANSLATE_NOOP("Partiespeicher", "Die gespeicherte Partie %1 passt nicht zu den Regeln.");
            } else if (std::get<Partiedateifehler>(gelesen) == Partiedateifehler::neuere_version)
                grund = QT_TRANSLATE_NOOP("Partiespeicher", "Die gespeicherte Partie %1 stammt von einer neueren Version von TAKU.");
            else if (std::get<Partiedateifehler>(gelesen) == Partiedateifehler::zu_gross)
                grund = QT_TRANSLATE_NOOP("Partiespeicher", "Die gespeicherte Partie %1 ist zu groß.");
        }
        // Never trusted and never destroyed: every byte stays, under a name that says so.
        const std::optional<struct stat> dort = jetzt(ort.ordner(), ort.name());
        const Beiseitegelegt beiseite = dort ? beiseitelegen(ort, *dort) : Beiseitegelegt{Dateifehler::veraendert, {}};
        if (beiseite.fehler != Dateifehler::keiner) {
            hinweise << uebersetzt(grund).arg(ort.anzeige()) + QLatin1Char(' ') + befund(beiseite.fehler, ort.ordner_phrase());
            continue;
        }
        hinweise << uebersetzt(grund).arg(ort.anzeige()) + QLatin1Char(' ') + QCoreApplication::translate("Partiespeicher", "Sie liegt unverändert unter %1.").arg(ort.anzeige(beiseite.name));
        // Its place is free now: this TAKU's, unless an older game is resumed after all.
        if (!ort_)
            platz_halten(std::move(ort), std::move(sperre));
    }
    if (ort_)
        return false;
    // Where no lock can be had at all (a folder that cannot be written, a file system without
    // locks), the first place's reason is the one to give.
    QString erster_fehler;
    for (int platz = 1; platz <= hoechster_platz; ++platz) {
        QString fehler;
        if (platz_nehmen(platz, fehler) == Dauersperre::Stand::gehalten)
            return false;
        if (erster_fehler.isEmpty())
            erster_fehler = fehler;
    }
    if (!sperre_gemeldet)
        hinweise << (erster_fehler.isEmpty()
                         ? QCoreApplication::translate("Partiespeicher", "Im Ordner %1 ist kein Platz für eine weitere Partie frei.").arg(ordner_->pfad())
                         : erster_fehler) +
                        QLatin1Char(' ') + QCoreApplication::translate("Partiespeicher", "Die Partie wird nicht aufbewahrt.");
    return false;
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
    if (!ort_ || beendet_)
        return;
    Auftrag auftrag{{}, verlauf.ereignisse.size()};
    if (!verlauf.ereignisse.empty()) {
        auftrag.text = partie_schreiben(verlauf);
        auftrag.zu_lang = !auftrag.text;
    }
    auftrag_geben(std::move(auftrag));
}

void Partiespeicher::beenden()
{
    if (!ort_ || beendet_)
        return;
    auftrag_geben({});
    beendet_ = true;
}

void Partiespeicher::neu()
{
    beendet_ = false;
    sichern({});
}

void Partiespeicher::auftrag_geben(Auftrag auftrag)
{
    if (!faden_starten()) {
        ausfuehren(auftrag);
        return;
    }
    {
        const std::lock_guard sperre(mutex_);
        // An older record still waiting is overtaken: only the newest matters.
        wartend_ = std::move(auftrag);
    }
    signal_.notify_one();
}

bool Partiespeicher::faden_starten()
{
    if (schreiber_.joinable())
        return true;
    if (ohne_faden_ || abgeschlossen_)
        return false;
    try {
        schreiber_ = std::thread(&Partiespeicher::arbeiten, this);
        return true;
    } catch (const std::system_error&) {
        // No thread to be had: every save is written at once instead.
        ohne_faden_ = true;
        return false;
    }
}

void Partiespeicher::arbeiten()
{
    std::unique_lock sperre(mutex_);
    for (;;) {
        signal_.wait(sperre, [this] { return wartend_ || aufhoeren_; });
        if (!wartend_)
            return;
        const Auftrag auftrag = std::move(*wartend_);
        wartend_.reset();
        sperre.unlock();
        ausfuehren(auftrag);
        sperre.lock();
    }
}

void Partiespeicher::abschliessen()
{
    {
        const std::lock_guard sperre(mutex_);
        aufhoeren_ = true;
        abgeschlossen_ = true;
    }
    signal_.notify_one();
    // What still waits is written first.
    if (schreiber_.joinable())
        schreiber_.join();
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
}

Dateifehler Partiespeicher::schreiben(const std::string& text)
{
    const Dateiort& ort = *ort_;
    Dateifehler fehler = datei_ersetzen(ort, text, bisher_, std::nullopt);
    const std::optional<struct stat> dort = jetzt(ort.ordner(), ort.name());
    if (fehler == Dateifehler::veraendert && dort && bisher_ && unveraendert(*dort, *bisher_)) {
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
