// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "seitentext.h"

#include "zugang.h"

#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>

namespace taku {

// Keeps a page's lines as one string with a caret and offers it to screen readers as text that can
// be read but not changed. The start of each line in anfaenge_ carries the rest: the way from a
// position to its line, to its box on the page, and back from a point. Keys and screen readers
// both move the caret through caret_setzen, which keeps it in range and reports the move.
Seitentext::Seitentext(const QStringList& zeilen, int spalte, QWidget* seite) : QWidget(seite), text_(zeilen.join(QLatin1Char('\n'))), spalte_(spalte)
{
    zugang_einrichten();
    int anfang = 0;
    for (const QString& zeile : zeilen) {
        anfaenge_.push_back(anfang);
        // One more for the line break: "ab", "" and "c" start at 0, 3 and 4.
        anfang += static_cast<int>(zeile.size()) + 1;
    }
    // Even an empty page has one line, so zeile always finds a start.
    if (anfaenge_.empty())
        anfaenge_.push_back(0);
    setFocusPolicy(Qt::StrongFocus);
    // The page takes the clicks; this only reads.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Seitentext::caret_setzen(int stelle)
{
    // The position after the last character is allowed too.
    stelle = std::clamp(stelle, 0, static_cast<int>(text_.size()));
    // A key pressed against the start or end of the text moves nothing and reports nothing.
    if (stelle == caret_)
        return;
    caret_ = stelle;
    QAccessibleTextCursorEvent ereignis(this, caret_);
    QAccessible::updateAccessibility(&ereignis);
}

int Seitentext::zeile(int stelle) const
{
    stelle = std::clamp(stelle, 0, static_cast<int>(text_.size()));
    const auto danach = std::upper_bound(anfaenge_.begin(), anfaenge_.end(), stelle);
    return static_cast<int>(danach - anfaenge_.begin()) - 1;
}

int Seitentext::zeilenende(int zeile) const
{
    // The place of the line break itself, so the caret can stand behind the last character; the
    // last line has no break and ends with the text.
    return zeile + 1 < zeilenzahl() ? zeilenanfang(zeile + 1) - 1 : static_cast<int>(text_.size());
}

QRect Seitentext::zeichenkasten(int stelle) const
{
    // A reader may ask for any number at all.
    if (stelle < 0 || stelle > text_.size())
        return {};
    // As the page prints: one font height per line, the text from column spalte_.
    const QFontMetricsF metrik(font());
    const int z = zeile(stelle);
    const QString links = text_.mid(zeilenanfang(z), stelle - zeilenanfang(z));
    // Columns count from 1: column 5 lies four blanks in.
    const double x = (spalte_ - 1) * metrik.horizontalAdvance(QLatin1Char(' ')) + metrik.horizontalAdvance(links);
    const QChar zeichen = stelle < text_.size() ? text_[stelle] : QChar();
    // A line break and the end of the text have no width of their own; one pixel still gives the
    // caret a box.
    const double breite = zeichen.isNull() || zeichen == QLatin1Char('\n') ? 1.0 : metrik.horizontalAdvance(zeichen);
    return QRectF(x, z * metrik.height(), breite, metrik.height()).toAlignedRect();
}

int Seitentext::stelle_bei(QPoint punkt) const
{
    const QFontMetricsF metrik(font());
    const int z = static_cast<int>(std::floor(punkt.y() / metrik.height()));
    // Points outside the widget or below the last line have no position.
    if (!rect().contains(punkt) || z >= zeilenzahl())
        return -1;
    int stelle = zeilenanfang(z);
    // Goes right until a box reaches the point: left of the text gives the line's start, right of
    // it the line's end.
    while (stelle < zeilenende(z) && zeichenkasten(stelle).right() < punkt.x())
        ++stelle;
    return stelle;
}

void Seitentext::keyPressEvent(QKeyEvent* ereignis)
{
    const int z = zeile(caret_);
    // Taken from the caret at each key and not remembered: going from column 7 over an empty line
    // goes on from column 0.
    const int spalte = caret_ - zeilenanfang(z);
    // Keys with Shift or Alt are not ours: nothing can be selected, and Alt belongs to the window.
    const Qt::KeyboardModifiers tasten = ereignis->modifiers() & ~Qt::KeypadModifier;
    const bool strg = tasten == Qt::ControlModifier;
    if (tasten != Qt::NoModifier && !strg) {
        QWidget::keyPressEvent(ereignis);
        return;
    }
    switch (ereignis->key()) {
    case Qt::Key_Up:
        if (z > 0 && !strg)
            caret_setzen(std::min(zeilenanfang(z - 1) + spalte, zeilenende(z - 1)));
        break;
    case Qt::Key_Down:
        if (z + 1 < zeilenzahl() && !strg)
            caret_setzen(std::min(zeilenanfang(z + 1) + spalte, zeilenende(z + 1)));
        break;
    case Qt::Key_Left:
        // A line break counts as one position, so left from a line's start leads to the end of the
        // line above.
        if (!strg)
            caret_setzen(caret_ - 1);
        break;
    case Qt::Key_Right:
        if (!strg)
            caret_setzen(caret_ + 1);
        break;
    case Qt::Key_Home: caret_setzen(strg ? 0 : zeilenanfang(z)); break;
    case Qt::Key_End: caret_setzen(strg ? static_cast<int>(text_.size()) : zeilenende(z)); break;
    default: QWidget::keyPressEvent(ereignis); return; // Escape goes on to the page
    }
}

namespace {

class SeitentextZugang : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit SeitentextZugang(Seitentext* text) : QAccessibleWidget(text, QAccessible::EditableText) {}

    using QAccessibleWidget::text;

    QAccessible::State state() const override
    {
        QAccessible::State zustand = QAccessibleWidget::state();
        // The role is that of an editable text, for its caret; this state says that nothing can be
        // typed.
        zustand.readOnly = true;
        zustand.multiLine = true;
        return zustand;
    }

    void* interface_cast(QAccessible::InterfaceType art) override
    {
        // Qt asks here for the text methods. The cast is needed because the second base lies at
        // another address than the first.
        if (art == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(art);
    }

    // Nothing is ever selected.
    void selection(int, int* anfang, int* ende) const override { *anfang = *ende = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}

    int cursorPosition() const override { return seite().caret(); }
    void setCursorPosition(int stelle) override { seite().caret_setzen(stelle); }
    int characterCount() const override { return static_cast<int>(seite().text().size()); }

    QString text(int anfang, int ende) const override
    {
        const int n = characterCount();
        anfang = std::clamp(anfang, 0, n);
        // A negative end means the end of the text: from 3 to -1 of five characters gives the last
        // two. An end before the start gives an empty string.
        ende = std::clamp(ende < 0 ? n : ende, anfang, n);
        return seite().text().mid(anfang, ende - anfang);
    }

    QRect characterRect(int stelle) const override
    {
        const QRect kasten = seite().zeichenkasten(stelle);
        // An empty box stays empty; mapped, it would name a place on the screen.
        return kasten.isNull() ? QRect() : QRect(seite().mapToGlobal(kasten.topLeft()), kasten.size());
    }
    int offsetAtPoint(const QPoint& punkt) const override { return seite().stelle_bei(seite().mapFromGlobal(punkt)); }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* anfang, int* ende) const override
    {
        *anfang = 0;
        *ende = characterCount();
        return {};
    }

private:
    // The constructor accepts only a Seitentext, so the cast back holds.
    Seitentext& seite() const { return *static_cast<Seitentext*>(widget()); }
};

} // namespace

QAccessibleInterface* seitentext_zugang(Seitentext* text) { return new SeitentextZugang(text); }

} // namespace taku
