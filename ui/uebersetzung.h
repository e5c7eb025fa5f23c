// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts (context menus, standard buttons) in German, whatever the user's locale.
#pragma once

class QCoreApplication;

namespace taku {

// Installs Qt's German translations into the application; false when they are not installed.
// Numbers keep following the user's locale.
bool qt_texte_deutsch(QCoreApplication& anwendung);

} // namespace taku
