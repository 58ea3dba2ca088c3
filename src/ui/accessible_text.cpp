// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessible_text.h"

#include "ui/accessible_part.h"
#include "ui/field_edit.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace veltrix::ui {
namespace {

// A field as a screen reader reads and edits it: what the toolkit tells of a
// line edit, but with the text in one run. A read-only field is not edited
// through the screen reader either.
class AccessibleField final : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleEditableTextInterface {
public:
    // A read-only field has the role EditableText too; state() tells the two apart.
    explicit AccessibleField(FieldEdit* field) : QAccessibleWidget(field, QAccessible::EditableText)
    {
    }

    // Screen readers reach the two text interfaces only through this method. The casts matter:
    // each base class sits at its own address within the object, and a void pointer made from
    // plain this would point to the wrong one.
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
        // An empty field falls through to the toolkit's answer, as do the name, the description
        // and the other kinds of text.
        if (t == QAccessible::Value && !field()->text().isEmpty())
            return field()->text();
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        // A line edit's setText() writes even when the field is read-only, so the check has to be
        // made here.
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
        // Holds for a read-only field too: its text can still be selected and copied.
        s.selectableText = true;
        return s;
    }

    // ---- the text
    QString text(int start, int end) const override
    {
        // end is exclusive, while mid() takes a length: for "12.50", 1 and 4 give mid(1, 3),
        // "2.5".
        return field()->text().mid(start, end - start);
    }
    int characterCount() const override { return int(field()->text().size()); }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        // Without a selection, or for an index other than 0, both ends stay 0. A selection of 3
        // characters from 2 gives 2 and 5.
        if (index == 0 && field()->hasSelectedText()) {
            *start = field()->selectionStart();
            *end = *start + field()->selectionLength();
        }
    }
    // A field has at most one selection, so adding one replaces it.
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
        // The field answers in its own coordinates, screen readers expect those of the screen. A
        // null rectangle is returned unmapped, or it would gain a position.
        const QRect r = field()->characterRect(offset);
        return r.isNull() ? r : QRect(field()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int end) override
    {
        // Visiting the end first and the start last scrolls towards both; if the range is wider
        // than the field, its start is what stays in view. The caret is left at start.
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
        // Deleting and inserting both come through here, so this one check covers all three edits.
        if (field()->isReadOnly())
            return;
        // The change is made on a copy, which is then set as a whole: in "12.50", replacing 3 to 5
        // with "75" gives "12.75".
        field()->setText(field()->text().replace(start, end - start, text));
    }

private:
    // The constructor takes only a FieldEdit, so the cast needs no check.
    FieldEdit* field() const { return static_cast<FieldEdit*>(widget()); }
};

} // namespace

// Both pointers are written without a check and must not be null. An empty text gives a run from 0
// to 0.
QString textAttributes(int characterCount, int* start, int* end)
{
    *start = 0;
    *end = characterCount;
    return QStringLiteral("language:el");
}

QAccessibleInterface* accessibleField(const QString& className, QObject* object)
{
    // Null for another class name, which lets Qt go on to its next factory.
    return accessibleFor<FieldEdit, AccessibleField>(className, object);
}

} // namespace veltrix::ui
