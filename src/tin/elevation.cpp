// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tin/elevation.h"

#include "core/finite.h"
#include "core/numtext.h"
#include "core/record.h"
#include "tin/tin_controls.h"

#include <cmath>
#include <iterator>

namespace veltrix::tin {
namespace {

// The largest |C| = |a1 b2 - b1 a2| that three vertices lying exactly on one
// line in plan, as typed, can give. Each coordinate is read as the double
// nearest to its text, within 2^-53 of its magnitude; each difference is
// rounded once in the subtraction and again to 15 significant digits by the
// round trip (5e-15 of it) and to a double on reading back; each product and
// the difference of the two products are rounded once. To the first order a
// zero C then comes out as at most
//   (2 (5e-15 + 2^-52) + 2^-53) (|a1 b2| + |b1 a2|)
//   + 2^-53 (|b2| (|X1| + |X2|) + |a1| (|Y2| + |Y3|) + |a2| (|Y1| + |Y2|) + |b1| (|X2| + |X3|)),
// the first term below 2^-46, the second most often the larger, as survey
// coordinates are large against the sides of a triangle. Twice that bound,
// for the roundings of evaluating it and the terms of the second order, is
// where a C counts as zero. A triangle whose vertex lies 1 mm off the line of
// two vertices 1 km apart, at national grid coordinates, has a C 700000 times
// larger.
double collinearWithin(const Vertex& v1, const Vertex& v2, const Vertex& v3, double a1, double b1,
                       double a2, double b2)
{
    const auto sum = [](double p, double q) {
        return 0x1p-52 * std::fabs(p) + 0x1p-52 * std::fabs(q);
    };
    return 0x1p-45 * (std::fabs(a1 * b2) + std::fabs(b1 * a2)) +
           ((std::fabs(b2) * sum(v1.x, v2.x) + std::fabs(a1) * sum(v2.y, v3.y)) +
            (std::fabs(a2) * sum(v1.y, v2.y) + std::fabs(b1) * sum(v2.x, v3.x)));
}

} // namespace

Result elevation(const Vertex& v1, const Vertex& v2, const Vertex& v3, double xp, double yp)
{
    using numtext::roundTrip;

    // Differences from vertex 2, each rounded to 15 significant digits.
    const double a1 = roundTrip(v1.x - v2.x);
    const double b1 = roundTrip(v1.y - v2.y);
    const double c1 = roundTrip(v1.z - v2.z);
    const double a2 = roundTrip(v3.x - v2.x);
    const double b2 = roundTrip(v3.y - v2.y);
    const double c2 = roundTrip(v3.z - v2.z);
    // The writing rule gives no text for a difference that overflowed, and that
    // empty text would read back as 0: test the differences before rounding.
    if (!allFinite({v1.x - v2.x, v1.y - v2.y, v1.z - v2.z, v3.x - v2.x, v3.y - v2.y, v3.z - v2.z}))
        return {Outcome::Overflow, 0};

    // Normal of the plane: (a1, b1, c1) x (a2, b2, c2).
    const double A = b1 * c2 - c1 * b2;
    const double B = c1 * a2 - a1 * c2;
    const double C = a1 * b2 - b1 * a2;
    if (std::isfinite(C) && std::fabs(C) <= collinearWithin(v1, v2, v3, a1, b1, a2, b2))
        return {Outcome::NotATriangle, 0};

    // The plane's constant from vertex 1, then the elevation at the point.
    const double D = -((A * v1.x + B * v1.y) + C * v1.z);
    const double z = -(((D + A * xp) + B * yp) / C);
    if (!allFinite({A, B, C, D, z}))
        return {Outcome::Overflow, 0};
    return {Outcome::Elevation, z};
}

void compute(Form& window)
{
    double in[std::size(controls::kInputs)];
    for (std::size_t i = 0; i < std::size(in); ++i)
        in[i] = numtext::readNumber(window.text(controls::kInputs[i]));

    const Result r = elevation({in[0], in[1], in[2]}, {in[3], in[4], in[5]}, {in[6], in[7], in[8]},
                               in[9], in[10]);
    if (r.outcome == Outcome::Elevation) {
        window.setText(controls::Text12, numtext::writeDouble(r.z));
        return;
    }
    window.setText(controls::Text12, "");
    window.showError(r.outcome == Outcome::NotATriangle ? kNotATriangle : kOverflow, kTitle);
}

void clear(Form& window)
{
    for (ControlName field : controls::kFields)
        window.setText(field, "");
}

Record record(const Form& window) { return recordOf(window, kTitle, controls::kDescriptions); }

} // namespace veltrix::tin
