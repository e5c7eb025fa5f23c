// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dateifehler.h"

#include <QCoreApplication>

#include <cerrno>

namespace taku {

namespace {

// Turns failures into a Dateifehler and a Dateifehler into German text for the player, translated
// where a translation is loaded. System calls' errno values enter through aus_errno; fehlertext
// and befund then look the kind up in one table, which holds a short name, a sentence and a piece
// of advice for it. The table holds only marked source strings, and translation happens at the
// moment of the call, so a change of language needs nothing rebuilt. The phrase functions supply
// the subject befund puts into its sentence, and ordner_entscheidet tells callers whether that
// subject should be the folder. Nothing here keeps state.
struct Fehlerbild {
    const char* kurz;
    const char* satz; // %1: the file
    const char* rat;
};

// QT_TRANSLATE_NOOP only marks a string for extraction and yields the literal itself. Its context
// must stay the "Dateifehler" that fehlertext and befund pass to translate, or the lookup finds no
// translation and the German source is shown.
Fehlerbild fehlerbild(Dateifehler fehler)
{
    // Without a default, a compiler that checks enum switches can point out a new Dateifehler that
    // has no text yet.
    switch (fehler) {
    case Dateifehler::keiner: return {"", "", ""};
    case Dateifehler::kein_platz:
        return {QT_TRANSLATE_NOOP("Dateifehler", "kein Speicherplatz mehr"),
                QT_TRANSLATE_NOOP("Dateifehler", "%1 liegt auf einem Datenträger ohne freien Speicherplatz."),
                QT_TRANSLATE_NOOP("Dateifehler", "Bitte Platz schaffen.")};
    case Dateifehler::keine_berechtigung:
        return {QT_TRANSLATE_NOOP("Dateifehler", "keine Berechtigung"),
                QT_TRANSLATE_NOOP("Dateifehler", "%1 erlaubt TAKU keinen Zugriff."),
                QT_TRANSLATE_NOOP("Dateifehler", "Bitte die Zugriffsrechte prüfen.")};
    // Comes from oeffnen_fehlgeschlagen, when an open ends in EACCES or EPERM and the last name of
    // the path is itself a link; aus_errno alone would say keine_berechtigung.
    case Dateifehler::verknuepfung_verweigert:
        return {QT_TRANSLATE_NOOP("Dateifehler", "Zugriff über eine Verknüpfung verweigert"),
                QT_TRANSLATE_NOOP("Dateifehler", "%1 ist eine Verknüpfung, über die das System den Zugriff verweigert."),
                QT_TRANSLATE_NOOP("Dateifehler", "Bitte die Verknüpfung entfernen oder die Rechte ihres Ziels prüfen.")};
    case Dateifehler::fremde_verknuepfung:
        return {QT_TRANSLATE_NOOP("Dateifehler", "Verknüpfung eines anderen Benutzers"),
                QT_TRANSLATE_NOOP("Dateifehler", "%1 ist eine Verknüpfung, die einem anderen Benutzer gehört; TAKU folgt ihr nicht."),
                QT_TRANSLATE_NOOP("Dateifehler", "Bitte die Verknüpfung entfernen.")};
    case Dateifehler::schreibgeschuetzt:
        return {QT_TRANSLATE_NOOP("Dateifehler", "schreibgeschützter Datenträger"),
                QT_TRANSLATE_NOOP("Dateifehler", "%1 liegt auf einem schreibgeschützten Datenträger."),
                QT_TRANSLATE_NOOP("Dateifehler", "Bitte TAKU in einem beschreibbaren Ordner starten.")};
    case Dateifehler::ordner_fehlt:
        return {QT_TRANSLATE_NOOP("Dateifehler", "Ordner nicht gefunden"),
                QT_TRANSLATE_NOOP("Dateifehler", "%1 liegt in einem Ordner, den es nicht gibt."),
                QT_TRANSLATE_NOOP("Dateifehler", "Bitte den Ordner anlegen oder TAKU in einem anderen Ordner starten.")};
    case Dateifehler::kein_ordner:
        return {QT_TRANSLATE_NOOP("Dateifehler", "Datei statt Ordner"),
                QT_TRANSLATE_NOOP("Dateifehler", "%1 ist nicht erreichbar: Im Pfad steht eine Datei oder eine Verknüpfung, wo ein Ordner sein müsste."),
                QT_TRANSLATE_NOOP("Dateifehler", "Bitte sie entfernen oder umbenennen.")};
    case Dateifehler::lesefehler:
        return {QT_TRANSLATE_NOOP("Dateifehler", "Lesefehler"),
                QT_TRANSLATE_NOOP("Dateifehler", "%1 kann wegen eines Lesefehlers nicht gelesen werden."),
                QT_TRANSLATE_NOOP("Dateifehler", "Bitte den Datenträger prüfen.")};
    case Dateifehler::schreibfehler:
        return {QT_TRANSLATE_NOOP("Dateifehler", "Schreibfehler"),
                QT_TRANSLATE_NOOP("Dateifehler", "%1 kann wegen eines Schreibfehlers nicht geschrieben werden."),
                QT_TRANSLATE_NOOP("Dateifehler", "Bitte den Datenträger prüfen.")};
    case Dateifehler::keine_normale_datei:
        return {QT_TRANSLATE_NOOP("Dateifehler", "keine normale Datei"),
                QT_TRANSLATE_NOOP("Dateifehler", "%1 ist keine normale Datei."),
                QT_TRANSLATE_NOOP("Dateifehler", "Bitte entfernen oder umbenennen.")};
    // Dateisperre reports this once grenze has passed or warten gives up, and it names the data
    // file, not the lock file.
    case Dateifehler::gesperrt:
        return {QT_TRANSLATE_NOOP("Dateifehler", "gerade von einem anderen TAKU gesperrt"),
                QT_TRANSLATE_NOOP("Dateifehler", "%1 ist gerade von einem anderen TAKU gesperrt."),
                QT_TRANSLATE_NOOP("Dateifehler", "Sollte es hängen, bitte jenes TAKU beenden.")};
    case Dateifehler::sperren_unmoeglich:
        return {QT_TRANSLATE_NOOP("Dateifehler", "keine Sperre möglich"),
                QT_TRANSLATE_NOOP("Dateifehler", "Für %1 kann das Dateisystem keine Sperre setzen."),
                QT_TRANSLATE_NOOP("Dateifehler", "Bitte TAKU in einem anderen Ordner starten.")};
    // datei_aendern starts over when a try under the lock ends this way, for ten tries in all.
    case Dateifehler::veraendert:
        return {QT_TRANSLATE_NOOP("Dateifehler", "von außen verändert"),
                QT_TRANSLATE_NOOP("Dateifehler", "%1 wurde während des Speicherns von außen verändert."),
                QT_TRANSLATE_NOOP("Dateifehler", "Bitte erneut versuchen.")};
    case Dateifehler::name_zu_lang:
        return {QT_TRANSLATE_NOOP("Dateifehler", "Name zu lang"),
                QT_TRANSLATE_NOOP("Dateifehler", "%1 hat einen zu langen Namen."),
                QT_TRANSLATE_NOOP("Dateifehler", "Bitte einen kürzeren Namen wählen.")};
    case Dateifehler::fremder_ordner:
        return {QT_TRANSLATE_NOOP("Dateifehler", "Ordner nicht nur des Benutzers"),
                QT_TRANSLATE_NOOP("Dateifehler", "%1 gehört einem anderen Benutzer oder ist auch für andere beschreibbar; TAKU legt dort nichts ab."),
                QT_TRANSLATE_NOOP("Dateifehler", "Bitte die Rechte des Ordners prüfen.")};
    case Dateifehler::nur_lesbar:
        return {QT_TRANSLATE_NOOP("Dateifehler", "schreibgeschützt"),
                QT_TRANSLATE_NOOP("Dateifehler", "%1 ist schreibgeschützt; TAKU ändert sie nicht."),
                QT_TRANSLATE_NOOP("Dateifehler", "Bitte den Schreibschutz aufheben, wenn TAKU weiter hineinschreiben soll.")};
    }
    // Reached only by a value that is none of the enumerators.
    return {"", "", ""};
}

} // namespace

QString fehlertext(Dateifehler fehler) { return QCoreApplication::translate("Dateifehler", fehlerbild(fehler).kurz); }

QString befund(Dateifehler fehler, const QString& datei)
{
    const Fehlerbild bild = fehlerbild(fehler);
    // Translated before the name goes in, since the lookup needs the literal %1.
    QString satz = QCoreApplication::translate("Dateifehler", bild.satz).arg(datei);
    // The phrases begin with a small article: "der Ordner /home/anna" opens the sentence as "Der
    // Ordner /home/anna". An empty sentence has no first character to touch.
    if (!satz.isEmpty())
        satz[0] = satz[0].toUpper();
    return satz + QLatin1Char(' ') + QCoreApplication::translate("Dateifehler", bild.rat);
}

QString phrase_sperrdatei(const QString& pfad) { return QCoreApplication::translate("Dateifehler", "die Sperrdatei %1").arg(pfad); }
QString phrase_ordner(const QString& pfad) { return QCoreApplication::translate("Dateifehler", "der Ordner %1").arg(pfad); }

// Meant for failed creating, renaming or removing, which need rights and room in the folder. A
// failed read of an existing file keeps the file's own phrase, even for keine_berechtigung.
bool ordner_entscheidet(Dateifehler fehler)
{
    return fehler == Dateifehler::keine_berechtigung || fehler == Dateifehler::schreibgeschuetzt || fehler == Dateifehler::kein_platz;
}

// The caller's sonst carries what it was doing: EIO becomes lesefehler from datei_lesen but
// schreibfehler from datei_ersetzen. Pass errno before another call can overwrite it.
Dateifehler aus_errno(int fehler, Dateifehler sonst)
{
    switch (fehler) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return Dateifehler::kein_platz;
    case EACCES:
    case EPERM:
        return Dateifehler::keine_berechtigung;
    case EROFS:
        return Dateifehler::schreibgeschuetzt;
    // Fits calls that may create the file, where a missing name is no error in itself; datei_lesen
    // handles ENOENT from its open before asking here.
    case ENOENT:
        return Dateifehler::ordner_fehlt;
    case ENOTDIR:
        return Dateifehler::kein_ordner;
    case EISDIR:
    case ENXIO:
    // What an open with O_NOFOLLOW gives for a link as the last name. datei_lesen takes that as
    // veraendert instead, and oeffnen_fehlgeschlagen first rules out a circle of links in the
    // folder.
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
