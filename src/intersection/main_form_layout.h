// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The layout of the intersection window's three tabs, as tables.
#pragma once

#include "ui/layout/controls.h"

#include <span>

namespace veltrix::intersection::layout {

// The containers that the tables refer to: the window creates the tab control
// SSTab1 and its three pages Tab0, Tab1 and Tab2. Positions on a page are
// relative to the tab control's top-left corner, tab row included.

// The window's three tabs, one for each computation.
inline constexpr int kTabCount = 3;

struct Tab {
    const char* caption;
    std::span<const ui::Control> controls; // containers before their contents
    std::span<const ui::Line> lines;
    std::span<const Description> descriptions; // for screen readers
};

// Tab 0 "ΕΜΠΡΟΣΘΟΤΟΜΙΑ", tab 1 "ΠΛΑΓΙΟΤΟΜΙΑ", tab 2 "ΟΠΙΣΘΟΤΟΜΙΑ".
const Tab& tab(int index);

} // namespace veltrix::intersection::layout
