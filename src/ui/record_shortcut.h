// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Copying a computation as its window shows it.
#pragma once

#include <functional>
#include <string>

class QWidget;

namespace veltrix::ui {

// Ctrl+Shift+C anywhere in the window puts the text that `record` makes on
// the clipboard: the computation as the window shows it. Nothing in the
// window changes.
void copyRecordOnCtrlShiftC(QWidget* window, std::function<std::string()> record);

} // namespace veltrix::ui
