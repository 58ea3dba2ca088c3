// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Angle units, the closure test of angle sums, and the bearing.
#include "core/numtext.h"
#include "intersection/angles.h"
#include "intersection/station_check.h"
#include "support/exact.h"
#include "support/fake_form.h"

#include <QTest>

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace veltrix;
using namespace veltrix::intersection;
using testsupport::Message;
using testsupport::RecordingSink;

namespace {

// A stored angle read from the grads that a field holds.
float stored(double grads) { return gradsToRadians(grads); }

} // namespace

class Angles : public QObject {
    Q_OBJECT

private slots:
    void conversions_data();
    void conversions();
    void singleRange();
    void bearing_data();
    void bearing();
    void coincidentPoints();
    void bearingGradient_data();
    void bearingGradient();
    void closure_data();
    void closure();
    void closureOfTypedAndCompletedSets();
};

void Angles::conversions_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<float>("radians");
    QTest::addColumn<QString>("shown");

    QTest::newRow("quarter circle") << "100" << 1.57079506f << "100.000003769053";
    QTest::newRow("50") << "50" << 0.785397530f << "50.0000018845267";
    QTest::newRow("half circle") << "200" << 3.14159012f << "200.000007538107";
    QTest::newRow("negative") << "-50" << -0.785397530f << "-50.0000018845267";
    QTest::newRow("zero") << "0" << 0.0f << "0";
    QTest::newRow("empty") << "" << 0.0f << "0";
    QTest::newRow("no number") << "g" << 0.0f << "0";
}

void Angles::conversions()
{
    QFETCH(QString, field);
    QFETCH(float, radians);
    QFETCH(QString, shown);
    const float r = gradsToRadians(numtext::readNumber(field.toStdString()));
    QCOMPARE_EXACT(r, radians);
    QCOMPARE(QString::fromStdString(numtext::writeDouble(radiansToGrads(r))), shown);
}

void Angles::singleRange()
{
    // 2e40 grads is still a single in radians; 3e40 grads is not.
    QVERIFY(std::isfinite(gradsToRadians(2e40)));
    QVERIFY(std::isinf(gradsToRadians(3e40)));
    QVERIFY(std::isinf(gradsToRadians(-DBL_MAX)));
    // The edge of the single range: half a unit in the last place above the
    // largest single rounds to infinity, anything below it to the largest.
    const double edge = double(FLT_MAX) + 0x1p103;
    QCOMPARE_EXACT(single(std::nextafter(edge, 0.0)), FLT_MAX);
    QVERIFY(std::isinf(single(edge)));
    QCOMPARE_EXACT(single(-std::nextafter(edge, 0.0)), -FLT_MAX);
    QVERIFY(std::isnan(single(std::numeric_limits<double>::quiet_NaN())));
}

void Angles::bearing_data()
{
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    QTest::addColumn<float>("bearing");

    QTest::newRow("+Y") << 0.0 << 1.0 << 0.0f;
    QTest::newRow("+X") << 1.0 << 0.0 << 1.57079506f;
    QTest::newRow("-Y") << 0.0 << -1.0 << 3.14159012f;
    QTest::newRow("-X") << -1.0 << 0.0 << 4.71238518f;
    QTest::newRow("first quadrant") << 1.0 << 1.0 << 0.785398185f;
    QTest::newRow("second quadrant") << 1.0 << -1.0 << 2.35619187f;
    QTest::newRow("third quadrant") << -1.0 << -1.0 << 3.92698812f;
    QTest::newRow("fourth quadrant") << -1.0 << 1.0 << 5.49778175f;
    // The exact arctangent meets offsets built on PI_APPROX: not continuous.
    QTest::newRow("just north of +X") << 1.0 << 1e-9 << 1.57079637f;
    QTest::newRow("just south of +X") << 1.0 << -1e-9 << 1.57079363f;
    QTest::newRow("just north of -X") << -1.0 << 1e-9 << 4.71238375f;
    QTest::newRow("just south of -X") << -1.0 << -1e-9 << 4.71238613f;
    QTest::newRow("just west of +Y, above the full circle") << -1e-9 << 1.0 << 6.28318024f;
    QTest::newRow("survey distances") << 100.0 << 50.0 << 1.10714877f;
}

void Angles::bearing()
{
    QFETCH(double, dx);
    QFETCH(double, dy);
    QFETCH(float, bearing);
    // From the origin and from a survey-sized point, where the differences
    // are the same doubles.
    for (double x0 : {0.0, 1000.0}) {
        const double x1 = x0, y1 = x0, x2 = x0 + dx, y2 = x0 + dy;
        if (x2 - x1 != dx || y2 - y1 != dy)
            continue;
        RecordingSink sink;
        QCOMPARE_EXACT(YPOLOGISMOS_G(x1, y1, x2, y2, sink), bearing);
        QVERIFY(sink.shown.empty());
    }
    QCOMPARE(QString::fromStdString(numtext::writeDouble(radiansToGrads(0.785398185f))),
             QString("50.0000436246069"));
}

void Angles::coincidentPoints()
{
    RecordingSink sink;
    const double x = 412345.678, y = 4523456.789;
    QCOMPARE_EXACT(YPOLOGISMOS_G(x, y, x, y, sink), 0.0f);
    QVERIFY(
        (sink.shown == std::vector<Message>{{"ΑΠΡΟΣΔΙΟΡΙΣΤΟ ΣΗΜΕΙΟ", "ΥΠΟΛΟΓΙΣΜΟΣ ΑΛΛΗΛΟΤΟΜΙΑΣ"}}));
    // Points that differ at all are not coincident.
    const double next = std::nextafter(x, 0.0);
    QCOMPARE_EXACT(YPOLOGISMOS_G(x, y, next, y, sink), 4.71238518f);
    QCOMPARE(sink.shown.size(), std::size_t(1));
}

// The gradient that the resection's station check takes for a bearing is
// the way the program's bearing turns as the station moves: the central
// differences of YPOLOGISMOS_G, moving the station a unit each way along X
// and along Y, in every quadrant.
void Angles::bearingGradient_data()
{
    QTest::addColumn<double>("dx"); // from the station to the point
    QTest::addColumn<double>("dy");

    QTest::newRow("+X +Y") << 600.0 << 800.0;
    QTest::newRow("+X -Y") << 800.0 << -600.0;
    QTest::newRow("-X -Y") << -300.0 << -950.0;
    QTest::newRow("-X +Y") << -990.0 << 140.0;
}

void Angles::bearingGradient()
{
    QFETCH(double, dx);
    QFETCH(double, dy);
    const double x = 412345.678, y = 4523456.789; // the station
    RecordingSink sink;
    const auto bearing = [&](double sx, double sy) {
        return double(YPOLOGISMOS_G(sx, sy, x + dx, y + dy, sink));
    };
    const Gradient g = veltrix::intersection::bearingGradient(dx, dy);
    const double byX = (bearing(x + 1, y) - bearing(x - 1, y)) / 2;
    const double byY = (bearing(x, y + 1) - bearing(x, y - 1)) / 2;
    QVERIFY2(std::fabs(byX - g.x) <= 1e-3 * std::fabs(g.x), std::to_string(byX / g.x).c_str());
    QVERIFY2(std::fabs(byY - g.y) <= 1e-3 * std::fabs(g.y), std::to_string(byY / g.y).c_str());
    QVERIFY(sink.shown.empty());
}

void Angles::closure_data()
{
    QTest::addColumn<double>("circle");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<bool>("closes");

    QTest::newRow("60 + 70 + 70") << PI_APPROX << 70.0 << 60.0 << 70.0 << true;
    QTest::newRow("71 misses a grad") << PI_APPROX << 71.0 << 60.0 << 70.0 << false;
    QTest::newRow("a thousandth too much") << PI_APPROX << 70.001 << 60.0 << 70.0 << false;
    QTest::newRow("a thousandth too little") << PI_APPROX << 69.999 << 60.0 << 70.0 << false;
    QTest::newRow("a hundred-thousandth is within single precision")
        << PI_APPROX << 70.00001 << 60.0 << 70.0 << true;
    QTest::newRow("100 + 150 + 150") << FULL_CIRCLE << 150.0 << 100.0 << 150.0 << true;
    QTest::newRow("100 + 150 + 160") << FULL_CIRCLE << 150.0 << 100.0 << 160.0 << false;
    QTest::newRow("resection, a thousandth") << FULL_CIRCLE << 150.001 << 100.0 << 150.0 << false;
    QTest::newRow("outside the triangle") << FULL_CIRCLE << 42.9553 << 319.6112 << 37.4335 << true;
    QTest::newRow("a negative angle") << PI_APPROX << 250.0 << -50.0 << 0.0 << true;
    // Two single units in the last place of angles of ten million grads are
    // two grads; the tolerance stays that of angles within the full circle,
    // and a sum that misses by a grad is refused at this size too.
    QTest::newRow("a grad off at ten million grads, half circle")
        << PI_APPROX << 10000000.0 << -9999860.0 << 61.0 << false;
    QTest::newRow("a grad off at ten million grads, full circle")
        << FULL_CIRCLE << -9999854.9103 << 10000129.1628 << 126.7475 << false;
}

void Angles::closure()
{
    QFETCH(double, circle);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(bool, closes);
    const float x = stored(a), y = stored(b), z = stored(c);
    const float sum = single((double(x) + double(y)) + double(z));
    QCOMPARE(veltrix::intersection::closes(sum, circle, x, y, z), closes);
}

void Angles::closureOfTypedAndCompletedSets()
{
    std::mt19937_64 rng(400);
    std::uniform_int_distribution<int> tenThousandths(1, 1999999);
    std::uniform_real_distribution<double> wide(-1e6, 1e6);
    std::uniform_int_distribution<int> decade(-30, 38);
    for (int i = 0; i < 100000; ++i) {
        // Typed grads, to four decimals, that add up to exactly 200 or 400.
        for (double circle : {PI_APPROX, FULL_CIRCLE}) {
            const int total = circle == PI_APPROX ? 2000000 : 4000000;
            int p = tenThousandths(rng) % (total - 1) + 1;
            int q = tenThousandths(rng) % (total - p);
            if (q == 0)
                q = 1;
            const int r = total - p - q;
            const auto grads = [](int n) {
                return numtext::readNumber(std::to_string(n / 10000) + "." +
                                           std::to_string(10000 + n % 10000).substr(1));
            };
            const float x = stored(grads(p)), y = stored(grads(q)), z = stored(grads(r));
            const float sum = single((double(x) + double(y)) + double(z));
            if (!closes(sum, circle, x, y, z))
                QFAIL(
                    ("typed set refused: " + std::to_string(p) + " " + std::to_string(q)).c_str());
            // The same set a thousandth of a grad off.
            const float off = stored(grads(r) + 0.001);
            if (closes(single((double(x) + double(y)) + double(off)), circle, x, y, off))
                QFAIL(("miss accepted: " + std::to_string(p) + " " + std::to_string(q)).c_str());
        }
        // Any two angles, also huge and negative ones, and the third one
        // completed from the circle: the set closes when the completed angle
        // is held finer than the tolerance, within two full circles, and the
        // others are below 10^8 radians, where the double subtraction that
        // completes it rounds finer still. (Otherwise the roundings are
        // larger, and the set closes only when they happen to be small.)
        const double circle = i % 2 ? PI_APPROX : FULL_CIRCLE;
        // Half the time the second one nearly cancels the first.
        const float x = single(wide(rng) * std::pow(10.0, decade(rng)) * 1e-6);
        const float y = i % 4 < 2 ? single(wide(rng) * std::pow(10.0, decade(rng)) * 1e-6)
                                  : single(wide(rng) * 1e-5 - double(x));
        const float z = single((circle - double(x)) - double(y));
        if (!(std::fabs(z) <= 2 * FULL_CIRCLE && std::fabs(x) <= 1e8 && std::fabs(y) <= 1e8))
            continue;
        const float sum = single((double(x) + double(y)) + double(z));
        if (!closes(sum, circle, x, y, z))
            QFAIL(("completed set refused: " + testsupport::show(x) + " " + testsupport::show(y))
                      .c_str());
    }
}

QTEST_APPLESS_MAIN(Angles)
#include "test_angles.moc"
