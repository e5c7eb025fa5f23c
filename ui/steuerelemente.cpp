// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "steuerelemente.h"

#include "aussehen.h"
#include "farbknopf.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>

namespace taku {

// Builds controls that arrive parented, placed and wired, and adds small behaviours to existing
// widgets. The factories return plain pointers, but the parent passed in owns the control. What Qt
// has no setting for comes from a line edit subclass and two event filters; each filter is a child
// of the widget it watches, so the two go together.
QIcon fenstersymbol()
{
    QIcon symbol;
    // Each entry's name becomes part of the path: an entry 48x48 gives :/taku/48x48/apps/taku.png,
    // so a new size needs no change here.
    for (const QString& groesse : QDir(QStringLiteral(":/taku")).entryList())
        symbol.addFile(QStringLiteral(":/taku/%1/apps/taku.png").arg(groesse));
    return symbol;
}

void eigenes_aussehen(QWidget* fenster, const QFont& schrift)
{
    fenster->setPalette(aussehen::helle_palette(fenster->palette()));
    fenster->setFont(schrift);
}

void palettenfarbe_setzen(QWidget* widget, QPalette::ColorRole rolle, const QColor& farbe)
{
    // Changes a copy and sets it back, so the other roles stay as they are. setColor without a
    // group covers active, inactive and disabled alike.
    QPalette p = widget->palette();
    p.setColor(rolle, farbe);
    widget->setPalette(p);
}

QLabel* beschriftung(QWidget* eltern, const QRect& ort, const QFont& schrift, Qt::Alignment ausrichtung, const QString& text)
{
    auto* l = new QLabel(text, eltern);
    l->setGeometry(ort);
    l->setFont(schrift);
    l->setAlignment(ausrichtung);
    return l;
}

namespace {

// A text box whose context menu, a window of its own, keeps the look of the box's window.
class Textfeld : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void contextMenuEvent(QContextMenuEvent* ereignis) override
    {
        QMenu* menue = createStandardContextMenu();
        // The menu belongs to the caller, and popup() returns while it is still open, so it has to
        // delete itself on closing.
        menue->setAttribute(Qt::WA_DeleteOnClose);
        // Takes the window's font, since the box may carry a different one of its own.
        eigenes_aussehen(menue, window()->font());
        menue->popup(ereignis->globalPos());
    }
};

} // namespace

QLineEdit* textfeld(QWidget* eltern, const QRect& ort, const QFont& schrift, const QColor& hintergrund, const QColor& textfarbe)
{
    auto* feld = new Textfeld(eltern);
    feld->setGeometry(ort);
    feld->setFont(schrift);
    feld->setAlignment(Qt::AlignCenter);
    feld->setTextMargins(0, 0, 0, 0);
    palettenfarbe_setzen(feld, QPalette::Base, hintergrund);
    palettenfarbe_setzen(feld, QPalette::Text, textfarbe);
    return feld;
}

QPushButton* knopf(QWidget* eltern, const QRect& ort, const QString& text, std::function<void()> bei_klick)
{
    auto* k = new QPushButton(text, eltern);
    k->setGeometry(ort);
    // Inside a dialog a push button starts out as auto-default, and Enter would press it.
    k->setAutoDefault(false);
    k->setDefault(false);
    // With the button as context the connection ends with it; whatever the handler captures must
    // live as long as the button.
    QObject::connect(k, &QPushButton::clicked, k, std::move(bei_klick));
    return k;
}

Farbknopf* farbknopf(QWidget* eltern, const QRect& ort, const QColor& farbe, const QString& text, std::function<void()> bei_klick)
{
    auto* k = new Farbknopf(farbe, text, eltern);
    k->setGeometry(ort);
    QObject::connect(k, &QPushButton::clicked, k, std::move(bei_klick));
    return k;
}

namespace {

// Sees the Escape that no control of the window took, as it travels up to the window.
class EscapeSchliesst : public QObject {
public:
    explicit EscapeSchliesst(QWidget* fenster) : QObject(fenster), fenster_(fenster) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (objekt == fenster_ && ereignis->type() == QEvent::KeyPress) {
            const auto* taste = static_cast<QKeyEvent*>(ereignis);
            if (taste->key() == Qt::Key_Escape && taste->modifiers() == Qt::NoModifier) {
                fenster_->close();
                // Consumed, so that a dialog does not also reject itself on the same key.
                return true;
            }
        }
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    QWidget* fenster_;
};

// Keeps the override from the box, so it stays unaccepted and the shortcut fires.
class KurztasteDurchlassen : public QObject {
public:
    KurztasteDurchlassen(const QAction& aktion, QObject* eltern) : QObject(eltern), aktion_(aktion) {}

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        // The key's modifiers count too: with plain T as the shortcut, Shift+T still goes to the
        // box.
        if (ereignis->type() == QEvent::ShortcutOverride
            && QKeySequence(static_cast<QKeyEvent*>(ereignis)->keyCombination()) == aktion_.shortcut())
            return true;
        return QObject::eventFilter(ziel, ereignis);
    }

private:
    // Its shortcut is read at each key, so a changed one counts at once; the action must outlive
    // the boxes.
    const QAction& aktion_;
};

} // namespace

QWidget* oberstes_fenster(QWidget& sonst)
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : &sonst;
}

void mit_escape_schliessen(QWidget* fenster) { fenster->installEventFilter(new EscapeSchliesst(fenster)); }

void kurztaste_durchlassen(const QAction& aktion, std::initializer_list<QWidget*> felder)
{
    for (QWidget* feld : felder)
        feld->installEventFilter(new KurztasteDurchlassen(aktion, feld));
}

} // namespace taku
