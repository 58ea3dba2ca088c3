// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A computation as a window shows it, as text to paste into a report or a
// spreadsheet (Ctrl+Shift+C).
#pragma once

#include "core/form.h"

#include <span>
#include <string>
#include <string_view>

namespace veltrix {

// A first line naming the computation, then one line for each control, in
// the order given: its name for screen readers, a tab and its text exactly as
// shown (nothing is read as a number, so "7.50 m" stays "7.50 m"). Every line
// ends with a line feed.
std::string record(const Form& window, std::string_view title,
                   std::span<const Description> controls);

} // namespace veltrix
