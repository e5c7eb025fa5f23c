// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_verlauf.h"

#include "aussehen.h"
#include "steuerelemente.h"
#include "zugang.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace taku {

namespace {

namespace tabelle = aussehen::verlauf;

// Logical pixels from one mark to the next: the chart is laid out for all the games it can
// show, so a mark keeps its place as more come.
double abstand()
{
    return (static_cast<double>(tabelle::bild.width()) - tabelle::bild_links - tabelle::bild_rechts) / (tabelle::bild_spiele - 1);
}

int prozent(const Anteil& a) { return a.spiele == 0 ? 0 : static_cast<int>(std::lround(100.0 * a.gewonnen / a.spiele)); }

// Dates as the player's locale writes them; under the C locale, which prefers no language (and
// would name the months in English in a German window), as ISO 8601 numbers.
QString tag_text(const QDate& tag)
{
    return QLocale().language() == QLocale::C ? tag.toString(Qt::ISODate) : QLocale().toString(tag, QLocale::LongFormat);
}

// The locale's short form, with the year in four digits (a history may span a century's turn)
// and without seconds.
QString zeit_text(const QDateTime& zeit)
{
    if (QLocale().language() == QLocale::C)
        return zeit.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    QString format = QLocale().dateTimeFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    format.remove(QLatin1String(":ss"));
    return QLocale().toString(zeit, format);
}

} // namespace

double verlaufsbild_x(std::size_t spiel) { return tabelle::bild_links + static_cast<double>(spiel) * abstand(); }

void verlaufsbild_zeichnen(Zeichenflaeche& f, std::span<const Verlaufseintrag> eintraege)
{
    f.loeschen();
    // Game i of those shown stands at x = i + 1.
    const double je_pixel = 1 / abstand();
    const double x1 = 1 - tabelle::bild_links * je_pixel, x2 = tabelle::bild_spiele + tabelle::bild_rechts * je_pixel;
    f.skala(x1, tabelle::oben, x2, tabelle::unten);
    const double y_je_pixel = (tabelle::oben - tabelle::unten) / tabelle::bild.height();
    for (const int prozent : {0, 50, 100}) {
        const double y = prozent / 100.0;
        f.linie(1, y, tabelle::bild_spiele, y, tabelle::gitter);
        // Centred on its line: a line of text is about 14 pixels high.
        f.position_setzen(x1 + 3 * je_pixel, y + 7 * y_je_pixel);
        f.drucken(QCoreApplication::translate("Chancenverlauf", "%1 %").arg(prozent));
    }
    if (eintraege.empty())
        return;

    const std::size_t anzahl = std::min<std::size_t>(eintraege.size(), tabelle::bild_spiele);
    const std::size_t erstes = eintraege.size() - anzahl;
    // The share over the whole history, so the first game shown has its ten before it too.
    const std::vector<double> anteil = gleitender_anteil(eintraege, tabelle::gleitend);
    for (std::size_t i = 1; i < anzahl; ++i)
        f.linie(static_cast<double>(i), anteil[erstes + i - 1], static_cast<double>(i + 1), anteil[erstes + i], tabelle::linie);

    const double r = tabelle::marke * je_pixel, ry = tabelle::marke * y_je_pixel;
    f.fuellstil_setzen(Fuellstil::ausgefuellt);
    for (std::size_t i = 0; i < anzahl; ++i) {
        const double x = static_cast<double>(i + 1);
        if (eintraege[erstes + i].gewonnen) {
            f.fuellfarbe_setzen(tabelle::gewonnen);
            f.kreis(x, tabelle::reihe_gewonnen, r, tabelle::linie);
        } else {
            f.fuellfarbe_setzen(tabelle::verloren);
            f.rechteck(x - r, tabelle::reihe_verloren - ry, x + r, tabelle::reihe_verloren + ry, tabelle::linie);
        }
    }
    f.fuellstil_setzen(Fuellstil::transparent);
}

std::array<QString, 5> frm_Verlauf::zusammenfassung(const Verlaufsbild& bild)
{
    if (bild.spiele == 0)
        return {tr("Der Verlauf beginnt mit dem nächsten Ergebnis."), {}, {}, {}, {}};
    return {
        serientext(bild.aktuell),
        tr("Längste Serien: %1 gewonnen, %2 verloren").arg(bild.laengste_gewonnen).arg(bild.laengste_verloren),
        tr("Letzte 10 Spiele: %1 von %2 gewonnen (%3 %)").arg(bild.letzte_10.gewonnen).arg(bild.letzte_10.spiele).arg(prozent(bild.letzte_10)),
        tr("Letzte 100 Spiele: %1 von %2 gewonnen (%3 %)").arg(bild.letzte_100.gewonnen).arg(bild.letzte_100.spiele).arg(prozent(bild.letzte_100)),
        tr("Verlauf seit %1").arg(tag_text(ortszeit(*bild.seit).date())),
    };
}

QString frm_Verlauf::serientext(const Serie& serie)
{
    if (serie.laenge == 1)
        return serie.gewonnen ? tr("Das letzte Spiel: gewonnen") : tr("Das letzte Spiel: verloren");
    return (serie.gewonnen ? tr("Aktuelle Serie: %1 gewonnen in Folge") : tr("Aktuelle Serie: %1 verloren in Folge")).arg(serie.laenge);
}

QString frm_Verlauf::eintragstext(const Verlaufseintrag& e)
{
    QString brett = tr("offen");
    if (e.brett == Brettstand::verbunden)
        brett = tr("verbunden");
    else if (e.brett == Brettstand::vermauert)
        brett = tr("vermauert");
    return tr("%1 – %2 – Steine: %3 – %4")
        .arg(zeit_text(ortszeit(e.zeit)), e.gewonnen ? tr("gewonnen") : tr("verloren"))
        .arg(e.platzierungen)
        .arg(brett);
}

frm_Verlauf::frm_Verlauf(Verlaufsstand stand, QWidget& hauptfenster) : QWidget(&hauptfenster, aussehen::fester_rahmen), stand_(std::move(stand))
{
    zugang_einrichten();
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Verlauf"));
    eigenes_aussehen(this, aussehen::ms_sans_serif(aussehen::grundschrift_punkt, false));
    setFixedSize(twips(0, 0, tabelle::breite, tabelle::hoehe).size());

    const Verlaufsbild bild = zusammenfassen(stand_.eintraege);
    std::array<QString, 5> zeilen = zusammenfassung(bild);
    // What keeps the history from being read, instead of the summary: the results of this run are still shown.
    QString hinweis;
    if (!stand_.ergebnis)
        hinweis = tr("Der Verlauf konnte nicht gelesen werden.") + QLatin1Char(' ') + befund(stand_.ergebnis.fehler, stand_.ergebnis.datei);
    else if (stand_.unverstanden)
        hinweis = tr("Die Verlaufsdatei enthält keinen lesbaren Verlauf. Mit dem nächsten Ergebnis wird sie unverändert aufbewahrt, und "
                     "ein neuer Verlauf beginnt.");
    for (int i = 0; i < tabelle::zeilen; ++i)
        lbl_Zeilen[static_cast<std::size_t>(i)] =
            beschriftung(this, tabelle::zeile(i), font(), Qt::AlignLeft | Qt::AlignVCenter, zeilen[static_cast<std::size_t>(i)]);
    if (!hinweis.isEmpty()) {
        // Over the summary's lines, wrapped; the games of this run stay in the chart and the list.
        lbl_Zeilen[0]->setGeometry(tabelle::zeile(0).united(tabelle::zeile(tabelle::zeilen - 1)));
        lbl_Zeilen[0]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        lbl_Zeilen[0]->setWordWrap(true);
        lbl_Zeilen[0]->setText(hinweis);
        for (std::size_t i = 1; i < lbl_Zeilen.size(); ++i)
            lbl_Zeilen[i]->hide();
    }

    Bild = new Malflaeche(tabelle::bild_hintergrund, this);
    Bild->setGeometry(tabelle::bild);
    Bild->paint_handler_setzen([this] { verlaufsbild_zeichnen(Bild->flaeche(), stand_.eintraege); });
    Bild->setAccessibleName(tr("Die letzten Spiele"));
    Bild->setAccessibleDescription(bild.spiele == 0 ? tr("keine Spiele") : zeilen[2]);
    Bild->setFocusPolicy(Qt::StrongFocus);

    lst_Spiele = new QListWidget(this);
    lst_Spiele->setGeometry(tabelle::liste);
    lst_Spiele->setAccessibleName(tr("Letzte Spiele, das neueste zuerst"));
    const std::size_t gezeigt = std::min<std::size_t>(stand_.eintraege.size(), tabelle::listen_spiele);
    for (std::size_t i = 0; i < gezeigt; ++i)
        lst_Spiele->addItem(eintragstext(stand_.eintraege[stand_.eintraege.size() - 1 - i]));
    if (gezeigt > 0)
        lst_Spiele->setCurrentRow(0);
    cmd_OK = knopf(this, tabelle::ok, tr("OK"), [this] { close(); });

    mit_escape_schliessen(this);
    setTabOrder(Bild, lst_Spiele);
    setTabOrder(lst_Spiele, cmd_OK);
    lst_Spiele->setFocus();
}

} // namespace taku
