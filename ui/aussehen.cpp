// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "aussehen.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

namespace taku::aussehen {

namespace {

// Where it is missing, a font of Arial's metrics comes closest to its narrow widths. The list
// starts at the first that is installed, looked up once: left to the font system, each size and
// weight would ask it for the missing ones again, which costs start-up more than the rest of the
// window. The rest of the list stays, for a name the font system maps elsewhere.
QStringList familien()
{
    const QStringList alle{QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"), QStringLiteral("Liberation Sans")};
    if (!qGuiApp) // no font database yet to ask
        return alle;
    static const QStringList gewaehlt = [&alle] {
        for (qsizetype i = 0; i < alle.size(); ++i)
            if (QFontDatabase::hasFamily(alle[i]))
                return alle.mid(i);
        return alle;
    }();
    return gewaehlt;
}

} // namespace

QFont ms_sans_serif(double punkt, bool fett)
{
    // Built from the families, not from QFont(), which starts as a copy of the desktop's font.
    QFont schrift(familien(), -1, fett ? QFont::Bold : QFont::Normal, false);
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPointSizeF(punkt);
    schrift.setResolveMask(QFont::AllPropertiesResolved);
    return schrift;
}

QPalette helle_palette(const QPalette& eigene_farben)
{
    // Fusion's standard palette is built into the toolkit, the same on every desktop. It leaves
    // some roles unset, which would then come from the desktop: each one is set here.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPalette standard = fusion->standardPalette();
    QPalette palette;
    for (const auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto rolle = static_cast<QPalette::ColorRole>(r);
            palette.setBrush(gruppe, rolle, (eigene_farben.isBrushSet(gruppe, rolle) ? eigene_farben : standard).brush(gruppe, rolle));
        }
    return palette;
}

} // namespace taku::aussehen
