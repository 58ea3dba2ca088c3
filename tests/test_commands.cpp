// The three compute commands of the intersection window, over a recording
// fake of the window.
#include "intersection/angles.h"
#include "intersection/commands.h"
#include "shell/numtext.h"
#include "support/exact.h"
#include "support/windows.h"

#include <QTest>

#include <cmath>
#include <string>

using testsupport::FakeForm;
using namespace veltrix;
using namespace veltrix::intersection;

namespace {

// Reads a control's text back as a number, for checks where only the value is known and not its
// last digits. Where the exact text matters, the tests compare w.text() instead.
double number(const FakeForm& w, const char* control)
{
    return numtext::readNumber(w.text(control));
}

// The bound itself counts as near. A NaN or infinite actual value fails, because the difference is
// then NaN or infinite and the comparison with a finite tolerance is false.
bool near(double actual, double expected, double tolerance)
{
    return std::fabs(actual - expected) <= tolerance;
}

// Every result field of the tab filled with an earlier result, to show what a
// run changes.
void fillResults(FakeForm& w, std::initializer_list<const char*> fields)
{
    // The marker must differ from every result the examples can give, since forward() takes a
    // field that still reads 123.4 as one the run did not write.
    for (const char* f : fields)
        w.type(f, "123.4");
}

// With auto these are std::initializer_list<const char*> objects. Declared at namespace scope,
// their arrays last for the whole program, so the loops and fillResults() can use them at any
// time.
const auto kForwardResults = {"XM1_B", "YM1_B", "XM2_B", "YM2_B", "DX_B", "DY_B"};
const auto kSideResults = {"XXM1_B", "YYM1_B", "XXM2_B", "YYM2_B", "DXX_B", "DYY_B"};

// Joins message and title the way the fake window logs them in its events. The tests still have to
// put "error " in front to get a whole event.
std::string angleMessage(const char* title) { return std::string(kAngleError) + " / " + title; }

// The intersection window with A = (1000, 1000) and B = (1100, 1050) typed on
// the forward or the side intersection tab, and the angles given.
FakeForm forwardTab(const QString& alpha, const QString& beta)
{
    FakeForm w = testsupport::intersectionWindow();
    // Only the first element spells out std::pair. The list's element type is deduced from it, and
    // the bare braces that follow are converted to that type, so the first one must keep its name.
    for (auto [field, text] : {std::pair{"XA_B", "1000"}, {"YA_B", "1000"}, {"XB_B", "1100"},
                               {"YB_B", "1050"}})
        w.type(field, text);
    // An empty string leaves the field empty, which is how a test gives no angle.
    w.type("A_B", alpha.toStdString());
    w.type("B_B", beta.toStdString());
    return w;
}

// Same points as forwardTab(), on the controls of the side intersection tab. The order of the
// angles is alpha, mu, beta, as in the rows of side_data(). An empty alpha or beta asks the
// command to complete it.
FakeForm sideTab(const QString& alpha, const QString& mu, const QString& beta)
{
    FakeForm w = testsupport::intersectionWindow();
    for (auto [field, text] : {std::pair{"XXA_B", "1000"}, {"YYA_B", "1000"}, {"XXB_B", "1100"},
                               {"YYB_B", "1050"}})
        w.type(field, text);
    w.type("AA_B", alpha.toStdString());
    w.type("MM_B", mu.toStdString());
    w.type("BB_B", beta.toStdString());
    return w;
}

} // namespace

// Qt Test runs the private slots as test functions. Before a slot it calls the one with the same
// name plus _data, if there is one, and then runs the slot once for each row. Renaming one of a
// pair without the other leaves QFETCH without its data. Each run builds its own window and
// record, so the rows do not affect one another.
class Commands : public QObject {
    Q_OBJECT

private slots:
    void forward_data();
    void forward();
    void forwardFullExample();
    void forwardWithoutSolution_data();
    void forwardWithoutSolution();
    void resultsDoNotDependOnTheRecord();

    void side_data();
    void side();
    void sideWithoutSolution_data();
    void sideWithoutSolution();

    void resection_data();
    void resection();
    void resectionClosure_data();
    void resectionClosure();
    void resectionCompletion_data();
    void resectionCompletion();
    void resectionWithoutSolution_data();
    void resectionWithoutSolution();
};

// ---- forward intersection ----------------------------------------------------

void Commands::forward_data()
{
    // Column names and types must match the QFETCH lines in forward(), which look them up by name
    // at run time, so a mismatch is not found by the compiler.
    QTest::addColumn<QString>("alpha");
    QTest::addColumn<QString>("beta");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<QString>("angleAtM"); // the text of LM; empty: only its value is known
    QTest::addColumn<double>("angleAtMValue");

    // The angle at M is what the other two leave of the half circle: 200 - 50 - 60 = 90 grads,
    // shown as 89.9999988896835 because the angles are held with single precision.
    QTest::newRow("50/60, singles show") << "50" << "60" << true << "89.9999988896835" << 0.0;
    QTest::newRow("0/60") << "0" << "60" << true << "140.00000077421" << 0.0;
    QTest::newRow("100/100, the sum equals the half circle")
        << "100" << "100" << true << "" << -7.54e-6;
    QTest::newRow("100/100.00001 rounds to the same sum") << "100" << "100.00001" << true << ""
                                                          << -1e-5;
    // 100 + 100.001 = 200.001 is more than 200 and is refused, while the row before, with an
    // excess of only 0.00001, passes.
    QTest::newRow("100/100.001 exceeds the half circle") << "100" << "100.001" << false << "" << 0.0;
    QTest::newRow("120/90") << "120" << "90" << false << "" << 0.0;
    // The sum is tested, not each angle: -50 + 60 = 10 is below 200, and the angle at M becomes
    // 200 + 50 - 60 = 190.
    QTest::newRow("-50/60, negative angles pass") << "-50" << "60" << true << "190.000002658737"
                                                  << 0.0;
    // The largest single is about 3.4e38, so 3e40 has no single value. The command answers with
    // the angle message, as it does for a sum that is too large.
    QTest::newRow("alpha beyond the single range") << "3e40" << "10" << false << "" << 0.0;
    QTest::newRow("beta beyond the single range, negative") << "10" << "-1e400" << false << ""
                                                            << 0.0;
}

void Commands::forward()
{
    QFETCH(QString, alpha);
    QFETCH(QString, beta);
    QFETCH(bool, passes);
    QFETCH(QString, angleAtM);
    QFETCH(double, angleAtMValue);

    FakeForm w = forwardTab(alpha, beta);
    fillResults(w, kForwardResults);
    // Taken after the marker results are typed, so that an equal snapshot later shows that a
    // refused run left even the earlier results in place.
    const auto before = w.snapshot();
    State s;
    forwardIntersection(w, s);

    if (!passes) {
        QVERIFY(w.snapshot() == before);
        // The whole event list is compared: the message is the one thing a refused run does, with
        // no field written before it. Typing into the fake is not logged as an event.
        QCOMPARE(w.events, std::vector<std::string>{angleMessage(kForwardTitle).insert(0, "error ")});
        return;
    }
    QVERIFY(w.messages.empty());
    if (!angleAtM.isEmpty())
        QCOMPARE(QString::fromStdString(w.text("LM")), angleAtM);
    else
        // A tiny negative angle: the angles leave no room at M.
        QVERIFY2(near(number(w, "LM"), angleAtMValue, 1e-5), w.text("LM").c_str());
    // The check above has a tolerance of 1e-5 and would accept 0 here, which is only 7.54e-6 away.
    // This one allows 5e-9, so it also fixes the sign and the size of the rounding residue.
    if (alpha == "100" && beta == "100")
        QVERIFY2(near(number(w, "LM"), -7.54e-6, 0.005e-6), w.text("LM").c_str());
    for (const char* f : kForwardResults)
        QVERIFY(std::isfinite(number(w, f)) && w.text(f) != "123.4");
}

// Compares the full event log, so an extra, missing or reordered write fails. DX_B follows from
// the two solutions: 1028.95964597913 - 1028.95954822795 = 0.00009775118. For DY_B the difference
// 0.00016104905 appears with seven digits as 0.0001610491.
void Commands::forwardFullExample()
{
    FakeForm w = forwardTab("50", "60");
    State s;
    forwardIntersection(w, s);
    // In this order; the discrepancies in single form and unscaled.
    QCOMPARE(w.events, (std::vector<std::string>{
                           "set LM=89.9999988896835", "set XM1_B=1028.95964597913",
                           "set YM1_B=1086.87874028272", "set XM2_B=1028.95954822795",
                           "set YM2_B=1086.87857923367", "set DX_B=0.00009775118",
                           "set DY_B=0.0001610491"}));
    // The inputs are stored in the record.
    QCOMPARE_EXACT(s.XA, 1000.0);
    QCOMPARE_EXACT(s.YB, 1050.0);
    // The record holds the angles in radians, not in the grads typed. The comparison is exact, so
    // the command has to arrive at the very value that gradsToRadians() returns.
    QCOMPARE_EXACT(s.ALPHA, gradsToRadians(50));
    QCOMPARE_EXACT(s.BETA, gradsToRadians(60));
    QVERIFY(w.unknownControls().empty());
}

// These inputs pass the angle check but give no point. The last column counts the messages about
// an undetermined bearing that come before the final one.
void Commands::forwardWithoutSolution_data()
{
    QTest::addColumn<QStringList>("fields"); // XA, YA, XB, YB, alpha, beta
    QTest::addColumn<QString>("angleAtM");
    QTest::addColumn<int>("bearingMessages");

    // Empty angles count as 0, so the angle at M is 200 - 0 - 0 = 200.
    QTest::newRow("empty angles") << QStringList{"1000", "1000", "1100", "1050", "", ""} << "200"
                                  << 0;
    QTest::newRow("A and B coincide")
        << QStringList{"1000", "1000", "1000", "1000", "50", "60"} << "89.9999988896835" << 1;
    // Empty coordinates count as 0 too, which puts A and B both at (0, 0). The bearing between
    // them is undetermined, as in the row before.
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
    const char* names[] = {"XA_B", "YA_B", "XB_B", "YB_B", "A_B", "B_B"};
    // The order of names must match the order of the strings in each row: XA, YA, XB, YB, alpha,
    // beta.
    for (int i = 0; i < 6; ++i)
        w.type(names[i], fields[i].toStdString());
    fillResults(w, kForwardResults);
    State s;
    forwardIntersection(w, s);

    // The angle at M depends on the two angles alone and is shown even though no point follows.
    // The result fields are emptied, unlike after an angle error, where forward() expects the old
    // results to stay.
    QCOMPARE(QString::fromStdString(w.text("LM")), angleAtM);
    for (const char* f : kForwardResults)
        QCOMPARE(w.text(f), std::string());
    QCOMPARE(int(w.messages.size()), bearingMessages + 1);
    for (int i = 0; i < bearingMessages; ++i)
        QCOMPARE(w.messages[i].message, std::string(kUndeterminedPoint));
    // The inner parentheses keep the comma inside the braces from splitting the argument of the
    // macro.
    QVERIFY((w.messages.back() == FakeForm::Message{kNoSolution, kForwardTitle}));
}

void Commands::resultsDoNotDependOnTheRecord()
{
    // Whatever an earlier command left in the record, the same fields give
    // the same texts.
    FakeForm w = testsupport::intersectionWindow();
    for (auto [f, t] : {std::pair{"XA_B", "2000.123"}, {"YA_B", "3000.456"}, {"XB_B", "2600.789"},
                        {"YB_B", "2900.321"}, {"A_B", "72.3456"}, {"B_B", "68.1234"}})
        w.type(f, t);
    State fresh;
    forwardIntersection(w, fresh);
    const auto texts = w.snapshot();

    // The second run uses the same window, whose result fields now hold the first run's texts.
    // Equal snapshots therefore show that neither the old record nor the old results feed into the
    // outcome.
    State used;
    used.XA = used.YA = used.XC = used.XM1 = used.YM2 = 99;
    used.ALPHA = used.BETA = used.MU = used.GAMMA = used.DX = 1;
    forwardIntersection(w, used);
    QVERIFY(w.snapshot() == texts);
}

// ---- side intersection -------------------------------------------------------

void Commands::side_data()
{
    QTest::addColumn<QString>("alpha");
    QTest::addColumn<QString>("mu");
    QTest::addColumn<QString>("beta");
    QTest::addColumn<QString>("alphaShown");
    QTest::addColumn<QString>("betaShown");
    // An empty vector means that the row checks only the angles and the discrepancies, because the
    // loop over m in side() then does nothing.
    QTest::addColumn<QVector<double>>("m"); // XM1, YM1, XM2, YM2 where given

    // The angles of the triangle must close to 200 grads: alpha = 200 - 60 - 70 = 70. The
    // completed 70 and the typed 70 show different last digits, 70.0000041561584 and
    // 69.999996567053, because they reach single precision by different steps.
    QTest::newRow("alpha completed")
        << "" << "60" << "70" << "70.0000041561584" << "69.999996567053"
        << QVector<double>{1000.9348, 1123.1303, 1000.9346, 1123.1300};
    QTest::newRow("beta completed")
        << "60" << "70" << "" << "59.9999992257898" << "70.0000041561584" << QVector<double>{};
    // 50 + 100 + 50 = 200 closes, so nothing is completed, yet both angles are written back from
    // the record and 50 turns into 50.0000018845267.
    QTest::newRow("nothing completed, typed angles rewritten")
        << "50" << "100" << "50" << "50.0000018845267" << "50.0000018845267" << QVector<double>{};
    QTest::newRow("typed set closing exactly in grads")
        << "60" << "70" << "70" << "59.9999992257898" << "69.999996567053" << QVector<double>{};
    QTest::newRow("completed small angles") << "" << "1" << "6" << "192.999998774475"
                                            << "5.99999992257898" << QVector<double>{};
    // Only alpha is completed, with beta counted as 0: 200 - 80 - 0 = 120. With no angle at B the
    // solution falls on A itself, (1000, 1000).
    QTest::newRow("both missing, only alpha completed")
        << "" << "80" << "" << "119.99999845158" << "0"
        << QVector<double>{1000, 1000, 1000, 1000};
    QTest::newRow("all empty") << "" << "" << "" << "200.000007538107" << "0"
                               << QVector<double>{1000, 1000, 1000, 1000};
    // 200 - 150 - 100 = -50: a negative completed angle is accepted and still gives a solution.
    QTest::newRow("negative completion") << "" << "150" << "100" << "-50.0000094736322"
                                         << "100.000003769053" << QVector<double>{};
    QTest::newRow("mu keeps its unit mark") << "" << "60 g" << "70" << "70.0000041561584"
                                            << "69.999996567053" << QVector<double>{};
}

void Commands::side()
{
    QFETCH(QString, alpha);
    QFETCH(QString, mu);
    QFETCH(QString, beta);
    QFETCH(QString, alphaShown);
    QFETCH(QString, betaShown);
    QFETCH(QVector<double>, m);

    FakeForm w = sideTab(alpha, mu, beta);
    State s;
    sideIntersection(w, s);

    QVERIFY(w.messages.empty());
    QCOMPARE(QString::fromStdString(w.text("AA_B")), alphaShown);
    QCOMPARE(QString::fromStdString(w.text("BB_B")), betaShown);
    // Alpha and beta are rewritten by the command but mu is not, so "60 g" must come back with its
    // unit.
    QCOMPARE(QString::fromStdString(w.text("MM_B")), mu);
    const char* solution[] = {"XXM1_B", "YYM1_B", "XXM2_B", "YYM2_B"};
    for (int i = 0; i < m.size(); ++i)
        QVERIFY2(near(number(w, solution[i]), m[i], 0.001), w.text(solution[i]).c_str());
    // The fields show the record's solutions, and the discrepancies in single
    // form: the two solutions' differences rounded to single.
    QCOMPARE(w.text("XXM1_B"), numtext::writeDouble(s.XM1));
    QCOMPARE(w.text("YYM2_B"), numtext::writeDouble(s.YM2));
    QCOMPARE(w.text("DXX_B"), numtext::writeSingle(single(std::fabs(s.XM2 - s.XM1))));
    QCOMPARE(w.text("DYY_B"), numtext::writeSingle(single(std::fabs(s.YM2 - s.YM1))));
    // Selects the first row alone; the row with "60 g" has another text for mu.
    if (alpha.isEmpty() && mu == "60") {
        QVERIFY(near(number(w, "DXX_B"), 0.00021, 0.000005));
        QVERIFY(near(number(w, "DYY_B"), 0.00025, 0.000005));
    }
}

void Commands::sideWithoutSolution_data()
{
    // An empty alphaShown and betaShown go with kAngleError, where the tab must stay untouched.
    // The other rows have completed angles that are written before the refusal.
    QTest::addColumn<QString>("alpha");
    QTest::addColumn<QString>("mu");
    QTest::addColumn<QString>("beta");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("alphaShown"); // empty: the field is not rewritten
    QTest::addColumn<QString>("betaShown");

    QTest::newRow("a grad off") << "60" << "71" << "70" << kAngleError << "" << "";
    QTest::newRow("a thousandth off") << "60" << "70.001" << "70" << kAngleError << "" << "";
    QTest::newRow("alpha beyond the single range") << "1e41" << "60" << "70" << kAngleError << ""
                                                   << "";
    // Alpha is completed as 200 - 200 - 150 = -150, which cancels beta. The angles close, so the
    // refusal is kNoSolution and not the angle error.
    QTest::newRow("mu 200, beta 150: sum of alpha and beta exactly 0")
        << "" << "200" << "150" << kNoSolution << "-150.00000565358" << "150.00000565358";
    QTest::newRow("mu 200, beta 170")
        << "" << "200" << "170" << kNoSolution << "-170.000000336106" << "170.000000336106";
}

void Commands::sideWithoutSolution()
{
    QFETCH(QString, alpha);
    QFETCH(QString, mu);
    QFETCH(QString, beta);
    QFETCH(QString, message);
    QFETCH(QString, alphaShown);
    QFETCH(QString, betaShown);

    FakeForm w = sideTab(alpha, mu, beta);
    fillResults(w, kSideResults);
    // A copy to be edited: after kNoSolution the test sets the fields that may change and compares
    // the whole window, so a change to a coordinate or to mu fails as well.
    auto expected = w.snapshot();
    State s;
    sideIntersection(w, s);

    QCOMPARE(w.messages.size(), std::size_t(1));
    QVERIFY((w.messages[0] == FakeForm::Message{message.toStdString(), kSideTitle}));
    if (message == kAngleError) {
        QVERIFY(w.snapshot() == expected);
        return;
    }
    expected["AA_B"] = alphaShown.toStdString();
    expected["BB_B"] = betaShown.toStdString();
    for (const char* f : kSideResults)
        expected[f] = "";
    QVERIFY(w.snapshot() == expected);
}

// ---- resection ---------------------------------------------------------------

namespace {

// Fields go in as the coordinates of A, B and C, then alpha, beta, gamma. QStringList::value()
// gives an empty string past the end of the list, so a shorter list leaves the remaining fields
// empty.
void typeResection(FakeForm& w, const QStringList& fields)
{
    const char* names[] = {"XXXA_B", "YYYA_B", "XXXB_B", "YYYB_B", "XXXC_B",
                           "YYYC_B", "AAA_B",  "BBB_B",  "CCC_B"};
    for (int i = 0; i < 9; ++i)
        w.type(names[i], fields.value(i).toStdString());
}

// Holds only the six coordinates, A (500, 1000), B (900, 300) and C (100, 200), so that a test can
// append its three angles with +.
const QStringList kTriangle{"500", "1000", "900", "300", "100", "200"};

} // namespace

void Commands::resection_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QVector<double>>("angles"); // alpha, beta, gamma, LA, LB, LC to 4 decimals
    QTest::addColumn<QVector<double>>("m");
    QTest::addColumn<double>("tolerance");

    // The angles at M close to the full circle, 129.1628 + 145.0897 + 125.7475 = 400, and those of
    // the triangle to 200 up to the rounding of the fourth decimal. The next two rows share these
    // values, since typing gamma or having it completed must lead to the same station.
    const QVector<double> inside{129.1628, 145.0897, 125.7475, 62.5666, 74.8667, 62.5666};
    QTest::newRow("M inside, gamma completed")
        << (kTriangle + QStringList{"129.1628", "145.0897", ""}) << inside
        << QVector<double>{480, 500} << 0.001;
    QTest::newRow("M inside, gamma typed")
        << (kTriangle + QStringList{"129.1628", "145.0897", "125.7475"}) << inside
        << QVector<double>{480, 500} << 0.001;
    QTest::newRow("raw angle at B negative, raised by the full circle")
        << QStringList{"600", "1000", "500", "0", "100", "900", "146.4669", "100", ""}
        << QVector<double>{146.4669, 100, 153.5331, 81.0884, 32.9701, 85.9415}
        << QVector<double>{400, 700} << 0.001;
    QTest::newRow("M outside the triangle")
        << (kTriangle + QStringList{"319.6112", "42.9553", ""})
        << QVector<double>{319.6112, 42.9553, 37.4335, 62.5666, 74.8667, 62.5666}
        << QVector<double>{500, -300} << 0.01;
}

void Commands::resection()
{
    QFETCH(QStringList, fields);
    QFETCH(QVector<double>, angles);
    QFETCH(QVector<double>, m);
    QFETCH(double, tolerance);

    FakeForm w = testsupport::intersectionWindow();
    typeResection(w, fields);
    State s;
    // The qualifier is needed: inside the class the plain name finds the test slot
    // Commands::resection() and hides the command.
    intersection::resection(w, s);

    QVERIFY(w.messages.empty());
    const char* shown[] = {"AAA_B", "BBB_B", "CCC_B", "LA", "LB", "LC"};
    // The tolerance is half a unit of the fourth decimal, the precision to which the expected
    // angles are given.
    for (int i = 0; i < 6; ++i)
        QVERIFY2(near(number(w, shown[i]), angles[i], 0.00005), shown[i]);
    QVERIFY2(near(number(w, "XXXM_B"), m[0], tolerance), w.text("XXXM_B").c_str());
    QVERIFY2(near(number(w, "YYYM_B"), m[1], tolerance), w.text("YYYM_B").c_str());
    QCOMPARE(w.text("XXXM_B"), numtext::writeDouble(s.XM1));
    QCOMPARE(w.text("YYYM_B"), numtext::writeDouble(s.YM1));
    if (fields[7] == "100")
        QCOMPARE(w.text("BBB_B"), std::string("100.000003769053"));
}

// All three angles are typed, so nothing is completed and their sum must be 400 grads: 100 + 150 +
// 150 passes, 410 and 399.999 do not.
void Commands::resectionClosure_data()
{
    QTest::addColumn<QStringList>("angles");
    QTest::addColumn<bool>("closes");
    QTest::newRow("100 + 150 + 150") << QStringList{"100", "150", "150"} << true;
    QTest::newRow("100 + 150 + 160") << QStringList{"100", "150", "160"} << false;
    QTest::newRow("a thousandth short") << QStringList{"100", "150", "149.999"} << false;
    QTest::newRow("beyond the single range") << QStringList{"100", "-4e40", "150"} << false;
}

void Commands::resectionClosure()
{
    QFETCH(QStringList, angles);
    QFETCH(bool, closes);
    FakeForm w = testsupport::intersectionWindow();
    typeResection(w, kTriangle + angles);
    const auto before = w.snapshot();
    State s;
    intersection::resection(w, s);
    if (closes) {
        QVERIFY(w.messages.empty());
        QVERIFY(w.text("XXXM_B") != "");
        return;
    }
    // Nothing on the tab changes, "....?" included.
    QVERIFY(w.snapshot() == before);
    QCOMPARE(w.events, std::vector<std::string>{"error " + angleMessage(kResectionTitle)});
}

void Commands::resectionCompletion_data()
{
    QTest::addColumn<QStringList>("angles");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("gamma completed from 10 and 10")
        << QStringList{"10", "10", ""}
        << QStringList{"10.0000001871777", "10.0000001871777", "379.999990037265"};
    // Of two empty angles the first is completed and the other counts as 0: beta = 400 - 129.1628
    // - 0 = 270.8372, and gamma is shown as 0. In the next row alpha = 400 - 125.7475 = 274.2525
    // and beta is 0.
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
    typeResection(w, kTriangle + angles);
    State s;
    intersection::resection(w, s);
    QCOMPARE(QString::fromStdString(w.text("AAA_B")), shown[0]);
    QCOMPARE(QString::fromStdString(w.text("BBB_B")), shown[1]);
    QCOMPARE(QString::fromStdString(w.text("CCC_B")), shown[2]);
    QVERIFY(w.messages.empty());
    QVERIFY(std::isfinite(number(w, "XXXM_B")) && w.text("XXXM_B") != "");
}

void Commands::resectionWithoutSolution_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("bearingMessages");
    QTest::addColumn<bool>("triangleShown"); // LA, LB, LC written before the refusal

    QTest::newRow("A = B") << QStringList{"500", "1000", "500", "1000", "100", "200", "129.1628",
                                          "145.0897", ""}
                           << 2 << true;
    QTest::newRow("A = C") << QStringList{"500", "1000", "900", "300", "500", "1000", "129.1628",
                                          "145.0897", ""}
                           << 1 << true;
    QTest::newRow("B = C") << QStringList{"500", "1000", "900", "300", "900", "300", "129.1628",
                                          "145.0897", ""}
                           << 1 << true;
    // The true station is near (-29.62, 142.66); the weights would give (2.23, 80).
    QTest::newRow("collinear known points")
        << QStringList{"-50", "80", "0", "80", "50", "80", "29.44228", "48.13241", "322.42531"}
        << 0 << true;
    // The observed angle at A equals the triangle's: M on the danger circle.
    QTest::newRow("on the danger circle")
        << (kTriangle + QStringList{"62.5666498800543", "145.0897", ""}) << 0 << true;
    // On each side of this triangle just one coordinate difference overflows, such as -1.7e308 -
    // 1.7e308 from A to B. The bearings keep a value, so LA, LB and LC are still written, unlike
    // in the next row.
    QTest::newRow("beyond the double range")
        << QStringList{"0", "1.7e308", "1.7e308", "-1.7e308", "-1.7e308", "-1.7e308", "129.1628",
                       "145.0897", ""}
        << 0 << true;
    // Both coordinate differences from A to B beyond the double range: the
    // bearing, and the triangle's angles, have no value.
    QTest::newRow("bearing beyond the double range")
        << QStringList{"1e308", "1e308", "-1e308", "-1e308", "0", "0", "100", "150", "150"} << 0
        << false;
    // B = C, and the test for a line overflows.
    QTest::newRow("coincident points with huge coordinates")
        << QStringList{"1e308", "1e308", "0", "0", "0", "0", "100", "150", "150"} << 1 << true;
}

void Commands::resectionWithoutSolution()
{
    QFETCH(QStringList, fields);
    QFETCH(int, bearingMessages);
    QFETCH(bool, triangleShown);
    FakeForm w = testsupport::intersectionWindow();
    typeResection(w, fields);
    w.type("XXXM_B", "480");
    w.type("YYYM_B", "500");
    State s;
    // A value no row would produce, to show later that a run without a station leaves XM1 in the
    // record as it was.
    s.XM1 = s.YM1 = 7;
    intersection::resection(w, s);

    QCOMPARE(int(w.messages.size()), bearingMessages + 1);
    for (int i = 0; i < bearingMessages; ++i)
        QVERIFY((w.messages[i] == FakeForm::Message{kUndeterminedPoint, kIntersectionTitle}));
    QVERIFY((w.messages.back() == FakeForm::Message{kNoSolution, kResectionTitle}));
    QCOMPARE(w.text("XXXM_B"), std::string());
    QCOMPARE(w.text("YYYM_B"), std::string());
    QCOMPARE_EXACT(s.XM1, 7.0);
    // What the run wrote before it found no station stays: the angle fields
    // and, when they have a value, the triangle's angles; all finite numbers.
    for (const char* f : {"AAA_B", "BBB_B", "CCC_B", "LA", "LB", "LC"}) {
        // Tells the labels from the angle fields, which start with A, B or C. An unwritten label
        // keeps its initial text, with four dots for LA and five for LB and LC.
        const bool label = f[0] == 'L';
        if (label && !triangleShown) {
            QCOMPARE(w.text(f), std::string(f == std::string("LA") ? "....?" : ".....?"));
            continue;
        }
        QVERIFY2(w.text(f).find('?') == std::string::npos, f);
        QVERIFY(!w.text(f).empty() && std::isfinite(number(w, f)));
    }
    // The fields were emptied before the message appeared.
    QCOMPARE(w.events[w.events.size() - 3], std::string("set XXXM_B="));
}

// No application object is created, since the commands run against a fake window. The .moc include
// after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(Commands)
#include "test_commands.moc"
