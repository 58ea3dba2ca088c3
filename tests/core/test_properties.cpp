// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What a surveyor relies on, over many random survey-scale inputs: the two
// forward solutions agree and rays that do not meet are refused; the
// resection reproduces the observed angles, and every station it shows lies
// within a thousandth of the circle's radius of the station that generated
// its angles (at high precision, with MPFR), while it refuses few stations
// away from the circle; the TIN plane passes through its vertices, and
// vertices on one line as typed are refused.
//
// VELTRIX_PROPERTY_DRAWS sets the number of random resections (5000 unless
// set), for a longer run:
//   VELTRIX_PROPERTY_DRAWS=1000000 tests/test_properties resectionStationsAreWithinAThousandth
#include "core/numtext.h"
#include "intersection/angles.h"
#include "intersection/commands.h"
#include "intersection/main_form_controls.h"
#include "intersection/trig.h"
#include "support/fake_form.h"
#include "support/texts.h"
#include "support/windows.h"
#include "tin/elevation.h"
#include "tin/tin_controls.h"

#include <QTest>

#include <mpfr.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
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

// The number of random resections to draw.
int resectionDraws()
{
    const char* draws = std::getenv("VELTRIX_PROPERTY_DRAWS");
    return draws && std::atoi(draws) > 0 ? std::atoi(draws) : 5000;
}

// The three clockwise angles seen at m, alpha from B to C, beta from C to A,
// gamma from A to B, in grads within [0, 400): from the exact differences of
// the coordinates, at 256 bits, with the true pi.
std::array<double, 3> exactAngles(Point a, Point b, Point c, Point m)
{
    mpfr_t dx, dy, to[3], angle, circle, grads;
    mpfr_inits2(256, dx, dy, to[0], to[1], to[2], angle, circle, grads,
                static_cast<mpfr_ptr>(nullptr));
    const Point points[] = {a, b, c};
    for (int k = 0; k < 3; ++k) {
        mpfr_set_d(dx, points[k].x, MPFR_RNDN);
        mpfr_sub_d(dx, dx, m.x, MPFR_RNDN);
        mpfr_set_d(dy, points[k].y, MPFR_RNDN);
        mpfr_sub_d(dy, dy, m.y, MPFR_RNDN);
        mpfr_atan2(to[k], dx, dy, MPFR_RNDN);
    }
    mpfr_const_pi(circle, MPFR_RNDN);
    mpfr_mul_ui(circle, circle, 2, MPFR_RNDN);
    const int turns[3][2] = {{1, 2}, {2, 0}, {0, 1}};
    std::array<double, 3> result{};
    for (int k = 0; k < 3; ++k) {
        mpfr_sub(angle, to[turns[k][1]], to[turns[k][0]], MPFR_RNDN);
        if (mpfr_sgn(angle) < 0)
            mpfr_add(angle, angle, circle, MPFR_RNDN);
        mpfr_mul_ui(grads, angle, 400, MPFR_RNDN);
        mpfr_div(grads, grads, circle, MPFR_RNDN);
        result[std::size_t(k)] = mpfr_get_d(grads, MPFR_RNDN);
    }
    mpfr_clears(dx, dy, to[0], to[1], to[2], angle, circle, grads, static_cast<mpfr_ptr>(nullptr));
    return result;
}

struct Silent : MessageSink {
    void showError(std::string_view, std::string_view) override {}
};

// The station that the program's weights give for the record's points and
// angles, before any check of it: the resection's own arithmetic, step by
// step, to know whether a station that it refuses was sound. Where it shows
// a station, the test holds this one to it, bit for bit.
std::optional<Point> weightsStation(const intersection::State& s)
{
    using namespace intersection;
    Silent silent;
    const auto angle = [](double first, double second) {
        float t = single(first - second);
        if (t < 0)
            t = single(double(t) + FULL_CIRCLE);
        return t;
    };
    const float TA = angle(YPOLOGISMOS_G(s.XA, s.YA, s.XC, s.YC, silent),
                           YPOLOGISMOS_G(s.XA, s.YA, s.XB, s.YB, silent));
    const float TB = angle(YPOLOGISMOS_G(s.XB, s.YB, s.XA, s.YA, silent),
                           YPOLOGISMOS_G(s.XB, s.YB, s.XC, s.YC, silent));
    const float TC = single(PI_APPROX - (double(TB) + double(TA)));
    const auto weight = [](float observed, float triangle) {
        return double(single((sine(double(observed)) * sine(double(triangle))) /
                             sine(double(observed) - double(triangle))));
    };
    const double KA = weight(s.ALPHA, TA), KB = weight(s.BETA, TB), KC = weight(s.GAMMA, TC);
    const double sum = (KB + KA) + KC;
    const Point m{(KB * s.XB + KA * s.XA + KC * s.XC) / sum,
                  (KB * s.YB + KA * s.YA + KC * s.YC) / sum};
    if (!std::isfinite(m.x) || !std::isfinite(m.y))
        return std::nullopt;
    return m;
}

} // namespace

class Properties : public QObject {
    Q_OBJECT

private slots:
    void forwardSolutionsAgree();
    void forwardRaysThatDoNotMeetAreRefused();
    void resectionReproducesTheObservedAngles();
    void resectionStationsAreWithinAThousandth();
    void tinPlanePassesThroughItsVertices();
    void tinVerticesOnALineAreRefused();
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

// Angles typed to a hundred-thousandth of a grad whose sum is 200 grads or
// more leave the rays from A and B parallel or diverging: refused, by the
// angle check or as rays that do not meet. A ten-thousandth short of 200 and
// they meet, however far away, and M is shown.
void Properties::forwardRaysThatDoNotMeetAreRefused()
{
    Survey survey(67);
    for (int i = 0; i < 20000; ++i) {
        const long a = long(survey.uniform(1, 19999999));
        const long short_ = long(survey.uniform(-20, 20)); // hundred-thousandths below 200
        const long b = 20000000 - a - short_;
        const auto grads = [](long n) {
            return std::to_string(n / 100000) + "." + std::to_string(100000 + n % 100000).substr(1);
        };
        FakeForm w = testsupport::intersectionWindow();
        w.type(ic::XA_B, "299318.762");
        w.type(ic::YA_B, "3977384.490");
        w.type(ic::XB_B, "297877.289");
        w.type(ic::YB_B, "3976369.755");
        w.type(ic::A_B, grads(a));
        w.type(ic::B_B, grads(b));
        intersection::State s;
        intersection::forwardIntersection(w, s);
        const auto messages = w.messages();
        const std::string what = grads(a) + " + " + grads(b);
        if (short_ <= 0) {
            if (messages.size() != 1 || (messages[0].message != testsupport::says::kAngleError &&
                                         messages[0].message != testsupport::says::kRaysDoNotMeet))
                QFAIL(("rays that do not meet shown: " + what).c_str());
            QCOMPARE(w.current(ic::XM1_B), std::string());
        } else if (short_ >= 10) {
            if (!messages.empty() || !std::isfinite(number(w, ic::XM1_B)))
                QFAIL(("rays that meet refused: " + what).c_str());
        }
    }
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

// Random resections, the known points anywhere on a circle of any size (the
// triangle's angles 12 grads or more, clockwise or not) and the station
// anywhere out to 2.5 radii from the centre, on the circle too; the angles
// computed at 256 bits and typed to 1e-8 grads, gamma left to be completed
// half the time. Every station shown lies within R/1000 of the station that
// generated the angles, R the circle's radius. Of the well-conditioned
// stations, 0.1 R or more off the circle with sight lines 20 grads or more
// apart, well under 1 % are refused. (Where the sight lines are closer, the
// weights carry the program's own roundings, PI_APPROX above all, further:
// more of those stations are refused, and rightly.)
void Properties::resectionStationsAreWithinAThousandth()
{
    Survey survey(71);
    const int draws = resectionDraws();
    int shown = 0, refused = 0, sound = 0, refusedSound = 0, far = 0, farRefused = 0;
    double worst = 0;
    for (int i = 0; i < draws; ++i) {
        const Point centre = survey.station();
        const double radius = survey.uniform(100, 3000);
        // Three points on the circle, 25 grads or more apart as seen from
        // its centre, in either order.
        double at[3];
        do {
            for (double& t : at)
                t = survey.uniform(0, 2 * kPi);
        } while (std::min({std::fabs(std::remainder(at[0] - at[1], 2 * kPi)),
                           std::fabs(std::remainder(at[1] - at[2], 2 * kPi)),
                           std::fabs(std::remainder(at[2] - at[0], 2 * kPi))}) < 0.4);
        const auto typedPoint = [&](double t) {
            return Point{numtext::readNumber(typed(centre.x + radius * std::sin(t), 3)),
                         numtext::readNumber(typed(centre.y + radius * std::cos(t), 3))};
        };
        const Point a = typedPoint(at[0]), b = typedPoint(at[1]), c = typedPoint(at[2]);
        const double r = survey.uniform(0, 2.5) * radius, turn = survey.uniform(0, 2 * kPi);
        const Point m{centre.x + r * std::sin(turn), centre.y + r * std::cos(turn)};
        const auto angles = exactAngles(a, b, c, m);

        FakeForm w = testsupport::intersectionWindow();
        const ControlName fields[] = {ic::XXXA_B, ic::YYYA_B, ic::XXXB_B, ic::YYYB_B,
                                      ic::XXXC_B, ic::YYYC_B, ic::AAA_B,  ic::BBB_B};
        const double values[] = {a.x, a.y, b.x, b.y, c.x, c.y};
        for (int k = 0; k < 6; ++k)
            w.type(fields[k], typed(values[k], 3));
        w.type(ic::AAA_B, typed(angles[0], 8));
        w.type(ic::BBB_B, typed(angles[1], 8));
        // Where the points run anticlockwise as seen from the station, the
        // clockwise angles make two full circles; gamma is then typed a full
        // circle less (the same direction), as it is completed.
        const bool twice = angles[0] + angles[1] + angles[2] > 600;
        if (i % 2)
            w.type(ic::CCC_B, typed(angles[2] - (twice ? 400 : 0), 8));
        intersection::State s;
        intersection::resection(w, s);

        // The station the weights give, whether shown or not.
        const std::optional<Point> weights = weightsStation(s);
        const double R = std::hypot(a.x - centre.x, a.y - centre.y);
        const bool isSound = weights && std::hypot(weights->x - m.x, weights->y - m.y) <= R / 1000;
        // Well conditioned: away from the circle, and the sight lines to
        // the points at least 20 grads apart from one another.
        const bool apart = std::all_of(angles.begin(), angles.end(), [](double g) {
            const double half = std::fmod(g, 200);
            return half >= 20 && half <= 180;
        });
        const bool isFar =
            apart && std::fabs(std::hypot(m.x - centre.x, m.y - centre.y) - R) >= 0.1 * R;
        sound += isSound;
        far += isFar;
        if (w.messages().empty()) {
            const Point shownAt{number(w, ic::XXXM_B), number(w, ic::YYYM_B)};
            QVERIFY(weights && numtext::writeDouble(weights->x) == w.current(ic::XXXM_B) &&
                    numtext::writeDouble(weights->y) == w.current(ic::YYYM_B));
            const double off = std::hypot(shownAt.x - m.x, shownAt.y - m.y) / R;
            worst = std::max(worst, off);
            // The program holds the station to the angles as typed; typed to
            // 1e-8 grads they define the generating station to far better
            // than a millionth of R.
            if (off > 1e-3 + 1e-6)
                QFAIL(("a station shown " + std::to_string(off) + " R from the one its angles " +
                       "define: " + w.current(ic::XXXM_B) + ", " + w.current(ic::YYYM_B))
                          .c_str());
            ++shown;
            continue;
        }
        if (w.messages().back().message != testsupport::says::kDangerCircle)
            QFAIL(("refused with " + w.messages().back().message + ": " + w.current(ic::AAA_B) +
                   " " + w.current(ic::BBB_B) + " " + w.current(ic::CCC_B))
                      .c_str());
        ++refused;
        refusedSound += isSound;
        farRefused += isFar;
    }
    qInfo("%d resections: %d shown, %d refused, %d of them sound; %d sound in all; "
          "the worst shown %.2e R off; %d of %d well-conditioned stations 0.1 R or more off the "
          "circle refused",
          draws, shown, refused, refusedSound, sound, worst, farRefused, far);
    QVERIFY(shown > draws / 2);
    QVERIFY2(farRefused * 200 < far,
             "1 in 200 or more of the well-conditioned stations away from the circle refused");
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

// Three vertices on one line as typed, to the millimetre or the centimetre,
// at national grid coordinates and 1 m to 1 km apart, form no triangle:
// refused, every one. The same with the third vertex off the line by a
// millimetre or a centimetre, as typed (a thin but real triangle): computed,
// and the plane at vertex 3 is its elevation.
void Properties::tinVerticesOnALineAreRefused()
{
    Survey survey(73);
    double worst = 0;
    for (int i = 0; i < 20000; ++i) {
        const double unit = i % 2 ? 0.001 : 0.01; // millimetres or centimetres
        const int decimals = i % 2 ? 3 : 2;
        const auto steps = [&](double length) { return std::round(length / unit); };
        // Vertex 2 and a step along the line in whole units; vertices 1 and 3
        // whole multiples of it away.
        const Point p2 = survey.station();
        const double length = survey.uniform(1, 50);
        const double turn = survey.uniform(0, 2 * kPi);
        const double sx = steps(length * std::sin(turn)), sy = steps(length * std::cos(turn));
        const double k1 = std::round(survey.uniform(1, 20)),
                     k3 = -std::round(survey.uniform(1, 20));
        const double x2 = steps(p2.x), y2 = steps(p2.y);
        const double xs[] = {x2 + k1 * sx, x2, x2 + k3 * sx},
                     ys[] = {y2 + k1 * sy, y2, y2 + k3 * sy};
        // Off the line by one unit of the typing across it: in X where the
        // line runs more along Y, else in Y.
        const bool acrossX = std::fabs(sx) < std::fabs(sy);
        for (bool thin : {false, true}) {
            const double off = thin ? 1 : 0;
            const double x3 = xs[2] + (acrossX ? off : 0), y3 = ys[2] + (acrossX ? 0 : off);
            FakeForm w = testsupport::tinWindow();
            const ControlName xyz[3][3] = {{tc::Text1, tc::Text2, tc::Text3},
                                           {tc::Text4, tc::Text5, tc::Text6},
                                           {tc::Text7, tc::Text8, tc::Text9}};
            const double x[] = {xs[0], xs[1], x3}, y[] = {ys[0], ys[1], y3};
            const double z[] = {123.45, 125.49, 138.02};
            for (int k = 0; k < 3; ++k) {
                w.type(xyz[k][0], typed(x[k] * unit, decimals));
                w.type(xyz[k][1], typed(y[k] * unit, decimals));
                w.type(xyz[k][2], typed(z[k], 2));
            }
            w.type(tc::Text10, typed(x3 * unit, decimals));
            w.type(tc::Text11, typed(y3 * unit, decimals));
            tin::compute(w);
            const std::string what = w.current(tc::Text1) + " " + w.current(tc::Text2) + ", " +
                                     w.current(tc::Text4) + " " + w.current(tc::Text5) + ", " +
                                     w.current(tc::Text7) + " " + w.current(tc::Text8);
            if (!thin) {
                if (w.messages().size() != 1 ||
                    w.messages()[0].message != testsupport::says::kNotATriangle)
                    QFAIL(
                        ("vertices on a line give " + w.current(tc::Text12) + ": " + what).c_str());
                continue;
            }
            // A thin triangle's plane is steep across it, and the roundings
            // of its constant D weigh the more: to some micrometres here.
            const double miss = std::fabs(number(w, tc::Text12) - z[2]);
            worst = std::max(worst, miss);
            if (!w.messages().empty() || !(miss <= 1e-4))
                QFAIL(("a thin triangle gives " + w.current(tc::Text12) + ": " + what).c_str());
        }
    }
    qInfo("the plane of a thin triangle at its vertex: %.1e off its elevation at worst", worst);
}

QTEST_APPLESS_MAIN(Properties)
#include "test_properties.moc"
