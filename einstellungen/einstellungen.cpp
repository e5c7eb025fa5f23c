// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "einstellungen.h"

#include "dateiaenderung.h"
#include "privatordner.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <iostream>
#include <optional>
#include <string_view>
#include <utility>

namespace taku {

namespace {

// The file is a small INI text that other choices may join; lines it does not know stay as they are.
constexpr std::string_view abschnitt = "[Brett]";
constexpr std::string_view schluessel = "SteineMitZeichen";

QString phrase_einstellungen(const QString& pfad) { return QCoreApplication::translate("Einstellungen", "die Einstellungsdatei %1").arg(pfad); }

void melden(const QString& zeile) { std::cerr << "TAKU: " << zeile.toStdString() << std::endl; }

std::string_view getrimmt(std::string_view zeile)
{
    const std::size_t anfang = zeile.find_first_not_of(" \t\r");
    if (anfang == std::string_view::npos)
        return {};
    return zeile.substr(anfang, zeile.find_last_not_of(" \t\r") - anfang + 1);
}

// Walks the lines: for each, its section and the line itself without surrounding blanks.
template <typename Fn>
void zeilen(std::string_view text, Fn&& je_zeile)
{
    std::string_view aktuell;
    while (!text.empty()) {
        const std::size_t ende = std::min(text.find('\n'), text.size());
        const std::string_view zeile = getrimmt(text.substr(0, ende));
        if (zeile.starts_with('['))
            aktuell = zeile;
        je_zeile(aktuell, zeile, text.substr(0, ende));
        text.remove_prefix(std::min(ende + 1, text.size()));
    }
}

// The key's value in its section, where the text says it ("true" or "false", as Qt writes them).
std::optional<bool> zeichen_lesen(std::string_view text)
{
    std::optional<bool> wert;
    zeilen(text, [&](std::string_view teil, std::string_view zeile, std::string_view) {
        if (teil != abschnitt || !zeile.starts_with(schluessel))
            return;
        const std::string_view rest = getrimmt(zeile.substr(schluessel.size()));
        if (!rest.starts_with('='))
            return;
        const std::string_view w = getrimmt(rest.substr(1));
        if (w == "true" || w == "1")
            wert = true;
        else if (w == "false" || w == "0")
            wert = false;
    });
    return wert;
}

bool ist_schluesselzeile(std::string_view teil, std::string_view zeile)
{
    return teil == abschnitt && zeile.starts_with(schluessel) && getrimmt(zeile.substr(schluessel.size())).starts_with('=');
}

// The text with the key set: its lines replaced, or one added to its section, or the section added.
std::string zeichen_schreiben(std::string_view text, bool an)
{
    const std::string neue_zeile = std::string(schluessel) + (an ? "=true" : "=false");
    bool vorhanden = false;
    zeilen(text, [&](std::string_view teil, std::string_view zeile, std::string_view) { vorhanden = vorhanden || ist_schluesselzeile(teil, zeile); });
    std::string ergebnis;
    bool geschrieben = false;
    zeilen(text, [&](std::string_view teil, std::string_view zeile, std::string_view roh) {
        // Every line of the key, so that no later one, read last, undoes the choice.
        const bool ersetzen = vorhanden && ist_schluesselzeile(teil, zeile);
        ergebnis += (ersetzen ? neue_zeile : std::string(roh)) + '\n';
        geschrieben = geschrieben || ersetzen;
        if (!geschrieben && !vorhanden && zeile == abschnitt) {
            ergebnis += neue_zeile + '\n';
            geschrieben = true;
        }
    });
    if (!geschrieben)
        ergebnis += (ergebnis.empty() ? "" : "\n") + std::string(abschnitt) + '\n' + neue_zeile + '\n';
    return ergebnis;
}

} // namespace

QString einstellungsdatei()
{
    const QString ordner = benutzerordner("XDG_CONFIG_HOME", ".config");
    return ordner.isEmpty() ? ordner : ordner + QStringLiteral("/taku/taku.conf");
}

Einstellungen::Einstellungen(QString datei) : datei_(std::move(datei))
{
    if (datei_.isEmpty())
        return;
    // Read as every file the game keeps: never blocking on a FIFO, never more than a small file's
    // worth; no file yet (nor behind a link of the user's) reads as empty, the defaults, in
    // silence, and makes nothing: the first choice makes the file.
    const Dateistand stand = datei_einlesen(datei_, phrase_einstellungen);
    const QString voreinstellung = QCoreApplication::translate("Einstellungen", "Es gelten die Voreinstellungen.");
    // A file that cannot be read is said once a run: a write that then fails says nothing new.
    fehler_gemeldet_ = !stand.ergebnis;
    if (!stand.ergebnis)
        melden(befund(stand.ergebnis.fehler, stand.ergebnis.datei) + QLatin1Char(' ') + voreinstellung);
    else if ((zu_gross_gemeldet_ = stand.inhalt.zu_gross))
        melden(QCoreApplication::translate("Einstellungen", "Die Einstellungsdatei %1 ist zu groß.").arg(datei_) + QLatin1Char(' ') + voreinstellung);
    else
        steine_mit_zeichen_ = zeichen_lesen(stand.inhalt.bytes).value_or(false);
}

void Einstellungen::steine_mit_zeichen_setzen(bool an)
{
    steine_mit_zeichen_ = an;
    if (datei_.isEmpty())
        return;
    // Its folder is made for the user alone where missing, and refused where it is another
    // user's link or others may change it, as the kept game's is.
    const Privatordner ordner(QFileInfo(datei_).path());
    if (!ordner) {
        if (!std::exchange(fehler_gemeldet_, true))
            melden(befund(ordner.fehler(), ordner.datei()) + QLatin1Char(' ') +
                   QCoreApplication::translate("Einstellungen", "Die Wahl gilt nur, solange TAKU läuft."));
        return;
    }
    const Dateiergebnis ergebnis = datei_aendern(datei_, phrase_einstellungen, std::chrono::seconds(1), *warten_,
                                                 [an](const Dateiinhalt& jetzt) -> std::optional<std::string> {
                                                     // Too large to be the game's: kept aside, not cut short.
                                                     if (jetzt.zu_gross)
                                                         return std::nullopt;
                                                     return zeichen_schreiben(jetzt.bytes, an);
                                                 });
    // Said once a run: a file too large was named at the start already, and goes aside as
    // NAME.invalid as every file the game cannot take does.
    if (!ergebnis.aufbewahrt.isEmpty() && !std::exchange(zu_gross_gemeldet_, true))
        melden(QCoreApplication::translate("Einstellungen", "Die Einstellungsdatei %1 war zu groß und liegt unverändert unter %2.").arg(datei_, ergebnis.aufbewahrt));
    // Said once a run: a player who toggles again learns nothing new.
    if (!ergebnis && !fehler_gemeldet_) {
        melden(befund(ergebnis.fehler, ergebnis.datei) + QLatin1Char(' ') +
               QCoreApplication::translate("Einstellungen", "Die Wahl gilt nur, solange TAKU läuft."));
        fehler_gemeldet_ = true;
    }
}

} // namespace taku
