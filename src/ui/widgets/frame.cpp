// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/frame.h"

#include "ui/look/palette.h"

#include <QPainter>

namespace veltrix::ui {

Frame::Frame(const QString& caption, QWidget* parent, bool opaque)
    : QGroupBox(caption, parent), opaque_(opaque)
{
    // Nothing beneath an opaque frame needs drawing first.
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

void Frame::paintEvent(QPaintEvent* event)
{
    if (opaque_) {
        QPainter p(this);
        p.fillRect(rect(), backgroundBehind(parentWidget()));
    }
    QGroupBox::paintEvent(event);
}

} // namespace veltrix::ui
