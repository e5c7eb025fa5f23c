// SPDX-FileCopyrightText: 2026 The TAKU developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "zugang.h"

#include "rueckblickbrett.h"
#include "seitentext.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>

namespace taku {

namespace {

// A drop-down menu's entry as Qt shows it, with the description its action's status tip gives:
// Qt's own entries have none, and an option's name alone does not say what it does.
class EintragZugang : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    EintragZugang(QMenu* menue, QAction* aktion) : menue_(menue), aktion_(aktion) {}

    // Both pointers are QPointers and turn null when the menu or the action is destroyed. The
    // other methods dereference them unchecked, so they rely on this having been true first.
    bool isValid() const override { return menue_ && aktion_; }
    QObject* object() const override { return aktion_; }
    QWindow* window() const override { return menue_->windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menue_); }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    void setText(QAccessible::Text, const QString&) override {}
    QString text(QAccessible::Text art) const override
    {
        QString name = aktion_->text();
        // For "&Neu" the marker is at 0: the name becomes "Neu" and the accelerator is the
        // platform's Alt text followed by "N". Without a marker the index is -1, the name stays
        // whole and the accelerator is empty, as it is when the marker comes last.
        const qsizetype zeichen = name.indexOf(QLatin1Char('&'));
        switch (art) {
        case QAccessible::Name: return zeichen < 0 ? name : name.remove(zeichen, 1);
        case QAccessible::Description: return aktion_->statusTip();
        case QAccessible::Accelerator:
            return zeichen < 0 || zeichen + 1 >= name.size() ? QString() : QKeySequence(Qt::ALT).toString(QKeySequence::NativeText) + name[zeichen + 1].toUpper();
        default: return {};
        }
    }
    QRect rect() const override
    {
        // The menu gives the entry's rectangle in its own coordinates. Only the corner needs
        // mapping to the screen, as the size stays the same.
        const QRect ort = menue_->actionGeometry(aktion_);
        return QRect(menue_->mapToGlobal(ort.topLeft()), ort.size());
    }
    QAccessible::State state() const override
    {
        QAccessible::State zustand;
        zustand.focusable = true;
        // An entry of a closed menu counts as invisible even when its action is visible.
        zustand.invisible = !menue_->isVisible() || !aktion_->isVisible();
        // An entry is no widget and cannot hold keyboard focus itself, so the menu's highlighted
        // action stands for it.
        zustand.focused = menue_->activeAction() == aktion_;
        zustand.disabled = !aktion_->isEnabled();
        zustand.checkable = aktion_->isCheckable();
        zustand.checked = aktion_->isChecked();
        return zustand;
    }
    void* interface_cast(QAccessible::InterfaceType art) override
    {
        // The cast matters: the action interface is the second base, so its address differs from
        // that of the object, and a void pointer can't be adjusted later.
        return art == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && aktion_->isEnabled())
            aktion_->trigger();
    }

private:
    QPointer<QMenu> menue_;
    QPointer<QAction> aktion_;
};

// Asked for each class of an object's meta-object chain, most derived first.
QAccessibleInterface* fabrik(const QString& klasse, QObject* objekt)
{
    // An action without a status tip, or whose first associated object is not a menu, falls
    // through to the widget test and gets null there. With no associated objects, value(0) yields
    // null rather than failing.
    if (auto* aktion = qobject_cast<QAction*>(objekt); aktion && klasse == QLatin1String("QAction") && !aktion->statusTip().isEmpty())
        if (auto* menue = qobject_cast<QMenu*>(aktion->associatedObjects().value(0)))
            return new EintragZugang(menue, aktion);
    auto* widget = qobject_cast<QWidget*>(objekt);
    if (!widget)
        return nullptr;
    // The class name comes from the object's own meta-object chain, so a match makes the static
    // cast valid, also for a derived class.
    if (klasse == QLatin1String("taku::Rueckblickbrett"))
        return rueckblickbrett_zugang(static_cast<Rueckblickbrett*>(widget));
    if (klasse == QLatin1String("taku::Seitentext"))
        return seitentext_zugang(static_cast<Seitentext*>(widget));
    if (klasse == QLatin1String("taku::Ansage"))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (klasse == QLatin1String("taku::Infoseite") || klasse == QLatin1String("taku::frm_Statistik") || klasse == QLatin1String("taku::frm_Rueckblick")
        || klasse == QLatin1String("taku::frm_Verlauf"))
        return new QAccessibleWidget(widget, QAccessible::Dialog);
    // Null lets Qt go on to the next base class and finally to its own interfaces.
    return nullptr;
}

} // namespace

// Installed again with each widget: the toolkit keeps it once, and forgets it with the application.
void zugang_einrichten() { QAccessible::installFactory(fabrik); }

} // namespace taku
