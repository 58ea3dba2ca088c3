// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/tab_row.h"

#include "ui/look/focus_mark.h"
#include "ui/look/palette.h"

#include <QAccessible>
#include <QPainter>

namespace veltrix::ui {

TabRow::TabRow(QWidget* parent) : QTabBar(parent)
{
    connect(this, &QTabBar::currentChanged, this, &TabRow::tellSelection);
}

void TabRow::tellSelection(int index)
{
    const int before = selected_;
    selected_ = index;
    // The toolkit tells that the new tab is selected; the one left is told
    // here.
    if (before < 0 || before == index || before >= count() || !QAccessible::isActive())
        return;
    QAccessibleEvent left(this, QAccessible::SelectionRemove);
    left.setChild(before);
    QAccessible::updateAccessibility(&left);
}

void TabRow::paintEvent(QPaintEvent* event)
{
    QTabBar::paintEvent(event);
    if (!hasFocus() || currentIndex() < 0)
        return;
    // On the open tab, inside its edges.
    QPainter p(this);
    drawFocusMark(p, tabRect(currentIndex()).adjusted(2, 2, -2, 0), backgroundBehind(this));
}

void TabRow::focusInEvent(QFocusEvent* event)
{
    QTabBar::focusInEvent(event);
    // The row has the focus, told by the toolkit once this event is over;
    // then a screen reader is told that it is on the current tab.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!hasFocus() || currentIndex() < 0 || !QAccessible::isActive())
                return;
            QAccessibleEvent focus(this, QAccessible::Focus);
            focus.setChild(currentIndex());
            QAccessible::updateAccessibility(&focus);
        },
        Qt::QueuedConnection);
}

} // namespace veltrix::ui
