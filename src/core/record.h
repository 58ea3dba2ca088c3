// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A computation as a window shows it, to paste into a report or a
// spreadsheet (Ctrl+Shift+C).
#pragma once

#include "core/form.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace veltrix {

// The title that names the computation, then a row for each control: its name
// for screen readers and its text exactly as shown (nothing is read as a
// number, so "7.50 m" stays "7.50 m").
struct Record {
    struct Row {
        std::string name;
        std::string text;
        bool operator==(const Row&) const = default;
    };

    std::string title;
    std::vector<Row> rows;

    bool operator==(const Record&) const = default;

    // As plain text: the title on the first line, then each row's name, a tab
    // and its text on a line of its own. Every line ends with a line feed.
    std::string toText() const;

    // As an HTML table, for spreadsheets and word processors: the title a
    // cell of its own, each row its name and its text in two cells. Every
    // text is as shown; a text that is a number to a spreadsheet
    // (numtext::spreadsheetNumber, core/spreadsheet_number.h) also carries
    // its value as LibreOffice Calc ("sdval") and Excel ("x:num") read it
    // whatever their locale, and every other cell is marked as text, so that
    // no locale turns "12,5" or "412345.678" into a number that the window
    // did not show, nor "=..." into a formula.
    std::string toHtml() const;
};

// The record of the controls of a window, in the order given, under a title.
Record recordOf(const Form& window, std::string_view title, std::span<const Description> controls);

} // namespace veltrix
