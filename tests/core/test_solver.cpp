// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The two-sided forward-intersection solver over the window's record.
#include "intersection/angles.h"
#include "intersection/solver.h"
#include "support/exact.h"
#include "support/fake_form.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace veltrix::intersection;
using testsupport::RecordingSink;

namespace {

// Fills only the six inputs. Angles are given in grads and stored in radians through the program's
// own gradsToRadians, so the tests feed the solver the same conversion.
State record(double xa, double ya, double xb, double yb, double alphaGrads, double betaGrads)
{
    State s;
    s.XA = xa;
    s.YA = ya;
    s.XB = xb;
    s.YB = yb;
    s.ALPHA = gradsToRadians(alphaGrads);
    s.BETA = gradsToRadians(betaGrads);
    return s;
}

// NaN cannot be confused with a coordinate, but it never equals itself, so near has to recognise
// it with std::isnan.
constexpr double kNotGiven = std::numeric_limits<double>::quiet_NaN();

// `expected` is given to `decimals` places; NaN when the example gives none.
bool near(double actual, double expected, int decimals)
{
    // Allows half a unit of the last given place: 6 decimals accept an error of 0.0000005. A NaN
    // result fails against a given value, since comparisons with NaN are false.
    return std::isnan(expected) || std::fabs(actual - expected) <= 0.5 * std::pow(10.0, -decimals);
}

} // namespace

class Solver : public QObject {
    Q_OBJECT

private slots:
    void examples_data();
    void examples();
    void baseLineParallelToAnAxis_data();
    void baseLineParallelToAnAxis();
    void noFiniteSolution_data();
    void noFiniteSolution();
};

// A row that gives no coordinates has 0 decimals only to fill the column; near accepts NaN before
// using it.
void Solver::examples_data()
{
    QTest::addColumn<QVector<double>>("input");    // XA, YA, XB, YB, alpha, beta (grads)
    QTest::addColumn<QVector<double>>("solution"); // XM1, YM1, XM2, YM2
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QVector<double>>("discrepancy"); // DX, DY
    QTest::addColumn<int>("discrepancyDecimals");

    QTest::newRow("A below B") << QVector<double>{1000, 1000, 1100, 1050, 50, 60}
                               << QVector<double>{1028.959646, 1086.878740, 1028.959548,
                                                  1086.878579}
                               << 6 << QVector<double>{0.0000978, 0.000161} << 7;
    QTest::newRow("survey decimals")
        << QVector<double>{2000.123, 3000.456, 2600.789, 2900.321, 72.3456, 68.1234}
        << QVector<double>{kNotGiven, kNotGiven, kNotGiven, kNotGiven} << 0
        << QVector<double>{0.0053, 0.0084} << 4;
    // The first example with A and B exchanged, so M falls on the other side of the line. The two
    // positions mirror each other through the midpoint (1050, 1025): 1028.96 + 1071.04 is 2100.
    QTest::newRow("points swapped, bearing beyond a full circle")
        << QVector<double>{1100, 1050, 1000, 1000, 50, 60}
        << QVector<double>{1071.040546, 963.121068, 1071.040186, 963.121831} << 6
        << QVector<double>{0.00036, 0.00076} << 5;
    // Y differs by only 0.001 over 100 in X, and the two solutions already drift 0.15 apart.
    QTest::newRow("nearly parallel to the X axis")
        << QVector<double>{0, 0, 100, 0.001, 50, 50}
        << QVector<double>{kNotGiven, kNotGiven, kNotGiven, kNotGiven} << 0
        << QVector<double>{0.15, 0.15} << 2;
    // The solutions disagree by hundreds of units, 1548.53 - 651.47 = 897.06, yet the solver must
    // return true: a large discrepancy is a result to report, not a failure.
    QTest::newRow("negative angle at A") << QVector<double>{1000, 1000, 1100, 1050, -50, 60}
                                         << QVector<double>{1548.53, 817.16, 651.47, 1282.84} << 2
                                         << QVector<double>{897.06, 465.69} << 2;
}

void Solver::examples()
{
    QFETCH(QVector<double>, input);
    QFETCH(QVector<double>, solution);
    QFETCH(int, decimals);
    QFETCH(QVector<double>, discrepancy);
    QFETCH(int, discrepancyDecimals);

    State s = record(input[0], input[1], input[2], input[3], input[4], input[5]);
    // The solver writes its results into the same State, so a copy is kept to compare the inputs
    // with afterwards.
    const State before = s;
    RecordingSink sink;
    QVERIFY(YPOLOG_EMPROS(s, sink));
    QVERIFY(sink.shown.empty());
    const double got[] = {s.XM1, s.YM1, s.XM2, s.YM2};
    for (int i = 0; i < 4; ++i)
        QVERIFY2(near(got[i], solution[i], decimals), testsupport::show(got[i]).c_str());
    QVERIFY2(near(s.DX, discrepancy[0], discrepancyDecimals), testsupport::show(s.DX).c_str());
    QVERIFY2(near(s.DY, discrepancy[1], discrepancyDecimals), testsupport::show(s.DY).c_str());
    // The discrepancies are those of the two solutions, rounded to single.
    QCOMPARE_EXACT(s.DX, single(std::fabs(s.XM2 - s.XM1)));
    // Compared exactly: the difference is taken in double and rounded to single only once, at the
    // end.
    QCOMPARE_EXACT(s.DY, single(std::fabs(s.YM2 - s.YM1)));
    // Inputs stay as stored.
    QCOMPARE_EXACT(s.XA, before.XA);
    QCOMPARE_EXACT(s.YB, before.YB);
    QCOMPARE_EXACT(s.ALPHA, before.ALPHA);
    QCOMPARE_EXACT(s.BETA, before.BETA);
}

void Solver::baseLineParallelToAnAxis_data()
{
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    QTest::addColumn<double>("alpha");
    QTest::addColumn<double>("beta");

    // B due +Y of A was 0/0 on the side from A; due -Y and due +-X one side
    // collapsed onto A or B.
    QTest::newRow("B due +Y") << 0.0 << 250.0 << 50.0 << 50.0;
    QTest::newRow("B due -Y") << 0.0 << -250.0 << 50.0 << 60.0;
    QTest::newRow("B due +X") << 250.0 << 0.0 << 70.0 << 40.0;
    QTest::newRow("B due -X") << -250.0 << 0.0 << 30.0 << 80.0;
    QTest::newRow("B due +Y, short") << 0.0 << 0.75 << 120.0 << 30.0;
}

void Solver::baseLineParallelToAnAxis()
{
    QFETCH(double, dx);
    QFETCH(double, dy);
    QFETCH(double, alpha);
    QFETCH(double, beta);
    // Coordinates of realistic size. Adding a dx or dy of 0 leaves the value unchanged, so the
    // line is exactly parallel to the axis.
    const double xa = 412345.678, ya = 4523456.789;
    State s = record(xa, ya, xa + dx, ya + dy, alpha, beta);
    RecordingSink sink;
    QVERIFY(YPOLOG_EMPROS(s, sink));

    // M with the true pi: on the left of A->B, at the sine-rule distance.
    const double pi = std::acos(-1.0);
    const double length = std::hypot(dx, dy);
    const double a = alpha * pi / 200, b = beta * pi / 200;
    // The bearing is measured from +Y towards +X, hence atan2(dx, dy), and subtracting a turns
    // left. For B 250 due +Y with 50 and 50 grads, the bearing is -45 degrees and fromA 176.78, so
    // M lies at A + (-125, 125).
    const double toM = std::atan2(dx, dy) - a;
    const double fromA = length * std::sin(b) / std::sin(a + b);
    const double xm = xa + fromA * std::sin(toM), ym = ya + fromA * std::cos(toM);

    // Grows with the base line, because an error in an angle moves M in proportion to it: 0.0025
    // for 250, but 0.0000075 for 0.75.
    const double tolerance = 1e-5 * length;
    QVERIFY2(std::hypot(s.XM1 - xm, s.YM1 - ym) <= tolerance, testsupport::show(s.XM1).c_str());
    QVERIFY2(std::hypot(s.XM2 - xm, s.YM2 - ym) <= tolerance, testsupport::show(s.XM2).c_str());
    QVERIFY(s.DX <= tolerance && s.DY <= tolerance);
}

void Solver::noFiniteSolution_data()
{
    QTest::addColumn<QVector<double>>("input");
    QTest::addColumn<int>("messages");

    // Only coinciding points are expected to show a message; the other rows fail with the return
    // value alone.
    QTest::newRow("A and B coincide") << QVector<double>{1000, 1000, 1000, 1000, 50, 60} << 1;
    QTest::newRow("both angles zero") << QVector<double>{1000, 1000, 1100, 1050, 0, 0} << 0;
    // The angles sum to zero, so the sides from A and B are parallel and never meet.
    QTest::newRow("opposite angles") << QVector<double>{1000, 1000, 1100, 1050, 30, -30} << 0;
    // Both coordinates are finite, but their difference, 3.4e308, overflows a double to infinity.
    QTest::newRow("base line beyond the double range")
        << QVector<double>{-1.7e308, 0, 1.7e308, 1, 50, 60} << 0;
    // Coordinates near 1e100 fit a double, while a single ends near 3.4e38, so DX and DY cannot
    // hold the discrepancy.
    QTest::newRow("discrepancy beyond the single range")
        << QVector<double>{0, 0, 1e100, 1e100, 50, 60} << 0;
}

void Solver::noFiniteSolution()
{
    QFETCH(QVector<double>, input);
    QFETCH(int, messages);
    State s = record(input[0], input[1], input[2], input[3], input[4], input[5]);
    // A marker set before the call, so that a partial write by a failing run is noticed. 7 is
    // exact in single too, which lets DX and DY be compared with 7.0.
    s.XM1 = s.YM1 = s.XM2 = s.YM2 = 7;
    s.DX = s.DY = 7;
    RecordingSink sink;
    QVERIFY(!YPOLOG_EMPROS(s, sink));
    QCOMPARE(int(sink.shown.size()), messages);
    // Nothing is produced.
    for (double v : {s.XM1, s.YM1, s.XM2, s.YM2, double(s.DX), double(s.DY)})
        QCOMPARE_EXACT(v, 7.0);
}

QTEST_APPLESS_MAIN(Solver)
#include "test_solver.moc"
