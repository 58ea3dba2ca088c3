// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/record.h"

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

} // namespace veltrix
