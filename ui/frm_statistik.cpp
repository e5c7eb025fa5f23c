// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_statistik.h"

#include "aussehen.h"
#include "steuerelemente.h"
#include "zugang.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QPointer>
#include <QScreen>

#include <algorithm>

#include <cmath>

namespace taku {

namespace {

void text_setzen(QLabel* l, const QString& text)
{
    if (l->text() != text)
        l->setText(text);
}

// A count longer than its place (a file may hold numbers of twenty digits) is never cut off: its
// label reaches on towards the chart, and where that is not enough its font shrinks until the
// whole number shows. A count that fits keeps the designed place and font.
void einpassen(QLabel* l, const QRect& ort, const QFont& schrift)
{
    const int rand = aussehen::statistik::bild.left() - 4;
    QFont passend = schrift;
    QRect platz = ort;
    int noetig = QFontMetrics(passend).horizontalAdvance(l->text());
    if (noetig > ort.width()) {
        platz.setRight(std::min(rand, ort.left() + noetig));
        while (noetig > platz.width() && passend.pointSizeF() > 4) {
            passend.setPointSizeF(passend.pointSizeF() - 0.5);
            noetig = QFontMetrics(passend).horizontalAdvance(l->text());
        }
    }
    if (l->geometry() != platz)
        l->setGeometry(platz);
    if (l->font() != passend)
        l->setFont(passend);
}

// All games shown, exactly also where won + lost lies beyond 64 bits, as far as a float holds it.
float alle_spiele(const Statistik& s) { return static_cast<float>(static_cast<long double>(s.gewonnene_partien()) + s.verlorene_partien()); }

// The percentage of the counts shown: as designed, and from the exact sum where won + lost lies
// beyond 64 bits.
float prozent_der_anzeige(const Statistik& s)
{
    std::int64_t summe = 0;
    if (!__builtin_add_overflow(s.gewonnene_partien(), s.verlorene_partien(), &summe))
        return prozent_gewonnen(s.gewonnene_partien(), summe);
    return static_cast<float>(100.0L * static_cast<long double>(s.gewonnene_partien()) / alle_spiele(s));
}

} // namespace

QString anzahl_text(std::int64_t anzahl)
{
    return (anzahl < 0 ? QString() : QStringLiteral(" ")) + QString::number(anzahl);
}

float prozent_gewonnen(std::int64_t gewonnen, std::int64_t gesamt)
{
    // Counts a file brings are shown as they are, negative ones too: the same formula then, and
    // 0 only where there is nothing to divide by.
    if (gesamt == 0)
        return 0.0f;
    const double produkt = 100.0 * static_cast<double>(static_cast<float>(gewonnen));
    return static_cast<float>(produkt / static_cast<double>(static_cast<float>(gesamt)));
}

QString prozent_text(float prozent, const QLocale& gebietsschema)
{
    // A float times 100 is exact in double, so the rounding sees the true value.
    const double hundertstel = std::round(static_cast<double>(prozent) * 100.0);
    QString ziffern = QString::number(std::fabs(hundertstel), 'f', 0);
    if (ziffern.size() < 2)
        ziffern.prepend(QString(2 - ziffern.size(), QLatin1Char('0')));
    const QString ganz = ziffern.left(ziffern.size() - 2);
    return (hundertstel < 0 ? QStringLiteral("-") : QString()) + ganz + gebietsschema.decimalPoint() + ziffern.right(2);
}

QPoint auf_den_schirm(const QPoint& gewuenscht, const QSize& aussen, const QRect& frei)
{
    // The least move that brings the whole window onto the free area; the left and top edges
    // win when it is larger than that.
    const int x = std::max(frei.left(), std::min(gewuenscht.x(), frei.right() + 1 - aussen.width()));
    const int y = std::max(frei.top(), std::min(gewuenscht.y(), frei.bottom() + 1 - aussen.height()));
    return {x, y};
}

QPoint statistik_platz(const QRect& hauptfenster, const QMargins& rahmen, const QSize& groesse, const QRect& frei)
{
    const QPoint gewuenscht(hauptfenster.x() - pixel(aussehen::statistik::links_vom_hauptfenster), hauptfenster.y());
    return auf_den_schirm(gewuenscht, groesse.grownBy(rahmen), frei);
}

frm_Statistik::frm_Statistik(Statistik& statistik, QWidget& hauptfenster) : QWidget(&hauptfenster, Qt::Window), statistik_(statistik)
{
    namespace tabelle = aussehen::statistik;
    zugang_einrichten();
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Statistik"));
    eigenes_aussehen(this, aussehen::ms_sans_serif(aussehen::grundschrift_punkt, false));
    resize(twips(0, 0, tabelle::breite, tabelle::hoehe).size());

    const QFont schrift = aussehen::ms_sans_serif(tabelle::schrift_punkt, false);
    const Qt::Alignment links = Qt::AlignLeft | Qt::AlignTop;
    const QString spiele[] = {tr("gewonnen"), tr("verloren"), tr("Spiele"), tr("Prozent")};
    for (std::size_t i = 0; i < 4; ++i) {
        lbl_Spiele[i] = beschriftung(this, tabelle::spiele(i), schrift, links, spiele[i]);
        lbl_Anzahl[i] = beschriftung(this, tabelle::anzahl(i), schrift, links, tr("Anzahl"));
    }
    for (QLabel* l : {lbl_Spiele[0], lbl_Anzahl[0]})
        palettenfarbe_setzen(l, QPalette::WindowText, tabelle::rot);
    for (QLabel* l : {lbl_Spiele[1], lbl_Anzahl[1]})
        palettenfarbe_setzen(l, QPalette::WindowText, tabelle::blau);
    lbl_Spiele[0]->setAutoFillBackground(true);
    palettenfarbe_setzen(lbl_Spiele[0], QPalette::Window, tabelle::gewonnen_hintergrund);

    Bild = new Malflaeche(tabelle::bild_hintergrund, this);
    Bild->setGeometry(tabelle::bild);
    Bild->setFocusPolicy(Qt::StrongFocus);
    Bild->paint_handler_setzen([this] { Bild_paint(); });
    Bild->setAccessibleName(tr("Diagramm"));

    // Neither button is the window's default or cancel button: Enter and Escape press neither;
    // Escape closes the window as its close button does.
    cmd_OK = knopf(this, tabelle::ok, tr("OK"), [this] { cmd_OK_Click(); });
    cmd_loeschen = knopf(this, tabelle::loeschen, tr("Löschen"), [this] { cmd_Loeschen_Click(); });

    mit_escape_schliessen(this);
    setTabOrder(Bild, cmd_OK);
    setTabOrder(cmd_OK, cmd_loeschen);
    Bild->setFocus();

    // Not yet shown, this window has no frame of its own: the main window's tells its thickness.
    const QRect haupt = hauptfenster.frameGeometry(), innen = hauptfenster.geometry();
    const QMargins rahmen(innen.left() - haupt.left(), innen.top() - haupt.top(), haupt.right() - innen.right(), haupt.bottom() - innen.bottom());
    move(statistik_platz(haupt, rahmen, size(), hauptfenster.screen()->availableGeometry()));
}

void frm_Statistik::showEvent(QShowEvent* ereignis)
{
    // Shown again, it keeps its place, unless the screens have changed so that it no longer fits.
    if (schon_gezeigt_)
        move(auf_den_schirm(pos(), frameGeometry().size(), screen()->availableGeometry()));
    schon_gezeigt_ = true;
    zaehler_anzeigen();
    QWidget::showEvent(ereignis);
}

void frm_Statistik::closeEvent(QCloseEvent* ereignis)
{
    geschlossen_ = true;
    QWidget::closeEvent(ereignis);
}

void frm_Statistik::zaehler_anzeigen()
{
    const Statistik& s = statistik_;
    const QFont schrift = aussehen::ms_sans_serif(aussehen::statistik::schrift_punkt, false);
    // Without the file the games of this run are no statistics: the window says so instead.
    if (!s.datei_gelesen()) {
        for (std::size_t i = 0; i < lbl_Anzahl.size(); ++i) {
            text_setzen(lbl_Anzahl[i], QStringLiteral(" ?"));
            einpassen(lbl_Anzahl[i], aussehen::statistik::anzahl(i), schrift);
        }
        Bild->setAccessibleDescription(tr("Statistikdatei nicht lesbar"));
        return;
    }
    text_setzen(lbl_Anzahl[0], anzahl_text(s.gewonnene_partien()));
    text_setzen(lbl_Anzahl[1], anzahl_text(s.verlorene_partien()));
    // Exact, also where won + lost lies beyond 64 bits.
    text_setzen(lbl_Anzahl[2], (s.gesamte_partien() < 0 ? QString() : QStringLiteral(" ")) + QString::fromStdString(s.gesamt_dezimal()));
    text_setzen(lbl_Anzahl[3], prozent_text(prozent_der_anzeige(s)));
    for (std::size_t i = 0; i < lbl_Anzahl.size(); ++i)
        einpassen(lbl_Anzahl[i], aussehen::statistik::anzahl(i), schrift);
    // The chart in words, for those who cannot see it.
    Bild->setAccessibleDescription(s.gesamte_partien() == 0 ? tr("keine Spiele")
                                                             : tr("gewonnen %1, verloren %2").arg(s.gewonnene_partien()).arg(s.verlorene_partien()));
}

void frm_Statistik::Bild_paint()
{
    const Statistik& s = statistik_;
    Zeichenflaeche& f = Bild->flaeche();
    // The chart's own scale, for the words too: it stays in force from one paint to the next.
    f.skala(-0.8, 1.1, 3.5, -0.1);
    if (!s.datei_gelesen()) {
        f.loeschen();
        f.position_setzen(aussehen::statistik::nicht_lesbar_x, aussehen::statistik::nicht_lesbar_y);
        for (const QString& zeile : {tr("Statistikdatei"), tr("nicht lesbar")}) {
            f.drucken(zeile);
            f.position_setzen(aussehen::statistik::nicht_lesbar_x, f.position().y());
        }
        return;
    }
    if (s.gesamte_partien() == 0) {
        f.loeschen();
        return;
    }
    const float gesamt = alle_spiele(s);
    f.fuellstil_setzen(Fuellstil::ausgefuellt);
    f.fuellfarbe_setzen(aussehen::statistik::rot);
    f.rechteck(0, 0, 1, static_cast<float>(s.gewonnene_partien()) / gesamt);
    f.fuellfarbe_setzen(aussehen::statistik::blau);
    f.rechteck(1, 0, 2, static_cast<float>(s.verlorene_partien()) / gesamt);
    f.linie(1, 0, 1, 1);

    f.position_setzen(-0.7, 0.3);
    f.drucken(QStringLiteral("1/4"));
    f.linie(0, 0.25, 2, 0.25);
    f.position_setzen(-0.7, 0.8);
    f.drucken(QStringLiteral("3/4"));
    f.linie(0, 0.75, 2, 0.75);

    f.linie(0.6, 1, 1.4, 1);
    f.linie(0.6, 0.5, 1.4, 0.5);
    for (int k = 1; k <= 7; k += 2)
        f.linie(0.8, k / 8.0, 1.2, k / 8.0);
    for (int k = 1; k <= 15; k += 2)
        f.linie(0.9, k / 16.0, 1.1, k / 16.0);

    for (const double drittel : {1.0 / 3, 2.0 / 3}) {
        f.linie(0, drittel, 0.5, drittel);
        f.linie(1.5, drittel, 2, drittel);
    }
}

void frm_Statistik::cmd_OK_Click() { hide(); }

void frm_Statistik::cmd_Loeschen_Click()
{
    // While it waits for another TAKU's lock, events run: this window may be gone after.
    const QPointer<frm_Statistik> selbst(this);
    const Speicherergebnis ergebnis = loeschen_ ? loeschen_() : statistik_.statistik_loeschen();
    if (!selbst)
        return;
    zaehler_anzeigen();
    Bild->update();
    if (ergebnis.melden() && warnen_)
        warnen_(ergebnis);
}

} // namespace taku
