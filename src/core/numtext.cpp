// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/numtext.h"

#include "core/number_scan.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace veltrix::numtext {
namespace {

// More significant digits than any double needs to be rounded correctly (767
// at most). Digits beyond these only matter through whether one of them is not
// zero, which a final "1" stands for.
constexpr std::size_t kKeptDigits = 800;

// "0." and the kept digits, a final "1" for the dropped ones, "e" and an
// exponent of -330..310.
constexpr std::size_t kLiteralSize = 2 + kKeptDigits + 1 + 1 + 4;

// Texts up to this length, far fewer digits than kKeptDigits, may take the
// short route of readNumber.
constexpr std::size_t kPlainLimit = 64;

// The reading rule, step by step, for any text.
double readAnyNumber(std::string_view text)
{
    // The number is 0.<kept> x 10^exponent, with <kept> its significant digits
    // from the first one that is not zero. They are gathered straight into the
    // literal that std::from_chars reads at the end, "0.<kept>e<exponent>",
    // which is built on the stack: a field's text is read without allocating.
    std::array<char, kLiteralSize> literal;
    literal[0] = '0';
    literal[1] = '.';
    char* const kept = literal.data() + 2;
    std::size_t keptCount = 0;
    bool droppedNonZero = false;
    const ScannedNumber n = scanNumber(text, Blanks::Skip, [&](char c) {
        if (keptCount < kKeptDigits)
            kept[keptCount++] = c;
        else if (c != '0')
            droppedNonZero = true;
    });
    if (!n.anyDigit)
        return 0.0;

    const double zero = n.negative ? -0.0 : 0.0;
    const double largest =
        n.negative ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
    if (!n.significant)
        return zero;
    // 0.1 x 10^-330 is below half the smallest subnormal; 0.1 x 10^310 is
    // above the largest double.
    if (n.exponent > 310)
        return largest;
    if (n.exponent < -330)
        return zero;

    char* p = kept + keptCount;
    if (droppedNonZero)
        *p++ = '1';
    *p++ = 'e';
    p = std::to_chars(p, literal.data() + literal.size(), n.exponent).ptr;

    double magnitude = 0.0;
    const auto [end, ec] =
        std::from_chars(literal.data(), p, magnitude, std::chars_format::general);
    (void)end;
    if (ec == std::errc::result_out_of_range)
        return n.exponent > 0 ? largest : zero;
    return n.negative ? -magnitude : magnitude;
}

} // namespace

double readNumber(std::string_view text)
{
    // Most fields hold a number just as std::from_chars writes it: no blanks,
    // no "+", nothing after it. Then both routes read the same decimal number
    // and both give its nearest double, so from_chars's value is taken as it
    // is. Everything else goes the long way: a text that from_chars does not
    // read to its end, is longer than kPlainLimit, reads as zero (whose sign
    // the rule sets itself) or is out of range, infinite or not a number.
    if (text.size() <= kPlainLimit) {
        const char* const last = text.data() + text.size();
        double value = 0.0;
        const auto [end, ec] =
            std::from_chars(text.data(), last, value, std::chars_format::general);
        if (ec == std::errc{} && end == last && value != 0.0 && std::isfinite(value))
            return value;
    }
    return readAnyNumber(text);
}

namespace {

// The longest text that the writing rule makes is 22 characters:
// "-0.0000" and 15 digits, or "-d." and 14 digits and "E-308".
constexpr std::size_t kTextSize = 32;

// Lays out the significant digits (without trailing zeros) of a magnitude with
// decimal exponent x: 0.25, 412345.678, 1E+15, 2.5E-07. Writes into out, which
// holds kTextSize characters, and returns the end of the text.
char* layOut(char* out, bool negative, std::string_view digits, int x)
{
    const auto append = [&out](std::string_view part) {
        for (char c : part)
            *out++ = c;
    };
    const auto repeat = [&out](std::size_t n, char c) {
        for (; n > 0; --n)
            *out++ = c;
    };
    if (negative)
        *out++ = '-';
    const int count = static_cast<int>(digits.size());
    if (x >= -5 && x < 15) {
        if (x < 0) {
            append("0.");
            repeat(static_cast<std::size_t>(-x - 1), '0');
            append(digits);
        } else if (count <= x + 1) {
            append(digits);
            repeat(static_cast<std::size_t>(x + 1 - count), '0');
        } else {
            append(digits.substr(0, static_cast<std::size_t>(x + 1)));
            *out++ = '.';
            append(digits.substr(static_cast<std::size_t>(x + 1)));
        }
        return out;
    }
    *out++ = digits[0];
    if (count > 1) {
        *out++ = '.';
        append(digits.substr(1));
    }
    *out++ = 'E';
    *out++ = x < 0 ? '-' : '+';
    const int magnitude = x < 0 ? -x : x;
    if (magnitude < 10)
        *out++ = '0';
    return std::to_chars(out, out + 3, magnitude).ptr;
}

// Rounds a finite, non-zero magnitude to `significant` digits on its exact
// binary value and writes it. The digits and the text are put together on
// the stack; the result is the only string made.
template <typename Real>
std::string writeReal(Real value, int significant)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0)
        return "0";
    const bool negative = std::signbit(value);
    std::array<char, 64> buf{};
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value),
                                         std::chars_format::scientific, significant - 1);
    (void)ec; // 64 characters hold any double in this form
    // buf is "d.ddd...e+XX" (or "de+XX"): at most 15 digits before the 'e'.
    std::array<char, 16> digits;
    std::size_t count = 0;
    const char* p = buf.data();
    for (; p < end && *p != 'e'; ++p)
        if (*p != '.')
            digits[count++] = *p;
    // The exponent: 'e', its sign, and two or three digits.
    int x = 0;
    for (const char* q = p + 2; q < end; ++q)
        x = x * 10 + (*q - '0');
    if (p[1] == '-')
        x = -x;
    while (count > 1 && digits[count - 1] == '0')
        --count;
    std::array<char, kTextSize> text;
    const char* const last =
        layOut(text.data(), negative, std::string_view(digits.data(), count), x);
    return std::string(text.data(), static_cast<std::size_t>(last - text.data()));
}

} // namespace

std::string writeDouble(double value) { return writeReal(value, 15); }

std::string writeSingle(float value) { return writeReal(value, 7); }

std::string normalise(std::string_view text) { return writeDouble(readNumber(text)); }

bool readsWhole(std::string_view text)
{
    const ScannedNumber n = scanNumber(text, Blanks::Skip, [](char) {});
    const std::string_view rest = n.anyDigit ? text.substr(n.end) : text;
    for (char c : rest)
        if (c != ' ' && c != '\t' && c != '\n')
            return false;
    return true;
}

double roundTrip(double value) { return readNumber(writeDouble(value)); }

} // namespace veltrix::numtext
