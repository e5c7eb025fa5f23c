// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dateifehler.h"

#include <cerrno>

namespace taku {

namespace {

// Reduces system error numbers to a small set of causes and words each cause in German for the
// player. A caller passes errno through aus_errno to get a Dateifehler, and befund or fehlertext
// later look that value up in the one table in fehlerbild. No state is kept here, so errno has to
// be read before another call can change it.
struct Fehlerbild {
    const char* kurz;
    const char* satz; // %1: the file
    const char* rat;
};

Fehlerbild fehlerbild(Dateifehler fehler)
{
    switch (fehler) {
    // With no error befund yields just a space, so callers compare with keiner first.
    case Dateifehler::keiner: return {"", "", ""};
    case Dateifehler::kein_platz:
        return {"kein Speicherplatz mehr", "Für %1 ist kein Speicherplatz mehr frei.", "Bitte Platz schaffen."};
    case Dateifehler::keine_berechtigung:
        return {"keine Berechtigung", "Keine Berechtigung für %1.", "Bitte die Zugriffsrechte prüfen."};
    case Dateifehler::verknuepfung_verweigert:
        return {"Zugriff über eine Verknüpfung verweigert", "%1 ist eine Verknüpfung, über die das System den Zugriff verweigert.",
                "Bitte die Verknüpfung entfernen oder die Rechte ihres Ziels prüfen."};
    case Dateifehler::fremde_verknuepfung:
        return {"Verknüpfung eines anderen Benutzers", "%1 ist eine Verknüpfung, die einem anderen Benutzer gehört; TAKU folgt ihr nicht.",
                "Bitte die Verknüpfung entfernen."};
    case Dateifehler::schreibgeschuetzt:
        return {"schreibgeschützter Datenträger", "%1 liegt auf einem schreibgeschützten Datenträger.",
                "Bitte TAKU in einem beschreibbaren Ordner starten."};
    case Dateifehler::ordner_fehlt:
        return {"Ordner nicht gefunden", "Der Ordner für %1 fehlt.", "Bitte den Ordner anlegen oder TAKU in einem anderen Ordner starten."};
    case Dateifehler::lesefehler:
        return {"Lesefehler", "%1 kann wegen eines Lesefehlers nicht gelesen werden.", "Bitte den Datenträger prüfen."};
    case Dateifehler::schreibfehler:
        return {"Schreibfehler", "%1 kann wegen eines Schreibfehlers nicht geschrieben werden.", "Bitte den Datenträger prüfen."};
    case Dateifehler::keine_normale_datei:
        return {"keine normale Datei", "%1 ist keine normale Datei.", "Bitte entfernen oder umbenennen."};
    case Dateifehler::gesperrt:
        return {"gerade von einem anderen TAKU gesperrt", "%1 ist gerade von einem anderen TAKU gesperrt.",
                "Sollte es hängen, bitte jenes TAKU beenden."};
    case Dateifehler::sperren_unmoeglich:
        return {"keine Sperre möglich", "Für %1 kann das Dateisystem keine Sperre setzen.", "Bitte TAKU in einem anderen Ordner starten."};
    case Dateifehler::veraendert:
        return {"von außen verändert", "%1 wurde während des Speicherns von außen verändert.", "Bitte erneut versuchen."};
    case Dateifehler::name_zu_lang:
        return {"Name zu lang", "%1 hat einen zu langen Namen.", "Bitte einen kürzeren Namen wählen."};
    }
    // Reached only by a value that is none of the cases above.
    return {"", "", ""};
}

} // namespace

QString fehlertext(Dateifehler fehler) { return QString::fromUtf8(fehlerbild(fehler).kurz); }

// datei is a phrase with its article: gesperrt with "die Sperrdatei x" begins "Die Sperrdatei x
// ist gerade".
QString befund(Dateifehler fehler, const QString& datei)
{
    const Fehlerbild bild = fehlerbild(fehler);
    QString satz = QString::fromUtf8(bild.satz).arg(datei);
    // Many sentences start with %1, hence the capital; an empty one has no first letter to touch.
    if (!satz.isEmpty())
        satz[0] = satz[0].toUpper();
    return satz + QLatin1Char(' ') + QString::fromUtf8(bild.rat);
}

// sonst says what the caller was doing: EIO becomes lesefehler from a read and schreibfehler from
// a write.
Dateifehler aus_errno(int fehler, Dateifehler sonst)
{
    switch (fehler) {
    // A used-up quota and a file size limit count as a full disk.
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return Dateifehler::kein_platz;
    case EACCES:
    case EPERM:
        return Dateifehler::keine_berechtigung;
    case EROFS:
        return Dateifehler::schreibgeschuetzt;
    // Means a missing folder, so a caller for whom the file itself may be absent must handle
    // ENOENT first, as datei_lesen does.
    case ENOENT:
    case ENOTDIR:
        return Dateifehler::ordner_fehlt;
    case EISDIR:
    case ENXIO:
    // An open with O_NOFOLLOW reports a symbolic link this way.
    case ELOOP:
        return Dateifehler::keine_normale_datei;
    case ENOLCK:
    case EOPNOTSUPP:
        return Dateifehler::sperren_unmoeglich;
    case ENAMETOOLONG:
        return Dateifehler::name_zu_lang;
    default:
        return sonst;
    }
}

} // namespace taku
