// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the game's texts and of Qt's own (context menus, standard buttons): German,
// the game's own, unless the player prefers English.
#pragma once

#include <QStringList>

class QCoreApplication;

namespace taku {

enum class Sprache { deutsch, englisch };

// The first of German and English among the preferred languages, as QLocale().uiLanguages()
// gives them (from LANGUAGE when it is set, even under C, else from the first of LC_ALL,
// LC_MESSAGES and LANG that is set); German when neither is there.
Sprache gewuenschte_sprache(const QStringList& bevorzugt);

// Installs the texts of that language into the application and says which it chose. Numbers
// keep following the user's locale. Where Qt's German texts are not installed, its own texts
// stay English.
Sprache sprache_einrichten(QCoreApplication& anwendung);

} // namespace taku
