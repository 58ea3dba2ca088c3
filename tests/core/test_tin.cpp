// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The TIN elevation: the plane through three vertices at a plan position, and
// the window's compute and clear commands over a recording fake.
#include "support/texts.h"
#include "support/windows.h"
#include "tin/elevation.h"
#include "tin/tin_controls.h"

#include <QTest>

using testsupport::FakeForm;
using namespace veltrix;
using namespace veltrix::tin::controls;
namespace says = testsupport::says;

namespace {

// The fields in the order of their numbers, as the window's table names them.
const ControlName kTexts[] = {Text1, Text2, Text3, Text4,  Text5,  Text6,
                              Text7, Text8, Text9, Text10, Text11, Text12};

void typeAll(FakeForm& w, const QStringList& texts)
{
    for (int i = 0; i < texts.size(); ++i)
        w.type(kTexts[i], texts[i].toStdString());
}

} // namespace

class Tin : public QObject {
    Q_OBJECT

private slots:
    void elevation_data();
    void elevation();
    void refusals_data();
    void refusals();
    void computingTwiceWritesTheSameText();
    void clearEmptiesEveryFieldInOrder();
};

void Tin::elevation_data()
{
    QTest::addColumn<QStringList>("fields"); // Text1..Text11
    QTest::addColumn<QString>("z");

    const QStringList simple{"0", "0", "0", "10", "0", "10", "0", "10", "20"};
    QTest::newRow("inside") << (simple + QStringList{"2", "3"}) << "8";
    QTest::newRow("outside, plane extended") << (simple + QStringList{"20", "20"}) << "60";
    QTest::newRow("at vertex 2") << (simple + QStringList{"10", "0"}) << "10";
    // Without the 15-digit round trip of the differences these would show
    // -9.00000000000003 and 0.950000000000001.
    QTest::newRow("round trip of differences, -9")
        << QStringList{"0.8", "0.9", "0.8", "0.7", "0.7", "0.2", "0.4", "0.2", "0.7", "0.7", "0.3"}
        << "-9";
    QTest::newRow("round trip of differences, 0.95")
        << QStringList{"1", "0.7", "0.5", "0.4", "0.3", "0.2", "0.7", "0.4", "0.2", "0.1", "0.7"}
        << "0.95";
    // Through the plane constant D; relative to vertex 1 it would be ...086.
    QTest::newRow("survey coordinates")
        << QStringList{"412345.678", "4523456.789", "123.456", "412375.12", "4523460.25", "124.98",
                       "412360",     "4523490.5",   "126.1",   "412360",    "4523465"}
        << "124.585120401099";
    // Thin but real: vertex 2 is 1 mm off the line of vertices 1 and 3, 1 km
    // apart; the plane is computed, at vertex 2 and between 1 and 3.
    const QStringList thin{"412000", "4523000", "100",     "412300.0008", "4523399.9994",
                           "101",    "412600",  "4523800", "102"};
    QTest::newRow("a vertex 1 mm off a line 1 km long, at the vertex")
        << (thin + QStringList{"412300.0008", "4523399.9994"}) << "101.000000000003";
    QTest::newRow("a vertex 1 mm off a line 1 km long, on the line")
        << (thin + QStringList{"412300", "4523400"}) << "101.000000000002";
    QTest::newRow("comma ends a number, letters are 0")
        << QStringList{"0", "0", "0", "10", "abc", "10", "0", "10", "20", "12,5", "3 m"} << "18";
}

void Tin::elevation()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, z);
    FakeForm w = testsupport::tinWindow();
    typeAll(w, fields);
    w.type(Text12, "stale");
    tin::compute(w);
    QCOMPARE(QString::fromStdString(w.current(Text12)), z);
    QVERIFY(w.messages().empty());
    QVERIFY(w.unknownControls().empty());
}

void Tin::refusals_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("message");

    const QString notTriangle = says::kNotATriangle;
    const QString overflow = says::kOverflow;
    QTest::newRow("all empty") << QStringList{} << notTriangle;
    QTest::newRow("collinear in plan")
        << QStringList{"0", "0", "5", "1", "1", "7", "2", "2", "9", "1", "0"} << notTriangle;
    // On one line as typed; C is no more than the roundings of reading the
    // coordinates and of the differences leave of a zero (-5.2e-9 here,
    // against products of 144.56), and the elevation would be 323678332.47.
    QTest::newRow("collinear to the centimetre")
        << QStringList{"9467417.44", "1887607.91", "123.88", "9467391.44", "1887621.81", "125.49",
                       "9467381.04", "1887627.37", "138.02", "9467414.25", "1887609.61"}
        << notTriangle;
    QTest::newRow("collinear to the millimetre")
        << QStringList{"412345.678", "4523456.789", "100", "412346.293", "4523459.069", "101",
                       "412347.154", "4523462.261", "102", "412346",     "4523460"}
        << notTriangle;
    QTest::newRow("two vertices at one plan position")
        << QStringList{"3", "4", "5", "3", "4", "9", "0", "10", "1", "1", "1"} << notTriangle;
    QTest::newRow("differences beyond the double range")
        << QStringList{"-1e400", "0", "0", "1e400", "0", "0", "0", "1", "0", "0", "0"} << overflow;
    QTest::newRow("normal beyond the double range")
        << QStringList{"1e200", "0", "1e200", "0", "0", "0", "0", "1e200", "-1e200", "1", "1"}
        << overflow;
    QTest::newRow("elevation beyond the double range")
        << QStringList{"0", "0", "0", "1", "0", "1e300", "0", "1", "0", "1e10", "0"} << overflow;
}

void Tin::refusals()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, message);
    FakeForm w = testsupport::tinWindow();
    typeAll(w, fields);
    w.type(Text12, "124.5");
    tin::compute(w);
    // The field is emptied before the message appears.
    QCOMPARE(w.log(), (std::vector<std::string>{
                          testsupport::set(Text12, ""),
                          testsupport::error(message.toStdString(), "ΥΠΟΛΟΓΙΣΜΟΣ ΥΨΟΜΕΤΡΟΥ ΤΙΝ")}));
}

void Tin::computingTwiceWritesTheSameText()
{
    FakeForm w = testsupport::tinWindow();
    typeAll(w, {"412345.678", "4523456.789", "123.456", "412375.12", "4523460.25", "124.98",
                "412360", "4523490.5", "126.1", "412360", "4523465"});
    tin::compute(w);
    const auto first = w.controls();
    tin::compute(w);
    QVERIFY(w.controls() == first);
    QCOMPARE(w.events.size(), std::size_t(2));
    QCOMPARE(w.events[0], w.events[1]);
}

void Tin::clearEmptiesEveryFieldInOrder()
{
    FakeForm w = testsupport::tinWindow();
    typeAll(w, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"});
    tin::clear(w);
    std::vector<std::string> expected;
    for (ControlName field : kTexts) {
        expected.push_back(testsupport::set(field, ""));
        QCOMPARE(w.current(field), std::string());
    }
    QCOMPARE(w.log(), expected);
}

QTEST_APPLESS_MAIN(Tin)
#include "test_tin.moc"
