// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether values are numbers within their range: no infinity and no NaN.
#pragma once

#include <cmath>
#include <initializer_list>

namespace veltrix {

// Singles are widened to double exactly, so one check serves both.
inline bool allFinite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

} // namespace veltrix
