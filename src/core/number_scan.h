// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What a number is, as text: the one scanner of the reading rule
// (core/numtext.h) and of the spreadsheet's numbers
// (core/spreadsheet_number.h), so that the two agree on where a number
// starts and ends and what its digits are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace veltrix::numtext {

// How the scanner treats blanks (U+0020), tabs and line feeds: skipped
// wherever they stand, as the reading rule does, or the end of the number.
enum class Blanks { Skip, End };

// A number as the scanner found it at the start of a text: its value is
// (negative ? -1 : 1) x 0.<significant digits> x 10^exponent.
struct ScannedNumber {
    bool negative = false;
    // A digit was read (before any exponent). Without one there is no number,
    // and the rest of the result means nothing.
    bool anyDigit = false;
    // Significant digits were read: a digit other than 0 before any exponent.
    // Without one the number is zero.
    bool significant = false;
    // The decimal exponent, clamped to +-kExponentClamp, so that neither an
    // exponent of hundreds of digits nor a megabyte of digits overflows.
    std::int64_t exponent = 0;
    // Where the number ends in the text: one past its last character (the
    // blanks that follow it are not part of it). 0 without a number.
    std::size_t end = 0;
};

// Far outside the double range either way.
inline constexpr std::int64_t kExponentClamp = std::int64_t{1} << 40;

// Scans the number at the start of `text`: an optional sign, "+" or "-"; a
// run of decimal digits with at most one "." among or before them; and an
// optional exponent, "e" or "E", an optional sign and at least one digit (a
// letter without a digit after it and its sign is not part of the number: "1e"
// is the number 1 and ends before the letter). Scanning stops at the first
// character that cannot continue the number. Each significant digit, from the
// first one that is not 0 on, trailing zeros included, is handed to
// `digit(char)` in the order of the text. Takes time linear in the text's
// length, and allocates nothing.
template <typename Digit>
ScannedNumber scanNumber(std::string_view text, Blanks blanks, Digit&& digit)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t pos = 0;
    // The next character that is not a skipped blank, or '\0' at the end.
    const auto peek = [&]() -> char {
        if (blanks == Blanks::Skip)
            while (pos < text.size() && isBlank(text[pos]))
                ++pos;
        return pos < text.size() ? text[pos] : '\0';
    };
    const auto clamp = [](std::int64_t e) {
        return e > kExponentClamp ? kExponentClamp : e < -kExponentClamp ? -kExponentClamp : e;
    };

    ScannedNumber n;
    if (const char c = peek(); c == '+' || c == '-') {
        n.negative = c == '-';
        ++pos;
    }
    bool pointSeen = false;
    for (;;) {
        const char c = peek();
        if (isDigit(c)) {
            n.anyDigit = true;
            if (!n.significant && c == '0') {
                if (pointSeen)
                    n.exponent = clamp(n.exponent - 1);
            } else {
                n.significant = true;
                digit(c);
                if (!pointSeen)
                    n.exponent = clamp(n.exponent + 1);
            }
            ++pos;
            n.end = pos;
        } else if (c == '.' && !pointSeen) {
            pointSeen = true;
            ++pos;
            if (n.anyDigit)
                n.end = pos;
        } else {
            break;
        }
    }
    if (!n.anyDigit)
        return ScannedNumber{};
    if (const char c = peek(); c == 'e' || c == 'E') {
        const std::size_t letter = pos;
        ++pos;
        bool negative = false;
        if (const char s = peek(); s == '+' || s == '-') {
            negative = s == '-';
            ++pos;
        }
        std::size_t last = 0; // one past the exponent's last digit
        std::int64_t value = 0;
        while (isDigit(peek())) {
            if (value < kExponentClamp)
                value = value * 10 + (text[pos] - '0');
            last = ++pos;
        }
        if (last != 0) {
            n.exponent = clamp(n.exponent + (negative ? -value : value));
            n.end = last;
        } else {
            pos = letter;
        }
    }
    return n;
}

} // namespace veltrix::numtext
