// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The sine, cosine and arctangent of a double, correctly rounded: each gives
// the double nearest to the exact value of the function at its argument
// (ties to even), subnormal results included. C libraries round these
// functions differently from one another and from one version to the next;
// these give the same double everywhere, so the digits that the intersection
// commands show depend on the typed text alone.
//
// Special arguments follow IEEE 754: the sign of a zero is kept (sine and
// arctangent) and cos(+-0) = 1; an infinite argument gives NaN for the sine
// and the cosine and the double nearest to +-pi/2 for the arctangent; NaN
// gives NaN.
#pragma once

namespace veltrix::intersection {

double sine(double x);
double cosine(double x);
double arctangent(double x);

} // namespace veltrix::intersection
