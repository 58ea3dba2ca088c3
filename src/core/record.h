// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A computation as a window shows it, as text to paste into a report or a
// spreadsheet (Ctrl+Shift+C).
#pragma once

#include "core/form.h"

#include <optional>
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

// The number that a spreadsheet cell of a record's text holds, in the
// program's written form ("." the point, "E+15" the exponent), or none where
// the cell is text. A text is a number when it is exactly a number as the
// program writes or reads it: a sign, digits with at most one ".", an
// exponent, and nothing else (no blank, no comma, no unit: "7.50 m", "12,5"
// and "1 000" are texts); whose value a double holds as shown, that is the
// program writes it back as the same number ("7.50" is 7.5, but "1e400",
// "1e-400" and texts of more than 15 significant digits are not what the
// double they read as is); and that is zero or at least the smallest normal
// double, 2.2250738585072E-308 (spreadsheets hold nothing smaller but 0).
std::optional<std::string> spreadsheetNumber(std::string_view text);

// A record as an HTML table, for spreadsheets and word processors: a row for
// each of its lines, the first line a cell of its own, each other line its
// name and its text in two cells. Every text is as shown; a number cell
// (spreadsheetNumber) also carries its value as LibreOffice Calc ("sdval")
// and Excel ("x:num") read it whatever their locale, and every other cell is
// marked as text, so that no locale turns "12,5" or "412345.678" into a
// number that the window did not show, nor "=..." into a formula.
std::string recordHtml(std::string_view record);

} // namespace veltrix
