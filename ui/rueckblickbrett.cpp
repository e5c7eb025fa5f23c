// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rueckblickbrett.h"

#include "aussehen.h"
#include "brettanzeige.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QPointer>
#include <QCoreApplication>
#include <QWindow>

#include <algorithm>
#include <array>

namespace taku {

namespace {

namespace tabelle = aussehen::rueckblick;

// Draws one position of the review and describes it to screen readers. zeigen stores the position
// and the better field and asks for a repaint; malen then draws from these, and beschreibung puts
// the same state into words. The accessible classes at the end hold no state of the game: they ask
// the board for its words. Drawing, hit testing and the screen rectangles all take their geometry
// from feld, so a change there moves them together.
bool enthaelt(const FesteListe<std::uint8_t, 3>& felder, int n) { return std::find(felder.begin(), felder.end(), n) != felder.end(); }

// The context must match the one in the QT_TRANSLATE_NOOP around each literal, or the translation
// is not found.
QString wort(const char* text) { return QCoreApplication::translate("Rueckblickbrett", text); }

} // namespace

// On the window's own background: the main window's green would hide the dice's stones.
Rueckblickbrett::Rueckblickbrett(QWidget* eltern) : Malflaeche(eltern->palette().color(QPalette::Window), eltern)
{
    paint_handler_setzen([this] { malen(); });
    setAccessibleName(wort(QT_TRANSLATE_NOOP("Rueckblickbrett", "Stellung")));
}

QRect Rueckblickbrett::feld(int n)
{
    // Column n % 9 and row n / 9: field 40 lies four steps right and four down from the margin.
    // Half of what the step leaves beside the field goes before it, which centres the field in its
    // cell.
    return {tabelle::brett_rand + tabelle::feld_abstand * (n % 9) + (tabelle::feld_abstand - tabelle::feld_seite) / 2,
            tabelle::brett_rand + tabelle::feld_abstand * (n / 9) + (tabelle::feld_abstand - tabelle::feld_seite) / 2, tabelle::feld_seite,
            tabelle::feld_seite};
}

// The rating may be null, as long as none has come; it is read during the call only and not kept.
// Calling again with the same position once the rating is there adds the better field.
void Rueckblickbrett::zeigen(const Rueckblickbild& bild, const Bewertung* bewertung)
{
    // The old words must be taken before bild_ and besser_ change, since beschreibung reads both.
    std::array<QString, feld_anzahl> vorher;
    for (int n = 0; n < feld_anzahl; ++n)
        vorher[static_cast<std::size_t>(n)] = beschreibung(n);
    bild_ = bild;
    // Reset first, so the better field of the entry shown before does not stay on this one.
    besser_ = -1;
    // Only a rating of a placement names a better field, and only when the move lost something: at
    // a loss of 0 the move played was as good as the best, and nothing is marked.
    if (const auto* zug = bewertung ? std::get_if<Zugbewertung>(bewertung) : nullptr; zug && zug->verlust() > 0)
        besser_ = zug->bestes_feld;
    update();
    // A screen reader that keeps what it read hears of every field that now reads otherwise.
    for (int n = 0; n < feld_anzahl; ++n)
        if (beschreibung(n) != vorher[static_cast<std::size_t>(n)]) {
            // The child number is the field number, the same index BrettZugang::child takes. The
            // event is sent on the board because a field has no QObject of its own.
            QAccessibleEvent ereignis(this, QAccessible::DescriptionChanged);
            ereignis.setChild(n);
            QAccessible::updateAccessibility(&ereignis);
        }
}

// Changes the drawing only. The descriptions do not depend on it, so no screen reader is told.
void Rueckblickbrett::zeichen_zeigen(bool an)
{
    zeichen_ = an;
    update();
}

// Its conditions are those of marken and have to stay in step with them, or the words and the
// drawing would differ. Several can hold for one field, and they are then listed in this fixed
// order.
QString Rueckblickbrett::beschreibung(int n) const
{
    // The states in the main board's words.
    QString text = zustandswort(bild_.felder[static_cast<std::size_t>(n)]);
    if (n == bild_.gespielt)
        text += QStringLiteral(", ") + wort(QT_TRANSLATE_NOOP("Rueckblickbrett", "gespielt"));
    if (n == besser_)
        text += QStringLiteral(", ") + wort(QT_TRANSLATE_NOOP("Rueckblickbrett", "besser"));
    if (enthaelt(bild_.ziele, n))
        text += QStringLiteral(", ") + wort(QT_TRANSLATE_NOOP("Rueckblickbrett", "Ziel"));
    if (enthaelt(bild_.geschlagen, n))
        text += QStringLiteral(", ") + wort(QT_TRANSLATE_NOOP("Rueckblickbrett", "eigener Stein geschlagen"));
    return text;
}

void Rueckblickbrett::malen()
{
    Zeichenflaeche& f = flaeche();
    // The scale runs over the widget's own width and height, so the pixel numbers of feld can be
    // used for drawing as they are.
    f.skala(0, 0, width(), height());
    for (int n = 0; n < feld_anzahl; ++n) {
        const QRect r = feld(n);
        const Feldzustand zustand = bild_.felder[static_cast<std::size_t>(n)];
        f.fuellen(r, feldfarbe(zustand));
        // The marks of the stones' kinds: a disc on the player's, four pips on the dice's.
        if (zeichen_ && zustand == Feldzustand::spieler) {
            f.fuellfarbe_setzen(aussehen::haupt::zeichen_farbe);
            f.fuellstil_setzen(Fuellstil::ausgefuellt);
            f.kreis(r.center().x(), r.center().y(), 3, aussehen::haupt::zeichen_farbe);
            // Back to transparent, because markieren draws its ring with the same kreis and would
            // otherwise fill it.
            f.fuellstil_setzen(Fuellstil::transparent);
        } else if (zeichen_ && zustand == Feldzustand::wuerfel) {
            // Pips two pixels wide at -4 and 2 cover the offsets -4, -3 and 2, 3 from the centre,
            // with four pixels free between them.
            for (const int dx : {-4, 2})
                for (const int dy : {-4, 2})
                    f.fuellen(QRect(r.center().x() + dx, r.center().y() + dy, 2, 2), aussehen::haupt::zeichen_farbe);
        }
        // Last for each field, so the marks lie over the stone. The fields after this one are
        // filled later: a mark reaching into the right or lower neighbour would be painted over.
        markieren(r, marken(n));
    }
    legende(0, wort(QT_TRANSLATE_NOOP("Rueckblickbrett", "gespielt")));
    legende(1, wort(QT_TRANSLATE_NOOP("Rueckblickbrett", "besser")));
    legende(2, wort(QT_TRANSLATE_NOOP("Rueckblickbrett", "Ziel der Würfel")));
    legende(3, wort(QT_TRANSLATE_NOOP("Rueckblickbrett", "eigener Stein geschlagen")));
}

Rueckblickbrett::Marken Rueckblickbrett::marken(int n) const
{
    // Filled by position, in the order the members of Marken are declared; legende does the same.
    // Reordering the struct would swap marks without an error.
    return {n == bild_.gespielt, n == besser_, enthaelt(bild_.ziele, n), enthaelt(bild_.geschlagen, n)};
}

// Each mark a shape of its own, so none needs its colour to be told apart.
void Rueckblickbrett::markieren(const QRect& r, Marken m)
{
    Zeichenflaeche& f = flaeche();
    const QColor& schwarz = tabelle::markierung_farbe;
    if (m.gespielt) {
        // A ring, two pixels wide.
        for (const int radius : {5, 4})
            f.kreis(r.center().x(), r.center().y(), radius, schwarz);
    }
    if (m.besser) {
        // A thick double frame in the gap around the field.
        f.rahmen(r, 1, schwarz);
        f.rahmen(r.adjusted(-2, -2, 2, 2), 2, schwarz);
    }
    if (m.ziel) {
        // A cross from corner to corner, two pixels wide.
        const QRect innen = r.adjusted(3, 3, -4, -4);
        // The second stroke is one pixel further right. The inner rectangle gives way by 3 at the
        // left and 4 at the right, so with it both side margins are 3.
        for (const int d : {0, 1}) {
            f.linie(innen.left() + d, innen.top(), innen.right() + d, innen.bottom(), schwarz);
            f.linie(innen.left() + d, innen.bottom(), innen.right() + d, innen.top(), schwarz);
        }
    }
    if (m.geschlagen) {
        // The stone that was there, as a small square in the corner.
        f.fuellen(QRect(r.left(), r.top(), 7, 7), schwarz);
        // Five by five inside seven by seven leaves a black edge of one pixel. The filling is the
        // player's colour, as it was the player's stone that went.
        f.fuellen(QRect(r.left() + 1, r.top() + 1, 5, 5), aussehen::haupt::feld_spieler);
    }
}

void Rueckblickbrett::legende(int zeile, const QString& text)
{
    // A field with the mark alone, and its meaning beside it.
    const int y = tabelle::legende_oben + zeile * tabelle::legende_zeile;
    // Lined up with the board's first column and as large as a field, so the marks look here as
    // they do above.
    const QRect probe(feld(0).left(), y, tabelle::feld_seite, tabelle::feld_seite);
    Zeichenflaeche& f = flaeche();
    // Rows 0 and 1 are about the player's move and stand on a free field, rows 2 and 3 about the
    // dice and stand on their colour.
    f.fuellen(probe, zeile >= 2 ? aussehen::haupt::feld_wuerfel : aussehen::haupt::feld_frei);
    // Row 3 sets two marks, the cross and the corner square, since both comparisons hold for it.
    markieren(probe, {zeile == 0, zeile == 1, zeile >= 2, zeile == 3});
    // The text's middle at the field's.
    f.position_setzen(probe.right() + 10, y + (tabelle::feld_seite - QFontMetrics(font()).height()) / 2);
    f.drucken(text);
}

namespace {

// One field as a screen reader sees it: its name and what stands there.
class FeldZugang : public QAccessibleInterface {
public:
    FeldZugang(Rueckblickbrett* brett, int n) : brett_(brett), n_(n) {}

    // The pointer turns null when the board is deleted. The other methods use it without asking,
    // so they may be called only while this is true.
    bool isValid() const override { return brett_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return brett_->window()->windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(brett_); }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    void setText(QAccessible::Text, const QString&) override {}
    QString text(QAccessible::Text art) const override
    {
        // Looked up in the main window's context, so a field is called the same on both boards;
        // the number counts from 0.
        if (art == QAccessible::Name)
            return QCoreApplication::translate("taku::frm_TAKU", "Feld %1").arg(n_);
        if (art == QAccessible::Description)
            return brett_->beschreibung(n_);
        return {};
    }
    QRect rect() const override
    {
        const QRect r = Rueckblickbrett::feld(n_);
        // Only the corner needs mapping to the screen, the size stays the same.
        return QRect(brett_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::State state() const override
    {
        QAccessible::State zustand;
        zustand.invisible = !brett_->isVisible();
        return zustand;
    }

private:
    QPointer<Rueckblickbrett> brett_;
    int n_;
};

// The board as a group with a child for each field. The children are made once and registered with
// Qt, which then owns them; kept here are their ids, in field order, so index, field number and
// child number are one and the same.
class BrettZugang : public QAccessibleWidget {
public:
    explicit BrettZugang(Rueckblickbrett* brett) : QAccessibleWidget(brett, QAccessible::Grouping)
    {
        for (int n = 0; n < feld_anzahl; ++n)
            felder_[static_cast<std::size_t>(n)] = QAccessible::registerAccessibleInterface(new FeldZugang(brett, n));
    }
    ~BrettZugang() override
    {
        // Takes the children out of Qt's registry, which deletes them; they would otherwise
        // outlive the group.
        for (const QAccessible::Id id : felder_)
            QAccessible::deleteAccessibleInterface(id);
    }
    int childCount() const override { return feld_anzahl; }
    QAccessibleInterface* child(int i) const override
    {
        // An index outside the board gives null.
        return i >= 0 && i < feld_anzahl ? QAccessible::accessibleInterface(felder_[static_cast<std::size_t>(i)]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* kind) const override
    {
        for (int n = 0; n < feld_anzahl; ++n)
            if (QAccessible::accessibleInterface(felder_[static_cast<std::size_t>(n)]) == kind)
                return n;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Readers ask in screen coordinates, feld answers in those of the widget. A point in a gap
        // between fields or on the legend belongs to no child and gives null.
        const QPoint p = widget()->mapFromGlobal(QPoint(x, y));
        for (int n = 0; n < feld_anzahl; ++n)
            if (Rueckblickbrett::feld(n).contains(p))
                return child(n);
        return nullptr;
    }

private:
    std::array<QAccessible::Id, feld_anzahl> felder_{};
};

} // namespace

QAccessibleInterface* rueckblickbrett_zugang(Rueckblickbrett* brett) { return new BrettZugang(brett); }

} // namespace taku
