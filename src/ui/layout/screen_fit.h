// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows on the screen: the scale at which a window fits the screen's
// available area whole, and the frame that the window manager gives the
// program's windows.
#pragma once

#include <QMargins>
#include <QSize>

class QScreen;

namespace veltrix::ui {

// The frame that the window manager draws around the program's windows, as a
// window that is shown has it; none while no window of the program is shown
// with a frame.
QMargins frameOfShownWindows();

// The scale at which a window of that client size, with its frame, fits the
// available area of the screen (the screen less its panels): 1 when it fits
// as laid out, else the largest scale below that fits. Before any window
// shows its frame, a title bar's height is allowed for.
double fittingScale(QSize clientArea, const QScreen* screen);

} // namespace veltrix::ui
