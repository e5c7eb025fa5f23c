// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "zugang.h"

#include "seitentext.h"

#include <QAccessibleWidget>

namespace taku {

namespace {

// Asked for each class of an object's meta-object chain, most derived first.
QAccessibleInterface* fabrik(const QString& klasse, QObject* objekt)
{
    auto* widget = qobject_cast<QWidget*>(objekt);
    if (!widget)
        return nullptr;
    if (klasse == QLatin1String("taku::Seitentext"))
        return seitentext_zugang(static_cast<Seitentext*>(widget));
    if (klasse == QLatin1String("taku::Ansage"))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (klasse == QLatin1String("taku::Infoseite") || klasse == QLatin1String("taku::frm_Statistik"))
        return new QAccessibleWidget(widget, QAccessible::Dialog);
    return nullptr;
}

} // namespace

// Installed again with each widget: the toolkit keeps it once, and forgets it with the application.
void zugang_einrichten() { QAccessible::installFactory(fabrik); }

} // namespace taku
