// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The row of tabs as a screen reader meets it.
#pragma once

class QAccessibleInterface;

namespace veltrix::ui {

class TabRow;

// The screen reader's view of a row of tabs (ui/widgets/tab_row.h): a list of
// its tabs alone, each a page tab that can be pressed, the current one
// selected, and focused while the row has the focus.
QAccessibleInterface* tabRowView(TabRow* row);

} // namespace veltrix::ui
