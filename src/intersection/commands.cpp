// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "intersection/commands.h"

#include "core/finite.h"
#include "core/numtext.h"
#include "core/record.h"
#include "intersection/angles.h"
#include "intersection/main_form_controls.h"
#include "intersection/solver.h"
#include "intersection/station_check.h"
#include "intersection/trig.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace veltrix::intersection {
namespace {

using numtext::readNumber;
using numtext::writeDouble;
using numtext::writeSingle;
using namespace controls;

// The controls of a tab that solves triangle A, B, M with the two-sided solver.
struct TwoSidedTab {
    std::array<ControlName, 4> points;  // X, Y of A, then of B
    std::array<ControlName, 6> results; // M from A (X, Y), M from B (X, Y), DX, DY
    ControlName angleAtM;               // the label of the angle at M, if the tab has one
    const char* title;
};

constexpr TwoSidedTab kForwardTab{
    {XA_B, YA_B, XB_B, YB_B}, {XM1_B, YM1_B, XM2_B, YM2_B, DX_B, DY_B}, LM, kForwardTitle};
constexpr TwoSidedTab kSideTab{{XXA_B, YYA_B, XXB_B, YYB_B},
                               {XXM1_B, YYM1_B, XXM2_B, YYM2_B, DXX_B, DYY_B},
                               ControlName(),
                               kSideTitle};

double readField(const Form& window, ControlName name) { return readNumber(window.text(name)); }

float readAngle(const Form& window, ControlName name)
{
    return gradsToRadians(readField(window, name));
}

void writeAngle(Form& window, ControlName name, float radians)
{
    window.setText(name, writeDouble(radiansToGrads(radians)));
}

void readPoints(const Form& window, const TwoSidedTab& tab, State& s)
{
    s.XA = readField(window, tab.points[0]);
    s.YA = readField(window, tab.points[1]);
    s.XB = readField(window, tab.points[2]);
    s.YB = readField(window, tab.points[3]);
}

// A refusal: the tab's results are emptied first, so that no earlier result
// stands beside the new inputs, then the message is shown. With
// `angleAtMToo` the label of the angle at M goes back to its text of no
// angle as well (a refusal before this run wrote it).
void refuse(Form& window, const TwoSidedTab& tab, const char* message, bool angleAtMToo)
{
    if (angleAtMToo && !tab.angleAtM.empty())
        window.setText(tab.angleAtM, kNoAngle);
    for (ControlName name : tab.results)
        window.setText(name, "");
    window.showError(message, tab.title);
}

// Half a unit in the last place of a single: how far the angle that it holds
// may be from the one typed (or completed).
double halfUlp(float angle)
{
    const float a = std::fabs(angle);
    return (double(std::nextafter(a, std::numeric_limits<float>::infinity())) - double(a)) / 2;
}

// Whether the rays from A, turned by alpha from A->B, and from B, turned by
// beta from B->A, meet in one point on the left of A->B as the sketches
// show, beyond what the angles' single-precision rounding leaves in doubt:
// not when alpha + beta is at or beyond the half circle (the rays parallel or
// diverging), nor at a whole number of half circles (parallel) unless both
// are 0 (the rays lie along the base line; the solver finds nothing there).
// `angles` are the stored angles whose roundings the sum carries: alpha and
// beta, and mu when one of them is completed from it.
bool raysMeet(float alpha, float beta, std::initializer_list<float> angles)
{
    double doubt = 0;
    for (float a : angles)
        doubt += halfUlp(a);
    const double sum = double(alpha) + double(beta);
    if (sum >= PI_APPROX - doubt)
        return false;
    return (alpha == 0 && beta == 0) || std::fabs(std::remainder(sum, PI_APPROX)) > doubt;
}

// Runs the solver on the stored A, B, alpha and beta and shows both solutions
// and their discrepancy; or refuses the rays that do not meet, or a triangle
// without a finite solution, with the results emptied. What the run showed
// before (the angle at M, the angles written back) stays.
void solveAndShow(Form& window, const TwoSidedTab& tab, State& s,
                  std::initializer_list<float> rounded)
{
    if (!raysMeet(s.ALPHA, s.BETA, rounded)) {
        refuse(window, tab, kRaysDoNotMeet, false);
        return;
    }
    if (!YPOLOG_EMPROS(s, window)) {
        refuse(window, tab, kNoSolution, false);
        return;
    }
    window.setText(tab.results[0], writeDouble(s.XM1));
    window.setText(tab.results[1], writeDouble(s.YM1));
    window.setText(tab.results[2], writeDouble(s.XM2));
    window.setText(tab.results[3], writeDouble(s.YM2));
    window.setText(tab.results[4], writeSingle(s.DX));
    window.setText(tab.results[5], writeSingle(s.DY));
}

// ---- three angles that close a circle -----------------------------------------

using Angle = float State::*;

// An angle field and the record's angle that it is read into and written
// back from.
struct AngleField {
    ControlName field;
    Angle angle;
};

// A missing angle, completed from the circle less the two others, taken away
// in this order.
struct Completion {
    Angle angle, first, second;
};

// The three angles of a computation that must close a circle.
struct ClosedAngles {
    double circle;                           // radians, with PI_APPROX
    double circleGrads;                      // the same in grads
    std::array<AngleField, 3> read;          // in the order the fields are read
    std::span<const Completion> completions; // tested in turn; the first missing is completed
    std::array<Angle, 3> sum;                // the closure sum, added in this order
    std::span<const AngleField> writtenBack; // after the check, in this order
};

// The angles in grads as typed, in the order the fields are read; a
// completed one as the circle less the two others typed.
using TypedAngles = std::array<double, 3>;

// Reads the three angles into the record and completes one missing angle
// (a stored 0) from the circle; the three must then close the circle, and the
// angles are written back into their fields in grads. When they do not close
// it, or an angle typed beyond the single range cannot be stored, nothing is
// written and the result is false: the caller refuses the angles.
bool readClosedAngles(Form& window, State& s, const ClosedAngles& set, TypedAngles& typed)
{
    for (std::size_t i = 0; i < set.read.size(); ++i) {
        typed[i] = readField(window, set.read[i].field);
        s.*set.read[i].angle = gradsToRadians(typed[i]);
    }
    if (!allFinite({s.*set.read[0].angle, s.*set.read[1].angle, s.*set.read[2].angle}))
        return false;

    const auto grads = [&](Angle angle) -> double& {
        std::size_t i = 0;
        while (set.read[i].angle != angle)
            ++i;
        return typed[i];
    };
    for (const Completion& c : set.completions)
        if (s.*c.angle == 0) {
            s.*c.angle = single((set.circle - double(s.*c.first)) - double(s.*c.second));
            grads(c.angle) = (set.circleGrads - grads(c.first)) - grads(c.second);
            break;
        }

    const float a = s.*set.sum[0];
    const float b = s.*set.sum[1];
    const float c = s.*set.sum[2];
    const float sum = single((double(a) + double(b)) + double(c));
    if (!closes(sum, set.circle, a, b, c))
        return false;
    for (const AngleField& w : set.writtenBack)
        writeAngle(window, w.field, s.*w.angle);
    return true;
}

// Side intersection: a missing alpha, or else a missing beta, completes the
// half circle with mu, and the three angles of the triangle must close it.
// Alpha and beta are written back; mu keeps its text.
constexpr Completion kSideCompletions[] = {
    {&State::ALPHA, &State::BETA, &State::MU},
    {&State::BETA, &State::ALPHA, &State::MU},
};
constexpr AngleField kSideWrittenBack[] = {{AA_B, &State::ALPHA}, {BB_B, &State::BETA}};
const ClosedAngles kSideAngles{
    PI_APPROX,
    HALF_CIRCLE_GRADS,
    {{{AA_B, &State::ALPHA}, {MM_B, &State::MU}, {BB_B, &State::BETA}}},
    kSideCompletions,
    {&State::MU, &State::ALPHA, &State::BETA},
    kSideWrittenBack,
};

// Resection: one missing angle at M completes the full circle, and the three
// must close it; all three are written back.
constexpr Completion kResectionCompletions[] = {
    {&State::ALPHA, &State::BETA, &State::GAMMA},
    {&State::BETA, &State::ALPHA, &State::GAMMA},
    {&State::GAMMA, &State::ALPHA, &State::BETA},
};
constexpr AngleField kResectionAngleFields[] = {
    {AAA_B, &State::ALPHA}, {BBB_B, &State::BETA}, {CCC_B, &State::GAMMA}};
const ClosedAngles kResectionAngles{
    FULL_CIRCLE,
    2 * HALF_CIRCLE_GRADS,
    {{kResectionAngleFields[0], kResectionAngleFields[1], kResectionAngleFields[2]}},
    kResectionCompletions,
    {&State::BETA, &State::ALPHA, &State::GAMMA},
    kResectionAngleFields,
};

// ---- resection -----------------------------------------------------------------

// The triangle's angle at a known point, from the bearings to its two
// neighbours, turned by the full circle when it comes out negative.
float triangleAngle(double bearingFirst, double bearingSecond)
{
    float T = single(bearingFirst - bearingSecond);
    if (T < 0)
        T = single(double(T) + FULL_CIRCLE);
    return T;
}

// Tienstra's weight of a known point, written with sines, from the angle
// observed at M facing it and the triangle's angle at it. There is none when
// the divisor vanishes: M on the circle through A, B and C.
std::optional<double> weight(float observed, float triangle)
{
    const double divisor = sine(double(observed) - double(triangle));
    if (divisor == 0)
        return std::nullopt;
    return single((sine(double(observed)) * sine(double(triangle))) / divisor);
}

// Without a station the results are emptied, so that no earlier station
// stands beside the new inputs, and the message is shown. With
// `triangleToo` the triangle's angles go back to their texts of no angle as
// well (a refusal before this run showed them).
void noStation(Form& window, const char* message, bool triangleToo)
{
    if (triangleToo) {
        window.setText(LA, kNoAngleAtA);
        window.setText(LB, kNoAngle);
        window.setText(LC, kNoAngle);
    }
    window.setText(XXXM_B, "");
    window.setText(YYYM_B, "");
    window.showError(message, kResectionTitle);
}

} // namespace

void forwardIntersection(Form& window, State& s)
{
    readPoints(window, kForwardTab, s);
    s.ALPHA = readAngle(window, A_B);
    s.BETA = readAngle(window, B_B);
    const double alpha = s.ALPHA;
    const double beta = s.BETA;

    // The two angles must leave room for the angle at M; an angle typed beyond
    // the single range cannot be stored.
    if (!allFinite({s.ALPHA, s.BETA}) || single(alpha + beta) > single(PI_APPROX)) {
        refuse(window, kForwardTab, kAngleError, true);
        return;
    }
    window.setText(LM, writeDouble(radiansToGrads((PI_APPROX - alpha) - beta)));
    solveAndShow(window, kForwardTab, s, {s.ALPHA, s.BETA});
}

void sideIntersection(Form& window, State& s)
{
    readPoints(window, kSideTab, s);
    TypedAngles typed;
    if (!readClosedAngles(window, s, kSideAngles, typed)) {
        refuse(window, kSideTab, kAngleError, true);
        return;
    }
    solveAndShow(window, kSideTab, s, {s.ALPHA, s.BETA, s.MU});
}

void resection(Form& window, State& s)
{
    s.XA = readField(window, XXXA_B);
    s.YA = readField(window, YYYA_B);
    s.XB = readField(window, XXXB_B);
    s.YB = readField(window, YYYB_B);
    s.XC = readField(window, XXXC_B);
    s.YC = readField(window, YYYC_B);
    TypedAngles typed; // alpha, beta, gamma
    if (!readClosedAngles(window, s, kResectionAngles, typed)) {
        noStation(window, kAngleError, true);
        return;
    }

    // The triangle's angles at A and B from the bearings; the one at C closes
    // the half circle.
    const double aToC = YPOLOGISMOS_G(s.XA, s.YA, s.XC, s.YC, window);
    const double aToB = YPOLOGISMOS_G(s.XA, s.YA, s.XB, s.YB, window);
    const float TA = triangleAngle(aToC, aToB);
    const double bToA = YPOLOGISMOS_G(s.XB, s.YB, s.XA, s.YA, window);
    const double bToC = YPOLOGISMOS_G(s.XB, s.YB, s.XC, s.YC, window);
    const float TB = triangleAngle(bToA, bToC);
    const float TC = single(PI_APPROX - (double(TB) + double(TA)));

    // A bearing between points whose coordinate differences both leave the
    // double range has no value, and neither has the triangle's angle.
    if (!allFinite({TA, TB, TC})) {
        noStation(window, kNoSolution, true);
        return;
    }
    writeAngle(window, LA, TA);
    writeAngle(window, LB, TB);
    writeAngle(window, LC, TC);

    // Known points on one line (two of them coinciding included) form no
    // triangle, and the weights would give a finite but meaningless M. A test
    // that left the double range (inf - inf) tells nothing: no solution either.
    const double cross = (s.XB - s.XA) * (s.YC - s.YA) - (s.YB - s.YA) * (s.XC - s.XA);
    if (!(std::isfinite(cross) && cross != 0)) {
        noStation(window, kNoSolution, false);
        return;
    }

    const std::optional<double> KA = weight(s.ALPHA, TA);
    const std::optional<double> KB = weight(s.BETA, TB);
    const std::optional<double> KC = weight(s.GAMMA, TC);
    if (!KA || !KB || !KC) {
        noStation(window, kNoSolution, false);
        return;
    }
    const double sumK = (*KB + *KA) + *KC;
    if (sumK == 0) {
        noStation(window, kNoSolution, false);
        return;
    }
    const double XM = (*KB * s.XB + *KA * s.XA + *KC * s.XC) / sumK;
    const double YM = (*KB * s.YB + *KA * s.YA + *KC * s.YC) / sumK;
    if (!allFinite({*KA, *KB, *KC, XM, YM})) {
        noStation(window, kNoSolution, false);
        return;
    }

    // Near the circle through A, B and C the weights nearly cancel and M can
    // come out anywhere: the station is shown only if, as shown, it lies
    // within a thousandth of the circle's radius of the station that its
    // angles define, by the error that its own misses imply.
    const std::string shownX = writeDouble(XM);
    const std::string shownY = writeDouble(YM);
    const Observed observed{typed[0], typed[1], typed[2]};
    if (!fits(stationFit(s, observed, readNumber(shownX), readNumber(shownY)))) {
        noStation(window, kDangerCircle, false);
        return;
    }
    s.XM1 = XM;
    s.YM1 = YM;
    window.setText(XXXM_B, shownX);
    window.setText(YYYM_B, shownY);
}

Record forwardRecord(const Form& window)
{
    return recordOf(window, kForwardTitle, kForwardDescriptions);
}

Record sideRecord(const Form& window) { return recordOf(window, kSideTitle, kSideDescriptions); }

Record resectionRecord(const Form& window)
{
    return recordOf(window, kResectionTitle, kResectionDescriptions);
}

} // namespace veltrix::intersection
