// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The record that Ctrl+Shift+C copies from each computation's window, over a
// recording fake of the window: its lines after a worked example.
#include "intersection/commands.h"
#include "intersection/main_form_controls.h"
#include "support/windows.h"
#include "tin/elevation.h"
#include "tin/tin_controls.h"

#include <QTest>

#include <span>
#include <string>

using testsupport::FakeForm;
using namespace veltrix;
namespace c = veltrix::intersection::controls;
namespace t = veltrix::tin::controls;

namespace {

// The values serve as indexes into the inputs array of afterAWorkedExample(), so the order here
// and the order there must change together.
enum class Computation { Tin, Forward, Side, Resection };

} // namespace

// Lets a QVariant carry the enum, which addColumn and QFETCH need. The macro specializes a Qt
// template and has to stand at global scope, so it comes after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Computation)

class Records : public QObject {
    Q_OBJECT

private slots:
    void afterAWorkedExample_data();
    void afterAWorkedExample();
};

// Each row gives the texts to type and the complete record expected after the run. A record starts
// with a title, followed by one line per field with label and text separated by a tab. Inputs come
// first and results last, and angles that the command rewrites appear in their rewritten form.
void Records::afterAWorkedExample_data()
{
    QTest::addColumn<Computation>("computation");
    QTest::addColumn<QStringList>("typed"); // the inputs, in the order the command reads them
    QTest::addColumn<QStringList>("lines");

    // Each example has one field typed with more than its number needs: the
    // record copies it as typed, as the window shows it.
    // clang-format off
    QTest::newRow("TIN elevation")
        << Computation::Tin
        << QStringList{"412345.678", "4523456.789", "123.456", "412375.12", "4523460.25", "124.98",
                       "412360", "4523490.5", "126.1", "412360.0", "4523465"}
        << QStringList{"ΥΠΟΛΟΓΙΣΜΟΣ ΥΨΟΜΕΤΡΟΥ ΤΙΝ",
                       "Χ του σημείου 1\t412345.678",
                       "Υ του σημείου 1\t4523456.789",
                       "Ζ του σημείου 1\t123.456",
                       "Χ του σημείου 2\t412375.12",
                       "Υ του σημείου 2\t4523460.25",
                       "Ζ του σημείου 2\t124.98",
                       "Χ του σημείου 3\t412360",
                       "Υ του σημείου 3\t4523490.5",
                       "Ζ του σημείου 3\t126.1",
                       "Χ του σημείου 4\t412360.0",
                       "Υ του σημείου 4\t4523465",
                       "ζητούμενο Ζ\t124.585120401099"};
    // XA is typed as 1000.00 and stays so in the record, although it reads as the same number as
    // 1000. The angles stay 50 and 60 because this command does not write them back. The last two
    // lines are the differences of the solutions, such as 1028.95964597913 - 1028.95954822795 =
    // 0.00009775118.
    QTest::newRow("forward intersection")
        << Computation::Forward << QStringList{"1000.00", "1000", "1100", "1050", "50", "60"}
        << QStringList{"ΥΠΟΛΟΓΙΣΜΟΣ ΕΜΠΡΟΣΘΟΤΟΜΙΑΣ",
                       "Χ του Α\t1000.00",
                       "Υ του Α\t1000",
                       "Χ του Β\t1100",
                       "Υ του Β\t1050",
                       "γωνία α\t50",
                       "γωνία β\t60",
                       "γωνία στο Μ\t89.9999988896835",
                       "Χ του Μ, επίλυση με γωνία α\t1028.95964597913",
                       "Υ του Μ, επίλυση με γωνία α\t1086.87874028272",
                       "Χ του Μ, επίλυση με γωνία β\t1028.95954822795",
                       "Υ του Μ, επίλυση με γωνία β\t1086.87857923367",
                       "σφάλμα ΔΧ\t0.00009775118",
                       "σφάλμα ΔΥ\t0.0001610491"};
    // α empty and completed; μ keeps its text as typed; the solution with β
    // comes first, as the tab shows it.
    QTest::newRow("side intersection")
        << Computation::Side << QStringList{"1000", "1000", "1100", "1050", "", "60 g", "70"}
        << QStringList{"ΥΠΟΛΟΓΙΣΜΟΣ ΠΛΑΓΙΟΤΟΜΙΑΣ",
                       "Χ του Α\t1000",
                       "Υ του Α\t1000",
                       "Χ του Β\t1100",
                       "Υ του Β\t1050",
                       "γωνία α\t70.0000041561584",
                       "γωνία μ\t60 g",
                       "γωνία β\t69.999996567053",
                       "Χ του Μ, επίλυση με γωνία β\t1000.93464175358",
                       "Υ του Μ, επίλυση με γωνία β\t1123.13004665618",
                       "Χ του Μ, επίλυση με γωνία α\t1000.93484793668",
                       "Υ του Μ, επίλυση με γωνία α\t1123.13029461574",
                       "σφάλμα ΔΧ\t0.0002061831",
                       "σφάλμα ΔΥ\t0.0002479596"};
    // The coordinate 500.0 is copied as typed, but the angles are not: the resection writes them
    // back, so 129.1628 becomes 129.162796031825. The empty gamma is completed as 400 - 129.1628 -
    // 145.0897 = 125.7475 and shown as 125.747501245466.
    QTest::newRow("resection")
        << Computation::Resection
        << QStringList{"500.0", "1000", "900", "300", "100", "200", "129.1628", "145.0897", ""}
        << QStringList{"ΥΠΟΛΟΓΙΣΜΟΣ ΟΠΙΣΘΟΤΟΜΙΑΣ",
                       "Χ του Α\t500.0",
                       "Υ του Α\t1000",
                       "Χ του Β\t900",
                       "Υ του Β\t300",
                       "Χ του Γ\t100",
                       "Υ του Γ\t200",
                       "γωνία α\t129.162796031825",
                       "γωνία β\t145.089702620712",
                       "γωνία γ\t125.747501245466",
                       "γωνία τριγώνου στο Α\t62.5666498800543",
                       "γωνία τριγώνου στο Β\t74.8667077779982",
                       "γωνία τριγώνου στο Γ\t62.5666422909488",
                       "Χ του Μ\t479.999949731894",
                       "Υ του Μ\t500.000023272271"};
    // clang-format on
}

// Types the inputs, runs the command and then builds the record from the window. The record
// functions get only the window and not the State, so what they copy is the text in the fields.
void Records::afterAWorkedExample()
{
    QFETCH(Computation, computation);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, lines);

    const bool tin = computation == Computation::Tin;
    FakeForm w = tin ? testsupport::tinWindow() : testsupport::intersectionWindow();
    // Entries stand in the order of Computation, as the enum value selects one of them below.
    const std::span<const ControlName> inputs[] = {t::kInputs, c::kForwardInputs, c::kSideInputs,
                                                   c::kResectionInputs};
    const auto which = static_cast<std::size_t>(computation);
    // Must come before the loop: a row with more texts than the command has inputs would otherwise
    // index past the end of the span.
    QCOMPARE(qsizetype(inputs[which].size()), typed.size());
    for (qsizetype i = 0; i < typed.size(); ++i)
        w.type(inputs[which][std::size_t(i)], typed[i].toStdString());

    // Used by the three intersection commands only; the TIN computation works on the window alone.
    intersection::State s;
    std::string record;
    switch (computation) {
    case Computation::Tin:
        tin::compute(w);
        record = tin::record(w);
        break;
    case Computation::Forward:
        intersection::forwardIntersection(w, s);
        record = intersection::forwardRecord(w);
        break;
    case Computation::Side:
        intersection::sideIntersection(w, s);
        record = intersection::sideRecord(w);
        break;
    case Computation::Resection:
        intersection::resection(w, s);
        record = intersection::resectionRecord(w);
        break;
    }
    QVERIFY(w.messages().empty());
    QVERIFY(w.unknownControls().empty());

    // One line per field, each ended by a line feed.
    const QString text = QString::fromStdString(record);
    // Checked first so that the character chopped off next is known to be the line feed. Without
    // the chop, split() would return one more, empty, string after the last line and the lists
    // would differ in length.
    QVERIFY(text.endsWith('\n'));
    QCOMPARE(text.chopped(1).split('\n'), lines);
}

// As the window is a fake, no application object is needed. The .moc include has to follow the
// class, because the generated code refers to Records.
QTEST_APPLESS_MAIN(Records)
#include "test_records.moc"
