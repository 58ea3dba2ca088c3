// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/spreadsheet_number.h"

#include "core/numtext.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace veltrix::numtext {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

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

// The number that a text is, when the whole text is one: an optional sign,
// digits with at most one "." (a digit at least), and an optional exponent
// ("e" or "E", an optional sign, digits).
std::optional<Decimal> exactNumber(std::string_view text)
{
    std::size_t i = 0;
    Decimal d;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        d.negative = text[i++] == '-';
    bool anyDigit = false, point = false;
    std::int64_t beforePoint = 0; // digits before the point, leading zeros left out
    std::size_t zeros = 0;        // zeros after the last other digit, not yet kept
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            anyDigit = true;
            if (d.digits.empty() && c == '0') {
                if (point)
                    --d.exponent;
                continue;
            }
            if (!point)
                ++beforePoint;
            if (c == '0') {
                ++zeros;
                continue;
            }
            if (d.digits.size() + zeros >= kMostDigits)
                return std::nullopt;
            d.digits.append(zeros, '0');
            zeros = 0;
            d.digits += c;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negative = text[i++] == '-';
        if (i == text.size())
            return std::nullopt;
        for (; i < text.size() && isDigit(text[i]); ++i)
            if (exponent < 1'000'000)
                exponent = exponent * 10 + (text[i] - '0');
        if (negative)
            exponent = -exponent;
    }
    if (i != text.size())
        return std::nullopt;
    if (d.digits.empty())
        return Decimal{};
    d.exponent += beforePoint + exponent;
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
