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

} // namespace veltrix::ui::native
