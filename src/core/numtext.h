// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// How field texts become numbers and numbers become texts. Every window uses
// these rules and nothing else: "." is the only decimal point, the user's
// regional settings play no part, and nothing is rounded to a fixed number of
// decimals.
#pragma once

#include <string>
#include <string_view>

namespace veltrix::numtext {

// Reading rule. Blanks, tabs and line feeds are ignored wherever they stand;
// then an optional sign, digits with at most one ".", and an optional exponent
// ("e"/"E", optional sign, digits). Reading stops at the first character that
// cannot continue the number; a text without a digit reads as 0. The value is
// the nearest double; beyond the double range it is the largest finite double
// of that sign. Takes UTF-8 and runs in time linear in the text's length.
double readNumber(std::string_view text);

// Whether the reading rule reads the whole text: nothing but blanks stands
// after the number that it reads ("12.5", " 1 234.5 ", "-7e3"), or the text
// is blank. Of "12,5", "15g", "1e", "1.2.3", "abc" it reads a part only.
bool readsWhole(std::string_view text);

// Writing rule, double form: at most 15 significant digits, trailing zeros
// dropped, plain notation for decimal exponents -5..14 and "1.5E-06" style
// outside them. Negative zero is written "0". The rule is defined for finite
// values only; callers refuse non-finite results before writing, and a
// non-finite value gives the empty text.
std::string writeDouble(double value);

// Writing rule, single form: as writeDouble with at most 7 significant digits,
// from the single's exact value.
std::string writeSingle(float value);

// Leave-field normalisation: the text of the number that a field's text holds.
std::string normalise(std::string_view text);

// Text round trip: a double written by the double form and read back, that is
// rounded to 15 significant decimal digits.
double roundTrip(double value);

} // namespace veltrix::numtext
