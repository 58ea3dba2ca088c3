// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The mark of the keyboard's focus, the same on every control that takes it.
#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace veltrix::ui {

// A ring two pixels wide just inside `r`: its outer line black or white,
// whichever stands out more from `background`, the colour around the
// control, and its inner line the other. Whatever the ring is drawn over,
// one of black and white stands out from it by 4.5:1 at least, so one of its
// two lines does, on a light desktop and on a dark one alike.
void drawFocusMark(QPainter& p, const QRect& r, const QColor& background);

} // namespace veltrix::ui
