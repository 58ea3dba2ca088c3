// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The number text rules: reading, writing (double and single form),
// leave-field normalisation and the text round trip.
#include "core/number_scan.h"
#include "core/numtext.h"
#include "support/exact.h"

#include <QLocale>
#include <QTest>

#include <cfloat>
#include <chrono>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

using namespace veltrix::numtext;

namespace {

// The size is passed along, so a NUL inside the bytes stays in the string. The rows with a NUL
// after the number depend on this: a conversion that stopped at the NUL would hand over only the
// part before it.
std::string str(const QByteArray& b) { return std::string(b.constData(), std::size_t(b.size())); }

// An independent oracle for "rounded to n significant digits": glibc's printf
// and strtod in the C locale, clamped to the double range as the reading rule
// clamps.
double roundedTo(double v, int significant)
{
    // The longest text here, at 15 digits, is 22 characters and the final NUL: sign, digit, point,
    // 14 digits, the letter e, its sign and three exponent digits.
    char buf[64];
    // The e form puts one digit before the point and the precision counts those after it, hence
    // one less: 1/3 to 15 digits prints as 3.33333333333333e-01.
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, v);
    const double r = std::strtod(buf, nullptr);
    // Rounding can leave the range: DBL_MAX to 15 digits is 1.79769313486232e+308, above DBL_MAX
    // itself, and strtod answers infinity for it.
    if (std::isinf(r))
        return r > 0 ? DBL_MAX : -DBL_MAX;
    return r;
}

} // namespace

// Qt Test finds the slots by name. One ending in _data fills a table, and the slot without that
// ending then runs once for each row; a slot with no table runs once. A new test therefore needs
// its declaration here, and a renamed one needs both names changed together.
class NumText : public QObject {
    Q_OBJECT

private slots:
    void scanning_data();
    void scanning();
    void reading_data();
    void reading();
    void readingLongTexts();
    void readingTenMegabytes_data();
    void readingTenMegabytes();
    void writingDouble_data();
    void writingDouble();
    void writingSingle_data();
    void writingSingle();
    void normalisation_data();
    void normalisation();
    void readWholeOrInPart_data();
    void readWholeOrInPart();
    void roundTrip();
    void writtenTextsReadBack();
    void regionalSettingsPlayNoPart();
};

void NumText::scanning_data()
{
    // What the one scanner of numbers finds at the start of a text, with
    // blanks skipped (the reading rule) or ending the number (a spreadsheet's
    // cell): the significant digits, the sign, the exponent of 0.<digits> and
    // where the number ends. No number: end 0 and no digits.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("skipBlanks");
    QTest::addColumn<QByteArray>("digits");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<qint64>("exponent");
    QTest::addColumn<qint64>("end");
    const auto row = [](const char* name, const QByteArray& text, bool skip, const char* digits,
                        bool negative, qint64 exponent, qint64 end) {
        QTest::newRow(name) << text << skip << QByteArray(digits) << negative << exponent << end;
    };
    // The value is 0.412345678 times ten to the 6th. The end, 10, counts the point as well as the
    // nine digits.
    row("plain", "412345.678", false, "412345678", false, 6, 10);
    // Zeros before the first significant digit are dropped without counting towards the exponent,
    // while the zero after the 5 is still reported: 7.50 is 0.750 times ten.
    row("leading zeros and a trailing zero", "007.50", false, "750", false, 1, 6);
    // Zeros straight after the point lower the exponent: 0.0025 is 0.25 times ten to the minus
    // 2nd.
    row("small", "-0.0025", false, "25", true, -2, 7);
    // The written exponent is added to the place of the point: two digits before it and e3 make 5.
    // The end stays in front of the letters.
    row("exponent", "12.5e3xyz", false, "125", false, 5, 6);
    row("capital exponent with sign", "+5E-07", false, "5", false, -6, 6);
    // The letter belongs to the number only once a digit follows it, so the end falls back to just
    // after the 1.
    row("letter without digits is not part", "1e", false, "1", false, 1, 1);
    row("letter and sign without digits", "1e+", false, "1", false, 1, 1);
    row("leading point", ".5", false, "5", false, 0, 2);
    row("trailing point", "5.", false, "5", false, 1, 2);
    row("second point ends", "1.2.3", false, "12", false, 1, 3);
    row("comma ends", "12,5", false, "12", false, 2, 2);
    // A zero is a number without significant digits: the end is past the last zero and the sign is
    // kept, yet no digit is handed over.
    row("zero has no significant digit", "-0.000", false, "", true, 0, 6); // no exponent
    row("lone sign", "-", false, "", false, 0, 0);
    row("lone point", ".", false, "", false, 0, 0);
    row("sign and point", "-.e5", false, "", false, 0, 0);
    row("blank ends the number", "1 234", false, "1", false, 1, 1);
    row("blank before it ends it too", " 5", false, "", false, 0, 0);
    // With the blanks out this is 123.5e2, or 0.1235 times ten to the 5th. The end is an offset
    // into the text with its blanks, 13, just after the exponent's 2.
    row("blanks skipped", " 1 2\t3.\n5 e 2 x", true, "1235", false, 5, 13);
    row("blank after the sign skipped", "- 5", true, "5", true, 1, 3);
    // Skipping looks past blanks for more of the number, but the end moves only when something of
    // the number is found.
    row("skipped blanks after it are not part", "7  ", true, "7", false, 1, 1);
    // Thirty nines fit no 64-bit integer, so the exponent must be limited as it is gathered. All
    // its digits still belong to the number, so the end is 2 + 30. The expected value is the clamp
    // itself, without the 1 that the digit before the point would add.
    row("exponent clamped", "1e" + QByteArray(30, '9'), false, "1", false,
        veltrix::numtext::kExponentClamp, 32);
    row("negative exponent clamped", "1e-" + QByteArray(30, '9'), false, "1", false,
        -veltrix::numtext::kExponentClamp, 33);
}

void NumText::scanning()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, skipBlanks);
    QFETCH(QByteArray, digits);
    QFETCH(bool, negative);
    QFETCH(qint64, exponent);
    QFETCH(qint64, end);
    QByteArray found;
    // The scanner hands over the significant digits one at a time through the callback, which
    // collects them here; sign, exponent and end come in the result.
    const veltrix::numtext::ScannedNumber n = veltrix::numtext::scanNumber(
        str(text), skipBlanks ? veltrix::numtext::Blanks::Skip : veltrix::numtext::Blanks::End,
        [&found](char c) { found += c; });
    QCOMPARE(found, digits);
    // A table row says "no number" by an end of 0, so this one comparison covers both cases.
    QCOMPARE(n.anyDigit, end > 0);
    QCOMPARE(n.significant, !digits.isEmpty());
    // Without a number the sign and the end are not compared, so the values in those rows, such as
    // the false for a lone minus, demand nothing of the scanner.
    if (!n.anyDigit)
        return;
    QCOMPARE(n.negative, negative);
    QCOMPARE(qint64(n.end), end);
    // A zero has no first significant digit to measure an exponent from, so the 0 in its row is a
    // mere placeholder.
    if (n.significant)
        QCOMPARE(qint64(n.exponent), exponent);
}

void NumText::reading_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("empty") << QByteArray("") << 0.0;
    QTest::newRow("blanks around") << QByteArray("  12.5  ") << 12.5;
    QTest::newRow("exponent with sign") << QByteArray("-0.5e2") << -50.0;
    QTest::newRow("plus sign") << QByteArray("+7") << 7.0;
    QTest::newRow("leading point") << QByteArray(".5") << 0.5;
    QTest::newRow("trailing point") << QByteArray("5.") << 5.0;
    QTest::newRow("blank inside, comma ends") << QByteArray("1 234,5") << 1234.0;
    QTest::newRow("blank between digits") << QByteArray("1 234.5") << 1234.5;
    QTest::newRow("tab and line feed anywhere") << QByteArray("\t-\n3 .\t2") << -3.2;
    QTest::newRow("blank after sign") << QByteArray("- 5") << -5.0;
    QTest::newRow("letters after") << QByteArray("12abc") << 12.0;
    QTest::newRow("double sign") << QByteArray("--5") << 0.0;
    QTest::newRow("comma") << QByteArray("12,5") << 12.0;
    QTest::newRow("second point") << QByteArray("1.2.3") << 1.2;
    QTest::newRow("unit mark") << QByteArray("15g") << 15.0;
    QTest::newRow("exponent without digits") << QByteArray("1e") << 1.0;
    QTest::newRow("exponent sign without digits") << QByteArray("1e+") << 1.0;
    QTest::newRow("capital exponent") << QByteArray("1E3") << 1000.0;
    QTest::newRow("lone sign") << QByteArray("-") << 0.0;
    QTest::newRow("lone point") << QByteArray(".") << 0.0;
    QTest::newRow("letters") << QByteArray("abc") << 0.0;
    QTest::newRow("carriage return is no blank") << QByteArray("\r5") << 0.0;
    // The literal is split because a hexadecimal escape takes every hexadecimal digit after it:
    // joined, the 5 would become part of the second escape.
    QTest::newRow("no-break space is no blank") << QByteArray("\xC2\xA0"
                                                              "5")
                                                << 0.0;
    // The 0 is read as a number and the x ends it, so the result is zero and not sixteen.
    QTest::newRow("hexadecimal") << QByteArray("0x10") << 0.0;
    QTest::newRow("inf") << QByteArray("inf") << 0.0;
    QTest::newRow("-infinity") << QByteArray("-infinity") << 0.0;
    QTest::newRow("nan") << QByteArray("nan") << 0.0;
    QTest::newRow("arabic-indic digits") << QByteArray("\xD9\xA3\xD9\xA4") << 0.0;
    QTest::newRow("fullwidth digits") << QByteArray("\xEF\xBC\x91\xEF\xBC\x92") << 0.0;
    QTest::newRow("unicode minus") << QByteArray("\xE2\x88\x92"
                                                 "5")
                                   << 0.0;
    QTest::newRow("greek letters after") << QByteArray("7.5 μ") << 7.5;
    // The length is given because the constructor would otherwise stop at the NUL. The literal is
    // split because \034 would be a single octal character.
    QTest::newRow("nul ends the number") << QByteArray("12\0"
                                                       "34",
                                                       5)
                                         << 12.0;
    QTest::newRow("0.1") << QByteArray("0.1") << 0.1;
    QTest::newRow("17 digits") << QByteArray("0.30000000000000004") << 0.30000000000000004;
    QTest::newRow("leading zeros") << QByteArray("007") << 7.0;
    QTest::newRow("negative zero") << QByteArray("-0") << -0.0;
    QTest::newRow("survey coordinate") << QByteArray("4523456.789") << 4523456.789;
    // This is exactly 1 + 2^-53, midway between 1 and the next double; the tie goes to the even
    // neighbour, 1.
    QTest::newRow("halfway rounds to even")
        << QByteArray("1.00000000000000011102230246251565404236316680908203125") << 1.0;
    QTest::newRow("just above halfway")
        << QByteArray("1.000000000000000111022302462515654042363166809082031250001")
        << 1.0000000000000002;
    QTest::newRow("largest double") << QByteArray("1.7976931348623157e308") << DBL_MAX;
    // This is the text that writeDouble gives for DBL_MAX. It lies above the largest double, so
    // without the clamp DBL_MAX would not survive being written and read.
    QTest::newRow("just beyond the largest") << QByteArray("1.79769313486232e308") << DBL_MAX;
    QTest::newRow("beyond the range") << QByteArray("1e400") << DBL_MAX;
    QTest::newRow("beyond the range, negative") << QByteArray("-1e400") << -DBL_MAX;
    QTest::newRow("below the range") << QByteArray("1e-400") << 0.0;
    QTest::newRow("below the range, negative") << QByteArray("-1e-400") << -0.0;
    QTest::newRow("subnormal") << QByteArray("1e-310") << 1e-310;
    // The smallest subnormal is about 4.94e-324, and half of it about 2.47e-324. So 3e-324 rounds
    // up to it and 2e-324, in the next row, rounds down to zero.
    QTest::newRow("smallest subnormal") << QByteArray("3e-324") << 4.9406564584124654e-324;
    QTest::newRow("under half the smallest subnormal") << QByteArray("2e-324") << 0.0;
    QTest::newRow("exponent of 300 digits") << QByteArray("1e" + QByteArray(300, '9')) << DBL_MAX;
    QTest::newRow("negative exponent of 300 digits")
        << QByteArray("5e-" + QByteArray(300, '9')) << 0.0;
    // A zero stays zero whatever its exponent; taking the exponent alone as a sign of overflow
    // would give DBL_MAX.
    QTest::newRow("zero with a huge exponent") << QByteArray("0e" + QByteArray(300, '9')) << 0.0;
    // Digit count and written exponent must be added before the range is judged: 1001 - 1000
    // leaves 0.1 times ten, although the digits alone are far beyond a double.
    QTest::newRow("1000 zeros, then the exponent brings it back")
        << QByteArray("1" + QByteArray(1000, '0') + "e-1000") << 1.0;
    // The same from the other side: a thousand zeros give -1000, the exponent adds 1001, and 0.25
    // times ten is 2.5.
    QTest::newRow("1000 zeros after the point")
        << QByteArray("0." + QByteArray(1000, '0') + "25e1001") << 2.5;
    // Halfway between 1 and the next double, then 900 zeros and a 1: only the
    // last digit, far beyond those kept, decides the rounding upward.
    QTest::newRow("a digit far beyond the kept ones decides")
        << QByteArray("1.00000000000000011102230246251565404236316680908203125" +
                      QByteArray(900, '0') + "1")
        << 1.0000000000000002;
}

void NumText::reading()
{
    QFETCH(QByteArray, text);
    QFETCH(double, value);
    QCOMPARE_EXACT(readNumber(str(text)), value);
}

void NumText::readingLongTexts()
{
    // A megabyte pasted into a field: read in one linear pass.
    const std::string digits(1 << 20, '7');
    QCOMPARE_EXACT(readNumber(digits), DBL_MAX);
    QCOMPARE_EXACT(readNumber("0." + digits), 0.77777777777777779);
    std::string blanks(1 << 20, ' ');
    QCOMPARE_EXACT(readNumber(blanks + "42" + blanks), 42.0);
    std::string junk(1 << 20, 'x');
    QCOMPARE_EXACT(readNumber("3" + junk), 3.0);
    // Here the exponent itself is a megabyte of digits, so it has to be limited while it is read.
    QCOMPARE_EXACT(readNumber("1e" + digits), DBL_MAX);
    QCOMPARE_EXACT(readNumber("1e-" + digits), 0.0);
}

void NumText::readingTenMegabytes_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("value");

    // The most that a field takes of a paste, read in one pass.
    const qsizetype size = 10 << 20;
    QTest::newRow("digits") << QByteArray(size, '9') << DBL_MAX;
    QTest::newRow("blanks, then a number") << QByteArray(size, ' ') + "-42.5" << -42.5;
    QTest::newRow("a number, then blanks") << "6.25" + QByteArray(size, ' ') << 6.25;
    // Each blank becomes "1 ", which gives 5242880 ones with a blank after each. The exponent is
    // one less than their count and leaves one digit before the point, so two numbers in the
    // millions have to cancel exactly.
    QTest::newRow("blanks between every digit")
        << QByteArray(size / 2, ' ').replace(" ", "1 ") + "e-5242879" << 1.1111111111111112;
    // The lone 1 stands more than ten million places after the point, far below the smallest
    // subnormal, so the value is zero.
    QTest::newRow("zeros after the point") << "0." + QByteArray(size, '0') + "1" << 0.0;
    // The zeros in front of the 3 must not count towards any limit on the exponent: it is still 3.
    QTest::newRow("a long exponent") << "1e" + QByteArray(size, '0') + "3" << 1000.0;
    QTest::newRow("the rest ignored") << "12," + QByteArray(size, '5') << 12.0;
}

void NumText::readingTenMegabytes()
{
    QFETCH(QByteArray, text);
    QFETCH(double, value);
    // The steady clock is not moved when the system time is set, so such a change cannot spoil the
    // measurement. The time includes the copy that str makes.
    const auto start = std::chrono::steady_clock::now();
    const double read = readNumber(str(text));
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start)
                        .count();
    QCOMPARE_EXACT(read, value);
    // Well under a second in the optimised build (some 60 ms where this was
    // written); an unoptimised build with sanitizers is some twenty times
    // slower. Anything worse than linear would take hours.
#ifdef NDEBUG
    const long long budget = 250;
#else
    const long long budget = 5000;
#endif
    QVERIFY2(ms < budget, qPrintable(QString::number(ms) + " ms"));
}

// The rows fix the form: at most 15 significant digits, no trailing zeros after the point, plain
// digits for decimal exponents from -5 to 14, and otherwise a capital E with a sign and at least
// two exponent digits.
void NumText::writingDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("1/3") << 1.0 / 3 << "0.333333333333333";
    QTest::newRow("2/3") << 2.0 / 3 << "0.666666666666667";
    QTest::newRow("100") << 100.0 << "100";
    QTest::newRow("coordinate") << 412345.678 << "412345.678";
    QTest::newRow("negative") << -12.5 << "-12.5";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    // The sum is 0.30000000000000004 as a double. Its difference from 0.3 lies in the 17th digit,
    // so 15 digits hide it.
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << "0.3";
    QTest::newRow("below 1 has a leading 0") << 0.25 << "0.25";
    QTest::newRow("discrepancy in plain digits") << 0.0000978 << "0.0000978";
    QTest::newRow("exponent -5 is plain") << 0.00001234 << "0.00001234";
    QTest::newRow("exponent -6 is not") << 0.0000015 << "1.5E-06";
    QTest::newRow("2.5E-07") << 2.5e-7 << "2.5E-07";
    QTest::newRow("largest plain") << 999999999999999.0 << "999999999999999";
    QTest::newRow("1E+15") << 1e15 << "1E+15";
    // The form must be chosen after rounding: the value is below 1E+15, but at 15 digits the half
    // goes up from an odd 9 and carries through all the nines.
    QTest::newRow("rounding carries into exponent form") << 999999999999999.5 << "1E+15";
    QTest::newRow("100 digits") << 1e100 << "1E+100";
    QTest::newRow("tiny negative") << -1e-300 << "-1E-300";
    QTest::newRow("16 digits") << 123456789012345678.0 << "1.23456789012346E+17";
    QTest::newRow("largest double") << DBL_MAX << "1.79769313486232E+308";
    QTest::newRow("smallest subnormal") << 4.9406564584124654e-324 << "4.94065645841247E-324";
    QTest::newRow("grads of a stored 100") << 100.000003769053 << "100.000003769053";
    QTest::newRow("trailing zeros of an integer kept") << 1200.0 << "1200";
    // Exact binary halfway values round to even.
    QTest::newRow("halfway, even stays") << 100000000000000.5 << "100000000000000";
    QTest::newRow("halfway, odd goes up") << 100000000000001.5 << "100000000000002";
    QTest::newRow("infinity has no text") << std::numeric_limits<double>::infinity() << "";
    QTest::newRow("nan has no text") << std::numeric_limits<double>::quiet_NaN() << "";
}

void NumText::writingDouble()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(writeDouble(value)), text);
}

// The form is that of writeDouble, with 7 significant digits in place of 15.
void NumText::writingSingle_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("1/3") << 1.0f / 3 << "0.3333333";
    QTest::newRow("0.1") << 0.1f << "0.1";
    QTest::newRow("pi approx") << 3.14159f << "3.14159";
    QTest::newRow("discrepancy") << 0.0000978f << "0.0000978";
    // A single has no 16777217, so the constant is already 16777216. Seven digits make that
    // 1677722, and a zero fills the last place.
    QTest::newRow("7 digits of a 2^24 + 1") << 16777217.0f << "16777220";
    QTest::newRow("1E+15") << 1e15f << "1E+15";
    QTest::newRow("1E-07") << 1e-7f << "1E-07";
    QTest::newRow("largest single") << FLT_MAX << "3.402823E+38";
    QTest::newRow("negative zero") << -0.0f << "0";
    QTest::newRow("halfway, even stays") << 1048576.5f << "1048576";
    QTest::newRow("halfway, odd goes up") << 1048577.5f << "1048578";
}

void NumText::writingSingle()
{
    QFETCH(float, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(writeSingle(value)), text);
}

// The expected texts are those of reading and then writing: what cannot be read as a number is
// dropped, and a field without a number shows 0.
void NumText::normalisation_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("leading zeros") << "007"
                                   << "7";
    QTest::newRow("empty") << ""
                           << "0";
    QTest::newRow("comma") << "12,5"
                           << "12";
    QTest::newRow("exponent") << "1e3"
                              << "1000";
    QTest::newRow("trailing zero") << "0.50"
                                   << "0.5";
    QTest::newRow("leading point") << ".5"
                                   << "0.5";
    QTest::newRow("letters") << "abc"
                             << "0";
    QTest::newRow("unit") << "7.50 m"
                          << "7.5";
    // The value is first clamped to -DBL_MAX and then written to 15 digits. The second pass in the
    // test reads that text, which is beyond the range again, and must clamp to the same value.
    QTest::newRow("beyond the range") << "-1e400"
                                      << "-1.79769313486232E+308";
    QTest::newRow("greek") << "Χ=5"
                           << "0";
    // At the edges of the double range: the largest exponents and the
    // subnormals keep their digits.
    QTest::newRow("plus sign, near the largest double") << "+1.5e308"
                                                        << "1.5E+308";
    // Subnormals lie 4.94e-324 apart, and the nearest to 1e-322 is 20 of these steps,
    // 9.88131291682493E-323. The field shows the stored value, not the typed one.
    QTest::newRow("plus sign, a subnormal") << "+1e-322"
                                            << "9.88131291682493E-323";
}

void NumText::normalisation()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    const std::string once = normalise(typed.toStdString());
    QCOMPARE(QString::fromStdString(once), shown);
    // A second normalisation of the same field changes nothing.
    QCOMPARE(QString::fromStdString(normalise(once)), QString::fromStdString(once));
}

void NumText::readWholeOrInPart_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("whole"); // else the rule reads a part of it only

    const auto row = [](const char* name, const QByteArray& text, bool whole) {
        QTest::newRow(name) << text << whole;
    };
    row("a number", "412345.678", true);
    row("blanks before, between and after", " 1 234.5\t\n", true);
    row("a sign and an exponent", "-0.5e2", true);
    row("a blank after the sign", "- 5", true);
    row("a leading point", ".5", true);
    row("a trailing point", "5.", true);
    // Whole means that nothing is left over, not that a number was found: an empty text counts as
    // whole, while a lone sign does not.
    row("empty", "", true);
    row("blanks only", "  \t", true);
    // Digits that the double cannot hold still belong to the number, so lost precision does not
    // make the reading partial.
    row("more digits than a double holds", QByteArray(800, '7'), true);
    row("a comma", "12,5", false);
    row("a second point", "1.2.3", false);
    row("a unit", "15g", false);
    row("a unit after a blank", "7.50 m", false);
    row("an exponent letter without digits", "1e", false);
    row("an exponent sign without digits", "1e+", false);
    row("letters", "abc", false);
    row("a lone sign", "-", false);
    row("a lone point", ".", false);
    row("two signs", "--5", false);
    row("a NUL after the number", QByteArray("5\0", 2), false);
    row("a carriage return", "5\r", false);
}

void NumText::readWholeOrInPart()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, whole);
    QCOMPARE(readsWhole(str(text)), whole);
}

void NumText::roundTrip()
{
    // The namespace is spelled out because the plain name would find this slot of the class first.
    // The sum is written as 0.3 and read back as the double nearest to that.
    QCOMPARE_EXACT(veltrix::numtext::roundTrip(0.1 + 0.2), 0.3);
    QCOMPARE_EXACT(veltrix::numtext::roundTrip(DBL_MAX), DBL_MAX);

    // A double read from a text of at most 15 significant digits comes back
    // as that same double.
    std::mt19937_64 rng(20261222);
    // The upper bound is fifteen nines, the longest text for which the promise holds.
    std::uniform_int_distribution<long long> mantissa(1, 999999999999999LL);
    // The largest value, about 1e305, stays below DBL_MAX, so no clamp takes part; the smallest,
    // 1e-320, takes in the subnormals.
    std::uniform_int_distribution<int> exponent(-320, 290);
    for (int i = 0; i < 100000; ++i) {
        const std::string text =
            std::to_string(mantissa(rng)) + "e" + std::to_string(exponent(rng));
        const double v = readNumber(text);
        // The comparison is by bits, so a change in the last place counts. A failure ends the test
        // at once and names the text that caused it.
        if (!testsupport::sameBits(veltrix::numtext::roundTrip(v), v))
            QFAIL(("round trip changed " + text).c_str());
    }
}

void NumText::writtenTextsReadBack()
{
    // Doubles and singles of every magnitude, from random bit patterns: each
    // written text reads back as the value rounded to 15 (7) significant
    // digits, and writing that again gives the same text.
    std::mt19937_64 rng(12345);
    int checked = 0;
    for (int i = 0; i < 300000; ++i) {
        const std::uint64_t bits = rng();
        double v;
        // Copying the bytes is the defined way to take a bit pattern as a double; a cast of the
        // pointer would break the aliasing rules.
        std::memcpy(&v, &bits, sizeof v);
        // Infinities and NaNs have no text. Nothing is lost for the singles: an upper half whose
        // eleven double exponent bits are all ones is not a finite single either.
        if (!std::isfinite(v))
            continue;
        ++checked;
        const std::string text = writeDouble(v);
        const double back = readNumber(text);
        // Zero is set apart because -0.0 is written as "0" and reads back as +0.0, while roundedTo
        // would keep the minus and differ in its sign bit.
        if (!testsupport::sameBits(back, v == 0 ? 0.0 : roundedTo(v, 15)) ||
            writeDouble(back) != text)
            QFAIL(("double " + testsupport::show(v) + " wrote " + text).c_str());

        // The upper half holds the sign and exponent bits, so one draw serves as a fresh pattern
        // for the single too.
        const auto fbits = static_cast<std::uint32_t>(bits >> 32);
        float f;
        std::memcpy(&f, &fbits, sizeof f);
        if (!std::isfinite(f))
            continue;
        const std::string ftext = writeSingle(f);
        // The reading rule gives a double, which is then narrowed. The expected value takes the
        // same two steps, so both sides round alike. Even FLT_MAX stays in range, as its seven
        // digits, 3.402823E+38, round downward.
        const float fback = static_cast<float>(readNumber(ftext));
        const float expected = f == 0 ? 0.0f : static_cast<float>(roundedTo(double(f), 7));
        if (!testsupport::sameBits(fback, expected) || writeSingle(fback) != ftext)
            QFAIL(("single " + testsupport::show(double(f)) + " wrote " + ftext).c_str());
    }
    // About one pattern in 2048 is not finite, some 150 of the 300000. The bound makes sure that
    // the loop did not pass by skipping its values.
    QVERIFY(checked > 290000);
}

void NumText::regionalSettingsPlayNoPart()
{
    // A Greek locale, whose decimal separator is a comma, for the C library
    // and for Qt. The Linux build makes it with localedef for this test;
    // Windows has it by its own name.
#ifdef _WIN32
    const char* greek = "Greek_Greece.1253";
#else
    const char* greek = "el_GR.UTF-8";
#endif
    QVERIFY2(std::setlocale(LC_ALL, greek) != nullptr,
             (std::string(greek) + " is not available").c_str());
    // This proves that the comma is really in force; under a locale with a point the checks below
    // would pass without showing anything.
    QCOMPARE(std::localeconv()->decimal_point, ",");
    QLocale::setDefault(QLocale(QLocale::Greek, QLocale::Greece));

    QCOMPARE(writeDouble(1.5), "1.5");
    QCOMPARE(writeSingle(1.5f), "1.5");
    QCOMPARE_EXACT(readNumber("1.5"), 1.5);
    // The comma ends the number even where it is the regional decimal separator, so the same text
    // gives the same value on every machine.
    QCOMPARE_EXACT(readNumber("1,5"), 1.0);
    QCOMPARE(normalise("2,75"), "2");
    QCOMPARE(writeDouble(1234567.25), "1234567.25");

    // The locale belongs to the whole process, and roundedTo needs the C locale for its point, so
    // both settings are put back for whatever runs afterwards.
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
}

// No application object is created; the tests use only plain functions and values and need no
// event loop.
QTEST_APPLESS_MAIN(NumText)
#include "test_numtext.moc"
