// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/look/focus_mark.h"

#include "ui/look/palette.h"

#include <QPainter>

namespace veltrix::ui {

void drawFocusMark(QPainter& p, const QRect& r, const QColor& background)
{
    if (r.width() < 4 || r.height() < 4)
        return;
    const QColor outer = mostContrasting(background);
    const QColor inner = outer == QColor(Qt::black) ? QColor(Qt::white) : QColor(Qt::black);
    // Filled, not stroked: a stroke stands half outside its line, and at a
    // pixel ratio that is not whole its outer half is cut off.
    const auto ring = [&p](const QRect& box, const QColor& colour) {
        p.fillRect(QRect(box.left(), box.top(), box.width(), 1), colour);
        p.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), colour);
        p.fillRect(QRect(box.left(), box.top(), 1, box.height()), colour);
        p.fillRect(QRect(box.right(), box.top(), 1, box.height()), colour);
    };
    ring(r, outer);
    ring(r.adjusted(1, 1, -1, -1), inner);
}

} // namespace veltrix::ui
