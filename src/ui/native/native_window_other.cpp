// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/native/native_window.h"

namespace veltrix::ui::native {

void skipTaskbar(QWidget*) {}

void listInTaskbar(QWidget*) {}

void clearTitle(QWidget*) {}

} // namespace veltrix::ui::native
