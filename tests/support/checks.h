// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks that the tests and the fuzz targets share (standard library only):
// a broken check throws Broken, which a test reports as a failure and a fuzz
// target turns into an abort (libFuzzer then keeps the input); and the
// checks of a number text that the program wrote.
#pragma once

#include "core/numtext.h"
#include "intersection/angles.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace testsupport {

// A text for a report: printable ASCII and Greek letters as they are, every
// other byte as \xNN.
inline std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            out += text[i];
            continue;
        }
        // U+0370..U+03FF: 0xCD 0xB0..0xBF, 0xCE/0xCF 0x80..0xBF.
        if (i + 1 < text.size()) {
            const auto d = static_cast<unsigned char>(text[i + 1]);
            if ((c == 0xCD && d >= 0xB0 && d <= 0xBF) ||
                ((c == 0xCE || c == 0xCF) && d >= 0x80 && d <= 0xBF)) {
                out += text.substr(i, 2);
                ++i;
                continue;
            }
        }
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned>(c));
        out += buf;
    }
    return out + "\"";
}

// A double with 17 significant digits, as printf's "%.17g" writes it, into
// `out` (whose storage serves again: the fuzz target writes the exact text
// of every field so, for every input).
inline void show(std::string& out, double v)
{
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 17).ptr;
    out.assign(buf, end);
}
inline std::string show(double v)
{
    std::string out;
    show(out, v);
    return out;
}

// A broken check: what broke, and the details of the case.
struct Broken {
    std::string what;
    std::string detail;
    std::string report() const { return detail.empty() ? what : what + "\n    " + detail; }
};

[[noreturn]] inline void fail(std::string_view what, std::string_view detail = {})
{
    throw Broken{std::string(what), std::string(detail)};
}

inline void require(bool ok, std::string_view what)
{
    if (!ok)
        fail(what);
}

// With a report that is put together only when the check fails.
template <typename Detail>
void require(bool ok, std::string_view what, const Detail& detail)
{
    if (!ok)
        fail(what, detail());
}

// Whether a text is `b`, compared by hand: in a fuzz target the fuzzer
// watches every comparison of the C library (memcmp, strcmp), and would take
// the checks' own comparisons of names and messages for the core's.
inline bool sameText(std::string_view a, const char* b)
{
    for (std::size_t i = 0; i < a.size(); ++i)
        if (b[i] == '\0' || b[i] != a[i])
            return false;
    return b[a.size()] == '\0';
}
inline bool sameText(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// Equal, and zeros of the same sign.
inline bool same(double a, double b) { return a == b && std::signbit(a) == std::signbit(b); }

// strtod in the C locale, clamped to the double range as the reading rule
// clamps: an independent reading of a plain decimal literal.
inline double clampedStrtod(const std::string& literal)
{
    const double v = std::strtod(literal.c_str(), nullptr);
    if (std::isinf(v))
        return v > 0 ? DBL_MAX : -DBL_MAX;
    return v;
}

// `value` rounded to `digits` significant digits on its exact binary value
// (glibc's printf), read back as the reading rule would.
inline double roundedTo(double value, int digits)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, value);
    return clampedStrtod(buf);
}

inline bool allDigits(std::string_view s)
{
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Why `text` is not a text of the writing rule with at most `maxDigits`
// significant digits, or "" when it is one. The rule's texts: "0"; otherwise
// an optional "-", then plain notation ("412345.678", "0.00025") for decimal
// exponents -5..14, or one non-zero digit, an optional fraction, "E", a sign
// and at least two exponent digits ("1E+15", "2.5E-07") outside them. No
// leading zeros, no trailing zeros after a point, no point without a fraction,
// no "-0".
inline std::string_view formFault(std::string_view text, int maxDigits)
{
    if (text.empty())
        return "empty text";
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '-' || c == '.' || c == 'E' || c == '+'))
            return "a character outside the number grammar";
    const bool negative = text[0] == '-';
    const std::string_view body = text.substr(negative ? 1 : 0);
    const std::size_t e = body.find('E');
    const std::string_view mantissa = body.substr(0, e);
    const std::size_t point = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : mantissa.substr(point + 1);
    if (whole.empty() || !allDigits(whole) || !allDigits(fraction))
        return "the mantissa is not digits with at most one point";
    if (point != std::string_view::npos && fraction.empty())
        return "a point without a fraction";
    if (!fraction.empty() && fraction.back() == '0')
        return "a trailing zero after the point";

    long x = 0; // decimal exponent of the first significant digit
    std::size_t significant = 0;
    if (e == std::string_view::npos) {
        if (whole.size() > 1 && whole[0] == '0')
            return "a leading zero";
        if (whole == "0") {
            if (fraction.empty())
                return negative ? "negative zero" : "";
            const std::size_t first = fraction.find_first_not_of('0');
            x = -static_cast<long>(first) - 1;
            significant = fraction.size() - first;
        } else {
            x = static_cast<long>(whole.size()) - 1;
            if (fraction.empty())
                significant = whole.find_last_not_of('0') + 1;
            else
                significant = whole.size() + fraction.size();
        }
        if (x < -5 || x > 14)
            return "plain notation outside the decimal exponents -5..14";
    } else {
        if (whole.size() != 1 || whole[0] == '0')
            return "exponent form without one non-zero digit before the point";
        const std::string_view exponent = body.substr(e + 1);
        if (exponent.size() < 3 || (exponent[0] != '+' && exponent[0] != '-') ||
            !allDigits(exponent.substr(1)))
            return "an exponent that is not a sign and two or more digits";
        const std::string_view digits = exponent.substr(1);
        if (digits.size() > 2 && digits[0] == '0')
            return "a leading zero in a three-digit exponent";
        x = std::strtol(std::string(digits).c_str(), nullptr, 10);
        if (exponent[0] == '-')
            x = -x;
        if (x >= -5 && x <= 14)
            return "exponent form inside the decimal exponents -5..14";
        significant = 1 + fraction.size();
    }
    if (significant > static_cast<std::size_t>(maxDigits))
        return "more significant digits than the form has";
    return "";
}

// Whether `text` is the single form of some single: of the single nearest to
// its value or of a neighbour of that one. (Seven digits do not always bring
// a single back: 1.00000006E+28 is written "1E+28", and the single nearest to
// 1E+28 is 9.9999994E+27, written "9.999999E+27".)
inline bool isSingleForm(std::string_view text)
{
    const float nearest = veltrix::intersection::single(veltrix::numtext::readNumber(text));
    for (float f :
         {nearest, std::nextafter(nearest, HUGE_VALF), std::nextafter(nearest, -HUGE_VALF)})
        if (veltrix::numtext::writeSingle(f) == text)
            return true;
    return false;
}

// Checks a text that the program wrote for a number: of the form, finite when
// read back, left as it is by normalisation (the double form of its value),
// and, for the single form, the text of a single.
template <typename Where>
void requireNumberText(std::string_view text, bool singleForm, const Where& where)
{
    const std::string_view fault = formFault(text, singleForm ? 7 : 15);
    require(fault.empty(), "a written text is not a number text of the program's form",
            [&] { return where() + " = " + quoted(text) + ": " + std::string(fault); });
    require(
        text.find("inf") == std::string_view::npos && text.find("nan") == std::string_view::npos,
        "a written text names a non-finite value", [&] { return where() + " = " + quoted(text); });
    const double back = veltrix::numtext::readNumber(text);
    require(std::isfinite(back), "a written text reads back as a non-finite value",
            [&] { return where() + " = " + quoted(text); });
    const std::string again = veltrix::numtext::writeDouble(back);
    require(again == text, "a written text is not written the same again",
            [&] { return where() + " = " + quoted(text) + ", again " + quoted(again); });
    if (singleForm)
        require(isSingleForm(text), "a text in single form that no single is written as",
                [&] { return where() + " = " + quoted(text); });
}

} // namespace testsupport
