// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The three compute commands of the intersection window, over a recording
// fake of the window.
#include "core/numtext.h"
#include "intersection/angles.h"
#include "intersection/commands.h"
#include "intersection/main_form_controls.h"
#include "support/exact.h"
#include "support/names.h"
#include "support/texts.h"
#include "support/windows.h"

#include <QTest>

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
    void sideWithoutSolution_data();
    void sideWithoutSolution();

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
    // The single sum equals the half circle's single: no room left at M, a
    // tiny negative angle, and M far away.
    QTest::newRow("100/100") << "100" << "100" << "-7.53810670662828E-06" << -7.54e-6 << 0.005e-6;
    QTest::newRow("100/100.00001 rounds to the same sum")
        << "100" << "100.00001" << "-0.0000151272121946634" << -1e-5 << 1e-5;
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

    QTest::newRow("100/100.001 exceeds the half circle") << "100" << "100.001";
    QTest::newRow("120/90") << "120" << "90";
    QTest::newRow("alpha beyond the single range") << "3e40" << "10";
    QTest::newRow("beta beyond the single range, negative") << "10" << "-1e400";
}
// clang-format on

void Commands::forwardRefused()
{
    QFETCH(QString, alpha);
    QFETCH(QString, beta);
    FakeForm w = forwardTab(alpha, beta);
    fillResults(w, kForwardResults);
    const auto before = w.controls();
    State s;
    forwardIntersection(w, s);
    // Nothing is written, the angle at M included.
    QVERIFY(w.controls() == before);
    QCOMPARE(w.log(), std::vector<std::string>{
                          testsupport::error("ΣΦΑΛΜΑ ΣΤΙΣ ΓΩΝΙΕΣ", "ΥΠΟΛΟΓΙΣΜΟΣ ΕΜΠΡΟΣΘΟΤΟΜΙΑΣ")});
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
    QTest::newRow("all empty") << "" << "" << "" << "200.000007538107" << "0"
                               << QVector<double>{1000, 1000, 1000, 1000} << QVector<double>{};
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
void Commands::sideWithoutSolution_data()
{
    QTest::addColumn<QString>("alpha");
    QTest::addColumn<QString>("mu");
    QTest::addColumn<QString>("beta");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Shown>("changes"); // what the run writes before it refuses

    QTest::newRow("a grad off") << "60" << "71" << "70" << "ΣΦΑΛΜΑ ΣΤΙΣ ΓΩΝΙΕΣ" << Shown{};
    QTest::newRow("a thousandth off") << "60" << "70.001" << "70" << "ΣΦΑΛΜΑ ΣΤΙΣ ΓΩΝΙΕΣ"
                                      << Shown{};
    QTest::newRow("alpha 0.0001 over, beyond the margin")
        << "70.0001" << "60" << "70" << "ΣΦΑΛΜΑ ΣΤΙΣ ΓΩΝΙΕΣ" << Shown{};
    QTest::newRow("alpha beyond the single range")
        << "1e41" << "60" << "70" << "ΣΦΑΛΜΑ ΣΤΙΣ ΓΩΝΙΕΣ" << Shown{};
    // The completed alpha and beta add up to nothing: no triangle. The angle
    // fields are rewritten before the solver runs, the results emptied.
    QTest::newRow("mu 200, beta 150: sum of alpha and beta exactly 0")
        << "" << "200" << "150" << "ΑΔΥΝΑΤΟΣ ΥΠΟΛΟΓΙΣΜΟΣ"
        << Shown{{AA_B, "-150.00000565358"}, {BB_B, "150.00000565358"}} + emptied(kSideResults);
    QTest::newRow("mu 200, beta 170")
        << "" << "200" << "170" << "ΑΔΥΝΑΤΟΣ ΥΠΟΛΟΓΙΣΜΟΣ"
        << Shown{{AA_B, "-170.000000336106"}, {BB_B, "170.000000336106"}} + emptied(kSideResults);
}
// clang-format on

void Commands::sideWithoutSolution()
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
}

void Commands::resectionRefused()
{
    QFETCH(QStringList, angles);
    FakeForm w = testsupport::intersectionWindow();
    typeAll(w, kResectionInputs, kTriangle + angles);
    const auto before = w.controls();
    State s;
    intersection::resection(w, s);
    // Nothing on the tab changes, "....?" included.
    QVERIFY(w.controls() == before);
    QCOMPARE(w.log(), std::vector<std::string>{
                          testsupport::error("ΣΦΑΛΜΑ ΣΤΙΣ ΓΩΝΙΕΣ", "ΥΠΟΛΟΓΙΣΜΟΣ ΟΠΙΣΘΟΤΟΜΙΑΣ")});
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
    // A label still shows its question marks only when the triangle had no
    // angles to show.
    for (ControlName label : {LA, LB, LC})
        QCOMPARE(w.current(label).find('?') == std::string::npos, triangleShown);
    for (const auto& [control, text] : exactly)
        QCOMPARE(QString::fromStdString(w.current(control)), text);
    // The fields were emptied before the message appeared.
    const auto log = w.log();
    QCOMPARE(log[log.size() - 3], testsupport::set(XXXM_B, ""));
}

// A = (0, 100), B = (100, 0), C = (-100, 0): the circle through them has its
// centre at the origin and a radius of 100. The angles are those seen from a
// station on the -Y axis, to the tenth of a milligrad (gamma completed).
void Commands::resectionNearTheDangerCircle_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QVector<double>>("station"); // where the angles were seen from

    const QStringList known{"0", "100", "100", "0", "-100", "0"};
    // The weights nearly cancel and would give (-52.83, -16.22), a point that
    // sees other angles.
    QTest::newRow("on the circle: the angles of (0, -100)")
        << (known + QStringList{"300", "50", "50"}) << false << QVector<double>{0, -100};
    QTest::newRow("on the circle, gamma completed")
        << (known + QStringList{"300", "50", ""}) << false << QVector<double>{0, -100};
    QTest::newRow("1 outside the circle")
        << (known + QStringList{"300.6334", "49.6833", ""}) << false << QVector<double>{0, -101};
    QTest::newRow("1 inside the circle")
        << (known + QStringList{"299.3602", "50.3199", ""}) << false << QVector<double>{0, -99};
    QTest::newRow("10 outside the circle")
        << (known + QStringList{"306.0585", "46.9708", ""}) << true << QVector<double>{0, -110};
    QTest::newRow("10 inside the circle")
        << (known + QStringList{"293.3049", "53.3475", ""}) << true << QVector<double>{0, -90};
    // The first worked example with alpha a full circle more and beta a full
    // circle less: the same directions, the same station.
    QTest::newRow("angles typed a full circle more and less")
        << (kTriangle + QStringList{"529.1628", "-254.9103", ""}) << true
        << QVector<double>{480, 500};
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
    const double x = number(w, XXXM_B);
    const double y = number(w, YYYM_B);
    QVERIFY2(near(x, station[0], 0.01) && near(y, station[1], 0.01),
             (w.current(XXXM_B) + ", " + w.current(YYYM_B)).c_str());
    // The station shown sees the angles written back, to the program's
    // tolerance, up to full circles (true bearings, true pi).
    const double pi = std::acos(-1.0);
    const double ax = number(w, XXXA_B), ay = number(w, YYYA_B), bx = number(w, XXXB_B),
                 by = number(w, YYYB_B), cx = number(w, XXXC_B), cy = number(w, YYYC_B);
    const auto bearing = [&](double px, double py) { return std::atan2(px - x, py - y); };
    const double seen[] = {bearing(cx, cy) - bearing(bx, by), bearing(ax, ay) - bearing(cx, cy),
                           bearing(bx, by) - bearing(ax, ay)};
    const ControlName observed[] = {AAA_B, BBB_B, CCC_B};
    for (int k = 0; k < 3; ++k) {
        const double miss = std::remainder(seen[k] * 200 / pi - number(w, observed[k]), 400);
        QVERIFY2(std::fabs(miss) <= kStationFit,
                 (std::string(observed[k].view()) + " missed by " + std::to_string(miss)).c_str());
    }
}

QTEST_APPLESS_MAIN(Commands)
#include "test_commands.moc"
