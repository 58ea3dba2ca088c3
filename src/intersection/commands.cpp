// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "intersection/commands.h"

#include "intersection/angles.h"
#include "intersection/main_form_controls.h"
#include "intersection/solver.h"
#include "intersection/trig.h"
#include "shell/numtext.h"
#include "shell/record.h"

#include <array>
#include <cmath>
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

bool finite(std::initializer_list<float> angles)
{
    for (float a : angles)
        if (!std::isfinite(a))
            return false;
    return true;
}

// An angle typed beyond the single range cannot be stored.
bool storable(std::initializer_list<float> angles) { return finite(angles); }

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

} // namespace

void forwardIntersection(Form& window, State& s)
{
    readPoints(window, kForwardTab, s);
    s.ALPHA = readAngle(window, A_B);
    s.BETA = readAngle(window, B_B);
    const double alpha = s.ALPHA;
    const double beta = s.BETA;

    // The two angles must leave room for the angle at M.
    if (!storable({s.ALPHA, s.BETA}) || single(alpha + beta) > single(PI_APPROX)) {
        window.showError(kAngleError, kForwardTitle);
        return;
    }
    window.setText(LM, writeDouble(radiansToGrads((PI_APPROX - alpha) - beta)));
    solveAndShow(window, kForwardTab, s);
}

void sideIntersection(Form& window, State& s)
{
    readPoints(window, kSideTab, s);
    s.ALPHA = readAngle(window, AA_B);
    s.MU = readAngle(window, MM_B);
    s.BETA = readAngle(window, BB_B);
    if (!storable({s.ALPHA, s.MU, s.BETA})) {
        window.showError(kAngleError, kSideTitle);
        return;
    }

    // A missing alpha, or else a missing beta, completes the half circle.
    if (s.ALPHA == 0)
        s.ALPHA = single((PI_APPROX - double(s.BETA)) - double(s.MU));
    else if (s.BETA == 0)
        s.BETA = single((PI_APPROX - double(s.ALPHA)) - double(s.MU));

    // The three angles of the triangle must close the half circle.
    const float sum = single((double(s.MU) + double(s.ALPHA)) + double(s.BETA));
    if (!closes(sum, PI_APPROX, s.MU, s.ALPHA, s.BETA)) {
        window.showError(kAngleError, kSideTitle);
        return;
    }
    writeAngle(window, AA_B, s.ALPHA);
    writeAngle(window, BB_B, s.BETA);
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
    s.ALPHA = readAngle(window, AAA_B);
    s.BETA = readAngle(window, BBB_B);
    s.GAMMA = readAngle(window, CCC_B);
    if (!storable({s.ALPHA, s.BETA, s.GAMMA})) {
        window.showError(kAngleError, kResectionTitle);
        return;
    }

    // One missing angle at M completes the full circle.
    if (s.ALPHA == 0)
        s.ALPHA = single((FULL_CIRCLE - double(s.BETA)) - double(s.GAMMA));
    else if (s.BETA == 0)
        s.BETA = single((FULL_CIRCLE - double(s.ALPHA)) - double(s.GAMMA));
    else if (s.GAMMA == 0)
        s.GAMMA = single((FULL_CIRCLE - double(s.ALPHA)) - double(s.BETA));

    // The three angles at M must close the full circle.
    const float sum = single((double(s.BETA) + double(s.ALPHA)) + double(s.GAMMA));
    if (!closes(sum, FULL_CIRCLE, s.BETA, s.ALPHA, s.GAMMA)) {
        window.showError(kAngleError, kResectionTitle);
        return;
    }
    writeAngle(window, AAA_B, s.ALPHA);
    writeAngle(window, BBB_B, s.BETA);
    writeAngle(window, CCC_B, s.GAMMA);

    // The triangle's angles at A and B from the bearings; the one at C closes
    // the half circle.
    const double aToC = YPOLOGISMOS_G(s.XA, s.YA, s.XC, s.YC, window);
    const double aToB = YPOLOGISMOS_G(s.XA, s.YA, s.XB, s.YB, window);
    float TA = single(aToC - aToB);
    if (TA < 0)
        TA = single(double(TA) + FULL_CIRCLE);
    const double bToA = YPOLOGISMOS_G(s.XB, s.YB, s.XA, s.YA, window);
    const double bToC = YPOLOGISMOS_G(s.XB, s.YB, s.XC, s.YC, window);
    float TB = single(bToA - bToC);
    if (TB < 0)
        TB = single(double(TB) + FULL_CIRCLE);
    const float TC = single(PI_APPROX - (double(TB) + double(TA)));

    const auto refuse = [&](const char* message) {
        window.setText(XXXM_B, "");
        window.setText(YYYM_B, "");
        window.showError(message, kResectionTitle);
    };
    const auto noSolution = [&] { refuse(kNoSolution); };

    // A bearing between points whose coordinate differences both leave the
    // double range has no value, and neither has the triangle's angle.
    if (!finite({TA, TB, TC})) {
        noSolution();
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
        noSolution();
        return;
    }

    // Tienstra's weights, written with sines. A divisor vanishes when M lies
    // on the circle through A, B and C.
    const auto weight = [](float observed, float triangle, bool& ok) {
        const double divisor = sine(double(observed) - double(triangle));
        if (divisor == 0) {
            ok = false;
            return 0.0f;
        }
        return single((sine(double(observed)) * sine(double(triangle))) / divisor);
    };
    bool ok = true;
    const double KA = weight(s.ALPHA, TA, ok);
    const double KB = weight(s.BETA, TB, ok);
    const double KC = weight(s.GAMMA, TC, ok);
    const double sumK = (KB + KA) + KC;
    if (!ok || sumK == 0) {
        noSolution();
        return;
    }
    const double XM = (KB * s.XB + KA * s.XA + KC * s.XC) / sumK;
    const double YM = (KB * s.YB + KA * s.YA + KC * s.YC) / sumK;
    if (!(std::isfinite(KA) && std::isfinite(KB) && std::isfinite(KC) && std::isfinite(XM) &&
          std::isfinite(YM))) {
        noSolution();
        return;
    }

    // Near the circle through A, B and C the weights nearly cancel and M can
    // come out anywhere: the station is shown only if, as shown, it fits the
    // observed angles.
    const std::string shownX = writeDouble(XM);
    const std::string shownY = writeDouble(YM);
    if (!fitsItsAngles(s, readNumber(shownX), readNumber(shownY))) {
        refuse(kDangerCircle);
        return;
    }
    s.XM1 = XM;
    s.YM1 = YM;
    window.setText(XXXM_B, shownX);
    window.setText(YYYM_B, shownY);
}

std::string forwardRecord(const Form& window)
{
    return record(window, kForwardTitle, kForwardDescriptions);
}

std::string sideRecord(const Form& window) { return record(window, kSideTitle, kSideDescriptions); }

std::string resectionRecord(const Form& window)
{
    return record(window, kResectionTitle, kResectionDescriptions);
}

} // namespace veltrix::intersection
