// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/spreadsheet_number.h"

#include "core/number_scan.h"
#include "core/numtext.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace veltrix::numtext {

namespace {

// A decimal number as its significant digits: 0.<digits> x 10^exponent, the
// digits without leading or trailing zeros; zero has no digits, no sign and
// exponent 0.
struct Decimal {
    bool negative = false;
    std::string digits;
    std::int64_t exponent = 0;
    bool operator==(const Decimal&) const = default;
};

// More significant digits than the written form ever has: a text with more
// is no number of a cell, however long.
constexpr std::size_t kMostDigits = 17;

// The number that a text is, when the whole text is one number as the
// reading rule reads it, without a blank.
std::optional<Decimal> exactNumber(std::string_view text)
{
    Decimal d;
    std::size_t zeros = 0; // zeros after the last other digit, not yet kept
    bool tooMany = false;
    const ScannedNumber n = scanNumber(text, Blanks::End, [&](char c) {
        if (c == '0') {
            ++zeros;
        } else if (d.digits.size() + zeros >= kMostDigits) {
            tooMany = true;
        } else {
            d.digits.append(zeros, '0');
            zeros = 0;
            d.digits += c;
        }
    });
    if (!n.anyDigit || n.end != text.size() || tooMany)
        return std::nullopt;
    if (!n.significant)
        return Decimal{};
    d.negative = n.negative;
    d.exponent = n.exponent;
    return d;
}

} // namespace

std::optional<std::string> spreadsheetNumber(std::string_view text)
{
    const std::optional<Decimal> shown = exactNumber(text);
    if (!shown)
        return std::nullopt;
    const double value = numtext::readNumber(text);
    if (value != 0 && std::fabs(value) < std::numeric_limits<double>::min())
        return std::nullopt;
    std::string written = numtext::writeDouble(value);
    if (exactNumber(written) != shown)
        return std::nullopt;
    return written;
}

} // namespace veltrix::numtext
