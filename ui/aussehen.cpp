// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "aussehen.h"

namespace taku::aussehen {

QFont ms_sans_serif(double punkt, bool fett)
{
    // Where it is missing, a font of Arial's metrics comes closest to its narrow widths.
    QFont schrift;
    schrift.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPointSizeF(punkt);
    schrift.setBold(fett);
    return schrift;
}

} // namespace taku::aussehen
