// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The correctly rounded sine, cosine and arctangent, against MPFR at 200 bits
// rounded to the nearest double: where a C library's functions are one unit
// in the last place off, at special arguments and at the edges of their
// rules, over a fixed sample of a million arguments of every kind (each fast
// estimate within its bound), at the hard cases that the fast estimate leaves
// to MPFR, with another user's MPFR settings kept; and whole computations
// whose shown digits depend on it.
#include "intersection/trig.h"
#include "intersection/trig_estimate.h"
#include "support/computations.h"
#include "support/exact.h"
#include "support/trig_check.h"
#include "support/windows.h"

#include <QTest>

#include <mpfr.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace veltrix;

namespace {

// Checks the trigonometric functions at three levels. The first slots compare the public functions
// with reference(), a local MPFR evaluation, down to the bits of the double. The middle slots go
// through path() and Checker, so they also see which branch decided a value and whether the
// estimate kept its bound. The last slot runs whole window computations and compares the text they
// show. Two enumerations of the functions are in use: this one goes with computed() and
// reference(), TrigFunction with path() and Checker.
enum Function { Sine, Cosine, Arctangent };

double computed(Function f, double x)
{
    switch (f) {
    case Sine:
        return intersection::sine(x);
    case Cosine:
        return intersection::cosine(x);
    case Arctangent:
        return intersection::arctangent(x);
    }
    // Reached only if f holds a value outside the three enumerators.
    return 0;
}

// The function at 200 bits, in MPFR's widest exponent range, rounded to the
// nearest double (subnormals included) by MPFR's conversion.
double reference(Function f, double x)
{
    // The exponent range is MPFR state that outlives this call, so it is saved here and put back
    // at the end; a return added in between would leave the widened range to later MPFR users.
    const mpfr_exp_t emin = mpfr_get_emin();
    const mpfr_exp_t emax = mpfr_get_emax();
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
    mpfr_t argument, value;
    // 53 bits hold any finite double exactly, a subnormal too, so setting the argument does not
    // round it.
    mpfr_init2(argument, 53);
    mpfr_init2(value, 200);
    mpfr_set_d(argument, x, MPFR_RNDN);
    switch (f) {
    case Sine:
        mpfr_sin(value, argument, MPFR_RNDN);
        break;
    case Cosine:
        mpfr_cos(value, argument, MPFR_RNDN);
        break;
    case Arctangent:
        mpfr_atan(value, argument, MPFR_RNDN);
        break;
    }
    // The second of two roundings, first to 200 bits and then to 53. It could differ from a single
    // rounding only if the true value lay so close to the midpoint of two doubles that 147 extra
    // bits do not show the side.
    const double nearest = mpfr_get_d(value, MPFR_RNDN);
    mpfr_clear(argument);
    mpfr_clear(value);
    // Put back once both variables are cleared, so that no number outside the caller's range is
    // still in use.
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    return nearest;
}

// Every bit of a double, as a hexadecimal floating-point literal.
QString hex(double v)
{
    // The longest text for a finite double, such as -0x1.fffffffffffffp+1023, has 24 characters,
    // so 64 leave ample room.
    char text[64];
    std::snprintf(text, sizeof text, "%a", v);
    return QString::fromLatin1(text);
}

// The == operator would not do here: it holds for 0.0 and -0.0, and fails for two NaNs. The second
// half accepts any pair of NaNs whatever their sign and payload, since only a NaN differs from
// itself.
bool same(double a, double b) { return testsupport::sameBits(a, b) || (a != a && b != b); }

} // namespace

// Needed before Function can be the type of a test column, as Qt Test passes the values through
// Qt's metatype system. The macro specialises a template, so it stands at global scope, outside
// the unnamed namespace.
Q_DECLARE_METATYPE(Function)

class Trig : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row; a slot without such a partner runs once. Renaming one of a pair therefore means
    // renaming both.
    void whereTheCLibraryIsOff_data();
    void whereTheCLibraryIsOff();
    void specialArguments_data();
    void specialArguments();
    void randomArguments();
    void edgesOfTheRules_data();
    void edgesOfTheRules();
    void sample();
    void hardCases_data();
    void hardCases();
    void anotherMpfrUserKeepsItsSettings();
    void shownDigits_data();
    void shownDigits();
};

// clang-format off
void Trig::whereTheCLibraryIsOff_data()
{
    // Columns come before the first row, and each row must supply its values in column order and
    // in exactly these types: a plain 0 for a double column is refused as a type mismatch, hence
    // literals such as 0.0.
    QTest::addColumn<Function>("function");
    QTest::addColumn<double>("argument");
    QTest::addColumn<double>("nearest"); // the correctly rounded value

    // glibc 2.36 gives one unit in the last place more or less for each of
    // these (a search of random arguments in the ranges that the commands
    // take, against MPFR at 200 bits).
    QTest::newRow("sin, a small angle") << Sine << 0x1.c99913b8ec217p-8 << 0x1.c998200ad3c6dp-8;
    QTest::newRow("sin, half a radian") << Sine << 0x1.5e0b2525eaa61p-1 << 0x1.436788e19d9cdp-1;
    // The argument is about 3.0115, some 0.1301 short of pi, and its sine about 0.1297. The last
    // place of the result is 2^-55, sixteen times finer than the argument's 2^-51, so an inexact
    // reduction by pi shows up enlarged.
    QTest::newRow("sin, near the half circle") << Sine << 0x1.8178922827a6bp+1 << 0x1.09b1ef2a20e03p-3;
    // About 12.430, which is 0.137 short of two full turns (12.566), hence the small negative sine
    // of about -0.136.
    QTest::newRow("sin, beyond the full circle") << Sine << 0x1.8dc0c90fcab07p+3 << -0x1.16dc9867be655p-3;
    QTest::newRow("sin, negative") << Sine << -0x1.6d891f9d0cabdp+2 << 0x1.15052594e7591p-1;
    QTest::newRow("cos, a small angle") << Cosine << 0x1.8b2bdbae9006cp-8 << 0x1.fffd9e0019b03p-1;
    QTest::newRow("cos, second quadrant") << Cosine << 0x1.246c30bd8554cp+1 << -0x1.4f31d673556b3p-1;
    QTest::newRow("cos, fourth quadrant") << Cosine << 0x1.45ea274148546p+2 << 0x1.7bd94bbc0960bp-2;
    QTest::newRow("cos, beyond the full circle") << Cosine << 0x1.3f040ad2669a2p+3 << -0x1.b5f78c83416f3p-1;
    QTest::newRow("cos, negative") << Cosine << -0x1.71e1408540348p-1 << 0x1.801b185c8a18bp-1;
    QTest::newRow("atan, below 0.1") << Arctangent << 0x1.46fa2b5bde7a5p-4 << 0x1.464909c36a356p-4;
    QTest::newRow("atan, below 1") << Arctangent << 0x1.4191e935ebc12p-1 << 0x1.1f21588b8ee1cp-1;
    QTest::newRow("atan, below 1 again") << Arctangent << 0x1.8a7a6a993395ep-1 << 0x1.501cedadeb5bbp-1;
    QTest::newRow("atan, above 1") << Arctangent << 0x1.016d78c0c3302p+2 << 0x1.53be54a939ccbp+0;
}
// clang-format on

void Trig::whereTheCLibraryIsOff()
{
    QFETCH(Function, function);
    QFETCH(double, argument);
    QFETCH(double, nearest);
    // The table's constant is checked against MPFR first, so a mistyped row fails here and is not
    // blamed on the functions. The comparison is of hexadecimal text because QCOMPARE on two
    // doubles is a fuzzy one and would let a difference in the last place pass.
    QCOMPARE(hex(reference(function, argument)), hex(nearest));
    QCOMPARE(hex(computed(function, argument)), hex(nearest));
}

void Trig::specialArguments_data()
{
    using L = std::numeric_limits<double>;
    QTest::addColumn<Function>("function");
    QTest::addColumn<double>("argument");
    QTest::addColumn<double>("expected");

    // The arctangent of 1e300 is about 1e-300 less than pi/2, far below the spacing of doubles
    // there, so this same double is the nearest value for it and, with the sign changed, for minus
    // infinity.
    const double halfPi = 0x1.921fb54442d18p+0; // the double nearest to pi/2
    const double nan = L::quiet_NaN();
    const double inf = L::infinity();
    QTest::newRow("sin +0") << Sine << 0.0 << 0.0;
    QTest::newRow("sin -0 keeps the sign") << Sine << -0.0 << -0.0;
    QTest::newRow("cos -0") << Cosine << -0.0 << 1.0;
    QTest::newRow("atan -0 keeps the sign") << Arctangent << -0.0 << -0.0;
    // The sine of x is about x - x^3/6. Here the cubic term is immeasurably smaller than half the
    // spacing of the subnormals, 2^-1074, so x itself is the nearest double.
    QTest::newRow("sin of the smallest subnormal") << Sine << L::denorm_min() << L::denorm_min();
    QTest::newRow("atan of a subnormal, all its bits")
        << Arctangent << -0x0.fffffffffffffp-1022 << -0x0.fffffffffffffp-1022;
    // The true sine is a hair below 2^-1022, between the largest subnormal and the smallest
    // normal, and must round back up to the normal.
    QTest::newRow("sin of the smallest normal") << Sine << L::min() << L::min();
    // The cosine is about 1 - x^2/2, and x^2 would be 1e-400, below the double range; the nearest
    // double is 1.
    QTest::newRow("cos of a tiny angle") << Cosine << 1e-200 << 1.0;
    // The double is taken as exactly 10^22. Its neighbours are 2^21 apart, over 300,000 full
    // turns, so the result is right only if the reduction uses many more bits of pi than a double
    // has.
    QTest::newRow("sin of 1e22") << Sine << 1e22 << -0x1.b453ab76bf397p-1;
    QTest::newRow("cos of the largest double") << Cosine << L::max() << -0x1.fffe62ecfab75p-1;
    QTest::newRow("sin of the largest double, negative")
        << Sine << -L::max() << -0x1.452fc98b34e97p-8;
    QTest::newRow("atan of a huge ratio") << Arctangent << 1e300 << halfPi;
    QTest::newRow("atan of -inf") << Arctangent << -inf << -halfPi;
    QTest::newRow("sin of inf") << Sine << inf << nan;
    QTest::newRow("cos of -inf") << Cosine << -inf << nan;
    QTest::newRow("sin of NaN") << Sine << nan << nan;
    QTest::newRow("atan of NaN") << Arctangent << nan << nan;
}

void Trig::specialArguments()
{
    QFETCH(Function, function);
    QFETCH(double, argument);
    QFETCH(double, expected);
    QVERIFY2(same(reference(function, argument), expected), qPrintable(hex(expected)));
    const double got = computed(function, argument);
    // Compared with same() and not as hexadecimal text, because a NaN may print with or without a
    // sign and either counts as correct here.
    QVERIFY2(same(got, expected), qPrintable(hex(got) + " instead of " + hex(expected)));
}

void Trig::randomArguments()
{
    // Doubles of random bits (every magnitude and sign, subnormals, now and
    // then an infinity or a NaN), and angles of the commands' range.
    std::mt19937_64 bits(17);
    // One generator feeds both kinds of argument through all three functions, so changing the
    // order or the count of draws changes the arguments that follow. The standard fixes the
    // generator's sequence but not the distribution's algorithm, so the angles may differ between
    // standard libraries.
    std::uniform_real_distribution<double> angles(-16, 16);
    for (Function f : {Sine, Cosine, Arctangent}) {
        for (int i = 0; i < 20000; ++i) {
            // Odd turns take raw bits and even ones an angle, 10,000 of each for a function. The
            // 11 exponent bits are uniform, so about 1 raw draw in 2048, some five for a function,
            // is an infinity or a NaN, and about as many are subnormal or zero.
            const double x = i % 2 ? std::bit_cast<double>(bits()) : angles(bits);
            const double got = computed(f, x);
            const double expected = reference(f, x);
            if (!same(got, expected))
                QFAIL(qPrintable(QString("function %1 of %2 gives %3, not %4")
                                     .arg(int(f))
                                     .arg(hex(x), hex(got), hex(expected))));
        }
    }
}

namespace {

using testsupport::trigcheck::Checker;
using TrigFunction = veltrix::intersection::trig::Function;
using veltrix::intersection::trig::Path;

// Builds the message for a failed check. The four strings go in with one arg() call; the ratio
// needs its own, as that overload takes strings only. The last placeholder becomes empty when the
// reference is sure.
QString failure(TrigFunction f, double x, const testsupport::trigcheck::Outcome& o)
{
    return QString("%1(%2) gives %3, not %4; error/bound %5%6")
        .arg(testsupport::trigcheck::name(f), hex(x), hex(o.got), hex(o.expected))
        .arg(o.errorOverBound)
        .arg(o.referenceSure ? "" : "; the reference is undecided");
}

} // namespace

// A type of its own, distinct from the Function at the top although both name the same three
// functions, so it needs its own declaration to serve as a column.
Q_DECLARE_METATYPE(TrigFunction)

void Trig::edgesOfTheRules_data()
{
    QTest::addColumn<TrigFunction>("function");
    QTest::addColumn<double>("argument");
    // The path travels as an int, so Path needs no metatype declaration; the slot casts before it
    // compares.
    QTest::addColumn<int>("path");

    // Below 2^-27 the sine and the arctangent round to x and the cosine to 1
    // without an estimate; from 2^53 on the arctangent rounds to pi/2. The
    // four-part reduction ends at 2^16, where the reduction by the bits of
    // 2/pi begins.
    const double tiny = veltrix::intersection::trig::kTiny;
    const double huge = veltrix::intersection::trig::kHuge;
    // The limit follows from the rounding: at x = 2^-27 the cosine falls short of 1 by x^2/2 =
    // 2^-55, less than 2^-54, half the spacing of the doubles just below 1, so 1 is the nearest
    // double from there down.
    const double below = std::nextafter(tiny, 0.0);
    const int special = int(Path::special);
    const int fast = int(Path::fast);
    for (TrigFunction f : {TrigFunction::sine, TrigFunction::cosine, TrigFunction::arctangent}) {
        const char* n = testsupport::trigcheck::name(f);
        // The three rows pin the limit from both sides: 2^-27 itself already belongs to the
        // estimate. Its negative shows that the rule goes by magnitude and not by the signed
        // value.
        QTest::addRow("%s, the largest below 2^-27", n) << f << below << special;
        QTest::addRow("%s, -2^-27", n) << f << -tiny << fast;
        QTest::addRow("%s, 2^-27 and a unit", n) << f << std::nextafter(tiny, 1.0) << fast;
    }
    QTest::newRow("atan, the largest below 2^53")
        << TrigFunction::arctangent << std::nextafter(huge, 0.0) << fast;
    // Unlike the lower limit, this one belongs to the special rule. The arctangent of 2^53 is
    // about 1.11e-16 below pi/2, while the double nearest to pi/2 is about 6.1e-17 below it; the
    // gap of 5e-17 is within half a spacing, 1.11e-16, so that double is the right answer.
    QTest::newRow("atan, -2^53") << TrigFunction::arctangent << -huge << special;
    QTest::newRow("atan, 1") << TrigFunction::arctangent << 1.0 << fast;
    QTest::newRow("atan, the largest below 1")
        << TrigFunction::arctangent << std::nextafter(1.0, 0.0) << fast;
    QTest::newRow("atan, above 1") << TrigFunction::arctangent << std::nextafter(1.0, 2.0) << fast;
    for (TrigFunction f : {TrigFunction::sine, TrigFunction::cosine}) {
        const char* n = testsupport::trigcheck::name(f);
        // The path is fast on both sides of 2^16, so it cannot tell which reduction ran; a mistake
        // where the two meet shows only in the value and the error bound.
        QTest::addRow("%s, the largest below 2^16", n) << f << std::nextafter(0x1p16, 0.0) << fast;
        QTest::addRow("%s, -2^16", n) << f << -0x1p16 << fast;
        QTest::addRow("%s, the largest double", n)
            << f << std::numeric_limits<double>::max() << fast;
    }
}

void Trig::edgesOfTheRules()
{
    QFETCH(TrigFunction, function);
    QFETCH(double, argument);
    QFETCH(int, path);
    // Checked apart from the value, since a limit moved by one double could still give the correct
    // result through the other branch and would otherwise go unnoticed.
    QCOMPARE(int(veltrix::intersection::trig::path(function, argument)), path);
    Checker checker;
    const testsupport::trigcheck::Outcome o = checker.check(function, argument);
    // All three flags are required: a correct value from an estimate outside its bound fails, and
    // so does a case the reference cannot decide.
    QVERIFY2(o.correct && o.withinBound && o.referenceSure,
             qPrintable(failure(function, argument, o)));
}

void Trig::sample()
{
    // 42,000 arguments of each kind for each function, 1,008,000 in all
    // (scripts/validate-trig runs 10^8 and more).
    using namespace testsupport::trigcheck;
    // One seeded stream supplies all functions and kinds in turn, so reordering the loops or
    // changing the count changes the later arguments.
    Arguments arguments(2027);
    Checker checker;
    long fallbacks = 0;
    for (TrigFunction f : {TrigFunction::sine, TrigFunction::cosine, TrigFunction::arctangent})
        for (Kind k : kKinds)
            for (int i = 0; i < 42000; ++i) {
                const double x = arguments.next(k);
                const Outcome o = checker.check(f, x);
                if (!o.correct || !o.withinBound || !o.referenceSure)
                    QFAIL(qPrintable(QString(name(k)) + ": " + failure(f, x, o)));
                // Adds 1 when MPFR was used. The count is reported and not tested, so a change
                // that sends more arguments to MPFR passes here and shows only in the message.
                fallbacks += o.path == Path::mpfr;
            }
    // The total is written out as 3 functions x 8 kinds x 42,000, and must be changed along with
    // the loop bound or the list of kinds.
    qInfo("%ld of 1008000 arguments fell back on MPFR", fallbacks);
}

void Trig::hardCases_data()
{
    QTest::addColumn<TrigFunction>("function");
    QTest::addColumn<double>("argument");

    // Arguments at which the fast estimate cannot decide the rounding and
    // MPFR computes the value: every one that scripts/validate-trig met in
    // 10^8 arguments (seed 1).
    // clang-format off
    QTest::newRow("sin(-0x1.e941d168fc316p+895)") << TrigFunction::sine << -0x1.e941d168fc316p+895;
    QTest::newRow("sin(0x1.fb45b14da5d0bp+640)") << TrigFunction::sine << 0x1.fb45b14da5d0bp+640;
    QTest::newRow("sin(-0x1.301a5bbd3ce4ep+261)") << TrigFunction::sine << -0x1.301a5bbd3ce4ep+261;
    QTest::newRow("sin(0x1.62a0d9e2efd4ep+368)") << TrigFunction::sine << 0x1.62a0d9e2efd4ep+368;
    QTest::newRow("sin(-0x1.f66c321aa586cp+28)") << TrigFunction::sine << -0x1.f66c321aa586cp+28;
    QTest::newRow("sin(-0x1.1307fcfecd0f4p+821)") << TrigFunction::sine << -0x1.1307fcfecd0f4p+821;
    QTest::newRow("sin(0x1.4132d0e2caab5p+2)") << TrigFunction::sine << 0x1.4132d0e2caab5p+2;
    QTest::newRow("sin(-0x1.da9ab916e42p-11)") << TrigFunction::sine << -0x1.da9ab916e42p-11;
    // The short literals are exact arguments whose remaining bits are zero, not abbreviated ones;
    // adding digits would give another argument, which need not be hard.
    QTest::newRow("sin(0x1.347ac2p+2)") << TrigFunction::sine << 0x1.347ac2p+2;
    QTest::newRow("sin(0x1.454558p+3)") << TrigFunction::sine << 0x1.454558p+3;
    QTest::newRow("sin(-0x1.5e8e22p-3)") << TrigFunction::sine << -0x1.5e8e22p-3;
    QTest::newRow("sin(0x1.2857eap+2)") << TrigFunction::sine << 0x1.2857eap+2;
    // The sine is odd and rounding to nearest is symmetric, so the true value is equally close to
    // a midpoint at either sign.
    QTest::newRow("sin(-0x1.2857eap+2)") << TrigFunction::sine << -0x1.2857eap+2;
    QTest::newRow("sin(0x1.ae5361806e19cp+3)") << TrigFunction::sine << 0x1.ae5361806e19cp+3;
    QTest::newRow("sin(0x1.1c1ae58p+4)") << TrigFunction::sine << 0x1.1c1ae58p+4;
    QTest::newRow("sin(0x1.ee41cp+1)") << TrigFunction::sine << 0x1.ee41cp+1;
    QTest::newRow("sin(-0x1.03918ede5c93fp+677)") << TrigFunction::sine << -0x1.03918ede5c93fp+677;
    QTest::newRow("sin(-0x1.2fa450362f7a8p+359)") << TrigFunction::sine << -0x1.2fa450362f7a8p+359;
    QTest::newRow("sin(-0x1.c9d22056fb462p-5)") << TrigFunction::sine << -0x1.c9d22056fb462p-5;
    QTest::newRow("sin(-0x1.534d4bb2b02fdp+392)") << TrigFunction::sine << -0x1.534d4bb2b02fdp+392;
    QTest::newRow("sin(-0x1.1969995f24a1dp+304)") << TrigFunction::sine << -0x1.1969995f24a1dp+304;
    QTest::newRow("sin(0x1.a7b8a60b8c088p-1)") << TrigFunction::sine << 0x1.a7b8a60b8c088p-1;
    QTest::newRow("sin(0x1.51c846cd317edp+1)") << TrigFunction::sine << 0x1.51c846cd317edp+1;
    QTest::newRow("sin(-0x1.b56615a62dcafp+551)") << TrigFunction::sine << -0x1.b56615a62dcafp+551;
    QTest::newRow("sin(0x1.c280234e7089p-1)") << TrigFunction::sine << 0x1.c280234e7089p-1;
    QTest::newRow("sin(0x1.1e679345e2ad5p+2)") << TrigFunction::sine << 0x1.1e679345e2ad5p+2;
    QTest::newRow("cos(-0x1.772af9524188p-3)") << TrigFunction::cosine << -0x1.772af9524188p-3;
    QTest::newRow("cos(0x1.1d011147b25a7p+1)") << TrigFunction::cosine << 0x1.1d011147b25a7p+1;
    QTest::newRow("cos(-0x1.7c3e920af2367p+539)") << TrigFunction::cosine << -0x1.7c3e920af2367p+539;
    QTest::newRow("cos(0x1.f8ae8f9fd0096p+0)") << TrigFunction::cosine << 0x1.f8ae8f9fd0096p+0;
    QTest::newRow("cos(0x1.39e1bcp+3)") << TrigFunction::cosine << 0x1.39e1bcp+3;
    QTest::newRow("cos(-0x1.c5bb68p+0)") << TrigFunction::cosine << -0x1.c5bb68p+0;
    QTest::newRow("cos(0x1.3c6ac459571eep+1)") << TrigFunction::cosine << 0x1.3c6ac459571eep+1;
    QTest::newRow("cos(0x1.be453e80464e2p+2)") << TrigFunction::cosine << 0x1.be453e80464e2p+2;
    QTest::newRow("cos(0x1.98736b9bd5d53p+1)") << TrigFunction::cosine << 0x1.98736b9bd5d53p+1;
    QTest::newRow("cos(0x1.cc4ce7p+3)") << TrigFunction::cosine << 0x1.cc4ce7p+3;
    QTest::newRow("cos(-0x1.2d0deep+1)") << TrigFunction::cosine << -0x1.2d0deep+1;
    QTest::newRow("cos(-0x1.37cb9ap-2)") << TrigFunction::cosine << -0x1.37cb9ap-2;
    QTest::newRow("cos(0x1.c0242ep+1)") << TrigFunction::cosine << 0x1.c0242ep+1;
    QTest::newRow("cos(-0x1.caeb68p+2)") << TrigFunction::cosine << -0x1.caeb68p+2;
    QTest::newRow("cos(-0x1.d12cd07f23cc9p+2)") << TrigFunction::cosine << -0x1.d12cd07f23cc9p+2;
    QTest::newRow("cos(0x1.bf7fc9p+0)") << TrigFunction::cosine << 0x1.bf7fc9p+0;
    QTest::newRow("cos(-0x1.baf16dp+3)") << TrigFunction::cosine << -0x1.baf16dp+3;
    QTest::newRow("cos(0x1.e0277d57f308ep+954)") << TrigFunction::cosine << 0x1.e0277d57f308ep+954;
    QTest::newRow("cos(-0x1.0da3887829495p-10)") << TrigFunction::cosine << -0x1.0da3887829495p-10;
    QTest::newRow("cos(-0x1.0085fd17da481p+535)") << TrigFunction::cosine << -0x1.0085fd17da481p+535;
    QTest::newRow("cos(0x1.bc06668beac11p-11)") << TrigFunction::cosine << 0x1.bc06668beac11p-11;
    QTest::newRow("cos(0x1.addd2069f1dddp+709)") << TrigFunction::cosine << 0x1.addd2069f1dddp+709;
    QTest::newRow("cos(-0x1.b948c44f10636p-11)") << TrigFunction::cosine << -0x1.b948c44f10636p-11;
    QTest::newRow("cos(0x1.9355eb3e60655p+656)") << TrigFunction::cosine << 0x1.9355eb3e60655p+656;
    QTest::newRow("cos(0x1.19542090bc27dp-1)") << TrigFunction::cosine << 0x1.19542090bc27dp-1;
    QTest::newRow("cos(0x1.9c2696479477ap-1)") << TrigFunction::cosine << 0x1.9c2696479477ap-1;
    QTest::newRow("cos(-0x1.73db517c167dcp+477)") << TrigFunction::cosine << -0x1.73db517c167dcp+477;
    QTest::newRow("cos(0x1.733cdb78641b1p+980)") << TrigFunction::cosine << 0x1.733cdb78641b1p+980;
    QTest::newRow("cos(0x1.f024f9eab5306p+255)") << TrigFunction::cosine << 0x1.f024f9eab5306p+255;
    QTest::newRow("cos(0x1.97f7d9da056f7p-5)") << TrigFunction::cosine << 0x1.97f7d9da056f7p-5;
    QTest::newRow("cos(0x1.037488f3bfebep-3)") << TrigFunction::cosine << 0x1.037488f3bfebep-3;
    QTest::newRow("cos(0x1.7ba2749e66e62p+1)") << TrigFunction::cosine << 0x1.7ba2749e66e62p+1;
    QTest::newRow("cos(0x1.1b6e4ee656185p+1)") << TrigFunction::cosine << 0x1.1b6e4ee656185p+1;
    QTest::newRow("cos(0x1.0a551756af174p-4)") << TrigFunction::cosine << 0x1.0a551756af174p-4;
    QTest::newRow("cos(0x1.269135a44d691p+2)") << TrigFunction::cosine << 0x1.269135a44d691p+2;
    QTest::newRow("cos(0x1.3f5958422e703p-1)") << TrigFunction::cosine << 0x1.3f5958422e703p-1;
    QTest::newRow("cos(0x1.050a51aaa7c2bp+1)") << TrigFunction::cosine << 0x1.050a51aaa7c2bp+1;
    QTest::newRow("cos(0x1.54315abfef357p+1)") << TrigFunction::cosine << 0x1.54315abfef357p+1;
    // And the arctangent's, from a search of 2^-12 ... 2^-11, where its
    // bound is widest: none came among the 10^8.
    QTest::newRow("atan(0x1.f6d7092d829d4p-12)") << TrigFunction::arctangent << 0x1.f6d7092d829d4p-12;
    QTest::newRow("atan(0x1.66d6b53a60fecp-12)") << TrigFunction::arctangent << 0x1.66d6b53a60fecp-12;
    QTest::newRow("atan(0x1.a4ea873abb59bp-12)") << TrigFunction::arctangent << 0x1.a4ea873abb59bp-12;
    QTest::newRow("atan(0x1.955933996f6f4p-12)") << TrigFunction::arctangent << 0x1.955933996f6f4p-12;
    QTest::newRow("atan(0x1.96d35c684bb59p-12)") << TrigFunction::arctangent << 0x1.96d35c684bb59p-12;
    QTest::newRow("atan(0x1.75bc67a929cabp-12)") << TrigFunction::arctangent << 0x1.75bc67a929cabp-12;
    QTest::newRow("atan(0x1.bd65b9933adb2p-12)") << TrigFunction::arctangent << 0x1.bd65b9933adb2p-12;
    QTest::newRow("atan(0x1.7e57e676057p-12)") << TrigFunction::arctangent << 0x1.7e57e676057p-12;
    // clang-format on
}

void Trig::hardCases()
{
    QFETCH(TrigFunction, function);
    QFETCH(double, argument);
    // A row is of use only while its argument takes this path. If a sharper estimate comes to
    // decide it, the row fails here even though the value is correct, and another hard argument is
    // needed.
    QCOMPARE(int(veltrix::intersection::trig::path(function, argument)), int(Path::mpfr));
    Checker checker;
    const testsupport::trigcheck::Outcome o = checker.check(function, argument);
    QVERIFY2(o.correct && o.withinBound && o.referenceSure,
             qPrintable(failure(function, argument, o)));
}

void Trig::anotherMpfrUserKeepsItsSettings()
{
    // A thread that has its own exponent range and exception flags calls the
    // functions, on arguments that take MPFR first of all: it finds both as
    // it set them, and the values correctly rounded. A thread of its own, so
    // that its first call is the first of the functions in it.
    struct Seen {
        // Written by the thread and read only after join(), so no lock is needed. The thread
        // collects its findings instead of testing them, because a failing QCOMPARE would return
        // from the lambda and not from the slot.
        mpfr_exp_t emin = 0, emax = 0;
        mpfr_flags_t flags = 0;
        std::vector<double> values;
    } seen;
    // The first three rows of hardCases_data() for each function, repeated here.
    const std::vector<std::pair<TrigFunction, double>> calls = {
        {TrigFunction::sine, -0x1.e941d168fc316p+895},
        {TrigFunction::sine, 0x1.fb45b14da5d0bp+640},
        {TrigFunction::sine, -0x1.301a5bbd3ce4ep+261},
        {TrigFunction::cosine, -0x1.772af9524188p-3},
        {TrigFunction::cosine, 0x1.1d011147b25a7p+1},
        {TrigFunction::cosine, -0x1.7c3e920af2367p+539},
        {TrigFunction::arctangent, 0x1.f6d7092d829d4p-12},
        {TrigFunction::arctangent, 0x1.66d6b53a60fecp-12},
        {TrigFunction::arctangent, 0x1.a4ea873abb59bp-12}};
    // Deliberately too narrow for some of the arguments: the first is near 2^896, beyond an upper
    // limit of 300. The functions therefore have to work in a range of their own and then put this
    // one back.
    constexpr mpfr_exp_t kOwnEmin = -300;
    constexpr mpfr_exp_t kOwnEmax = 300;
    std::thread user([&] {
        mpfr_set_emin(kOwnEmin);
        mpfr_set_emax(kOwnEmax);
        // Clearing first and then raising a single flag gives a known state: a call that wipes the
        // flags loses this one, and a call that leaks its own, such as the inexact flag, adds to
        // it. The comparison below catches both.
        mpfr_clear_flags();
        mpfr_set_erangeflag();
        for (const auto& [f, x] : calls)
            seen.values.push_back(testsupport::trigcheck::compute(f, x));
        // Read inside the thread, because a thread-safe MPFR keeps the range and the flags for
        // each thread separately.
        seen.emin = mpfr_get_emin();
        seen.emax = mpfr_get_emax();
        seen.flags = mpfr_flags_save();
    });
    // Must come before the first check: a failing QCOMPARE returns from the slot, and destroying a
    // thread that has not been joined ends the program.
    user.join();
    QCOMPARE(long(seen.emin), long(kOwnEmin));
    QCOMPARE(long(seen.emax), long(kOwnEmax));
    QCOMPARE(int(seen.flags), int(MPFR_FLAGS_ERANGE));
    Checker checker;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const auto& [f, x] = calls[i];
        // Confirms that the argument still goes to MPFR; otherwise the thread's run would say
        // nothing about the settings.
        QCOMPARE(int(veltrix::intersection::trig::path(f, x)), int(Path::mpfr));
        QCOMPARE(hex(seen.values[i]), hex(checker.check(f, x).expected));
    }
}

void Trig::shownDigits_data()
{
    // An index into computations(), so inserting or moving an entry there means changing these
    // numbers.
    QTest::addColumn<int>("computation"); // the row of support/computations.h
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("shown"); // every output, in the table's order

    // Found by running the commands on random survey-scale inputs with the C
    // library's functions (glibc 2.36) and with these: the last digit of a
    // solution differs; glibc's text is in the comment.
    QTest::newRow("forward: X of M from B")
        << 1 << QStringList{"2769.887", "3583.233", "1431.580", "2322.023", "30.1112", "101.9321"}
        << QStringList{"67.9567001646241", "2066.04498507202", "1606.45964416366",
                       "2066.04312900872", // glibc: 2066.04312900871
                       "1606.47184208169", "0.001856063",      "0.01219792"};
    // The comparison is of text with up to 15 significant digits and trailing zeros dropped: a
    // value ending in ...9810 is shown as ...981, one character shorter than ...9808.
    QTest::newRow("forward: Y of M from A, one digit fewer")
        << 1 << QStringList{"3885.748", "1487.371", "3224.350", "-296.844", "26.7673", "47.4968"}
        << QStringList{"125.73589945145",  "3977.65959330204",
                       "85.5426182859808", // glibc: 85.542618285981
                       "3977.65245390516", "85.555770692839",  "0.007139397", "0.01315241"};
    QTest::newRow("forward: both solutions")
        << 1 << QStringList{"4516.355", "1135.546", "3656.496", "844.844", "76.6477", "81.7888"}
        << QStringList{"41.5635045178018",  "4457.88940243703",
                       "-296.708124252977", // glibc: -296.708124252976
                       "4457.88448423139",  // glibc: 4457.88448423138
                       "-296.692848615575", "0.004918206",      "0.01527564"};
    // The empty fifth entry leaves its field blank but keeps the place, as the typed texts are
    // matched to the inputs by position.
    QTest::newRow("side: Y of M from B")
        << 2
        << QStringList{"2126.189", "1242.665", "1937.300", "1684.738", "", "67.3032", "90.4407"}
        << QStringList{"42.2561014118521", "90.4406981943749", "1648.11444788727",
                       "1505.84934837501", "1648.11081628761",
                       "1505.85237337938", // glibc: 1505.85237337939
                       "0.0036316",        "0.003025004"};
}

void Trig::shownDigits()
{
    QFETCH(int, computation);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);
    const testsupport::Computation& c = testsupport::computations()[std::size_t(computation)];
    // The window and the state below are made afresh for each row, so nothing typed or stored by
    // one computation reaches the next.
    testsupport::FakeForm w = testsupport::intersectionWindow();
    for (std::size_t i = 0; i < c.inputs.size(); ++i)
        w.type(c.inputs[i], typed[int(i)].toStdString());
    intersection::State s;
    c.run(w, s);
    // Comes before the outputs, so that a refused computation is reported as such and not as a
    // mismatch of some field's text.
    QVERIFY(w.messages().empty());
    // Guards the indexing below and makes a row list all the outputs, including those that agree
    // with the C library.
    QCOMPARE(int(c.outputs.size()), shown.size());
    for (std::size_t i = 0; i < c.outputs.size(); ++i)
        QCOMPARE(QString::fromStdString(w.current(c.outputs[i])), shown[int(i)]);
}

// Supplies a main() that runs this class without creating an application object, so the slots
// cannot count on an event loop. The generated moc source is included after it because the
// Q_OBJECT class is defined in a source file and not in a header.
QTEST_APPLESS_MAIN(Trig)
#include "test_trig.moc"
