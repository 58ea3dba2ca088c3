// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Which texts of a computation's record a spreadsheet is to take as numbers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace veltrix::numtext {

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

} // namespace veltrix::numtext
