#include "shell/numtext.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace veltrix::numtext {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A cursor over the text that steps over blanks, which the reading rule
// ignores wherever they stand, also between digits.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    // The next character that is not a blank, or '\0' at the end.
    char peek()
    {
        while (pos_ < text_.size() && isBlank(text_[pos_]))
            ++pos_;
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }
    void take() { ++pos_; }
    std::size_t position() const { return pos_; }
    void rewind(std::size_t pos) { pos_ = pos; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// More significant digits than any double needs to be rounded correctly (767
// at most). Digits beyond these only matter through whether one of them is not
// zero, which a final "1" stands for.
constexpr std::size_t kKeptDigits = 800;

// Decimal exponents are clamped far outside the double range, so that neither
// an exponent with hundreds of digits nor a megabyte of digits can overflow.
constexpr std::int64_t kExponentClamp = std::int64_t{1} << 40;

std::int64_t clampExponent(std::int64_t e)
{
    if (e > kExponentClamp)
        return kExponentClamp;
    if (e < -kExponentClamp)
        return -kExponentClamp;
    return e;
}

} // namespace

double readNumber(std::string_view text)
{
    Cursor in(text);
    bool negative = false;
    if (char c = in.peek(); c == '+' || c == '-') {
        negative = c == '-';
        in.take();
    }

    // The number is 0.<kept> x 10^exponent, with <kept> its significant digits
    // from the first one that is not zero.
    std::string kept;
    bool droppedNonZero = false;
    bool anyDigit = false;
    bool pointSeen = false;
    std::int64_t exponent = 0;
    for (;;) {
        const char c = in.peek();
        if (isDigit(c)) {
            anyDigit = true;
            if (kept.empty() && c == '0') {
                if (pointSeen)
                    --exponent;
            } else {
                if (kept.size() < kKeptDigits)
                    kept.push_back(c);
                else if (c != '0')
                    droppedNonZero = true;
                if (!pointSeen)
                    ++exponent;
            }
            in.take();
        } else if (c == '.' && !pointSeen) {
            pointSeen = true;
            in.take();
        } else {
            break;
        }
    }
    if (!anyDigit)
        return 0.0;

    // An exponent counts only when at least one digit follows the letter and
    // its sign; otherwise reading stops before the letter ("1e" reads 1).
    if (char c = in.peek(); c == 'e' || c == 'E') {
        const std::size_t letter = in.position();
        in.take();
        bool expNegative = false;
        if (char s = in.peek(); s == '+' || s == '-') {
            expNegative = s == '-';
            in.take();
        }
        bool expDigit = false;
        std::int64_t value = 0;
        while (isDigit(in.peek())) {
            expDigit = true;
            if (value < kExponentClamp)
                value = value * 10 + (in.peek() - '0');
            in.take();
        }
        if (expDigit)
            exponent = clampExponent(exponent + (expNegative ? -value : value));
        else
            in.rewind(letter);
    }

    const double zero = negative ? -0.0 : 0.0;
    const double largest = negative ? -std::numeric_limits<double>::max()
                                    : std::numeric_limits<double>::max();
    if (kept.empty())
        return zero;
    // 0.1 x 10^-330 is below half the smallest subnormal; 0.1 x 10^310 is
    // above the largest double.
    if (exponent > 310)
        return largest;
    if (exponent < -330)
        return zero;

    if (droppedNonZero)
        kept.push_back('1');
    std::string literal;
    literal.reserve(kept.size() + 16);
    literal += "0.";
    literal += kept;
    literal += 'e';
    literal += std::to_string(exponent);

    double magnitude = 0.0;
    const auto [end, ec] = std::from_chars(literal.data(), literal.data() + literal.size(),
                                           magnitude, std::chars_format::general);
    (void)end;
    if (ec == std::errc::result_out_of_range)
        return exponent > 0 ? largest : zero;
    return negative ? -magnitude : magnitude;
}

namespace {

// Lays out the significant digits (without trailing zeros) of a magnitude with
// decimal exponent x: 0.25, 412345.678, 1E+15, 2.5E-07.
std::string layOut(bool negative, std::string_view digits, int x)
{
    std::string out;
    if (negative)
        out += '-';
    const int count = static_cast<int>(digits.size());
    if (x >= -5 && x < 15) {
        if (x < 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-x - 1), '0');
            out += digits;
        } else if (count <= x + 1) {
            out += digits;
            out.append(static_cast<std::size_t>(x + 1 - count), '0');
        } else {
            out += digits.substr(0, static_cast<std::size_t>(x + 1));
            out += '.';
            out += digits.substr(static_cast<std::size_t>(x + 1));
        }
        return out;
    }
    out += digits[0];
    if (count > 1) {
        out += '.';
        out += digits.substr(1);
    }
    out += 'E';
    out += x < 0 ? '-' : '+';
    const int magnitude = x < 0 ? -x : x;
    if (magnitude < 10)
        out += '0';
    out += std::to_string(magnitude);
    return out;
}

// Rounds a finite, non-zero magnitude to `significant` digits on its exact
// binary value and writes it.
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
    // buf is "d.ddd...e+XX" (or "de+XX").
    std::string digits;
    const char* p = buf.data();
    for (; p < end && *p != 'e'; ++p)
        if (*p != '.')
            digits += *p;
    int x = 0;
    std::from_chars(p + (p[1] == '+' ? 2 : 1), end, x);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    return layOut(negative, digits, x);
}

} // namespace

std::string writeDouble(double value) { return writeReal(value, 15); }

std::string writeSingle(float value) { return writeReal(value, 7); }

std::string normalise(std::string_view text) { return writeDouble(readNumber(text)); }

double roundTrip(double value) { return readNumber(writeDouble(value)); }

} // namespace veltrix::numtext
