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
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(outer, 1));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(QPen(inner, 1));
    p.drawRect(r.adjusted(1, 1, -2, -2));
    p.restore();
}

} // namespace veltrix::ui
