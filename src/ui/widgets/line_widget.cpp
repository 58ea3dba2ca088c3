// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/line_widget.h"

#include "ui/look/palette.h"

#include <QPainter>

#include <algorithm>

namespace veltrix::ui {

LineWidget::LineWidget(QWidget* parent, QPoint from, QPoint to, const QColor& colour, int width)
    : QWidget(parent), colour_(colour), width_(width)
{
    const int pad = width;
    // The box holds both ends whichever way the line runs, grown by the line's width so that a
    // thick or level line is not clipped. From (10, 40) to (50, 20) with width 2, it starts at (8,
    // 18), and the ends become (2, 22) and (42, 2) within it.
    const QRect box = QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                            QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())))
                          .adjusted(-pad, -pad, pad, pad);
    setGeometry(box);
    from_ = from - box.topLeft();
    to_ = to - box.topLeft();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    lower(); // beneath the fields and captions that stand on the sketch
}

void LineWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Worked out at each paint, so a repaint follows a changed background.
    const QColor colour = readableOn(colour_, backgroundBehind(this), kLineContrast);
    p.setPen(QPen(colour, width_, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from_, to_);
}

} // namespace veltrix::ui
