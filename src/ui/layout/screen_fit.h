// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows on the screen: the frame that the window manager gives a window,
// and the scale at which a window fits the screen's available area whole.
#pragma once

#include <QMargins>
#include <QSize>

#include <optional>

class QWidget;

namespace veltrix::ui {

// The frame that the window manager draws around the program's windows, as a
// window that is shown has it; none while no window of the program is shown
// with a frame.
QMargins frameOfShownWindows();

// The frame that a top-level window not yet shown will have: the frame of
// the program's windows shown, else the one that the window manager tells
// for it; nothing where neither is known.
std::optional<QMargins> expectedFrame(QWidget* window);

// The scale at which the window, of that client size as laid out, with its
// frame, fits the available area of its screen (the screen less its panels):
// 1 when it fits as laid out, else the largest scale below that fits. Where
// its frame is not known, a title bar's height is allowed for.
double fittingScale(QSize clientArea, QWidget* window);

} // namespace veltrix::ui
