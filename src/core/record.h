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
// program's written form, or none where the cell is text: the number rules'
// numtext::spreadsheetNumber (core/spreadsheet_number.h).
using CellNumber = std::optional<std::string> (*)(std::string_view text);

// A record as an HTML table, for spreadsheets and word processors: a row for
// each of its lines, the first line a cell of its own, each other line its
// name and its text in two cells. Every text is as shown; a number cell
// (one that `number` gives a value) also carries it as LibreOffice Calc ("sdval")
// and Excel ("x:num") read it whatever their locale, and every other cell is
// marked as text, so that no locale turns "12,5" or "412345.678" into a
// number that the window did not show, nor "=..." into a formula.
std::string recordHtml(std::string_view record, CellNumber number);

} // namespace veltrix
