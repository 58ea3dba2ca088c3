// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/line_widget.h"

#include "ui/palette.h"

#include <QPainter>

#include <algorithm>

namespace veltrix::ui {

// Places the widget over the line's bounding box in its container and keeps both ends relative to
// that box, where paintEvent draws them.
LineWidget::LineWidget(QWidget* parent, const Line& line)
    : QWidget(parent), colour_(color(line.colour)), width_(line.width)
{
    const int pad = line.width;
    // The ends may come in either order. The padding keeps a level or upright line's thickness
    // from being clipped: (10,20) to (110,20) at width 2 gives corners (8,18) and (112,22), so
    // from_ is (2,2).
    const QRect box = QRect(QPoint(std::min(line.x1, line.x2), std::min(line.y1, line.y2)),
                            QPoint(std::max(line.x1, line.x2), std::max(line.y1, line.y2)))
                          .adjusted(-pad, -pad, pad, pad);
    setGeometry(box);
    from_ = QPoint(line.x1, line.y1) - box.topLeft();
    to_ = QPoint(line.x2, line.y2) - box.topLeft();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    lower(); // beneath the fields and captions that stand on the sketch
}

void LineWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Chosen afresh at each paint from the unchanged colour_, so it suits the background of the
    // moment.
    const QColor colour = readableOn(colour_, backgroundBehind(this), kLineContrast);
    p.setPen(QPen(colour, width_, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from_, to_);
}

} // namespace veltrix::ui
