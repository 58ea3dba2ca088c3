// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The frame that the window manager will draw around a window, known before
// the window is shown.
#pragma once

#include <QMargins>

#include <chrono>
#include <optional>

class QWidget;

namespace veltrix::ui::native {

// The frame of a top-level window not yet shown, in the program's pixels, as
// the window manager tells it when asked, within `wait`: none (no margins)
// where no window manager runs, nothing where the platform or the window
// manager does not tell.
std::optional<QMargins> expectedFrame(QWidget* window, std::chrono::milliseconds wait);

// Asks, without waiting for the answer, what the first window's frame needs
// known: whether a window manager runs, and the names through which it tells
// a frame. expectedFrame() takes the answers when it is first called, which
// are there by then: the program does not wait for the X server for them
// before its first frame. Called once, as the program starts.
void prepareFrames();

} // namespace veltrix::ui::native
