// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/result_label.h"

#include "ui/look/palette.h"

#include <QAccessible>
#include <QPainter>

namespace veltrix::ui {

ResultLabel::ResultLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A Tab stop as well, so that the keyboard reaches the value.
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

// With the focus, the value stands out as a whole: its text's colour and its
// background's change places, which stand out from each other as far as any
// text does from its background.
void ResultLabel::paintEvent(QPaintEvent* event)
{
    if (!hasFocus()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    const QColor text = palette().color(QPalette::WindowText);
    p.fillRect(rect(), text);
    p.setPen(backgroundBehind(this));
    p.setFont(font());
    p.drawText(contentsRect(), int(alignment()), this->text());
}

} // namespace veltrix::ui
