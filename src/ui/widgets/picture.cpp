// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/picture.h"

#include "ui/look/focus_mark.h"
#include "ui/look/palette.h"

#include <QPainter>

namespace veltrix::ui {

Picture::Picture(QWidget* parent) : QLabel(parent) { setFocusPolicy(Qt::StrongFocus); }

void Picture::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // Over the border, which the focus stands for while it is there.
    QPainter p(this);
    drawFocusMark(p, rect(), backgroundBehind(this));
}

} // namespace veltrix::ui
