// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The sine, cosine and arctangent of the core's copy for the benchmarks
// (bench/CMakeLists.txt): the C library's, the yardstick of the correctly
// rounded ones. The program never links this.
#include "intersection/trig.h"

#include <cmath>

namespace veltrix::intersection {

double sine(double x) { return std::sin(x); }
double cosine(double x) { return std::cos(x); }
double arctangent(double x) { return std::atan(x); }

} // namespace veltrix::intersection
