// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Copying a computation as its window shows it.
#pragma once

#include "core/record.h"

#include <functional>
#include <string>

class QWidget;

namespace veltrix::ui {

// Ctrl+Shift+C anywhere in the window puts the text that `record` makes on
// the clipboard, the computation as the window shows it: as plain text, and
// as the HTML table that recordHtml makes of it (core/record.h), its numbers
// told by `number`, which spreadsheets paste with their numbers as numbers in
// any locale. Nothing in the window changes.
void copyRecordOnCtrlShiftC(QWidget* window, std::function<std::string()> record,
                            CellNumber number);

} // namespace veltrix::ui
