// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A straight line of a sketch.
#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

namespace veltrix::ui {

// A straight line of a colour and width, drawn over its container's
// background, lightened where that background is dark (readableOn); it
// takes no input.
class LineWidget : public QWidget {
    Q_OBJECT
public:
    // From `from` to `to`, in the parent's coordinates.
    LineWidget(QWidget* parent, QPoint from, QPoint to, const QColor& colour, int width);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPoint from_, to_;
    QColor colour_;
    int width_;
};

} // namespace veltrix::ui
