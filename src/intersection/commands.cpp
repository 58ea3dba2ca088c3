// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "intersection/commands.h"

#include "core/finite.h"
#include "core/numtext.h"
#include "core/record.h"
#include "intersection/angles.h"
#include "intersection/main_form_controls.h"
#include "intersection/solver.h"
#include "intersection/trig.h"

#include <array>
#include <cmath>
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
    const char* title;
};

constexpr TwoSidedTab kForwardTab{
    {XA_B, YA_B, XB_B, YB_B}, {XM1_B, YM1_B, XM2_B, YM2_B, DX_B, DY_B}, kForwardTitle};
constexpr TwoSidedTab kSideTab{
    {XXA_B, YYA_B, XXB_B, YYB_B}, {XXM1_B, YYM1_B, XXM2_B, YYM2_B, DXX_B, DYY_B}, kSideTitle};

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

// Runs the solver on the stored A, B, alpha and beta and shows both solutions
// and their discrepancy. Without a finite solution the result fields are
// emptied, so that no earlier result stands beside the new inputs.
void solveAndShow(Form& window, const TwoSidedTab& tab, State& s)
{
    if (!YPOLOG_EMPROS(s, window)) {
        for (ControlName name : tab.results)
            window.setText(name, "");
        window.showError(kNoSolution, tab.title);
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
    const char* title;
    double circle;
    std::array<AngleField, 3> read;          // in the order the fields are read
    std::span<const Completion> completions; // tested in turn; the first missing is completed
    std::array<Angle, 3> sum;                // the closure sum, added in this order
    std::span<const AngleField> writtenBack; // after the check, in this order
};

// Reads the three angles into the record and completes one missing angle
// (a stored 0) from the circle; the three must then close the circle, and the
// angles are written back into their fields in grads. When they do not close
// it, or an angle typed beyond the single range cannot be stored, the message
// is shown, nothing is written and the result is false.
bool readClosedAngles(Form& window, State& s, const ClosedAngles& set)
{
    for (const AngleField& a : set.read)
        s.*a.angle = readAngle(window, a.field);
    if (!allFinite({s.*set.read[0].angle, s.*set.read[1].angle, s.*set.read[2].angle})) {
        window.showError(kAngleError, set.title);
        return false;
    }

    for (const Completion& c : set.completions)
        if (s.*c.angle == 0) {
            s.*c.angle = single((set.circle - double(s.*c.first)) - double(s.*c.second));
            break;
        }

    const float a = s.*set.sum[0];
    const float b = s.*set.sum[1];
    const float c = s.*set.sum[2];
    const float sum = single((double(a) + double(b)) + double(c));
    if (!closes(sum, set.circle, a, b, c)) {
        window.showError(kAngleError, set.title);
        return false;
    }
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
    kSideTitle,
    PI_APPROX,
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
    kResectionTitle,
    FULL_CIRCLE,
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

// Whether the station (X, Y) fits the observed angles: the angles that the
// sides subtend there, clockwise from the bearings to the known points (alpha
// from B to C, beta from C to A, gamma from A to B), each within kStationFit
// of the stored alpha, beta and gamma, in the program's own units (bearings
// and angles with PI_APPROX, as the computation took them). A difference
// counts to the nearest half circle: the weights take an angle by its
// cotangent, which repeats every 200 grads, so the station they give fits its
// angles up to half circles (with A, B and C anticlockwise, or a second angle
// left empty at 0); whole circles also come from an angle typed a full circle
// more or less, or a clockwise angle that passes +Y. A station on a known
// point lies on the circle through them and fits nothing; a bearing that left
// the double range gives no angle to fit.
bool fitsItsAngles(const State& s, double X, double Y)
{
    struct Silent final : MessageSink {
        bool coincident = false;
        void showError(std::string_view, std::string_view) override { coincident = true; }
    } silent;
    const double toA = YPOLOGISMOS_G(X, Y, s.XA, s.YA, silent);
    const double toB = YPOLOGISMOS_G(X, Y, s.XB, s.YB, silent);
    const double toC = YPOLOGISMOS_G(X, Y, s.XC, s.YC, silent);
    if (silent.coincident)
        return false;
    const double seen[] = {toC - toB, toA - toC, toB - toA};
    const double observed[] = {s.ALPHA, s.BETA, s.GAMMA};
    for (int k = 0; k < 3; ++k) {
        const double miss = radiansToGrads(std::remainder(seen[k] - observed[k], PI_APPROX));
        if (!(std::fabs(miss) <= kStationFit))
            return false;
    }
    return true;
}

// Without a station the results are emptied, so that no earlier station
// stands beside the new inputs.
void noStation(Form& window, const char* message = kNoSolution)
{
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
        window.showError(kAngleError, kForwardTitle);
        return;
    }
    window.setText(LM, writeDouble(radiansToGrads((PI_APPROX - alpha) - beta)));
    solveAndShow(window, kForwardTab, s);
}

void sideIntersection(Form& window, State& s)
{
    readPoints(window, kSideTab, s);
    if (!readClosedAngles(window, s, kSideAngles))
        return;
    solveAndShow(window, kSideTab, s);
}

void resection(Form& window, State& s)
{
    s.XA = readField(window, XXXA_B);
    s.YA = readField(window, YYYA_B);
    s.XB = readField(window, XXXB_B);
    s.YB = readField(window, YYYB_B);
    s.XC = readField(window, XXXC_B);
    s.YC = readField(window, YYYC_B);
    if (!readClosedAngles(window, s, kResectionAngles))
        return;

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
        noStation(window);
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
        noStation(window);
        return;
    }

    const std::optional<double> KA = weight(s.ALPHA, TA);
    const std::optional<double> KB = weight(s.BETA, TB);
    const std::optional<double> KC = weight(s.GAMMA, TC);
    if (!KA || !KB || !KC) {
        noStation(window);
        return;
    }
    const double sumK = (*KB + *KA) + *KC;
    if (sumK == 0) {
        noStation(window);
        return;
    }
    const double XM = (*KB * s.XB + *KA * s.XA + *KC * s.XC) / sumK;
    const double YM = (*KB * s.YB + *KA * s.YA + *KC * s.YC) / sumK;
    if (!allFinite({*KA, *KB, *KC, XM, YM})) {
        noStation(window);
        return;
    }

    // Near the circle through A, B and C the weights nearly cancel and M can
    // come out anywhere: the station is shown only if, as shown, it fits the
    // observed angles.
    const std::string shownX = writeDouble(XM);
    const std::string shownY = writeDouble(YM);
    if (!fitsItsAngles(s, readNumber(shownX), readNumber(shownY))) {
        noStation(window, kDangerCircle);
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
