// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A page's text for screen readers: the printed lines as one read-only text with a caret that the
// arrow keys move, so that a reader goes through the page line by line. It draws nothing; the
// page beneath it prints the text.
#pragma once

#include <QStringList>
#include <QWidget>

#include <vector>

class QAccessibleInterface;

namespace taku {

class Seitentext : public QWidget {
    Q_OBJECT
public:
    // The lines as the page prints them, from the top, each starting at column spalte.
    Seitentext(const QStringList& zeilen, int spalte, QWidget* seite);

    // The lines joined by line breaks; positions count its characters.
    const QString& text() const { return text_; }
    int caret() const { return caret_; }
    // Moves the caret, within the text, and tells screen readers.
    void caret_setzen(int stelle);

    int zeilenzahl() const { return static_cast<int>(anfaenge_.size()); }
    // The line holding a position (the end of the text is in the last line, and any position
    // beyond it too).
    int zeile(int stelle) const;
    int zeilenanfang(int zeile) const { return anfaenge_[static_cast<std::size_t>(zeile)]; }
    // Where the line ends, before its line break.
    int zeilenende(int zeile) const;

    // Where a character stands on the page (none outside the text), and the position at a point
    // (-1 off the text), in this widget's coordinates.
    QRect zeichenkasten(int stelle) const;
    int stelle_bei(QPoint punkt) const;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    QString text_;
    std::vector<int> anfaenge_;
    int spalte_;
    int caret_ = 0;
};

// Its interface on the accessibility bus: role text, read-only, multi-line, with the text
// interface; made by the program's accessibility factory.
QAccessibleInterface* seitentext_zugang(Seitentext* text);

} // namespace taku
