// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The three compute commands of the intersection window, over a recording
// fake of the window.
#include "core/numtext.h"
#include "intersection/angles.h"
#include "intersection/commands.h"
#include "intersection/main_form_controls.h"
#include "intersection/station_check.h"
#include "support/exact.h"
#include "support/names.h"
#include "support/texts.h"
#include "support/windows.h"

#include <QTest>

#include <array>
#include <cmath>
#include <iterator>
#include <span>
#include <string>
#include <vector>

using testsupport::FakeForm;
using testsupport::Message;
using testsupport::Shown;
using namespace veltrix;
using namespace veltrix::intersection;
using namespace veltrix::intersection::controls;
namespace says = testsupport::says;

namespace {

// Each tab's fields in the order in which its command reads them, and its
// result fields in the order written, are the window's vocabulary's
// (kForwardInputs, kSideResults, ...).

double number(const FakeForm& w, ControlName control)
{
    return numtext::readNumber(w.current(control));
}

bool near(double actual, double expected, double tolerance)
{
    return std::fabs(actual - expected) <= tolerance;
}

void typeAll(FakeForm& w, std::span<const ControlName> fields, const QStringList& texts)
{
    for (std::size_t i = 0; i < fields.size(); ++i)
        w.type(fields[i], texts.value(int(i)).toStdString());
}

// Every result field of the tab filled with an earlier result, to show what a
// run changes.
void fillResults(FakeForm& w, std::span<const ControlName> fields)
{
    for (ControlName f : fields)
        w.type(f, "123.4");
}

// The window's controls after a run that changed exactly `changes`.
FakeForm::Controls changed(FakeForm::Controls controls, const Shown& changes)
{
    for (const auto& [name, text] : changes)
        for (auto& c : controls)
            if (c.name == name)
                c.text = text.toStdString();
    return controls;
}

Shown emptied(std::span<const ControlName> fields)
{
    Shown s;
    for (ControlName f : fields)
        s.append({f, QString()});
    return s;
}

// The intersection window with A = (1000, 1000) and B = (1100, 1050) typed on
// the forward or the side intersection tab, and the angles given.
FakeForm forwardTab(const QString& alpha, const QString& beta)
{
    FakeForm w = testsupport::intersectionWindow();
    typeAll(w, kForwardInputs, {"1000", "1000", "1100", "1050", alpha, beta});
    return w;
}

FakeForm sideTab(const QString& alpha, const QString& mu, const QString& beta)
{
    FakeForm w = testsupport::intersectionWindow();
    typeAll(w, kSideInputs, {"1000", "1000", "1100", "1050", alpha, mu, beta});
    return w;
}

} // namespace

class Commands : public QObject {
    Q_OBJECT

private slots:
    void forwardToTheDigit_data();
    void forwardToTheDigit();
    void forwardNearTheHalfCircle_data();
    void forwardNearTheHalfCircle();
    void forwardRefused_data();
    void forwardRefused();
    void forwardWithoutSolution_data();
    void forwardWithoutSolution();
    void resultsDoNotDependOnTheRecord();

    void side_data();
    void side();
    void sideRefused_data();
    void sideRefused();

    void resection_data();
    void resection();
    void resectionClosurePasses();
    void resectionRefused_data();
    void resectionRefused();
    void resectionCompletion_data();
    void resectionCompletion();
    void resectionWithoutSolution_data();
    void resectionWithoutSolution();
    void resectionNearTheDangerCircle_data();
    void resectionNearTheDangerCircle();
    void stationFitIsTheDistance_data();
    void stationFitIsTheDistance();
};

// ---- forward intersection ----------------------------------------------------

void Commands::forwardToTheDigit_data()
{
    QTest::addColumn<QStringList>("fields");  // XA, YA, XB, YB, alpha, beta
    QTest::addColumn<QStringList>("written"); // LM, then the six result fields, in this order

    // The angles are stored in single precision, so the angle at M is not 90.
    QTest::newRow("A below B, 50/60")
        << QStringList{"1000", "1000", "1100", "1050", "50", "60"}
        << QStringList{"89.9999988896835", "1028.95964597913", "1086.87874028272",
                       "1028.95954822795", "1086.87857923367", "0.00009775118",
                       "0.0001610491"};
    // |sin beta / sin(alpha + beta)| x D_A, the quotient first: the product
    // |sin beta x D_A / sin(alpha + beta)| would end X of M in ...289.
    QTest::newRow("survey coordinates, the quotient of the sines first")
        << QStringList{"299318.762",  "3977384.490", "297877.289",
                       "3976369.755", "48.0091",     "31.6688"}
        << QStringList{"120.322101009531", "299139.89215129",  "3976516.77878539",
                       "299139.884315668", "3976516.78723841", "0.007835622",
                       "0.008453012"};
}

void Commands::forwardToTheDigit()
{
    QFETCH(QStringList, fields);
    QFETCH(QStringList, written);
    FakeForm w = testsupport::intersectionWindow();
    typeAll(w, kForwardInputs, fields);
    State s;
    forwardIntersection(w, s);
    // The angle at M, then the results in this order; the discrepancies in
    // single form and unscaled.
    std::vector<ControlName> outputs{LM};
    outputs.insert(outputs.end(), std::begin(kForwardResults), std::end(kForwardResults));
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < std::size(outputs); ++i)
        expected.push_back(testsupport::set(outputs[i], written[int(i)].toStdString()));
    QCOMPARE(w.log(), expected);
    // The inputs are stored in the record.
    QCOMPARE_EXACT(s.XA, numtext::readNumber(fields[0].toStdString()));
    QCOMPARE_EXACT(s.YB, numtext::readNumber(fields[3].toStdString()));
    QCOMPARE_EXACT(s.ALPHA, gradsToRadians(numtext::readNumber(fields[4].toStdString())));
    QCOMPARE_EXACT(s.BETA, gradsToRadians(numtext::readNumber(fields[5].toStdString())));
    QVERIFY(w.unknownControls().empty());
}

// clang-format off
void Commands::forwardNearTheHalfCircle_data()
{
    QTest::addColumn<QString>("alpha");
    QTest::addColumn<QString>("beta");
    QTest::addColumn<QString>("angleAtM"); // the text of LM
    QTest::addColumn<double>("angleAtMValue");
    QTest::addColumn<double>("tolerance");

    QTest::newRow("0/60") << "0" << "60" << "140.00000077421" << 140.0 << 1e-5;
    QTest::newRow("-50/60, negative angles pass") << "-50" << "60" << "190.000002658737" << 190.0
                                                  << 1e-5;
    // Rays that meet far away are computed: a ten-thousandth of a grad at M,
    // M some 26 million units away; and a hundred-thousandth, the smallest
    // angle at M typed to five decimals that the single-precision angles
    // still tell from none (forwardRefused has the neighbours on the other
    // side).
    QTest::newRow("100/99.9999, the rays meet far away")
        << "100" << "99.9999" << "0.0000987093701258634" << 1e-4 << 2e-6;
    QTest::newRow("100/99.99999, the rays still meet")
        << "100" << "99.99999" << "7.64010426944196E-06" << 1e-5 << 3e-6;
    QTest::newRow("-100/-99.9999, on the right of A->B")
        << "-100" << "-99.9999" << "399.99990129063" << 400.0 << 2e-4;
}
// clang-format on

void Commands::forwardNearTheHalfCircle()
{
    QFETCH(QString, alpha);
    QFETCH(QString, beta);
    QFETCH(QString, angleAtM);
    QFETCH(double, angleAtMValue);
    QFETCH(double, tolerance);

    FakeForm w = forwardTab(alpha, beta);
    fillResults(w, kForwardResults);
    State s;
    forwardIntersection(w, s);

    QVERIFY(w.messages().empty());
    QCOMPARE(QString::fromStdString(w.current(LM)), angleAtM);
    QVERIFY2(near(number(w, LM), angleAtMValue, tolerance), w.current(LM).c_str());
    for (ControlName f : kForwardResults)
        QVERIFY(std::isfinite(number(w, f)) && w.current(f) != "123.4");
}

// clang-format off
void Commands::forwardRefused_data()
{
    QTest::addColumn<QString>("alpha");
    QTest::addColumn<QString>("beta");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("angleAtM"); // LM after the run

    const QString angles = says::kAngleError;
    const QString apart = says::kRaysDoNotMeet;
    // The sum exceeds the half circle: the angles are refused before the
    // angle at M is shown, and its label shows no angle.
    QTest::newRow("100/100.001 exceeds the half circle") << "100" << "100.001" << angles << ".....?";
    QTest::newRow("100/100.0001, the nearest sum beyond it in single precision")
        << "100" << "100.0001" << angles << ".....?";
    QTest::newRow("120/90") << "120" << "90" << angles << ".....?";
    QTest::newRow("alpha beyond the single range") << "3e40" << "10" << angles << ".....?";
    QTest::newRow("beta beyond the single range, negative") << "10" << "-1e400" << angles << ".....?";
    // The sum at the half circle within the angles' rounding: the rays are
    // parallel or diverge. The angle at M is shown; it is what says so.
    QTest::newRow("100/100, parallel rays") << "100" << "100" << apart << "-7.53810670662828E-06";
    QTest::newRow("100/100.00001, diverging within the rounding")
        << "100" << "100.00001" << apart << "-0.0000151272121946634";
    // Short of 200 grads as typed, but the single-precision angles cannot
    // tell these rays from parallel ones (their sum falls short of PI_APPROX
    // by less than its rounding).
    QTest::newRow("100/99.999995, parallel within the rounding")
        << "100" << "99.999995" << apart << "5.09987814068411E-08";
    // Parallel too: at a whole circle at M, or with M on the right of A->B.
    QTest::newRow("10/-10, parallel the other way") << "10" << "-10" << apart << "200";
    QTest::newRow("-100/-100, parallel on the right of A->B")
        << "-100" << "-100" << apart << "400.000007538107";
}
// clang-format on

void Commands::forwardRefused()
{
    QFETCH(QString, alpha);
    QFETCH(QString, beta);
    QFETCH(QString, message);
    QFETCH(QString, angleAtM);
    FakeForm w = forwardTab(alpha, beta);
    // An earlier run's results, the angle at M among them.
    fillResults(w, kForwardResults);
    w.type(LM, "89.9999988896835");
    const auto expected = changed(w.controls(), Shown{{LM, angleAtM}} + emptied(kForwardResults));
    State s;
    forwardIntersection(w, s);
    // No earlier result stays beside the new inputs; the inputs stay as
    // typed. The message comes last.
    QVERIFY(w.controls() == expected);
    QVERIFY((w.messages() == std::vector<Message>{{message.toStdString(), says::kForwardTitle}}));
    QCOMPARE(w.log().back(), testsupport::error(message.toStdString(), says::kForwardTitle));
}

void Commands::forwardWithoutSolution_data()
{
    QTest::addColumn<QStringList>("fields"); // XA, YA, XB, YB, alpha, beta
    QTest::addColumn<QString>("angleAtM");
    QTest::addColumn<int>("bearingMessages");

    QTest::newRow("empty angles") << QStringList{"1000", "1000", "1100", "1050", "", ""} << "200"
                                  << 0;
    QTest::newRow("A and B coincide")
        << QStringList{"1000", "1000", "1000", "1000", "50", "60"} << "89.9999988896835" << 1;
    QTest::newRow("all empty") << QStringList{"", "", "", "", "", ""} << "200" << 1;
    QTest::newRow("beyond the double range")
        << QStringList{"-1e400", "0", "1e400", "5", "50", "60"} << "89.9999988896835" << 0;
}

void Commands::forwardWithoutSolution()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, angleAtM);
    QFETCH(int, bearingMessages);
    FakeForm w = testsupport::intersectionWindow();
    typeAll(w, kForwardInputs, fields);
    fillResults(w, kForwardResults);
    State s;
    forwardIntersection(w, s);

    QCOMPARE(QString::fromStdString(w.current(LM)), angleAtM);
    for (ControlName f : kForwardResults)
        QCOMPARE(w.current(f), std::string());
    std::vector<Message> expected(std::size_t(bearingMessages),
                                  {"ΑΠΡΟΣΔΙΟΡΙΣΤΟ ΣΗΜΕΙΟ", "ΥΠΟΛΟΓΙΣΜΟΣ ΑΛΛΗΛΟΤΟΜΙΑΣ"});
    expected.push_back({"ΑΔΥΝΑΤΟΣ ΥΠΟΛΟΓΙΣΜΟΣ", "ΥΠΟΛΟΓΙΣΜΟΣ ΕΜΠΡΟΣΘΟΤΟΜΙΑΣ"});
    QVERIFY(w.messages() == expected);
}

void Commands::resultsDoNotDependOnTheRecord()
{
    // Whatever an earlier command left in the record, the same fields give
    // the same texts.
    FakeForm w = testsupport::intersectionWindow();
    typeAll(w, kForwardInputs,
            {"2000.123", "3000.456", "2600.789", "2900.321", "72.3456", "68.1234"});
    State fresh;
    forwardIntersection(w, fresh);
    const auto texts = w.controls();

    State used;
    used.XA = used.YA = used.XC = used.XM1 = used.YM2 = 99;
    used.ALPHA = used.BETA = used.MU = used.GAMMA = used.DX = 1;
    forwardIntersection(w, used);
    QVERIFY(w.controls() == texts);
}

// ---- side intersection -------------------------------------------------------

// clang-format off
void Commands::side_data()
{
    QTest::addColumn<QString>("alpha");
    QTest::addColumn<QString>("mu");
    QTest::addColumn<QString>("beta");
    QTest::addColumn<QString>("alphaShown");
    QTest::addColumn<QString>("betaShown");
    QTest::addColumn<QVector<double>>("m");           // XM1, YM1, XM2, YM2 where given
    QTest::addColumn<QVector<double>>("discrepancy"); // DX, DY where given

    QTest::newRow("alpha completed")
        << "" << "60" << "70" << "70.0000041561584" << "69.999996567053"
        << QVector<double>{1000.9348, 1123.1303, 1000.9346, 1123.1300}
        << QVector<double>{0.00021, 0.00025};
    QTest::newRow("beta completed") << "60" << "70" << "" << "59.9999992257898"
                                    << "70.0000041561584" << QVector<double>{}
                                    << QVector<double>{};
    QTest::newRow("nothing completed, typed angles rewritten")
        << "50" << "100" << "50" << "50.0000018845267" << "50.0000018845267" << QVector<double>{}
        << QVector<double>{};
    // Written back as radians * 200 / PI_APPROX, in that order: grouped as
    // radians * (200 / PI_APPROX) it would show 10.06869961597.
    QTest::newRow("alpha written back to its last digit")
        << "10.0687" << "60" << "" << "10.0686996159699" << "129.931299209965" << QVector<double>{}
        << QVector<double>{};
    QTest::newRow("typed set closing exactly in grads")
        << "60" << "70" << "70" << "59.9999992257898" << "69.999996567053" << QVector<double>{}
        << QVector<double>{};
    QTest::newRow("completed small angles") << "" << "1" << "6" << "192.999998774475"
                                            << "5.99999992257898" << QVector<double>{}
                                            << QVector<double>{};
    QTest::newRow("both missing, only alpha completed")
        << "" << "80" << "" << "119.99999845158" << "0"
        << QVector<double>{1000, 1000, 1000, 1000} << QVector<double>{};
    // Rays that meet far away: alpha completed to 199.9999 grads with beta,
    // a ten-thousandth of a grad at M; and mu that close to the half circle,
    // alpha completed negative and used as it is.
    QTest::newRow("mu 0.0001, the rays meet far away")
        << "" << "0.0001" << "100" << "99.9998975215765" << "100.000003769053"
        << QVector<double>{-11892047.686, 23787272.891} << QVector<double>{};
    QTest::newRow("mu 199.9999, alpha completed negative")
        << "" << "199.9999" << "100" << "-99.999905110682" << "100.000003769053"
        << QVector<double>{} << QVector<double>{};
    QTest::newRow("negative completion") << "" << "150" << "100" << "-50.0000094736322"
                                         << "100.000003769053" << QVector<double>{}
                                         << QVector<double>{};
    // The closure test's margin: a sum two units in the last place of a single
    // above the half circle still closes it.
    QTest::newRow("beta 0.000031 over, within the margin")
        << "70" << "60" << "70.000031" << "69.999996567053" << "70.0000345125804"
        << QVector<double>{} << QVector<double>{};
    QTest::newRow("mu keeps its unit mark") << "" << "60 g" << "70" << "70.0000041561584"
                                            << "69.999996567053" << QVector<double>{}
                                            << QVector<double>{0.00021, 0.00025};
}
// clang-format on

void Commands::side()
{
    QFETCH(QString, alpha);
    QFETCH(QString, mu);
    QFETCH(QString, beta);
    QFETCH(QString, alphaShown);
    QFETCH(QString, betaShown);
    QFETCH(QVector<double>, m);
    QFETCH(QVector<double>, discrepancy);

    FakeForm w = sideTab(alpha, mu, beta);
    State s;
    sideIntersection(w, s);

    QVERIFY(w.messages().empty());
    QCOMPARE(QString::fromStdString(w.current(AA_B)), alphaShown);
    QCOMPARE(QString::fromStdString(w.current(BB_B)), betaShown);
    QCOMPARE(QString::fromStdString(w.current(MM_B)), mu);
    // The two solutions, then their discrepancies.
    const auto solution = std::span(kSideResults).first(4);
    for (int i = 0; i < m.size(); ++i)
        QVERIFY2(near(number(w, solution[i]), m[i], 0.001), w.current(solution[i]).c_str());
    const auto discrepancies = std::span(kSideResults).last(2);
    for (int i = 0; i < discrepancy.size(); ++i)
        QVERIFY2(near(number(w, discrepancies[i]), discrepancy[i], 0.000005),
                 w.current(discrepancies[i]).c_str());
    // The fields show the record's solutions, and the discrepancies in single
    // form: the two solutions' differences rounded to single.
    QCOMPARE(w.current(XXM1_B), numtext::writeDouble(s.XM1));
    QCOMPARE(w.current(YYM2_B), numtext::writeDouble(s.YM2));
    QCOMPARE(w.current(DXX_B), numtext::writeSingle(float(std::fabs(s.XM2 - s.XM1))));
    QCOMPARE(w.current(DYY_B), numtext::writeSingle(float(std::fabs(s.YM2 - s.YM1))));
}

// clang-format off
void Commands::sideRefused_data()
{
    QTest::addColumn<QString>("alpha");
    QTest::addColumn<QString>("mu");
    QTest::addColumn<QString>("beta");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Shown>("changes"); // what the run writes before it refuses

    // Angles that do not close: the results are emptied, the angle fields
    // keep what was typed.
    const QString angles = says::kAngleError;
    QTest::newRow("a grad off") << "60" << "71" << "70" << angles << emptied(kSideResults);
    QTest::newRow("a thousandth off") << "60" << "70.001" << "70" << angles << emptied(kSideResults);
    QTest::newRow("alpha 0.0001 over, beyond the margin")
        << "70.0001" << "60" << "70" << angles << emptied(kSideResults);
    QTest::newRow("alpha beyond the single range")
        << "1e41" << "60" << "70" << angles << emptied(kSideResults);
    // Ten million grads are held to a grad in single precision: a sum that
    // misses the half circle by a grad does not close at that size either.
    QTest::newRow("a grad off at ten million grads")
        << "10000000" << "-9999860" << "61" << angles << emptied(kSideResults);
    // Parallel rays: alpha + beta at 0 or 200 grads within the angles'
    // rounding, mu at 200 or 0. The angle fields are rewritten before, the
    // results emptied.
    const QString apart = says::kRaysDoNotMeet;
    QTest::newRow("mu 200, beta 100")
        << "" << "200" << "100" << apart
        << Shown{{AA_B, "-100.000011358159"}, {BB_B, "100.000003769053"}} + emptied(kSideResults);
    QTest::newRow("mu 200, beta 150: sum of alpha and beta exactly 0")
        << "" << "200" << "150" << apart
        << Shown{{AA_B, "-150.00000565358"}, {BB_B, "150.00000565358"}} + emptied(kSideResults);
    QTest::newRow("mu 200, beta 170")
        << "" << "200" << "170" << apart
        << Shown{{AA_B, "-170.000000336106"}, {BB_B, "170.000000336106"}} + emptied(kSideResults);
    QTest::newRow("mu empty, alpha and beta close the half circle")
        << "120" << "" << "80" << apart
        << Shown{{AA_B, "119.99999845158"}, {BB_B, "80.0000014974216"}} + emptied(kSideResults);
    QTest::newRow("all empty: alpha completed to the half circle")
        << "" << "" << "" << apart
        << Shown{{AA_B, "200.000007538107"}, {BB_B, "0"}} + emptied(kSideResults);
    // Beyond the half circle the rays diverge.
    QTest::newRow("mu negative")
        << "110" << "-10" << "100" << apart
        << Shown{{AA_B, "110.000001110316"}, {BB_B, "100.000003769053"}} + emptied(kSideResults);
}
// clang-format on

void Commands::sideRefused()
{
    QFETCH(QString, alpha);
    QFETCH(QString, mu);
    QFETCH(QString, beta);
    QFETCH(QString, message);
    QFETCH(Shown, changes);

    FakeForm w = sideTab(alpha, mu, beta);
    fillResults(w, kSideResults);
    const auto expected = changed(w.controls(), changes);
    State s;
    sideIntersection(w, s);

    QVERIFY((w.messages() ==
             std::vector<Message>{{message.toStdString(), "ΥΠΟΛΟΓΙΣΜΟΣ ΠΛΑΓΙΟΤΟΜΙΑΣ"}}));
    QVERIFY(w.controls() == expected);
    QCOMPARE(w.log().back(), testsupport::error(message.toStdString(), says::kSideTitle));
}

// ---- resection ---------------------------------------------------------------

namespace {

const QStringList kTriangle{"500", "1000", "900", "300", "100", "200"};

} // namespace

void Commands::resection_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QVector<double>>("angles"); // alpha, beta, gamma, LA, LB, LC to 4 decimals
    QTest::addColumn<QVector<double>>("m");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<Shown>("exactly"); // texts known to the digit

    const QVector<double> inside{129.1628, 145.0897, 125.7475, 62.5666, 74.8667, 62.5666};
    QTest::newRow("M inside, gamma completed")
        << (kTriangle + QStringList{"129.1628", "145.0897", ""}) << inside
        << QVector<double>{480, 500} << 0.001
        << Shown{{CCC_B, "125.747501245466"},  {LA, "62.5666498800543"},
                 {LB, "74.8667077779982"},     {LC, "62.5666422909488"},
                 {XXXM_B, "479.999949731894"}, {YYYM_B, "500.000023272271"}};
    QTest::newRow("M inside, gamma typed")
        << (kTriangle + QStringList{"129.1628", "145.0897", "125.7475"}) << inside
        << QVector<double>{480, 500} << 0.001 << Shown{};
    QTest::newRow("raw angle at B negative, raised by the full circle")
        << QStringList{"600", "1000", "500", "0", "100", "900", "146.4669", "100", ""}
        << QVector<double>{146.4669, 100, 153.5331, 81.0884, 32.9701, 85.9415}
        << QVector<double>{400, 700} << 0.001 << Shown{{BBB_B, "100.000003769053"}};
    // A at the bottom, B upper left, C upper right: the bearing from A to C
    // is smaller than the one from A to B, and the difference is raised by
    // the full circle (without it the angle at A would read -337.43).
    QTest::newRow("raw angle at A negative, raised by the full circle")
        << QStringList{"500", "0", "100", "700", "900", "800", "129.5167", "140.9666", ""}
        << QVector<double>{129.5167, 140.9666, 129.5167, 62.5666, 74.8667, 62.5666}
        << QVector<double>{500, 500} << 0.001
        << Shown{{LA, "62.5666347018433"}, {LB, "74.8667153671037"}, {LC, "62.5666498800543"}};
    QTest::newRow("M outside the triangle")
        << (kTriangle + QStringList{"319.6112", "42.9553", ""})
        << QVector<double>{319.6112, 42.9553, 37.4335, 62.5666, 74.8667, 62.5666}
        << QVector<double>{500, -300} << 0.01 << Shown{};
}

void Commands::resection()
{
    QFETCH(QStringList, fields);
    QFETCH(QVector<double>, angles);
    QFETCH(QVector<double>, m);
    QFETCH(double, tolerance);
    QFETCH(Shown, exactly);

    FakeForm w = testsupport::intersectionWindow();
    typeAll(w, kResectionInputs, fields);
    State s;
    intersection::resection(w, s);

    QVERIFY(w.messages().empty());
    const ControlName shown[] = {AAA_B, BBB_B, CCC_B, LA, LB, LC};
    for (int i = 0; i < 6; ++i)
        QVERIFY2(near(number(w, shown[i]), angles[i], 0.00005),
                 (shown[i].view().data() + (" = " + w.current(shown[i]))).c_str());
    QVERIFY2(near(number(w, XXXM_B), m[0], tolerance), w.current(XXXM_B).c_str());
    QVERIFY2(near(number(w, YYYM_B), m[1], tolerance), w.current(YYYM_B).c_str());
    QCOMPARE(w.current(XXXM_B), numtext::writeDouble(s.XM1));
    QCOMPARE(w.current(YYYM_B), numtext::writeDouble(s.YM1));
    for (const auto& [control, text] : exactly)
        QCOMPARE(QString::fromStdString(w.current(control)), text);
}

void Commands::resectionClosurePasses()
{
    // Typed angles of 100, 150 and 150 grads close the full circle.
    FakeForm w = testsupport::intersectionWindow();
    typeAll(w, kResectionInputs, kTriangle + QStringList{"100", "150", "150"});
    State s;
    intersection::resection(w, s);
    QVERIFY(w.messages().empty());
    QVERIFY(std::isfinite(number(w, XXXM_B)) && w.current(XXXM_B) != "");
}

void Commands::resectionRefused_data()
{
    QTest::addColumn<QStringList>("angles");
    QTest::newRow("100 + 150 + 160") << QStringList{"100", "150", "160"};
    QTest::newRow("a thousandth short") << QStringList{"100", "150", "149.999"};
    QTest::newRow("beyond the single range") << QStringList{"100", "-4e40", "150"};
    // The first worked example with alpha and beta ten million grads more
    // and less: held to a grad in single precision, their sum misses the
    // full circle by one.
    QTest::newRow("a grad off at ten million grads")
        << QStringList{"10000129.1628", "-9999854.9103", "126.7475"};
}

void Commands::resectionRefused()
{
    QFETCH(QStringList, angles);
    FakeForm w = testsupport::intersectionWindow();
    typeAll(w, kResectionInputs, kTriangle + angles);
    // An earlier run's results.
    const Shown earlier{{LA, "62.5666498800543"},
                        {LB, "74.8667077779982"},
                        {LC, "62.5666422909488"},
                        {XXXM_B, "479.999949731894"},
                        {YYYM_B, "500.000023272271"}};
    for (const auto& [control, text] : earlier)
        w.type(control, text.toStdString());
    const auto expected =
        changed(w.controls(),
                Shown{{LA, "....?"}, {LB, ".....?"}, {LC, ".....?"}} + emptied(kResectionResults));
    State s;
    intersection::resection(w, s);
    // The triangle's angles show no angle, the station is emptied; the angle
    // fields keep what was typed. The message comes last.
    QVERIFY(w.controls() == expected);
    QVERIFY((w.messages() == std::vector<Message>{{says::kAngleError, says::kResectionTitle}}));
    QCOMPARE(w.log().back(), testsupport::error(says::kAngleError, says::kResectionTitle));
}

void Commands::resectionCompletion_data()
{
    QTest::addColumn<QStringList>("angles");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("gamma completed from 10 and 10")
        << QStringList{"10", "10", ""}
        << QStringList{"10.0000001871777", "10.0000001871777", "379.999990037265"};
    QTest::newRow("beta and gamma empty: only beta completed")
        << QStringList{"129.1628", "", ""}
        << QStringList{"129.162796031825", "270.837203866178", "0"};
    QTest::newRow("alpha and beta empty: alpha completed from gamma alone")
        << QStringList{"", "", "125.7475"}
        << QStringList{"274.252513830747", "0", "125.747501245466"};
}

void Commands::resectionCompletion()
{
    QFETCH(QStringList, angles);
    QFETCH(QStringList, shown);
    FakeForm w = testsupport::intersectionWindow();
    typeAll(w, kResectionInputs, kTriangle + angles);
    State s;
    intersection::resection(w, s);
    QCOMPARE(QString::fromStdString(w.current(AAA_B)), shown[0]);
    QCOMPARE(QString::fromStdString(w.current(BBB_B)), shown[1]);
    QCOMPARE(QString::fromStdString(w.current(CCC_B)), shown[2]);
    QVERIFY(w.messages().empty());
    QVERIFY(std::isfinite(number(w, XXXM_B)) && w.current(XXXM_B) != "");
}

void Commands::resectionWithoutSolution_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("bearingMessages");
    QTest::addColumn<bool>("triangleShown"); // LA, LB, LC written before the refusal
    QTest::addColumn<Shown>("exactly");      // texts known to the digit

    QTest::newRow("A = B") << QStringList{"500", "1000",     "500",      "1000", "100",
                                          "200", "129.1628", "145.0897", ""}
                           << 2 << true << Shown{};
    QTest::newRow("A = C") << QStringList{"500",  "1000",     "900",      "300", "500",
                                          "1000", "129.1628", "145.0897", ""}
                           << 1 << true << Shown{};
    QTest::newRow("B = C") << QStringList{"500", "1000",     "900",      "300", "900",
                                          "300", "129.1628", "145.0897", ""}
                           << 1 << true << Shown{};
    // The true station is near (-29.62, 142.66); the weights would give (2.23, 80).
    QTest::newRow("collinear known points")
        << QStringList{"-50", "80", "0", "80", "50", "80", "29.44228", "48.13241", "322.42531"} << 0
        << true << Shown{{LA, "0"}, {LB, "200.000007538107"}, {LC, "-7.53810665008504E-06"}};
    // The observed angle at A equals the triangle's: M on the danger circle.
    QTest::newRow("on the danger circle")
        << (kTriangle + QStringList{"62.5666498800543", "145.0897", ""}) << 0 << true << Shown{};
    QTest::newRow("beyond the double range")
        << QStringList{"0",        "1.7e308",  "1.7e308",  "-1.7e308", "-1.7e308",
                       "-1.7e308", "129.1628", "145.0897", ""}
        << 0 << true << Shown{};
    // Both coordinate differences from A to B beyond the double range: the
    // bearing, and the triangle's angles, have no value.
    QTest::newRow("bearing beyond the double range")
        << QStringList{"1e308", "1e308", "-1e308", "-1e308", "0", "0", "100", "150", "150"} << 0
        << false << Shown{};
    // B = C, and the test for a line overflows.
    QTest::newRow("coincident points with huge coordinates")
        << QStringList{"1e308", "1e308", "0", "0", "0", "0", "100", "150", "150"} << 1 << true
        << Shown{};
}

void Commands::resectionWithoutSolution()
{
    QFETCH(QStringList, fields);
    QFETCH(int, bearingMessages);
    QFETCH(bool, triangleShown);
    QFETCH(Shown, exactly);
    FakeForm w = testsupport::intersectionWindow();
    typeAll(w, kResectionInputs, fields);
    // An earlier run's results.
    for (ControlName label : {LA, LB, LC})
        w.type(label, "12.5");
    w.type(XXXM_B, "480");
    w.type(YYYM_B, "500");
    State s;
    s.XM1 = s.YM1 = 7;
    intersection::resection(w, s);

    std::vector<Message> expected(std::size_t(bearingMessages),
                                  {"ΑΠΡΟΣΔΙΟΡΙΣΤΟ ΣΗΜΕΙΟ", "ΥΠΟΛΟΓΙΣΜΟΣ ΑΛΛΗΛΟΤΟΜΙΑΣ"});
    expected.push_back({"ΑΔΥΝΑΤΟΣ ΥΠΟΛΟΓΙΣΜΟΣ", "ΥΠΟΛΟΓΙΣΜΟΣ ΟΠΙΣΘΟΤΟΜΙΑΣ"});
    QVERIFY(w.messages() == expected);
    QCOMPARE(w.current(XXXM_B), std::string());
    QCOMPARE(w.current(YYYM_B), std::string());
    QCOMPARE_EXACT(s.XM1, 7.0);
    // What the run wrote before it found no station stays: the angle fields
    // and, when they have a value, the triangle's angles; all finite numbers.
    for (ControlName f : {AAA_B, BBB_B, CCC_B})
        QVERIFY(!w.current(f).empty() && std::isfinite(number(w, f)));
    // Without angles of the triangle to show, its labels show no angle, not
    // the earlier run's.
    for (ControlName label : {LA, LB, LC}) {
        QCOMPARE(w.current(label).find('?') == std::string::npos, triangleShown);
        QVERIFY(w.current(label) != "12.5");
    }
    if (!triangleShown)
        QCOMPARE(w.current(LA) + w.current(LB) + w.current(LC), std::string("....?.....?.....?"));
    for (const auto& [control, text] : exactly)
        QCOMPARE(QString::fromStdString(w.current(control)), text);
    // The fields were emptied before the message appeared.
    const auto log = w.log();
    QCOMPARE(log[log.size() - 3], testsupport::set(XXXM_B, ""));
}

namespace {

struct Point {
    double x, y;
};

// The radius of the circle through three points.
double circleRadius(Point a, Point b, Point c)
{
    const double ab = std::hypot(b.x - a.x, b.y - a.y), bc = std::hypot(c.x - b.x, c.y - b.y),
                 ca = std::hypot(a.x - c.x, a.y - c.y);
    const double cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    return ab * bc * ca / (2 * std::fabs(cross));
}

// The bearing from p to q with the true pi, from +Y toward +X.
double trueBearing(Point p, Point q) { return std::atan2(q.x - p.x, q.y - p.y); }

// The angles seen at m in grads, clockwise: from B to C, from C to A, from A
// to B, each within [0, 400).
std::array<double, 3> seenAt(Point m, Point a, Point b, Point c)
{
    const double pi = std::acos(-1.0);
    const auto turn = [&](Point from, Point to) {
        const double t = std::fmod(trueBearing(m, to) - trueBearing(m, from) + 4 * pi, 2 * pi);
        return t * 200 / pi;
    };
    return {turn(b, c), turn(c, a), turn(a, b)};
}

// The station that the angles define, in grads: Gauss-Newton on the true
// bearings from a station near it until it stays put, each angle to the
// nearest half circle.
Point definedStation(Point a, Point b, Point c, std::array<double, 3> grads, Point m)
{
    const double pi = std::acos(-1.0);
    for (int step = 0; step < 100; ++step) {
        const auto seen = seenAt(m, a, b, c);
        const auto gradient = [&](Point p) {
            const double dx = p.x - m.x, dy = p.y - m.y, d2 = dx * dx + dy * dy;
            return Point{-dy / d2, dx / d2};
        };
        const Point ga = gradient(a), gb = gradient(b), gc = gradient(c);
        const Point rows[] = {
            {gc.x - gb.x, gc.y - gb.y}, {ga.x - gc.x, ga.y - gc.y}, {gb.x - ga.x, gb.y - ga.y}};
        double xx = 0, xy = 0, yy = 0, rx = 0, ry = 0;
        for (int k = 0; k < 3; ++k) {
            const double r = std::remainder(grads[k] - seen[k], 200) * pi / 200;
            xx += rows[k].x * rows[k].x;
            xy += rows[k].x * rows[k].y;
            yy += rows[k].y * rows[k].y;
            rx += rows[k].x * r;
            ry += rows[k].y * r;
        }
        const double det = xx * yy - xy * xy;
        const Point next{m.x + (yy * rx - xy * ry) / det, m.y + (xx * ry - xy * rx) / det};
        if (next.x == m.x && next.y == m.y)
            break;
        m = next;
    }
    return m;
}

} // namespace

// A = (0, 100), B = (100, 0), C = (-100, 0): the circle through them has its
// centre at the origin and a radius of 100. The angles are those seen from a
// station on the -Y axis, to the tenth of a milligrad (gamma completed).
void Commands::resectionNearTheDangerCircle_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QVector<double>>("station"); // near the one the angles define

    const QStringList known{"0", "100", "100", "0", "-100", "0"};
    // The weights nearly cancel and would give (-52.83, -16.22), a point that
    // sees other angles.
    QTest::newRow("on the circle: the angles of (0, -100)")
        << (known + QStringList{"300", "50", "50"}) << false << QVector<double>{0, -100};
    QTest::newRow("on the circle, gamma completed")
        << (known + QStringList{"300", "50", ""}) << false << QVector<double>{0, -100};
    // The edge: from 0.67 and 0.69 of a unit off the circle (0.7 % of its
    // radius) the stations are shown. Here the misses decide: the weights'
    // stations 0.6 off lie within R/1000 of the ones the angles define, but
    // their angles miss by 0.056 and 0.057 grads.
    QTest::newRow("0.6 outside the circle")
        << (known + QStringList{"300.3808", "49.8096", ""}) << false << QVector<double>{0, -100.6};
    QTest::newRow("0.7 outside the circle")
        << (known + QStringList{"300.4441", "49.7780", ""}) << true << QVector<double>{0, -100.7};
    QTest::newRow("0.6 inside the circle")
        << (known + QStringList{"299.6169", "50.1916", ""}) << false << QVector<double>{0, -99.4};
    QTest::newRow("0.7 inside the circle")
        << (known + QStringList{"299.5528", "50.2236", ""}) << true << QVector<double>{0, -99.3};
    QTest::newRow("1 outside the circle")
        << (known + QStringList{"300.6334", "49.6833", ""}) << true << QVector<double>{0, -101};
    QTest::newRow("10 inside the circle")
        << (known + QStringList{"293.3049", "53.3475", ""}) << true << QVector<double>{0, -90};
    // 2.2 inside the circle, off its axis: the angles miss by up to 0.0145
    // grads at the station shown (the 0.01-grad check of old refused it),
    // which lies 0.023 units (0.00023 R) from the one they define.
    QTest::newRow("2.2 inside the circle, off the axis")
        << (known + QStringList{"298.5712", "50.7784", ""}) << true
        << QVector<double>{-17.3897, -96.2572};
    // The first worked example with alpha a full circle more and beta a full
    // circle less: the same directions, the same station; and with alpha a
    // half circle more, gamma completed a half circle less: the weights give
    // the station of alpha = 129.1628 (they take each angle by its
    // cotangent), which sees these angles to the half circle.
    QTest::newRow("angles typed a full circle more and less")
        << (kTriangle + QStringList{"529.1628", "-254.9103", ""}) << true
        << QVector<double>{480, 500};
    QTest::newRow("alpha typed a half circle more")
        << (kTriangle + QStringList{"329.1628", "145.0897", ""}) << true
        << QVector<double>{480, 500};
    // Three points 60 units apart seen from 550 units away, at angles of
    // half a grad: the weights would give a station 4.53 units (R = 163.67)
    // from the one the angles define. Seen from 420 units nearer, at angles
    // of 8.7 grads, the station is shown, 0.145 units from it.
    const QStringList line{"8654148.093", "3493175.600", "8654143.625",
                           "3493201.787", "8654144.484", "3493238.156"};
    QTest::newRow("weak figure far from the circle")
        << (line + QStringList{"0.5324", "399.6747", ""}) << false
        << QVector<double>{8654200.4323, 3492673.6786};
    QTest::newRow("the same points seen from nearer")
        << (line + QStringList{"8.7297", "384.5696", ""}) << true
        << QVector<double>{8654280.769, 3493083.886};
    // Two units farther the weights' station lies 0.00109 R from it, though
    // no angle misses by more than 0.014 grads: the error decides.
    QTest::newRow("the same points, two units farther")
        << (line + QStringList{"8.6091", "384.8015", ""}) << false
        << QVector<double>{8654280.385, 3493081.923};
}

void Commands::resectionNearTheDangerCircle()
{
    QFETCH(QStringList, fields);
    QFETCH(bool, shown);
    QFETCH(QVector<double>, station);
    FakeForm w = testsupport::intersectionWindow();
    typeAll(w, kResectionInputs, fields);
    w.type(XXXM_B, "480");
    w.type(YYYM_B, "500");
    State s;
    s.XM1 = s.YM1 = 7;
    intersection::resection(w, s);

    // The angle fields are rewritten and the triangle's angles shown either
    // way.
    for (ControlName f : {AAA_B, BBB_B, CCC_B, LA, LB, LC})
        QVERIFY(!w.current(f).empty() && std::isfinite(number(w, f)));
    if (!shown) {
        QVERIFY((w.messages() == std::vector<Message>{{"ΤΟ ΣΗΜΕΙΟ Μ ΒΡΙΣΚΕΤΑΙ ΠΑΝΩ Η ΚΟΝΤΑ ΣΤΟΝ "
                                                       "ΕΠΙΚΙΝΔΥΝΟ ΚΥΚΛΟ",
                                                       "ΥΠΟΛΟΓΙΣΜΟΣ ΟΠΙΣΘΟΤΟΜΙΑΣ"}}));
        QCOMPARE(w.current(XXXM_B), std::string());
        QCOMPARE(w.current(YYYM_B), std::string());
        QCOMPARE_EXACT(s.XM1, 7.0);
        QCOMPARE_EXACT(s.YM1, 7.0);
        const auto log = w.log();
        QCOMPARE(log[log.size() - 3], testsupport::set(XXXM_B, ""));
        QCOMPARE(log[log.size() - 2], testsupport::set(YYYM_B, ""));
        return;
    }
    QVERIFY(w.messages().empty());
    // The station shown lies within a thousandth of the circle's radius of
    // the station that its angles, as typed (gamma completed), define.
    const Point a{number(w, XXXA_B), number(w, YYYA_B)}, b{number(w, XXXB_B), number(w, YYYB_B)},
        c{number(w, XXXC_B), number(w, YYYC_B)};
    const double alpha = numtext::readNumber(fields[6].toStdString());
    const double beta = numtext::readNumber(fields[7].toStdString());
    const Point defined =
        definedStation(a, b, c, {alpha, beta, 400 - alpha - beta}, {station[0], station[1]});
    const double off = std::hypot(number(w, XXXM_B) - defined.x, number(w, YYYM_B) - defined.y);
    const double radius = circleRadius(a, b, c);
    QVERIFY2(off <= radius / 1000, (w.current(XXXM_B) + ", " + w.current(YYYM_B) + " is " +
                                    std::to_string(off / radius) + " R off")
                                       .c_str());
    QVERIFY(std::hypot(defined.x - station[0], defined.y - station[1]) <= 0.05);
}

// The error that a station's misses imply is its distance to the station
// that the angles define, whichever way the station is moved: the gradients
// of the three angles, derived from the way a bearing turns (from +Y toward
// +X), have the signs of the misses, and the steps settle on that station.
void Commands::stationFitIsTheDistance_data()
{
    QTest::addColumn<QVector<double>>("points"); // A, B, C
    QTest::addColumn<QVector<double>>("station");

    const QVector<double> clockwise{500, 1000, 900, 300, 100, 200};
    QTest::newRow("inside the triangle") << clockwise << QVector<double>{480, 500};
    QTest::newRow("outside the triangle") << clockwise << QVector<double>{500, -300};
    QTest::newRow("points anticlockwise")
        << QVector<double>{500, 1000, 100, 200, 900, 300} << QVector<double>{480, 500};
    QTest::newRow("far from the points") << QVector<double>{8654148.093, 3493175.600, 8654143.625,
                                                            3493201.787, 8654144.484, 3493238.156}
                                         << QVector<double>{8654200.4323, 3492673.6786};
}

void Commands::stationFitIsTheDistance()
{
    QFETCH(QVector<double>, points);
    QFETCH(QVector<double>, station);
    const Point a{points[0], points[1]}, b{points[2], points[3]}, c{points[4], points[5]};
    const Point m{station[0], station[1]};
    State s;
    s.XA = a.x, s.YA = a.y, s.XB = b.x, s.YB = b.y, s.XC = c.x, s.YC = c.y;
    const auto seen = seenAt(m, a, b, c);
    const Observed observed{seen[0], seen[1], seen[2]};
    const double radius = circleRadius(a, b, c);

    QVERIFY(stationFit(s, observed, m.x, m.y).error < 1e-12);
    const double pi = std::acos(-1.0);
    for (int k = 0; k < 8; ++k) {
        // A thousandth of the radius off, the edge of what is shown.
        const double turn = k * pi / 4 + 0.1;
        const StationFit fit = stationFit(s, observed, m.x + radius * 1e-3 * std::cos(turn),
                                          m.y + radius * 1e-3 * std::sin(turn));
        QVERIFY2(std::fabs(fit.error / 1e-3 - 1) < 1e-6, std::to_string(fit.error).c_str());
    }
    // A station on a known point has no miss, nor an error.
    QVERIFY(!fits(stationFit(s, observed, a.x, a.y)));
    QVERIFY(std::isnan(stationFit(s, observed, b.x, b.y).error));
}

QTEST_APPLESS_MAIN(Commands)
#include "test_commands.moc"
