// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/result_label.h"

#include "ui/accessible_part.h"
#include "ui/accessible_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>

#include <algorithm>

namespace veltrix::ui {
namespace {

// What a screen reader reads of a ResultLabel: its name is what the value
// means ("γωνία στο Μ"), and the value it shows (".....?", then the angle) is
// its value and its text, always as shown at that moment. It is a read-only
// text, as a result field is, so that a screen reader that comes to it says
// its name and its value once each (of a label it says the text alone).
class AccessibleResultLabel final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleResultLabel(QLabel* label)
        : QAccessibleWidget(label, QAccessible::EditableText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            const QString name = QAccessibleWidget::text(t);
            return name.isEmpty() ? value() : name;
        }
        case QAccessible::Value:
            return value();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.selectableText = true;
        return s;
    }

    // The text: read-only, with the mouse selection as its one selection.
    QString text(int start, int end) const override { return value().mid(start, end - start); }
    int characterCount() const override { return int(value().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return label()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index == 0 && label()->hasSelectedText()) {
            *start = label()->selectionStart();
            *end = *start + int(label()->selectedText().size());
        }
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { label()->setSelection(0, 0); }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            label()->setSelection(start, std::max(0, end - start));
    }
    QRect characterRect(int offset) const override
    {
        const QString v = value();
        if (offset < 0 || offset >= v.size())
            return {};
        // The text stands at the right of the label's contents.
        const QFontMetrics m(label()->font());
        const QRect box = label()->contentsRect();
        const int x =
            box.right() + 1 - m.horizontalAdvance(v) + m.horizontalAdvance(v.left(offset));
        const QRect r(x, box.top(), m.horizontalAdvance(v.at(offset)), m.height());
        return QRect(label()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override
    {
        return textAttributes(characterCount(), start, end);
    }

private:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
    QString value() const { return label()->text(); }
};

} // namespace

ResultLabel::ResultLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    useAccessibleFactory<accessibleFor<ResultLabel, AccessibleResultLabel>>();
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A Tab stop as well, so that the keyboard reaches the value; the focus
    // shows nothing on it.
    setFocusPolicy(Qt::StrongFocus);
}

void ResultLabel::setValue(const QString& value)
{
    const QString old = text();
    setText(value);
    if (!QAccessible::isActive())
        return;
    QAccessibleTextUpdateEvent updated(this, 0, old, value);
    QAccessible::updateAccessibility(&updated);
}

} // namespace veltrix::ui
