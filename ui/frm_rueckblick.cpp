// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_rueckblick.h"

#include "aussehen.h"
#include "chancenverlauf.h"
#include "rueckblickbrett.h"
#include "steuerelemente.h"
#include "zugang.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace taku {

namespace {

// Points with their sign as a typesetter writes it: "+6", "−19", "0".
QString mit_vorzeichen(int punkte)
{
    if (punkte > 0)
        return QStringLiteral("+%1").arg(punkte);
    // The digits come from the negated value, so the number carries just the typographic minus and
    // no hyphen from arg() as well: -19 is formatted from 19.
    if (punkte < 0)
        return QStringLiteral("\u2212%1").arg(-punkte);
    return QStringLiteral("0");
}

} // namespace

// The initialisers run in the order the members are declared: verlauf_ and laenge_ must stay ahead
// of bilder_, which is built from both. verlauf_ is a copy, so the window goes on reviewing the
// record as it was at opening.
frm_Rueckblick::frm_Rueckblick(const Spielverlauf& verlauf, QWidget& hauptfenster, bool zeichen)
    : QWidget(&hauptfenster, aussehen::fester_rahmen), verlauf_(verlauf), laenge_(rueckblick_laenge(verlauf)),
      bilder_(rueckblick_bilder(verlauf_, laenge_))
{
    namespace tabelle = aussehen::rueckblick;
    zugang_einrichten();
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Rückblick"));
    eigenes_aussehen(this, aussehen::ms_sans_serif(aussehen::grundschrift_punkt, false));
    setFixedSize(twips(0, 0, tabelle::breite, tabelle::hoehe).size());

    fortschritt = new QProgressBar(this);
    fortschritt->setGeometry(tabelle::fortschritt);
    // A QProgressBar with the range 0 to 0 shows a busy animation, so an empty review gets the
    // maximum 1.
    fortschritt->setRange(0, static_cast<int>(std::max<std::size_t>(laenge_, 1)));
    fortschritt->setValue(0);
    fortschritt->setFormat(tr("%v von %m"));
    fortschritt->setAccessibleName(tr("Fortschritt"));

    Verlauf = new Malflaeche(tabelle::verlauf_hintergrund, this);
    Verlauf->setGeometry(tabelle::verlauf);
    // The handler reads the ratings and the choice afresh at each paint; whoever changes them
    // needs only to call Verlauf->update().
    Verlauf->paint_handler_setzen([this] { chancenverlauf_zeichnen(Verlauf->flaeche(), bewertungen_, laenge_, gewaehlt_); });
    Verlauf->installEventFilter(this);
    Verlauf->setAccessibleName(tr("Verlauf der Gewinnchance"));

    lst_Zuege = new QListWidget(this);
    lst_Zuege->setGeometry(tabelle::liste);
    lst_Zuege->setAccessibleName(tr("Züge und Würfel"));
    lbl_Summe = beschriftung(this, tabelle::summe, font(), Qt::AlignLeft | Qt::AlignVCenter, summentext({}));
    cmd_OK = knopf(this, tabelle::ok, tr("OK"), [this] { close(); });
    brett = new Rueckblickbrett(this);
    brett->setGeometry(tabelle::brett);
    brett->zeichen_zeigen(zeichen);
    if (!bilder_.empty())
        brett->zeigen(bilder_.front(), nullptr);
    // Connected once brett exists, because waehlen draws on it. Keys, clicks and eintragen just
    // move the list's current row; gewaehlt_, board and chart follow from here.
    connect(lst_Zuege, &QListWidget::currentRowChanged, this, &frm_Rueckblick::waehlen);
    // An entry selected otherwise (a screen reader's table) becomes the current one, as a key makes it.
    connect(lst_Zuege, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> gewaehlt = lst_Zuege->selectedItems();
        // Setting the current item may change the selection and bring this signal again; the
        // comparison ends that round.
        if (!gewaehlt.isEmpty() && gewaehlt.front() != lst_Zuege->currentItem())
            lst_Zuege->setCurrentItem(gewaehlt.front());
    });
    lst_Zuege->installEventFilter(this);

    mit_escape_schliessen(this);
    setTabOrder(lst_Zuege, cmd_OK);
    lst_Zuege->setFocus();
}

void frm_Rueckblick::closeEvent(QCloseEvent* ereignis)
{
    // Cleared before the signal, so a slot that asks laeuft() already hears false.
    laeuft_ = false;
    emit geschlossen();
    QWidget::closeEvent(ereignis);
}

QString frm_Rueckblick::eintragstext(const Bewertung& b)
{
    if (const auto* zug = std::get_if<Zugbewertung>(&b)) {
        if (zug->verlust() == 0)
            return tr("Zug %1: Feld %2 – %3 % (bester Zug)").arg(zug->zug).arg(zug->feld).arg(punkte(zug->gespielt));
        // verlust() is negated for display: a loss of 6 reads "−6". A lone % has no digit behind
        // it, so arg() leaves it standing.
        return tr("Zug %1: Feld %2 – %3 % (besser: Feld %4 – %5 %, %6)")
            .arg(zug->zug)
            .arg(zug->feld)
            .arg(punkte(zug->gespielt))
            .arg(zug->bestes_feld)
            .arg(punkte(zug->bestes))
            .arg(mit_vorzeichen(-zug->verlust()));
    }
    // std::get throws if the variant holds another kind, so a further kind of rating needs its own
    // branch above.
    const auto& wurf = std::get<Wuerfelbewertung>(b);
    return tr("Würfel nach Zug %1: %2 % → %3 % (%4)").arg(wurf.nach_zug).arg(punkte(wurf.vorher)).arg(punkte(wurf.nachher)).arg(mit_vorzeichen(wurf.glueck()));
}

QString frm_Rueckblick::summentext(const Rueckblicksumme& s)
{
    return tr("Deine Züge: %1 Punkte · Würfelglück: %2 Punkte").arg(mit_vorzeichen(s.zuege), mit_vorzeichen(s.wuerfel));
}

void frm_Rueckblick::eintragen(const Bewertung& b)
{
    // One index serves ratings, list rows and bilder_. The rating is stored before its row
    // appears, because choosing that row makes waehlen look it up.
    bewertungen_.push_back(b);
    lst_Zuege->addItem(eintragstext(b));
    // The entry shown from the start is chosen once it is there; later ones leave the choice.
    if (lst_Zuege->currentRow() < 0 && static_cast<int>(bewertungen_.size()) > gewaehlt_)
        lst_Zuege->setCurrentRow(gewaehlt_);
    lbl_Summe->setText(summentext(summe(bewertungen_)));
    fortschritt->setValue(static_cast<int>(bewertungen_.size()));
    Verlauf->update();
}

void frm_Rueckblick::waehlen(int zeile)
{
    // Qt reports -1 when no row is current. The sign is tested before the cast, which would turn
    // -1 into a huge index; the earlier choice then stays.
    if (zeile < 0 || static_cast<std::size_t>(zeile) >= bilder_.size())
        return;
    gewaehlt_ = zeile;
    brett->zeigen(bilder_[static_cast<std::size_t>(zeile)],
                  static_cast<std::size_t>(zeile) < bewertungen_.size() ? &bewertungen_[static_cast<std::size_t>(zeile)] : nullptr);
    Verlauf->update();
}

void frm_Rueckblick::zeichen_zeigen(bool an) { brett->zeichen_zeigen(an); }

bool frm_Rueckblick::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Without ratings a click is not handled here: size() - 1 below would wrap around at 0.
    if (objekt == Verlauf && ereignis->type() == QEvent::MouseButtonPress && !bewertungen_.empty() &&
        static_cast<QMouseEvent*>(ereignis)->button() == Qt::LeftButton) {
        const auto* maus = static_cast<QMouseEvent*>(ereignis);
        // The chart spans all laenge_ entries, rated or not. With 40 entries and 12 rated, a click
        // on point 30 is held to row 11, the last one in the list.
        const std::size_t punkt = chancenverlauf_punkt(maus->position().x(), laenge_);
        lst_Zuege->setCurrentRow(static_cast<int>(std::min(punkt, bewertungen_.size() - 1)));
        // Where a screen reader follows the focus, it reads the entry now chosen.
        lst_Zuege->setFocus(Qt::MouseFocusReason);
        return true;
    }
    if (objekt == lst_Zuege && ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Left || taste == Qt::Key_Right) {
            const int ziel = lst_Zuege->currentRow() + (taste == Qt::Key_Left ? -1 : 1);
            if (ziel >= 0 && ziel < lst_Zuege->count())
                lst_Zuege->setCurrentRow(ziel);
            // The key is consumed at the ends too, so the list does not act on it itself: with 5
            // entries, Right on row 4 gives 5 and nothing moves.
            return true;
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void frm_Rueckblick::fertig()
{
    laeuft_ = false;
    // Fills the bar for an empty review as well, whose maximum is 1 though no rating ever arrives.
    fortschritt->setValue(fortschritt->maximum());
    // Where it stopped before the record's end, it says why.
    if (laenge_ < verlauf_.ereignisse.size()) {
        // Counts placements alone, since laenge_ counts dice events too: placement, dice,
        // placement, dice, placement is 5 events but move 3.
        const auto zuege = std::count_if(verlauf_.ereignisse.begin(), verlauf_.ereignisse.begin() + static_cast<std::ptrdiff_t>(laenge_),
                                         [](const Spielereignis& e) { return std::holds_alternative<Platzierung>(e); });
        beenden_mit(tr("Mit Zug %1 war die Partie entschieden; was danach kam, ändert nichts.").arg(zuege));
    }
}

void frm_Rueckblick::anhalten(bool lief)
{
    // A review that had stopped unfinished before matches neither case and keeps the message it
    // already shows, such as the one for a missing thread.
    if (lief)
        beenden_mit(tr("Angehalten: die Partie ging weiter."));
    else if (vollstaendig())
        beenden_mit(tr("Die Partie ging seither weiter."));
}

void frm_Rueckblick::beenden_mit(const QString& meldung)
{
    // The message replaces the count in the bar, while the bar's value stays where the analysis
    // left it.
    laeuft_ = false;
    fortschritt->setFormat(meldung);
    fortschritt->setAccessibleDescription(meldung);
}

} // namespace taku
