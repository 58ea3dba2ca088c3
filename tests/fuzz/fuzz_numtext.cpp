// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: arbitrary bytes as a field's text, through the reading
// rule and both writing forms.
//
// Checks, for every input:
// - readNumber gives a finite value, the one an independent reading gives
//   (blanks dropped, the longest prefix of the number grammar, strtod,
//   clamped to the double range);
// - writeDouble of it is a text of the double form (at most 15 significant
//   digits, plain or exponent notation by the decimal exponent, only
//   digits, "-", ".", "E", "+"), whose value is the value rounded to 15
//   digits, that reads back to a value written the same again: normalisation
//   is idempotent;
// - the same for writeSingle (7 digits) of the value rounded to single, when
//   that is finite, and its text is the single form of a single read back;
//   when it is not finite, writeSingle gives no text.
#include "core/numtext.h"
#include "fuzz/target.h"
#include "intersection/angles.h"
#include "support/checks.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace testsupport;
using veltrix::intersection::single;
namespace numtext = veltrix::numtext;

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The reading rule, done another way: drop the blanks, take the longest
// prefix of  [+-] digits-with-at-most-one-point [(e|E) [+-] digits]  that has
// a digit in its mantissa (an exponent only with a digit), and let strtod read it.
double referenceReading(std::string_view text)
{
    std::string s;
    for (char c : text)
        if (!isBlank(c))
            s += c;
    std::size_t i = 0;
    std::string literal;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        literal += s[i++];
    bool digit = false;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (isDigit(s[i])) {
            digit = true;
        } else if (s[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
        literal += s[i];
    }
    if (!digit)
        return 0.0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            exponent += s[j++];
        std::size_t k = j;
        while (k < s.size() && isDigit(s[k]))
            ++k;
        if (k > j)
            literal += exponent + s.substr(j, k - j);
    }
    return clampedStrtod(literal);
}

// A written text: of its form, with the value of `value` rounded to `digits`
// significant digits, and written the same again.
void checkWritten(const std::string& written, double value, bool singleForm, std::string_view input)
{
    const auto where = [&] {
        return std::string(singleForm ? "writeSingle" : "writeDouble") + "(" + show(value) +
               ") for the input " + quoted(input);
    };
    requireNumberText(written, singleForm, where);
    const double back = numtext::readNumber(written);
    if (value == 0) {
        require(written == "0", "zero is not written \"0\"",
                [&] { return where() + " = " + quoted(written); });
        return;
    }
    const double expected = roundedTo(value, singleForm ? 7 : 15);
    require(back == expected, "the written text is not the value rounded to its digits", [&] {
        return where() + " = " + quoted(written) + ", expected the value " + show(expected);
    });
}

void checkText(std::string_view text)
{

    const double value = numtext::readNumber(text);
    require(std::isfinite(value), "readNumber gave a non-finite value",
            [&] { return quoted(text) + " -> " + show(value); });
    const double reference = referenceReading(text);
    require(same(value, reference), "readNumber differs from the reference reading",
            [&] { return quoted(text) + " -> " + show(value) + ", reference " + show(reference); });

    // Double form and leave-field normalisation.
    const std::string written = numtext::writeDouble(value);
    checkWritten(written, value, false, text);
    const std::string normalised = numtext::normalise(text);
    require(normalised == written, "normalise is not writeDouble(readNumber)",
            [&] { return quoted(text) + " -> " + quoted(normalised) + ", " + quoted(written); });
    const std::string twice = numtext::normalise(normalised);
    require(twice == normalised, "normalisation is not idempotent",
            [&] { return quoted(text) + " -> " + quoted(normalised) + " -> " + quoted(twice); });
    const double back = numtext::readNumber(written);
    require(same(numtext::roundTrip(value), back), "roundTrip is not the written text read back",
            [&] { return quoted(text); });
    require(same(numtext::roundTrip(back), back), "the text round trip is not idempotent",
            [&] { return quoted(written); });

    // Single form, where the value rounded to single is finite.
    const float f = single(value);
    if (std::isfinite(f)) {
        const std::string shortForm = numtext::writeSingle(f);
        checkWritten(shortForm, double(f), true, text);
    } else {
        require(numtext::writeSingle(f).empty(), "a non-finite single is written as a text",
                [&] { return quoted(text) + " -> " + quoted(numtext::writeSingle(f)); });
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzztarget::run(
        [&] { checkText(std::string_view(reinterpret_cast<const char*>(data), size)); });
    return 0;
}
