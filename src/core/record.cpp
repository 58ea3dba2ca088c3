// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/record.h"

#include "shell/numtext.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace veltrix {

std::string record(const Form& window, std::string_view title,
                   std::span<const Description> controls)
{
    std::string text(title);
    text += '\n';
    for (const Description& d : controls) {
        text += d.name;
        text += '\t';
        text += window.text(d.control);
        text += '\n';
    }
    return text;
}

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

// What a blank and the characters that mark up HTML become in a cell's text.
// A blank at either end of the text or beside another blank is written as a
// character reference, which HTML keeps where it drops plain blanks.
void appendEscaped(std::string& html, std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        switch (const char c = text[i]) {
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '"':
            html += "&quot;";
            break;
        case ' ':
            if (i == 0 || i + 1 == text.size() || text[i - 1] == ' ' || text[i + 1] == ' ')
                html += "&#32;";
            else
                html += ' ';
            break;
        default:
            html += c;
        }
    }
}

// A cell of text: the text format of Calc (language and format "@") and of
// Excel, so that neither reads a number, a date or a formula into it.
void appendTextCell(std::string& html, std::string_view text)
{
    html += "<td sdnum=\"1033;0;@\" style=\"mso-number-format:'\\@'\">";
    appendEscaped(html, text);
    html += "</td>";
}

// A cell of a number: its value, read by Calc as English (1033) and shown in
// the spreadsheet's own standard format, and read by Excel; the text as shown.
void appendNumberCell(std::string& html, std::string_view text, const std::string& value)
{
    html += "<td sdval=\"" + value + "\" sdnum=\"1033;\" x:num=\"" + value + "\">";
    appendEscaped(html, text);
    html += "</td>";
}

void appendValueCell(std::string& html, std::string_view text)
{
    if (const std::optional<std::string> value = spreadsheetNumber(text))
        appendNumberCell(html, text, *value);
    else
        appendTextCell(html, text);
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

std::string recordHtml(std::string_view record)
{
    std::string html = "<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\">\n"
                       "<head><meta http-equiv=\"content-type\" "
                       "content=\"text/html; charset=utf-8\"></head>\n"
                       "<body>\n<table>\n";
    bool first = true;
    while (!record.empty()) {
        const std::size_t end = record.find('\n');
        const std::string_view line = record.substr(0, end);
        record = end == std::string_view::npos ? std::string_view() : record.substr(end + 1);
        html += "<tr>";
        const std::size_t tab = line.find('\t');
        if (first || tab == std::string_view::npos) {
            appendTextCell(html, line);
        } else {
            appendTextCell(html, line.substr(0, tab));
            appendValueCell(html, line.substr(tab + 1));
        }
        html += "</tr>\n";
        first = false;
    }
    html += "</table>\n</body>\n</html>\n";
    return html;
}

} // namespace veltrix
