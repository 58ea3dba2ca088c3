// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Copying a computation as its window shows it.
#pragma once

#include "core/record.h"

#include <functional>

class QWidget;

namespace veltrix::ui {

// Ctrl+Shift+C anywhere in the window puts the record that `record` makes on
// the clipboard, the computation as the window shows it (core/record.h): as
// plain text, and as the HTML table that spreadsheets paste with their
// numbers as numbers in any locale. Nothing in the window changes.
void copyRecordOnCtrlShiftC(QWidget* window, std::function<Record()> record);

} // namespace veltrix::ui
