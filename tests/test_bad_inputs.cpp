// Texts a surveyor should never type, and some that get pasted all the same,
// in every input field of the four computations: each gives either a result
// or one of the program's messages, never a text that is not a finite number,
// and the program goes on.
#include "intersection/angles.h"
#include "intersection/commands.h"
#include "shell/numtext.h"
#include "support/fake_form.h"
#include "support/windows.h"
#include "tin/elevation.h"

#include <QTest>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

using testsupport::FakeForm;
using namespace veltrix;

namespace {

// The entries of fields and example pair up by index, so both lists need the same length and
// order. A name may stand in fields and results at once, as AA_B and BB_B do in the side
// intersection: that is what lets a run write back into an input without failing.
struct Computation {
    const char* name;
    std::vector<std::string> fields;  // the inputs, in the order the command reads them
    std::vector<std::string> example; // a set that solves
    std::vector<std::string> results; // what a successful run writes
    // Builds a form for each run, so that no text or message of an earlier run is counted in a
    // later one.
    std::function<FakeForm()> window;
    std::function<void(FakeForm&)> run;
};

// The order matters: wholeSets_data() picks a computation by its index here, 0 for the TIN
// elevation up to 3 for the resection.
const std::vector<Computation>& computations()
{
    // Being static, it can be used by the lambdas below without a capture, and it carries over
    // from run to run of the three intersection commands.
    static intersection::State state; // one record for the window, as in the program
    static const std::vector<Computation> all{
        {"TIN elevation",
         {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10",
          "Text11"},
         {"412345.678", "4523456.789", "123.456", "412375.12", "4523460.25", "124.98", "412360",
          "4523490.5", "126.1", "412360", "4523465"},
         {"Text12"},
         testsupport::tinWindow,
         [](FakeForm& w) { tin::compute(w); }},
        {"forward intersection",
         {"XA_B", "YA_B", "XB_B", "YB_B", "A_B", "B_B"},
         {"1000", "1000", "1100", "1050", "50", "60"},
         {"LM", "XM1_B", "YM1_B", "XM2_B", "YM2_B", "DX_B", "DY_B"},
         testsupport::intersectionWindow,
         [](FakeForm& w) { intersection::forwardIntersection(w, state); }},
        {"side intersection",
         {"XXA_B", "YYA_B", "XXB_B", "YYB_B", "AA_B", "MM_B", "BB_B"},
         {"1000", "1000", "1100", "1050", "", "60", "70"},
         {"AA_B", "BB_B", "XXM1_B", "YYM1_B", "XXM2_B", "YYM2_B", "DXX_B", "DYY_B"},
         testsupport::intersectionWindow,
         [](FakeForm& w) { intersection::sideIntersection(w, state); }},
        {"resection",
         {"XXXA_B", "YYYA_B", "XXXB_B", "YYYB_B", "XXXC_B", "YYYC_B", "AAA_B", "BBB_B", "CCC_B"},
         {"500", "1000", "900", "300", "100", "200", "129.1628", "145.0897", ""},
         {"AAA_B", "BBB_B", "CCC_B", "LA", "LB", "LC", "XXXM_B", "YYYM_B"},
         testsupport::intersectionWindow,
         [](FakeForm& w) { intersection::resection(w, state); }},
    };
    return all;
}

// Messages are compared whole with these, so a command's new message has to be added here before a
// run that shows it can pass.
const std::set<std::string> kMessages{tin::kNotATriangle, tin::kOverflow, intersection::kAngleError,
                                      intersection::kNoSolution,
                                      intersection::kUndeterminedPoint};

// A text the program may write: empty (a refused result) or the text of a
// finite number as the writing rule gives it.
bool writable(const std::string& text)
{
    if (text.empty())
        return true;
    // Reading the text and writing it again must give the same characters, in double or in single
    // precision; a finite number spelled in another way is refused.
    const double v = numtext::readNumber(text);
    return std::isfinite(v) &&
           (numtext::writeDouble(v) == text ||
            numtext::writeSingle(intersection::single(v)) == text);
}

// Runs a computation on typed texts and checks what it did.
void runAndCheck(const Computation& c, const std::vector<std::string>& typed)
{
    // typed is indexed without a check and must hold a text for each field of the computation.
    FakeForm w = c.window();
    for (std::size_t i = 0; i < c.fields.size(); ++i)
        w.type(c.fields[i], typed[i]);
    // Taken after the typing, so that only what the command itself changes shows up as a
    // difference.
    const auto before = w.snapshot();
    c.run(w);

    QVERIFY(w.unknownControls().empty());
    bool result = false;
    for (const auto& [control, text] : w.snapshot()) {
        if (text == before.at(control))
            continue;
        // A pasted text can be a megabyte long; 40 characters are enough for the failure message.
        QVERIFY2(writable(text), (control + " = " + text.substr(0, 40)).c_str());
        const bool isResult =
            std::find(c.results.begin(), c.results.end(), control) != c.results.end();
        QVERIFY2(isResult, ("an input field was rewritten: " + control).c_str());
        // Clearing a result field is allowed but does not count as a result: a run that only
        // empties fields must also show a message.
        result = result || (isResult && !text.empty());
    }
    for (const auto& m : w.messages)
        QVERIFY2(kMessages.count(m.message), m.message.c_str());
    QVERIFY2(result || !w.messages.empty(), "neither a result nor a message");
}

} // namespace

class BadInputs : public QObject {
    Q_OBJECT

private slots:
    void inEveryField_data();
    void inEveryField();
    void wholeSets_data();
    void wholeSets();
};

// The rows hold bytes rather than a QString, so that NUL characters and UTF-8 sequences reach the
// field as written here.
void BadInputs::inEveryField_data()
{
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("1 MB of digits pasted") << QByteArray(1 << 20, '7');
    QTest::newRow("1 MB of text pasted") << QByteArray("12.5 ") + QByteArray(1 << 20, 'x');
    QTest::newRow("1e400") << QByteArray("1e400");
    QTest::newRow("-1e400") << QByteArray("-1e400");
    QTest::newRow("1e-400") << QByteArray("1e-400");
    // The length is given because the array would otherwise end at the first NUL. The literal is
    // split because \0 followed by 12 would be read as the single octal escape \012.
    QTest::newRow("NUL characters") << QByteArray("\0" "12\0" "5", 5);
    QTest::newRow("arabic-indic digits") << QByteArray("\xD9\xA1\xD9\xA2\xD9\xA3");
    QTest::newRow("fullwidth digits") << QByteArray("\xEF\xBC\x91\xEF\xBC\x92");
    QTest::newRow("greek letters") << QByteArray("Χ=αβγ");
    // Split because a hex escape takes in all hex digits that follow, here the 12 of the number.
    QTest::newRow("right-to-left mark") << QByteArray("\xE2\x80\x8F" "12.5");
    QTest::newRow("huge") << QByteArray("1e300");
    // The largest finite double, negated: it can be read, but arithmetic on it easily overflows.
    QTest::newRow("huge, negative") << QByteArray("-1.7976931348623157e308");
    QTest::newRow("tiny") << QByteArray("1e-300");
    QTest::newRow("smallest subnormal") << QByteArray("4.9e-324");
    // Finite as a double, but above the largest single, about 3.4e38.
    QTest::newRow("angle beyond the single range") << QByteArray("5e40");
    QTest::newRow("inf") << QByteArray("inf");
    QTest::newRow("nan") << QByteArray("nan");
}

void BadInputs::inEveryField()
{
    QFETCH(QByteArray, text);
    // Built with the size, since a construction from the pointer alone would stop at the first
    // NUL.
    const std::string bad(text.constData(), std::size_t(text.size()));
    for (const Computation& c : computations()) {
        for (std::size_t i = 0; i < c.fields.size(); ++i) {
            // A new copy of the solving example for each field, so that the bad text is the only
            // thing wrong with the input.
            std::vector<std::string> typed = c.example;
            typed[i] = bad;
            runAndCheck(c, typed);
            // A failed QVERIFY only returns from runAndCheck(), so the loops have to stop here
            // themselves; the warning adds which field it was.
            if (QTest::currentTestFailed()) {
                qWarning("in %s, field %s", c.name, c.fields[i].c_str());
                return;
            }
        }
    }
}

void BadInputs::wholeSets_data()
{
    // An index into computations(); the list beside it needs as many texts as that computation has
    // fields: 11, 6, 7 or 9.
    QTest::addColumn<int>("computation");
    QTest::addColumn<QStringList>("typed");

    QTest::newRow("TIN, all empty") << 0 << QStringList(11, "");
    QTest::newRow("TIN, coincident vertices")
        << 0 << QStringList{"5", "5", "1", "5", "5", "2", "9", "1", "3", "6", "4"};
    QTest::newRow("TIN, collinear vertices")
        << 0 << QStringList{"0", "0", "1", "1", "1", "2", "3", "3", "3", "1", "2"};
    QTest::newRow("TIN, huge and tiny")
        << 0 << QStringList{"1e300", "1e-300", "1", "-1e300", "1e-300", "2", "0", "1e300", "3", "1", "1"};
    QTest::newRow("forward, all empty") << 1 << QStringList(6, "");
    QTest::newRow("forward, coincident") << 1 << QStringList{"7", "7", "7", "7", "50", "60"};
    // Each coordinate is finite, but the difference 1e308 - (-1e308) = 2e308 exceeds the double
    // range.
    QTest::newRow("forward, huge coordinates")
        << 1 << QStringList{"-1e308", "-1e308", "1e308", "1e308", "50", "60"};
    QTest::newRow("forward, tiny coordinates")
        << 1 << QStringList{"0", "0", "1e-320", "1e-320", "50", "60"};
    QTest::newRow("side, all empty") << 2 << QStringList(7, "");
    QTest::newRow("side, coincident") << 2 << QStringList{"7", "7", "7", "7", "50", "100", ""};
    QTest::newRow("side, huge coordinates")
        << 2 << QStringList{"1e308", "0", "-1e308", "1", "", "60", "70"};
    QTest::newRow("resection, all empty") << 3 << QStringList(9, "");
    QTest::newRow("resection, all coincident")
        << 3 << QStringList{"1", "1", "1", "1", "1", "1", "100", "150", ""};
    // The points share the ordinate 80, and the three angles add up to 400, a full circle in gons.
    QTest::newRow("resection, collinear")
        << 3 << QStringList{"-50", "80", "0", "80", "50", "80", "29.44228", "48.13241", "322.42531"};
    QTest::newRow("resection, huge coordinates")
        << 3 << QStringList{"0", "1e308", "1e308", "-1e308", "-1e308", "-1e308", "129", "145", ""};
    // The points are distinct, yet a product of two such coordinates, 1e-600, underflows to zero.
    QTest::newRow("resection, tiny triangle")
        << 3 << QStringList{"0", "1e-300", "1e-300", "0", "0", "0", "129", "145", ""};
}

void BadInputs::wholeSets()
{
    QFETCH(int, computation);
    QFETCH(QStringList, typed);
    std::vector<std::string> texts;
    for (const QString& t : typed)
        texts.push_back(t.toStdString());
    runAndCheck(computations()[std::size_t(computation)], texts);
}

QTEST_APPLESS_MAIN(BadInputs)
#include "test_bad_inputs.moc"
