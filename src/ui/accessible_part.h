// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// How the kit's own controls come to screen readers: the view that answers
// for every widget of a class, and the parts a screen reader meets that have
// no widget of their own.
#pragma once

#include <QAccessible>
#include <QLatin1String>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace veltrix::ui {

// The toolkit's factory that gives every `Widget` the view `Accessible`.
template <class Widget, class Accessible>
QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    if (className == QLatin1String(Widget::staticMetaObject.className()))
        if (auto* widget = qobject_cast<Widget*>(object))
            return new Accessible(widget);
    return nullptr;
}

// Puts `factory` among the toolkit's, once, however many controls ask.
template <QAccessible::InterfaceFactory factory>
void useAccessibleFactory()
{
    static const bool installed = (QAccessible::installFactory(factory), true);
    Q_UNUSED(installed);
}

// A part of a widget that a screen reader meets as a child of that widget's
// view, with no widget of its own (a tab of the row, a notification): it has
// no children, it is not edited through the screen reader, and it is gone
// with its widget.
class AccessiblePart : public QAccessibleInterface {
public:
    explicit AccessiblePart(QWidget* owner) : owner_(owner) {}

    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(owner_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    QWidget* owner() const { return owner_.data(); }

private:
    QPointer<QWidget> owner_;
};

} // namespace veltrix::ui
