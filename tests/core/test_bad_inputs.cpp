// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Texts a surveyor should never type, and some that get pasted all the same,
// in every input field of the four computations, and whole sets of inputs
// that no triangle or station can come of: every run keeps the invariants of
// support/computations.h (a result or one of the program's messages, never a
// text that is not a finite number, nothing touched that is not the
// command's), and the program goes on.
#include "support/computations.h"

#include <QTest>

#include <string>
#include <vector>

using namespace testsupport;

namespace {

// Runs computation k on the texts with every check; a broken one fails the test.
bool holds(std::size_t k, const Texts& texts, std::string& report)
{
    // QVERIFY2 returns from the function it stands in without a value, so it can't be used in this
    // bool helper; a broken check becomes false plus a report for the calling slot.
    try {
        // A new record for each run, so nothing one bad input leaves behind reaches the next.
        veltrix::intersection::State used = usedRecord();
        checkComputation(k, texts, used);
        return true;
    } catch (const Broken& broken) {
        report = broken.report();
        return false;
    }
}

} // namespace

// Qt Test runs each slot once per row of the _data slot of the same name. Both tests start from
// the valid example texts and pass through holds(): one spoils a single field at a time, the other
// replaces a computation's whole set.
class BadInputs : public QObject {
    Q_OBJECT

private slots:
    void inEveryField_data();
    void inEveryField();
    void wholeSets_data();
    void wholeSets();
};

void BadInputs::inEveryField_data()
{
    // Bytes rather than QString, so that NULs and raw UTF-8 sequences reach the field unchanged.
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("1 MB of digits pasted") << QByteArray(1 << 20, '7');
    QTest::newRow("1 MB of text pasted") << QByteArray("12.5 ") + QByteArray(1 << 20, 'x');
    QTest::newRow("1e400") << QByteArray("1e400");
    QTest::newRow("-1e400") << QByteArray("-1e400");
    QTest::newRow("1e-400") << QByteArray("1e-400");
    // The literal is split because "\012" would be read as one octal escape. The length of 5 (NUL,
    // 1, 2, NUL, 5) is given because the text would otherwise end at its first NUL.
    QTest::newRow("NUL characters") << QByteArray("\0"
                                                  "12\0"
                                                  "5",
                                                  5);
    QTest::newRow("arabic-indic digits") << QByteArray("\xD9\xA1\xD9\xA2\xD9\xA3");
    QTest::newRow("fullwidth digits") << QByteArray("\xEF\xBC\x91\xEF\xBC\x92");
    QTest::newRow("greek letters") << QByteArray("Χ=αβγ");
    // Split so that the hex escape ends at 8F and does not take in the digits 12.
    QTest::newRow("right-to-left mark") << QByteArray("\xE2\x80\x8F"
                                                      "12.5");
    QTest::newRow("huge") << QByteArray("1e300");
    QTest::newRow("huge, negative") << QByteArray("-1.7976931348623157e308");
    QTest::newRow("tiny") << QByteArray("1e-300");
    QTest::newRow("smallest subnormal") << QByteArray("4.9e-324");
    // 5e40 grads are about 7.9e38 radians, above the largest single of about 3.4e38, though the
    // number itself fits a double.
    QTest::newRow("angle beyond the single range") << QByteArray("5e40");
    QTest::newRow("inf") << QByteArray("inf");
    QTest::newRow("nan") << QByteArray("nan");
}

void BadInputs::inEveryField()
{
    QFETCH(QByteArray, text);
    // Built with the size, since the pointer alone would cut the text at an embedded NUL.
    const std::string bad(text.constData(), std::size_t(text.size()));
    for (std::size_t k = 0; k < computations().size(); ++k) {
        for (std::size_t i = 0; i < computations()[k].inputs.size(); ++i) {
            // Taken afresh for each field, so exactly one text is bad and the other fields can't
            // hide its effect.
            Texts typed = examples();
            typed[k][i] = bad;
            std::string report;
            // The first failure ends the row; the field's name in the message tells which input
            // broke.
            QVERIFY2(holds(k, typed, report),
                     (std::string(computations()[k].inputs[i].view()) + ": " + report).c_str());
        }
    }
}

void BadInputs::wholeSets_data()
{
    // Index into computations(): 0 TIN, 1 forward, 2 side, 3 resection. The typed list needs one
    // text per input: 11, 6, 7 or 9.
    QTest::addColumn<int>("computation");
    QTest::addColumn<QStringList>("typed");

    QTest::newRow("TIN, all empty") << 0 << QStringList(11, "");
    QTest::newRow("TIN, coincident vertices")
        << 0 << QStringList{"5", "5", "1", "5", "5", "2", "9", "1", "3", "6", "4"};
    QTest::newRow("TIN, collinear vertices")
        << 0 << QStringList{"0", "0", "1", "1", "1", "2", "3", "3", "3", "1", "2"};
    QTest::newRow("TIN, huge and tiny")
        << 0 << QStringList{"1e300", "1e-300", "1", "-1e300", "1e-300", "2",
                            "0",     "1e300",  "3", "1",      "1"};
    QTest::newRow("forward, all empty") << 1 << QStringList(6, "");
    QTest::newRow("forward, coincident") << 1 << QStringList{"7", "7", "7", "7", "50", "60"};
    // Each coordinate fits a double, but the difference 1e308 - (-1e308) overflows to infinity.
    QTest::newRow("forward, huge coordinates")
        << 1 << QStringList{"-1e308", "-1e308", "1e308", "1e308", "50", "60"};
    // The differences are subnormal and not zero, yet their squares underflow to zero.
    QTest::newRow("forward, tiny coordinates")
        << 1 << QStringList{"0", "0", "1e-320", "1e-320", "50", "60"};
    QTest::newRow("side, all empty") << 2 << QStringList(7, "");
    QTest::newRow("side, coincident") << 2 << QStringList{"7", "7", "7", "7", "50", "100", ""};
    QTest::newRow("side, huge coordinates")
        << 2 << QStringList{"1e308", "0", "-1e308", "1", "", "60", "70"};
    QTest::newRow("resection, all empty") << 3 << QStringList(9, "");
    QTest::newRow("resection, all coincident")
        << 3 << QStringList{"1", "1", "1", "1", "1", "1", "100", "150", ""};
    // The angles add up to exactly 400 grads, so the closure test can't refuse the set before the
    // collinear points are met.
    QTest::newRow("resection, collinear")
        << 3
        << QStringList{"-50", "80", "0", "80", "50", "80", "29.44228", "48.13241", "322.42531"};
    QTest::newRow("resection, huge coordinates")
        << 3 << QStringList{"0", "1e308", "1e308", "-1e308", "-1e308", "-1e308", "129", "145", ""};
    // Three distinct points, but products of their differences, near 1e-600, underflow to zero.
    QTest::newRow("resection, tiny triangle")
        << 3 << QStringList{"0", "1e-300", "1e-300", "0", "0", "0", "129", "145", ""};
}

void BadInputs::wholeSets()
{
    QFETCH(int, computation);
    QFETCH(QStringList, typed);
    const auto k = std::size_t(computation);
    Texts texts = examples();
    // Only computation k loses its example texts; the row's list then sets both their values and
    // their number.
    texts[k].clear();
    for (const QString& t : typed)
        texts[k].push_back(t.toStdString());
    std::string report;
    QVERIFY2(holds(k, texts, report), report.c_str());
}

QTEST_APPLESS_MAIN(BadInputs)
#include "test_bad_inputs.moc"
