// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The record's HTML flavour as a real spreadsheet takes it: LibreOffice Calc
// (headless, a profile of its own) imports the HTML table of worked examples
// under a Greek and an English locale and saves it as a flat OpenDocument
// spreadsheet, whose cells are read back. Every number cell must hold exactly
// the number the window shows, and every other cell the text as shown.
//
// The program is in SOFFICE; the locales are made by the tests that set up
// the fixture, in LOCPATH.
#include "core/numtext.h"
#include "core/record.h"
#include "core/spreadsheet_number.h"
#include "intersection/commands.h"
#include "intersection/main_form_controls.h"
#include "support/windows.h"
#include "tin/elevation.h"
#include "tin/tin_controls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>

#include <map>
#include <span>
#include <vector>

using testsupport::FakeForm;
using namespace veltrix;
namespace c = veltrix::intersection::controls;
namespace t = veltrix::tin::controls;

namespace {

struct Cell {
    QString type; // office:value-type: "float", "string", or none for an empty cell
    QString value;
    QString text;
};
using Sheet = std::vector<std::vector<Cell>>;

// The text of a text:p, its spaces (text:s) included.
QString paragraph(QXmlStreamReader& xml)
{
    QString text;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            if (xml.qualifiedName() == u"text:s")
                text += QString(qMax(1, xml.attributes().value("text:c").toInt()), u' ');
            else if (xml.qualifiedName() == u"text:tab")
                text += u'\t';
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
            text += xml.text();
            break;
        default:
            break;
        }
    }
    return text;
}

// The first table of a flat OpenDocument spreadsheet, without the empty
// cells and rows at its ends.
Sheet readSheet(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    Sheet sheet;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.qualifiedName() == u"table:table")
            break;
        if (!xml.isStartElement())
            continue;
        if (xml.qualifiedName() == u"table:table-row") {
            sheet.emplace_back();
        } else if (xml.qualifiedName() == u"table:table-cell" && !sheet.empty()) {
            const auto a = xml.attributes();
            Cell cell{
                a.value("office:value-type").toString(), a.value("office:value").toString(), {}};
            const int repeated = qMax(1, a.value("table:number-columns-repeated").toInt());
            for (int i = 0; i < repeated && i < 16; ++i)
                sheet.back().push_back(cell);
        } else if (xml.qualifiedName() == u"text:p" && !sheet.empty() && !sheet.back().empty()) {
            Cell& cell = sheet.back().back();
            cell.text += (cell.text.isEmpty() ? "" : "\n") + paragraph(xml);
        }
    }
    for (auto& row : sheet)
        while (!row.empty() && row.back().type.isEmpty() && row.back().text.isEmpty())
            row.pop_back();
    while (!sheet.empty() && sheet.back().empty())
        sheet.pop_back();
    return sheet;
}

struct Example {
    const char* name;
    Record record;
    QStringList texts; // the values that stay texts; every other one is a number
};

void typed(FakeForm& w, std::span<const ControlName> fields, const QStringList& texts)
{
    QCOMPARE(qsizetype(fields.size()), texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i)
        w.type(fields[std::size_t(i)], texts[i].toStdString());
}

// Worked examples, each with a field typed with more than its number needs,
// and a window of texts that are not numbers.
std::vector<Example> examples()
{
    std::vector<Example> out;
    {
        FakeForm w = testsupport::tinWindow();
        typed(w, t::kInputs,
              {"412345.678", "4523456.789", "123.456", "412375.12", "4523460.25", "124.98",
               "412360", "4523490.5", "126.1", "412360.0", "4523465"});
        tin::compute(w);
        out.push_back({"tin", tin::record(w), {}});
    }
    {
        FakeForm w = testsupport::intersectionWindow();
        intersection::State s;
        typed(w, c::kForwardInputs, {"1000.00", "1000", "1100", "1050", "50", "60"});
        intersection::forwardIntersection(w, s);
        out.push_back({"forward", intersection::forwardRecord(w), {}});
        // α completed and written back; μ typed with its unit.
        typed(w, c::kSideInputs, {"1000", "1000", "1100", "1050", "", "60 g", "70"});
        intersection::sideIntersection(w, s);
        out.push_back({"side", intersection::sideRecord(w), {"60 g"}});
        typed(w, c::kResectionInputs,
              {"500.0", "1000", "900", "300", "100", "200", "129.1628", "145.0897", ""});
        intersection::resection(w, s);
        out.push_back({"resection", intersection::resectionRecord(w), {}});
    }
    {
        FakeForm w = testsupport::tinWindow();
        const QStringList texts{"12,5",          "7.50 m", "1  000 ",
                                "=1+1",          "1e400",  "-4.94065645841247E-324",
                                "a & <b> \"c\"", ""};
        typed(w, t::kInputs, texts + QStringList{"7.50", "1E+15", "-0"});
        out.push_back({"texts", tin::record(w), texts + QStringList{""}});
    }
    return out;
}

struct Locale {
    const char* name;
    // The HTML table of the record as it was before the numbers carried
    // their values, and what this locale's Calc made of its numbers.
    double plainX;
    QString plainComma; // "12,5": a float's value, or empty for a text
};

const Locale kLocales[] = {
    {"el_GR.UTF-8", 412345678, "12.5"}, // "." groups thousands, "," is the point
    {"en_US.UTF-8", 412345.678, ""},
};

} // namespace

class SpreadsheetPaste : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void theLocaleReachesCalc_data();
    void theLocaleReachesCalc();
    void everyCellAsShown_data();
    void everyCellAsShown();

private:
    QTemporaryDir dir_;
    std::vector<Example> examples_ = examples();
    std::map<QString, Sheet> sheets_; // by locale and example
};

void SpreadsheetPaste::initTestCase()
{
    const QString soffice = qEnvironmentVariable("SOFFICE");
    QVERIFY2(!soffice.isEmpty(), "SOFFICE names LibreOffice's program");
    QVERIFY(dir_.isValid());
    QStringList files;
    for (const Example& e : examples_) {
        QFile f(dir_.filePath(QString(e.name) + ".html"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(e.record.toHtml().c_str());
        files << f.fileName();
    }
    // A table as plain as a text paste: what a locale does to bare numbers.
    QFile plain(dir_.filePath("plain.html"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.write(
        "<html><body><table><tr><td>412345.678</td><td>12,5</td></tr></table></body></html>");
    plain.close();
    files << plain.fileName();

    for (const Locale& locale : kLocales) {
        QProcess calc;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"LC_ALL", "LANG", "LANGUAGE", "LC_NUMERIC", "LC_CTYPE"})
            env.remove(v);
        env.insert("LC_ALL", locale.name);
        env.insert("LANG", locale.name);
        calc.setProcessEnvironment(env);
        const QString out = dir_.filePath(locale.name);
        calc.setProcessChannelMode(QProcess::MergedChannels);
        // A profile of its own, made at the first start and kept for the second.
        calc.start(soffice,
                   QStringList{"-env:UserInstallation=" +
                                   QUrl::fromLocalFile(dir_.filePath("profile")).toString(),
                               "--headless", "--norestore", "--infilter=HTML (StarCalc)",
                               "--convert-to", "fods", "--outdir", out} +
                       files);
        QVERIFY2(calc.waitForFinished(120'000), locale.name);
        QVERIFY2(calc.exitStatus() == QProcess::NormalExit && calc.exitCode() == 0,
                 calc.readAll().constData());
        for (const QString& f : files) {
            const QString name = QFileInfo(f).completeBaseName();
            sheets_[QString(locale.name) + "/" + name] = readSheet(out + "/" + name + ".fods");
        }
    }
}

void SpreadsheetPaste::theLocaleReachesCalc_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("comma");
    for (const Locale& l : kLocales)
        QTest::newRow(l.name) << QString(l.name) << l.plainX << l.plainComma;
}

void SpreadsheetPaste::theLocaleReachesCalc()
{
    // Bare numbers go by the locale: the Greek one makes 412345678 of
    // 412345.678, as a paste of the plain text does. So the locale is Calc's.
    QFETCH(QString, locale);
    QFETCH(double, x);
    QFETCH(QString, comma);
    const Sheet& sheet = sheets_[locale + "/plain"];
    QCOMPARE(sheet.size(), std::size_t(1));
    QCOMPARE(sheet[0].size(), std::size_t(2));
    QCOMPARE(sheet[0][0].type, QString("float"));
    QCOMPARE(sheet[0][0].value.toDouble(), x);
    QCOMPARE(sheet[0][1].type, QString(comma.isEmpty() ? "string" : "float"));
    QCOMPARE(sheet[0][1].value, comma);
}

void SpreadsheetPaste::everyCellAsShown_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<int>("example");
    for (const Locale& l : kLocales)
        for (std::size_t i = 0; i < examples_.size(); ++i)
            QTest::addRow("%s %s", examples_[i].name, l.name)
                << QString(l.name) + "/" + examples_[i].name << int(i);
}

void SpreadsheetPaste::everyCellAsShown()
{
    QFETCH(QString, sheet);
    QFETCH(int, example);
    const Example& e = examples_[std::size_t(example)];
    QStringList lines = QString::fromStdString(e.record.toText()).split('\n');
    lines.removeLast(); // after the last line feed
    const Sheet& cells = sheets_[sheet];
    QCOMPARE(qsizetype(cells.size()), lines.size());

    // The title alone in the first row, then a name and a text in each.
    QCOMPARE(cells[0].size(), std::size_t(1));
    QCOMPARE(cells[0][0].type, QString("string"));
    QCOMPARE(cells[0][0].text, lines[0]);
    int numbers = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString name = lines[i].section('\t', 0, 0);
        const QString text = lines[i].section('\t', 1);
        const std::vector<Cell>& row = cells[std::size_t(i)];
        QVERIFY2(!row.empty() && row[0].type == "string" && row[0].text == name, qPrintable(name));
        const Cell shown = row.size() > 1 ? row[1] : Cell{};
        if (e.texts.contains(text)) {
            // A text, whole and as shown; an empty one is an empty cell.
            QVERIFY2(shown.type == (text.isEmpty() ? "" : "string"), qPrintable(name));
            QCOMPARE(shown.text, text);
        } else {
            // The number shown, to the last bit of the double it reads as.
            QVERIFY2(shown.type == "float", qPrintable(name + ": " + text));
            bool ok = false;
            const double held = shown.value.toDouble(&ok);
            QVERIFY(ok);
            QVERIFY2(held == numtext::readNumber(text.toStdString()),
                     qPrintable(name + ": " + text + " held as " + shown.value));
            ++numbers;
        }
    }
    QVERIFY(numbers > 0);
}

QTEST_GUILESS_MAIN(SpreadsheetPaste)
#include "spreadsheet_paste.moc"
