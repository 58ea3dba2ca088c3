// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/result_label.h"

#include <QAccessible>

namespace veltrix::ui {

ResultLabel::ResultLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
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
