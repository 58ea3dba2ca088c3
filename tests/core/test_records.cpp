// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The record that Ctrl+Shift+C copies from each computation's window, over a
// recording fake of the window: its lines after a worked example; which of
// its texts a spreadsheet gets as numbers, and its HTML table.
#include "core/record.h"
#include "core/spreadsheet_number.h"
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

// The order of the values matters: afterAWorkedExample casts one to an index into its array of
// input lists, so Side must stay 2 to pick c::kSideInputs, for instance.
enum class Computation { Tin, Forward, Side, Resection };

} // namespace

// QTest keeps column values as QVariant, which needs the enum known to Qt's type system. The macro
// specializes a global template, so it stands outside the unnamed namespace and before the first
// addColumn.
Q_DECLARE_METATYPE(Computation)

class Records : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls the slot ending in _data first, then runs the slot of the same name once for
    // each row it added.
    void afterAWorkedExample_data();
    void afterAWorkedExample();
    void spreadsheetNumbers_data();
    void spreadsheetNumbers();
    void htmlTable();
};

// Expected lines hold a title, then name, tab and text for each field. The TIN row types 11 texts
// and expects 13 lines: the title, the 11 inputs and the elevation found.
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
    // The errors are the differences of the two solutions in seven significant digits:
    // 1028.95964597913 - 1028.95954822795 gives 0.00009775118. The angle at Μ is compared as the
    // window writes it, not as the round 90 that 200 - 50 - 60 would give.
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
    // γ is left empty and completed: 400 - 129.1628 - 145.0897 is 125.7475, near the expected
    // text. Unlike the coordinates, α and β do not keep their typed text here; 129.1628 comes back
    // as 129.162796031825, so the record must be taken from the window after the computation.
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

// Types a row's texts into a fresh fake window, runs the command on it and compares the record
// line by line. The record functions receive only the window, so they can report only what it
// holds.
void Records::afterAWorkedExample()
{
    QFETCH(Computation, computation);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, lines);

    const bool tin = computation == Computation::Tin;
    FakeForm w = tin ? testsupport::tinWindow() : testsupport::intersectionWindow();
    // Listed in the order of Computation, whose value is the index.
    const std::span<const ControlName> inputs[] = {t::kInputs, c::kForwardInputs, c::kSideInputs,
                                                   c::kResectionInputs};
    const auto which = static_cast<std::size_t>(computation);
    // Must come before the loop: with more texts than controls the loop would index past the end
    // of the span, and with fewer some inputs would silently stay untyped.
    QCOMPARE(qsizetype(inputs[which].size()), typed.size());
    for (qsizetype i = 0; i < typed.size(); ++i)
        w.type(inputs[which][std::size_t(i)], typed[i].toStdString());

    intersection::State s;
    Record record;
    // In each case the command runs before the record is built, because the results and completed
    // angles reach the window only through the command.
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
    // Checked before the lines, so that a run that showed a message fails here and not as a
    // puzzling difference in the text.
    QVERIFY(w.messages().empty());
    QVERIFY(w.unknownControls().empty());

    // One line per field, each ended by a line feed.
    const QString text = QString::fromStdString(record.toText());
    // This makes sure that the character chopped off below is the line feed. Without the chop,
    // split would return an extra empty string after the last line.
    QVERIFY(text.endsWith('\n'));
    QCOMPARE(text.chopped(1).split('\n'), lines);
}

void Records::spreadsheetNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value"); // the cell's value; none for a text cell
    // The text is also the row's name, so a failure shows it directly.
    const auto number = [](const char* text, const char* value) {
        QTest::newRow(text) << QString::fromUtf8(text) << QString(value);
    };
    // Takes a separate name because an empty text or a stray blank would be hard to recognise in a
    // report. The null QString marks the row as a text cell.
    const auto text = [](const char* name, const char* shown) {
        QTest::newRow(name) << QString::fromUtf8(shown) << QString();
    };
    // As the program writes them, and as they are typed.
    number("412345.678", "412345.678");
    number("70.0000041561584", "70.0000041561584");
    number("0.0002061831", "0.0002061831");
    number("1E+15", "1E+15");
    number("2.5E-07", "2.5E-07");
    number("-4523456.78945612", "-4523456.78945612");
    // Fifteen significant digits are the longest accepted here; the same digits with a 6 added are
    // expected to stay text further down.
    number("123456789012345", "123456789012345");
    // Rounding to 15 digits pushes this text slightly above the largest double,
    // 1.7976931348623157E+308, so a plain conversion would overflow. It must still count as a
    // number.
    number("1.79769313486232E+308", "1.79769313486232E+308"); // the largest double, as written
    // Just above the smallest normal double, about 2.2250738585072014E-308. The last row of this
    // table, ending in 072E-308, lies just below it and is refused.
    number("2.2250738585073E-308", "2.2250738585073E-308");
    number("412360.0", "412360");
    number("7.50", "7.5");
    number("1000.00", "1000");
    number("+5", "5");
    number(".5", "0.5");
    number("5.", "5");
    number("007", "7");
    number("-0", "0");
    number("0", "0");
    number("1e5", "100000");
    number("5e-2", "0.05");
    // Twenty-two digits are typed but only one is significant, so the limit on digits must not
    // count trailing zeros.
    number("1000000000000000000000", "1E+21");
    number("0.100000000000000000000000", "0.1");
    // Not exactly a number: a blank, a unit, a comma, anything more.
    text("unit", "7.50 m");
    text("comma", "12,5");
    text("blank inside", "1 000");
    text("blank before", " 5");
    text("blank after", "5 ");
    text("empty", "");
    text("no angle yet", ".....?");
    text("point alone", ".");
    text("sign alone", "-");
    text("exponent without digits", "1e");
    text("exponent sign without digits", "1e+");
    text("exponent alone", "e5");
    text("two points", "1.2.3");
    text("two signs", "--5");
    text("hexadecimal", "0x10");
    text("formula", "=1+1");
    text("Arabic-Indic digits", "١٢");
    text("full-width digit", "５");
    text("infinity", "inf");
    // Not a number that a double, or a spreadsheet, holds as shown.
    text("16 significant digits", "1234567890123456");
    text("beyond the double range", "1e400");
    text("below the smallest double", "1e-400");
    text("the smallest double", "-4.94065645841247E-324");
    text("the smallest normal double, as written", "2.2250738585072E-308");
}

void Records::spreadsheetNumbers()
{
    QFETCH(QString, text);
    QFETCH(QString, value);
    const std::optional<std::string> number = numtext::spreadsheetNumber(text.toStdString());
    // Tests isNull, since only the default QString() of a text row means that no number is
    // expected.
    QCOMPARE(number.has_value(), !value.isNull());
    if (number)
        QCOMPARE(QString::fromStdString(*number), value);
}

void Records::htmlTable()
{
    // The title alone in its row, then a name and a text in each; texts as
    // shown, HTML's own characters and the blanks it would drop escaped.
    const Record record{"ΥΠΟΛΟΓΙΣΜΟΣ & <Α>",
                        {{"Χ του Α", "412345.678"},
                         {"γωνία μ", "60 g"},
                         {"σφάλμα ΔΧ", "2.5E-07"},
                         {"Υ του Α", "1  000 "},
                         {"Χ του Β", ""}}};
    const std::string html = record.toHtml();
    // The opening tag of a cell held as text, shared by the title, the names and the texts that
    // are not numbers.
    const QString text = R"(<td sdnum="1033;0;@" style="mso-number-format:'\@'">)";
    // Numeric cells carry the value in sdval and x:num besides the shown text. Only blanks that
    // HTML would collapse or drop are escaped: both in "1  000 " and the one at its end, but not
    // the single blank in "60 g".
    const QStringList rows{
        "<tr>" + text + "ΥΠΟΛΟΓΙΣΜΟΣ &amp; &lt;Α&gt;</td></tr>",
        "<tr>" + text + "Χ του Α</td>" +
            R"(<td sdval="412345.678" sdnum="1033;" x:num="412345.678">412345.678</td></tr>)",
        "<tr>" + text + "γωνία μ</td>" + text + "60 g</td></tr>",
        "<tr>" + text + "σφάλμα ΔΧ</td>" +
            R"(<td sdval="2.5E-07" sdnum="1033;" x:num="2.5E-07">2.5E-07</td></tr>)",
        "<tr>" + text + "Υ του Α</td>" + text + "1&#32;&#32;000&#32;</td></tr>",
        "<tr>" + text + "Χ του Β</td>" + text + "</td></tr>",
    };
    const QString page = QString::fromStdString(html);
    // The Greek texts are UTF-8 bytes, so the page has to name its encoding for a reader to decode
    // them.
    QVERIFY(
        page.contains(R"(<meta http-equiv="content-type" content="text/html; charset=utf-8">)"));
    // The 8 is the length of "<table>" with its line feed. If the tag is missing, indexOf returns
    // -1 and from becomes 7, which the check below catches.
    const qsizetype from = page.indexOf("<table>\n") + 8;
    const qsizetype to = page.indexOf("</table>");
    QVERIFY(from >= 8 && to > from);
    // Skipping empty parts drops the one after the last row's line feed; the comparison still
    // needs each row on a line of its own.
    QCOMPARE(page.mid(from, to - from).split('\n', Qt::SkipEmptyParts), rows);
}

// Supplies main without an application object, which suffices because the window is a fake. The
// .moc include after it is needed as the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(Records)
#include "test_records.moc"
