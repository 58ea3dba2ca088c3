// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessible/text.h"

#include "ui/widgets/field_edit.h"
#include "ui/widgets/result_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>

#include <algorithm>

namespace veltrix::ui {
namespace {

// The attributes of a control's text at an offset: the whole text is one run,
// in Greek, the language of every text of the windows. A screen reader reads
// a text run by run; the toolkit's own fields answer with runs of no length,
// and a screen reader that joins them loses the last character.
QString textAttributes(int characterCount, int* start, int* end)
{
    *start = 0;
    *end = characterCount;
    return QStringLiteral("language:el");
}

// A field as a screen reader reads and edits it: what the toolkit tells of a
// line edit, but with the text in one run. A read-only field is not edited
// through the screen reader either.
class AccessibleField final : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleEditableTextInterface {
public:
    explicit AccessibleField(FieldEdit* field) : QAccessibleWidget(field, QAccessible::EditableText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value && !field()->text().isEmpty())
            return field()->text();
        // The tooltip of a field shown cut holds its text, which the value
        // gives already: it is no description.
        if (t == QAccessible::Description)
            return field()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        if (!field()->isReadOnly())
            field()->setText(text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (field()->isReadOnly())
            s.readOnly = true;
        else
            s.editable = true;
        s.selectableText = true;
        return s;
    }

    // ---- the text
    QString text(int start, int end) const override
    {
        return field()->text().mid(start, end - start);
    }
    int characterCount() const override { return int(field()->text().size()); }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index == 0 && field()->hasSelectedText()) {
            *start = field()->selectionStart();
            *end = *start + field()->selectionLength();
        }
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            field()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            field()->setSelection(start, end - start);
    }
    QRect characterRect(int offset) const override
    {
        const QRect r = field()->characterRect(offset);
        return r.isNull() ? r : QRect(field()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int end) override
    {
        field()->setCursorPosition(end);
        field()->setCursorPosition(start);
    }
    QString attributes(int, int* start, int* end) const override
    {
        return textAttributes(characterCount(), start, end);
    }

    // ---- editing, as typing would
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override
    {
        if (field()->isReadOnly())
            return;
        field()->setText(field()->text().replace(start, end - start, text));
    }

private:
    FieldEdit* field() const { return static_cast<FieldEdit*>(widget()); }
};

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

QAccessibleInterface* fieldView(FieldEdit* field) { return new AccessibleField(field); }

QAccessibleInterface* resultLabelView(ResultLabel* label)
{
    return new AccessibleResultLabel(label);
}

} // namespace veltrix::ui
