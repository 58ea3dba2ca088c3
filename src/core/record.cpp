// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/record.h"

#include "core/spreadsheet_number.h"

#include <optional>

namespace veltrix {

Record recordOf(const Form& window, std::string_view title, std::span<const Description> controls)
{
    Record r{std::string(title), {}};
    r.rows.reserve(controls.size());
    for (const Description& d : controls)
        r.rows.push_back({d.name, window.text(d.control)});
    return r;
}

std::string Record::toText() const
{
    std::string text = title;
    text += '\n';
    for (const Row& row : rows) {
        text += row.name;
        text += '\t';
        text += row.text;
        text += '\n';
    }
    return text;
}

namespace {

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
    if (const std::optional<std::string> value = numtext::spreadsheetNumber(text))
        appendNumberCell(html, text, *value);
    else
        appendTextCell(html, text);
}

} // namespace

std::string Record::toHtml() const
{
    std::string html = "<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\">\n"
                       "<head><meta http-equiv=\"content-type\" "
                       "content=\"text/html; charset=utf-8\"></head>\n"
                       "<body>\n<table>\n";
    html += "<tr>";
    appendTextCell(html, title);
    html += "</tr>\n";
    for (const Row& row : rows) {
        html += "<tr>";
        appendTextCell(html, row.name);
        appendValueCell(html, row.text);
        html += "</tr>\n";
    }
    html += "</table>\n</body>\n</html>\n";
    return html;
}

} // namespace veltrix
