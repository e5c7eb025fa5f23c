// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ansage.h"

#include "zugang.h"

#include <QCoreApplication>
#include <QStringList>

namespace taku {

namespace {

// Puts the results of a move into words and has a screen reader speak them: the free functions
// build the text, and sagen() makes it the accessible name of an empty widget that is hidden and
// shown again. aufzaehlung() joins the field numbers with commas for them.
template <typename Felder>
QString aufzaehlung(const Felder& felder)
{
    QStringList zahlen;
    for (const auto n : felder)
        zahlen << QString::number(n);
    return zahlen.join(QStringLiteral(", "));
}

} // namespace

Ansage::Ansage(QWidget* eltern) : QWidget(eltern)
{
    zugang_einrichten();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(0, 0);
    hide();
}

void Ansage::sagen(const QString& text)
{
    // The name has to be in place before show(), or the reader could speak the previous message.
    setAccessibleName(text);
    // Appearing is what a screen reader speaks, so a message equal to the last is heard too.
    hide();
    show();
}

void Ansage::sagen(std::initializer_list<QString> teile)
{
    // Empty parts are dropped before joining, so "a", "" and "b" become "a; b" without a stray
    // separator. With no part left, the previous message stays.
    QStringList text;
    for (const QString& teil : teile)
        if (!teil.isEmpty())
            text << teil;
    if (!text.isEmpty())
        sagen(text.join(QStringLiteral("; ")));
}

void Ansage::verstummen()
{
    hide();
    setAccessibleName({});
}

QString wuerfel_ansage(const Wuerfelergebnis& ergebnis)
{
    QString text = QCoreApplication::translate("Ansage", "Würfel: %1").arg(aufzaehlung(ergebnis.ziele.werte));
    if (ergebnis.geschlagen.size() == 1)
        text += QStringLiteral("; ") + QCoreApplication::translate("Ansage", "Stein auf %1 geschlagen").arg(ergebnis.geschlagen[0]);
    else if (!ergebnis.geschlagen.empty())
        text += QStringLiteral("; ") + QCoreApplication::translate("Ansage", "Steine auf %1 geschlagen").arg(aufzaehlung(ergebnis.geschlagen));
    return text;
}

QString fang_ansage(const Feldliste& gefangen) { return QCoreApplication::translate("Ansage", "gefangen: %1").arg(aufzaehlung(gefangen)); }

} // namespace taku
