// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What a surveyor relies on, over many random survey-scale inputs: the two
// forward solutions agree, the resection reproduces the observed angles, and
// the TIN plane passes through its vertices.
#include "core/numtext.h"
#include "intersection/angles.h"
#include "intersection/commands.h"
#include "intersection/main_form_controls.h"
#include "support/fake_form.h"
#include "support/windows.h"
#include "tin/elevation.h"
#include "tin/tin_controls.h"

#include <QTest>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

using testsupport::FakeForm;
using namespace veltrix;
namespace ic = veltrix::intersection::controls;
namespace tc = veltrix::tin::controls;

namespace {

const double kPi = std::acos(-1.0);

// Texts as a surveyor types them: coordinates to the millimetre, angles to
// the tenth of a milligrad or finer.
std::string typed(double v, int decimals)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

double number(const FakeForm& w, ControlName control)
{
    return numtext::readNumber(w.current(control));
}

// Bearing from +Y toward +X in [0, 2 pi), with the true pi.
double trueBearing(double dx, double dy)
{
    const double b = std::atan2(dx, dy);
    return b < 0 ? b + 2 * kPi : b;
}

double reduce(double a) { return std::fmod(std::fmod(a, 2 * kPi) + 2 * kPi, 2 * kPi); }

struct NoMessages : MessageSink {
    void showError(std::string_view, std::string_view) override { QFAIL("no message expected"); }
};

struct Point {
    double x, y;
};

class Survey {
public:
    explicit Survey(unsigned seed) : rng_(seed) {}
    double uniform(double lo, double hi)
    {
        return std::uniform_real_distribution<double>(lo, hi)(rng_);
    }
    // Somewhere in a national grid: six-digit eastings, seven-digit northings.
    Point station() { return {uniform(100000, 900000), uniform(3800000, 4600000)}; }

private:
    std::mt19937_64 rng_;
};

} // namespace

class Properties : public QObject {
    Q_OBJECT

private slots:
    void forwardSolutionsAgree();
    void resectionReproducesTheObservedAngles();
    void tinPlanePassesThroughItsVertices();
};

void Properties::forwardSolutionsAgree()
{
    Survey survey(31);
    double worst[4] = {0, 0, 0, 0};
    for (int i = 0; i < 20000; ++i) {
        const Point a = survey.station();
        const double length = survey.uniform(20, 5000);
        // Well conditioned: the base line at least 25 grads off either axis,
        // and at least 60 grads at M.
        const int quadrant = int(survey.uniform(0, 4));
        const double direction = (survey.uniform(25, 75) + 100 * quadrant) * kPi / 200;
        const Point b{a.x + length * std::sin(direction), a.y + length * std::cos(direction)};
        const double alpha = survey.uniform(30, 110);
        const double beta = survey.uniform(30, 140 - alpha);

        FakeForm w = testsupport::intersectionWindow();
        w.type(ic::XA_B, typed(a.x, 3));
        w.type(ic::YA_B, typed(a.y, 3));
        w.type(ic::XB_B, typed(b.x, 3));
        w.type(ic::YB_B, typed(b.y, 3));
        w.type(ic::A_B, typed(alpha, 4));
        w.type(ic::B_B, typed(beta, 4));
        intersection::State s;
        intersection::forwardIntersection(w, s);
        QVERIFY(w.messages().empty());

        const double xm1 = number(w, ic::XM1_B), ym1 = number(w, ic::YM1_B);
        const double xm2 = number(w, ic::XM2_B), ym2 = number(w, ic::YM2_B);
        const double apart = std::hypot(xm2 - xm1, ym2 - ym1) / length;
        worst[quadrant] = std::max(worst[quadrant], apart);
        // With the base line's bearing in the first quadrant only the half
        // circle PI_APPROX of the solution from B is off. In the others the
        // bearing itself carries PI_APPROX's shortfall (twice in the fourth,
        // through 6.28318), and the two sides take the base line's length
        // from the sine and the cosine of that bearing.
        const double bound = quadrant == 0 ? 5e-6 : 2e-5;
        if (apart > bound)
            QFAIL(("solutions " + std::to_string(apart) + " of the base line apart, bearing " +
                   std::to_string(direction * 200 / kPi) + " grads")
                      .c_str());
        // M lies on the left of A->B.
        QVERIFY((b.x - a.x) * (ym1 - a.y) - (b.y - a.y) * (xm1 - a.x) > 0);
        // The discrepancy fields show the differences of the two solutions.
        QVERIFY(std::fabs(number(w, ic::DX_B) - std::fabs(s.XM2 - s.XM1)) <= 1e-6 * length);
    }
    qInfo("largest discrepancy per quadrant of the base line: %.2e %.2e %.2e %.2e of its length",
          worst[0], worst[1], worst[2], worst[3]);
}

void Properties::resectionReproducesTheObservedAngles()
{
    Survey survey(47);
    int solved = 0;
    double worst[2] = {0, 0}; // M inside the triangle, M outside
    for (int i = 0; i < 20000; ++i) {
        // A clockwise triangle: A at the top, B lower right, C lower left as
        // on the window's sketch, then turned about C by any angle, so that
        // the bearings from A and B fall in every quadrant.
        const Point c = survey.station();
        const double size = survey.uniform(200, 5000);
        const double rotation = survey.uniform(0, 2 * kPi);
        const auto turned = [&](double dx, double dy) {
            return Point{c.x + dx * std::cos(rotation) + dy * std::sin(rotation),
                         c.y - dx * std::sin(rotation) + dy * std::cos(rotation)};
        };
        const Point b = turned(size * survey.uniform(0.6, 1.4), size * survey.uniform(-0.3, 0.3));
        const Point a = turned(size * survey.uniform(0.2, 0.8), size * survey.uniform(0.5, 1.3));

        // The circle through A, B and C, and a station well away from it and
        // from the points.
        const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
        const double ax2 = a.x * a.x + a.y * a.y, bx2 = b.x * b.x + b.y * b.y,
                     cx2 = c.x * c.x + c.y * c.y;
        const Point centre{(ax2 * (b.y - c.y) + bx2 * (c.y - a.y) + cx2 * (a.y - b.y)) / d,
                           (ax2 * (c.x - b.x) + bx2 * (a.x - c.x) + cx2 * (b.x - a.x)) / d};
        const double radius = std::hypot(a.x - centre.x, a.y - centre.y);
        const Point m{centre.x + radius * survey.uniform(-1.8, 1.8),
                      centre.y + radius * survey.uniform(-1.8, 1.8)};
        const double fromCircle = std::fabs(std::hypot(m.x - centre.x, m.y - centre.y) - radius);
        const double fromPoints =
            std::min({std::hypot(m.x - a.x, m.y - a.y), std::hypot(m.x - b.x, m.y - b.y),
                      std::hypot(m.x - c.x, m.y - c.y)});
        if (fromCircle < 0.25 * radius || fromPoints < 0.1 * size)
            continue;

        // The angles observed at M, clockwise: alpha from B to C, beta from C
        // to A, gamma from A to B, in grads.
        const double toA = trueBearing(a.x - m.x, a.y - m.y);
        const double toB = trueBearing(b.x - m.x, b.y - m.y);
        const double toC = trueBearing(c.x - m.x, c.y - m.y);
        const double observed[] = {reduce(toC - toB) * 200 / kPi, reduce(toA - toC) * 200 / kPi,
                                   reduce(toB - toA) * 200 / kPi};
        // Seen from some stations outside the triangle the points turn the
        // other way round and the clockwise angles make two full circles.
        if (observed[0] + observed[1] + observed[2] > 401)
            continue;
        // Sight lines that cross at a good angle.
        if (std::min({observed[0], observed[1], observed[2]}) < 30)
            continue;

        FakeForm w = testsupport::intersectionWindow();
        w.type(ic::XXXA_B, typed(a.x, 3));
        w.type(ic::YYYA_B, typed(a.y, 3));
        w.type(ic::XXXB_B, typed(b.x, 3));
        w.type(ic::YYYB_B, typed(b.y, 3));
        w.type(ic::XXXC_B, typed(c.x, 3));
        w.type(ic::YYYC_B, typed(c.y, 3));
        w.type(ic::AAA_B, typed(observed[0], 6));
        w.type(ic::BBB_B, typed(observed[1], 6));
        if (i % 2)
            w.type(ic::CCC_B, typed(observed[2], 6)); // else completed
        intersection::State s;
        intersection::resection(w, s);
        QVERIFY(w.messages().empty());

        // The angles at the computed M, from its bearings, as the program
        // shows angles: radians to grads with PI_APPROX, like the input.
        // The triangle's angles as shown: its interior angles, whichever way
        // it lies.
        const double interior[] = {
            reduce(trueBearing(c.x - a.x, c.y - a.y) - trueBearing(b.x - a.x, b.y - a.y)),
            reduce(trueBearing(a.x - b.x, a.y - b.y) - trueBearing(c.x - b.x, c.y - b.y)),
            reduce(trueBearing(b.x - c.x, b.y - c.y) - trueBearing(a.x - c.x, a.y - c.y))};
        const ControlName labels[] = {ic::LA, ic::LB, ic::LC};
        for (int k = 0; k < 3; ++k)
            if (std::fabs(number(w, labels[k]) - interior[k] * 200 / kPi) > 2e-3)
                QFAIL(("the triangle's angle " + std::to_string(k) + " shows " +
                       w.current(labels[k]) + " instead of " +
                       std::to_string(interior[k] * 200 / kPi))
                          .c_str());

        const Point r{number(w, ic::XXXM_B), number(w, ic::YYYM_B)};
        NoMessages none;
        const double rA = intersection::YPOLOGISMOS_G(r.x, r.y, a.x, a.y, none);
        const double rB = intersection::YPOLOGISMOS_G(r.x, r.y, b.x, b.y, none);
        const double rC = intersection::YPOLOGISMOS_G(r.x, r.y, c.x, c.y, none);
        const auto turn = [](double from, double to) {
            return to - from < 0 ? to - from + intersection::FULL_CIRCLE : to - from;
        };
        const double reproduced[] = {turn(rB, rC), turn(rC, rA), turn(rA, rB)};
        // PI_APPROX makes the typed angles add up to 2 x 3.14159 instead of
        // the full circle, and its shortfall enters the triangle's angles
        // through the bearing's offsets: some 1e-4 grads, which the weights
        // carry to the station. Beyond the triangle they carry it further.
        const bool inside = std::max({observed[0], observed[1], observed[2]}) < 200;
        const double bound = inside ? 2e-3 : 1e-2;
        for (int k = 0; k < 3; ++k) {
            const double miss =
                std::fabs(intersection::radiansToGrads(reproduced[k]) - observed[k]);
            worst[inside ? 0 : 1] = std::max(worst[inside ? 0 : 1], miss);
            if (miss > bound)
                QFAIL(
                    ("angle " + std::to_string(k) + " missed by " + std::to_string(miss) + " grads")
                        .c_str());
        }
        ++solved;
    }
    QVERIFY(solved > 5000);
    qInfo("%d stations, largest miss %.2e grads inside the triangle, %.2e outside", solved,
          worst[0], worst[1]);
}

void Properties::tinPlanePassesThroughItsVertices()
{
    Survey survey(59);
    for (int i = 0; i < 20000; ++i) {
        const Point p1 = survey.station();
        const double size = survey.uniform(5, 500);
        const Point p2{p1.x + size * survey.uniform(0.5, 1.5),
                       p1.y + size * survey.uniform(-0.5, 0.5)};
        const Point p3{p1.x + size * survey.uniform(0.0, 1.0),
                       p1.y + size * survey.uniform(0.5, 1.5)};
        const double z[] = {survey.uniform(0, 2500), 0, 0};
        const double zs[] = {z[0], z[0] + survey.uniform(-0.5, 0.5) * size,
                             z[0] + survey.uniform(-0.5, 0.5) * size};
        const Point vertices[] = {p1, p2, p3};
        for (int v = 0; v < 3; ++v) {
            FakeForm w = testsupport::tinWindow();
            const ControlName xyz[3][3] = {{tc::Text1, tc::Text2, tc::Text3},
                                           {tc::Text4, tc::Text5, tc::Text6},
                                           {tc::Text7, tc::Text8, tc::Text9}};
            for (int k = 0; k < 3; ++k) {
                w.type(xyz[k][0], typed(vertices[k].x, 3));
                w.type(xyz[k][1], typed(vertices[k].y, 3));
                w.type(xyz[k][2], typed(zs[k], 3));
            }
            w.type(tc::Text10, typed(vertices[v].x, 3));
            w.type(tc::Text11, typed(vertices[v].y, 3));
            tin::compute(w);
            QVERIFY(w.messages().empty());
            const double expected = numtext::readNumber(typed(zs[v], 3));
            const double got = number(w, tc::Text12);
            if (std::fabs(got - expected) > 1e-6)
                QFAIL(("vertex " + std::to_string(v + 1) + ": " + w.current(tc::Text12) + " for " +
                       typed(zs[v], 3))
                          .c_str());
        }
    }
}

QTEST_APPLESS_MAIN(Properties)
#include "test_properties.moc"
