// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace taku {

Sprache gewuenschte_sprache(const QStringList& bevorzugt)
{
    for (const QString& eintrag : bevorzugt) {
        // "en", "en-GB", "en_GB.UTF-8", "de-Latn-DE": the language is what comes first.
        const QString sprache = eintrag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (sprache == QLatin1String("de"))
            return Sprache::deutsch;
        if (sprache == QLatin1String("en"))
            return Sprache::englisch;
    }
    return Sprache::deutsch;
}

namespace {

bool laden(QCoreApplication& anwendung, const QString& datei, const QString& ordner)
{
    auto* uebersetzer = new QTranslator(&anwendung);
    if (!uebersetzer->load(datei, ordner)) {
        delete uebersetzer;
        return false;
    }
    return QCoreApplication::installTranslator(uebersetzer);
}

} // namespace

Sprache sprache_einrichten(QCoreApplication& anwendung)
{
    const Sprache sprache = gewuenschte_sprache(QLocale().uiLanguages());
    if (sprache == Sprache::englisch)
        // The game's texts are written in German; Qt's own are English already.
        laden(anwendung, QStringLiteral("taku_en"), QStringLiteral(":/i18n"));
    else
        laden(anwendung, QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return sprache;
}

} // namespace taku
