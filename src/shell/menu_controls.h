// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The names of the start menu's controls, each written once. They are the
// names of the window's layout (what a screen reader's tree and the tests see
// as object names): keep them as they are, numbering gaps included.
#pragma once

#include "core/form.h"

namespace veltrix::shell::controls {

inline constexpr ControlName menu{"menu"}; // the window

inline constexpr ControlName Label1{"Label1"};     // "Veltrix 1.01"
inline constexpr ControlName Picture1{"Picture1"}; // the logo
inline constexpr ControlName Command1{"Command1"}; // opens the TIN elevation window
inline constexpr ControlName Command2{"Command2"}; // opens the intersection window
inline constexpr ControlName Command4{"Command4"}; // "about..."

} // namespace veltrix::shell::controls
