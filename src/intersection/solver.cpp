// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "intersection/solver.h"

#include "core/finite.h"
#include "intersection/angles.h"
#include "intersection/trig.h"

#include <cmath>

namespace veltrix::intersection {

// Single values (the bearings, the angles) are widened to double where they are
// used, so that every operation below is a double-precision one.
bool YPOLOG_EMPROS(State& s, MessageSink& messages)
{
    const double G = YPOLOGISMOS_G(s.XA, s.YA, s.XB, s.YB, messages);
    if (s.XA == s.XB && s.YA == s.YB)
        return false;
    const double alpha = s.ALPHA;
    const double beta = s.BETA;
    const double sinSum = sine(alpha + beta);
    if (sinSum == 0)
        return false;

    // Each side takes the length of A-B from its own coordinate difference.
    // On a base line parallel to an axis one of the differences is zero and
    // that side would collapse onto A or B, so it takes the other difference.
    const auto lengthFromX = [&] { return std::fabs((s.XA - s.XB) / sine(G)); };
    const auto lengthFromY = [&] { return std::fabs((s.YA - s.YB) / cosine(G)); };

    // Solution from A: turn from the bearing A->B by alpha.
    const double D_A = s.XA == s.XB ? lengthFromY() : lengthFromX();
    const double S_A = std::fabs(sine(beta) / sinSum) * D_A;
    const double G_AM = single(G - alpha);
    const double XM1 = sine(G_AM) * S_A + s.XA;
    const double YM1 = cosine(G_AM) * S_A + s.YA;

    // Solution from B: turn from the back bearing B->A by beta. G_BM is not
    // reduced to a full circle.
    const double D_B = s.YA == s.YB ? lengthFromX() : lengthFromY();
    const double S_B = std::fabs(sine(alpha) / sinSum) * D_B;
    const double G_BM = single((G + PI_APPROX) + beta);
    const double XM2 = sine(G_BM) * S_B + s.XB;
    const double YM2 = cosine(G_BM) * S_B + s.YB;

    const float DX = single(std::fabs(XM2 - XM1));
    const float DY = single(std::fabs(YM2 - YM1));

    if (!allFinite({XM1, YM1, XM2, YM2, DX, DY}))
        return false;
    s.XM1 = XM1;
    s.YM1 = YM1;
    s.XM2 = XM2;
    s.YM2 = YM2;
    s.DX = DX;
    s.DY = DY;
    return true;
}

} // namespace veltrix::intersection
