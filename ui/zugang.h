// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How screen readers see the program's own kinds of widget: the secondary windows as dialogs,
// the announcement after a move as a notification, a page's text as text with a caret, and a menu
// entry with a status tip with that tip as its description.
#pragma once

namespace taku {

// Installs the accessibility factory: each of those widgets calls it when it is made.
void zugang_einrichten();

} // namespace taku
