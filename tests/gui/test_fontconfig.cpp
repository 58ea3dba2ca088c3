// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// fontconfig as the program sets it up before Qt starts: the configuration
// that FcInit would make, read without the sample files, must give every
// answer that FcInit's gives, for the fonts that the windows name.
#include "shell/fontconfig_setup.h"

#include <QTest>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

struct ConfigDeleter {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
using Config = std::unique_ptr<FcConfig, ConfigDeleter>;

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

std::string unparse(FcPattern* p)
{
    FcChar8* text = FcNameUnparse(p);
    std::string s = text ? reinterpret_cast<const char*>(text) : "(none)";
    FcStrFree(text);
    return s;
}

// A query as Qt makes it for a font of a family, size and language.
Pattern query(FcConfig* config, const QByteArray& family, double points, const QByteArray& lang)
{
    Pattern p(FcPatternCreate());
    FcPatternAddString(p.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.constData()));
    FcPatternAddDouble(p.get(), FC_SIZE, points);
    if (!lang.isEmpty())
        FcPatternAddString(p.get(), FC_LANG, reinterpret_cast<const FcChar8*>(lang.constData()));
    FcConfigSubstitute(config, p.get(), FcMatchPattern);
    FcDefaultSubstitute(p.get());
    return p;
}

// The best match, with what the configuration says of its rendering (hinting,
// antialiasing, the LCD filter), as the font engine is given it.
std::string bestMatch(FcConfig* config, const QByteArray& family, double points,
                      const QByteArray& lang)
{
    Pattern q = query(config, family, points, lang);
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(config, q.get(), &result));
    return match ? unparse(match.get()) : "(no match)";
}

// The fonts in the order in which Qt falls back to them, glyph by glyph.
std::vector<std::string> fallbacks(FcConfig* config, const QByteArray& family, double points,
                                   const QByteArray& lang)
{
    Pattern q = query(config, family, points, lang);
    FcResult result = FcResultNoMatch;
    FcFontSet* set = FcFontSort(config, q.get(), FcFalse, nullptr, &result);
    std::vector<std::string> out;
    if (set) {
        for (int i = 0; i < set->nfont; ++i)
            out.push_back(unparse(set->fonts[i]));
        FcFontSetDestroy(set);
    }
    return out;
}

// Every font the configuration knows, with all that it knows of each.
std::vector<std::string> allFonts(FcConfig* config)
{
    Pattern all(FcPatternCreate());
    FcObjectSet* everything =
        FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_FILE, FC_INDEX, FC_WEIGHT, FC_SLANT, FC_WIDTH,
                         FC_SPACING, FC_LANG, FC_CHARSET, FC_SCALABLE, FC_FONTFORMAT, nullptr);
    FcFontSet* set = FcFontList(config, all.get(), everything);
    FcObjectSetDestroy(everything);
    std::vector<std::string> out;
    if (set) {
        for (int i = 0; i < set->nfont; ++i)
            out.push_back(unparse(set->fonts[i]));
        FcFontSetDestroy(set);
    }
    std::sort(out.begin(), out.end());
    return out;
}

int configurationFiles(FcConfig* config)
{
    FcConfigFileInfoIter it;
    FcConfigFileInfoIterInit(config, &it);
    int n = 0;
    do {
        FcChar8* name = nullptr;
        FcChar8* description = nullptr;
        FcBool enabled = FcFalse;
        if (FcConfigFileInfoIterGet(config, &it, &name, &description, &enabled)) {
            ++n;
            FcStrFree(name);
            FcStrFree(description);
        }
    } while (FcConfigFileInfoIterNext(config, &it));
    return n;
}

} // namespace

class Fontconfig : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void sameFontsKnown();
    void sameAnswers_data();
    void sameAnswers();
    void sampleFilesLeftOut();

private:
    Config fcInit_;     // what FcInit makes
    FcConfig* program_; // what the program makes current
};

void Fontconfig::initTestCase()
{
    fcInit_.reset(FcInitLoadConfigAndFonts());
    QVERIFY(fcInit_);
    veltrix::shell::setUpFontconfig();
    program_ = FcConfigGetCurrent();
    QVERIFY(program_);
    QVERIFY(program_ != fcInit_.get());
}

// fontconfig's own state goes too, so that the leak checker finds nothing
// left at the end.
void Fontconfig::cleanupTestCase()
{
    fcInit_.reset();
    FcFini();
}

void Fontconfig::sameFontsKnown()
{
    const std::vector<std::string> known = allFonts(fcInit_.get());
    QVERIFY(!known.empty());
    QVERIFY(allFonts(program_) == known);
}

void Fontconfig::sameAnswers_data()
{
    QTest::addColumn<QByteArray>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<QByteArray>("lang");
    // The windows' fonts, their stand-ins, and the generic families that Qt
    // falls back to.
    QTest::newRow("menu title") << QByteArray("Comic Sans MS") << 18.0 << QByteArray("el");
    QTest::newRow("menu buttons") << QByteArray("Comic Sans MS") << 12.0 << QByteArray("el");
    QTest::newRow("about button") << QByteArray("Comic Sans MS") << 6.75 << QByteArray("");
    QTest::newRow("dialog font") << QByteArray("MS Sans Serif") << 8.25 << QByteArray("el");
    QTest::newRow("dialog font, latin") << QByteArray("MS Sans Serif") << 8.25 << QByteArray("en");
    QTest::newRow("Liberation Sans") << QByteArray("Liberation Sans") << 8.25 << QByteArray("");
    QTest::newRow("Arimo") << QByteArray("Arimo") << 8.25 << QByteArray("");
    QTest::newRow("DejaVu Sans") << QByteArray("DejaVu Sans") << 12.0 << QByteArray("el");
    QTest::newRow("Comic Neue") << QByteArray("Comic Neue") << 12.0 << QByteArray("");
    QTest::newRow("sans-serif") << QByteArray("sans-serif") << 9.0 << QByteArray("el");
    QTest::newRow("serif") << QByteArray("serif") << 9.0 << QByteArray("");
    QTest::newRow("monospace") << QByteArray("monospace") << 9.0 << QByteArray("");
}

void Fontconfig::sameAnswers()
{
    QFETCH(QByteArray, family);
    QFETCH(double, points);
    QFETCH(QByteArray, lang);
    const std::string expected = bestMatch(fcInit_.get(), family, points, lang);
    const std::string got = bestMatch(program_, family, points, lang);
    QCOMPARE(QString::fromStdString(got), QString::fromStdString(expected));
    QVERIFY(fallbacks(program_, family, points, lang) ==
            fallbacks(fcInit_.get(), family, points, lang));
}

// The point of it all: fewer files read than FcInit reads.
void Fontconfig::sampleFilesLeftOut()
{
    const int program = configurationFiles(program_);
    const int fcInit = configurationFiles(fcInit_.get());
    QVERIFY2(program > 0 && program < fcInit,
             qPrintable(QString("%1 files, FcInit %2").arg(program).arg(fcInit)));
}

QTEST_APPLESS_MAIN(Fontconfig)
#include "test_fontconfig.moc"
