// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "einstellungen.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <iostream>

#include <sys/stat.h>

namespace taku {

namespace {

// Reads the choice once, in the constructor, and writes it at each change. Both ways ask oeffenbar
// before QSettings touches the file, and report trouble through melden instead of returning an
// error. The setter changes the value in memory first, so a failed save still leaves the choice in
// force for this run.
const QString zeichen_schluessel = QStringLiteral("Brett/SteineMitZeichen");

// The text in was is the untranslated source, marked by QT_TRANSLATE_NOOP and looked up only here;
// it needs a %1 for the path.
void melden(const QString& datei, const char* was)
{
    std::cerr << "TAKU: " << QCoreApplication::translate("Einstellungen", was).arg(datei).toStdString() << std::endl;
}

} // namespace

QString einstellungsdatei() { return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/taku/taku.conf"); }

Einstellungen::Einstellungen(QString datei) : datei_(std::move(datei))
{
    if (datei_.isEmpty())
        return;
    if (!oeffenbar()) {
        melden(datei_, QT_TRANSLATE_NOOP("Einstellungen", "Die Einstellungen %1 sind keine normale Datei; es gelten die Voreinstellungen."));
        return;
    }
    const QSettings einstellungen(datei_, QSettings::IniFormat);
    if (einstellungen.status() != QSettings::NoError) {
        melden(datei_, QT_TRANSLATE_NOOP("Einstellungen", "Die Einstellungen %1 sind nicht lesbar; es gelten die Voreinstellungen."));
        return;
    }
    // A missing file or key also ends here and gives false.
    steine_mit_zeichen_ = einstellungen.value(zeichen_schluessel, false).toBool();
}

bool Einstellungen::oeffenbar() const
{
    // Followed as QSettings will follow it; a dangling link is as good as no file.
    struct stat merkmale {};
    // ENOENT covers a missing folder too and lets a first save go ahead. Other failures, such as
    // EACCES, count as not openable.
    if (::stat(QFile::encodeName(datei_).constData(), &merkmale) != 0)
        return errno == ENOENT;
    return S_ISREG(merkmale.st_mode);
}

void Einstellungen::steine_mit_zeichen_setzen(bool an)
{
    steine_mit_zeichen_ = an;
    if (datei_.isEmpty())
        return;
    if (!oeffenbar()) {
        melden(datei_, QT_TRANSLATE_NOOP("Einstellungen", "Die Einstellungen %1 sind keine normale Datei und werden nicht gespeichert."));
        return;
    }
    QSettings einstellungen(datei_, QSettings::IniFormat);
    einstellungen.setValue(zeichen_schluessel, an);
    // setValue alone may only cache the value; sync writes it now, so that status can report a
    // failed write.
    einstellungen.sync();
    if (einstellungen.status() != QSettings::NoError)
        melden(datei_, QT_TRANSLATE_NOOP("Einstellungen", "Die Einstellungen %1 können nicht gespeichert werden."));
}

} // namespace taku
