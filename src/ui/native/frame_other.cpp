// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/native/frame.h"

namespace veltrix::ui::native {

std::optional<QMargins> expectedFrame(QWidget*, std::chrono::milliseconds) { return std::nullopt; }

void prepareFrames() {}

} // namespace veltrix::ui::native
