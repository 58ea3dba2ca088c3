// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the windows look like on a desktop of its own colours, and results
// wider than their fields, on Qt's offscreen platform. The whole run has a
// dark desktop palette.
#include "intersection/main_form_controls.h"
#include "intersection/main_form_layout.h"
#include "shell/menu_controls.h"
#include "shell/style.h"
#include "support/colours.h"
#include "support/gui.h"
#include "support/names.h"
#include "support/open_windows.h"
#include "support/windows.h"
#include "tin/tin_controls.h"
#include "ui/layout/widget_form.h"
#include "ui/look/text_fit.h"
#include "ui/widgets/field_edit.h"
#include "ui/widgets/tab_control.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyle>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <vector>

using namespace veltrix;
namespace mc = veltrix::shell::controls;
namespace tc = veltrix::tin::controls;
namespace ic = veltrix::intersection::controls;
using testsupport::contrast;
using testsupport::darkPalette;
using testsupport::Window;

namespace {

// The colour a control's text stands on: its own background where it fills
// one, else that of the nearest container that does.
QColor backgroundOf(const QWidget* w, QPalette::ColorRole role)
{
    if (role != QPalette::Window)
        return w->palette().color(role);
    for (const QWidget* c = w; c; c = c->parentWidget())
        if (c->autoFillBackground() || c->isWindow())
            return c->palette().color(QPalette::Window);
    return {};
}

QPalette::ColorRole textRole(const QWidget* w)
{
    if (qobject_cast<const QLineEdit*>(w))
        return QPalette::Text;
    if (qobject_cast<const QPushButton*>(w))
        return QPalette::ButtonText;
    return QPalette::WindowText;
}

QPalette::ColorRole backgroundRole(const QWidget* w)
{
    if (qobject_cast<const QLineEdit*>(w))
        return QPalette::Base;
    if (qobject_cast<const QPushButton*>(w))
        return QPalette::Button;
    return QPalette::Window;
}

// The room for text in a single-line field: inside its frame, less the two
// pixels that a field keeps free at either side.
qreal roomOf(const QLineEdit* field)
{
    const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
    return field->width() - 2 * frame - 2 * 2;
}

// The columns of a field's contents in which its text leaves ink, the
// first and the last; -1 where it leaves none.
std::pair<int, int> inkColumns(QLineEdit* field)
{
    const QImage image = field->grab().toImage();
    const QColor base = field->palette().color(QPalette::Base);
    const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
    int first = -1, last = -1;
    for (int x = frame + 1; x < image.width() - frame - 1; ++x)
        for (int y = frame + 1; y < image.height() - frame - 1; ++y)
            if (contrast(image.pixelColor(x, y), base) > 1.5) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

// The rows of a field's contents in which its text leaves ink, the first
// and the last; -1 where it leaves none.
std::pair<int, int> inkRows(QLineEdit* field)
{
    const QImage image = field->grab().toImage();
    const QColor base = field->palette().color(QPalette::Base);
    const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
    int first = -1, last = -1;
    for (int y = frame + 1; y < image.height() - frame - 1; ++y)
        for (int x = frame + 1; x < image.width() - frame - 1; ++x)
            if (contrast(image.pixelColor(x, y), base) > 1.5) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}

// Whether a field draws the whole of `shown`: its ink is as wide as the
// glyphs of that text in the field's font, and stays inside the room for
// text. A text scrolled or cut at the field's edge leaves less.
bool drawnWhole(QLineEdit* field, const QString& shown, QString* why)
{
    const auto [first, last] = inkColumns(field);
    const int glyphs = QFontMetrics(field->font()).tightBoundingRect(shown).width();
    const int ink = first < 0 ? 0 : last - first + 1;
    const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
    *why = QString("%1: ink %2 px (from %3 to %4) for %5 px of glyphs, %6 pt")
               .arg(shown)
               .arg(ink)
               .arg(first)
               .arg(last)
               .arg(glyphs)
               .arg(field->font().pointSizeF());
    return ink >= glyphs - 2 && ink <= glyphs + 1 && first > frame && last < field->width() - frame;
}

// Whether a field with the focus shows its text from the start, scrolled:
// the cursor at the start stands at the left of the room for text, and the
// text goes on beyond the room.
bool scrolledFromItsStart(QLineEdit* field, QString* why)
{
    (void)field->grab(); // the field scrolls its text as it paints
    const int at = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
    const qreal width = QFontMetricsF(field->font()).horizontalAdvance(field->text());
    *why = QString("%1: the cursor at %2 at x %3, %4 px of text, %5 pt")
               .arg(field->text())
               .arg(field->cursorPosition())
               .arg(at)
               .arg(width)
               .arg(field->font().pointSizeF());
    return field->cursorPosition() == 0 && at <= frame + 4 && qRound(width) > roomOf(field) - 1;
}

// Whether a field's digits are drawn at the least size or larger, in the
// family and weight of the field's own font, and as tall as digits of that
// size.
bool legible(QLineEdit* field, const QFont& own, QString* why)
{
    const auto* edit = qobject_cast<const ui::FieldEdit*>(field);
    const QString shown = edit && !field->hasFocus() ? edit->shownText() : field->text();
    QFont least = own;
    least.setPointSizeF(ui::kLeastPoints);
    const int tall = QFontMetrics(least).tightBoundingRect("0123456789").height();
    const auto [top, bottom] = inkRows(field);
    const int drawn = top < 0 ? 0 : bottom - top + 1;
    *why = QString("%1: %2 pt, digits %3 px tall, at the least size %4 px")
               .arg(field->text())
               .arg(field->font().pointSizeF())
               .arg(drawn)
               .arg(tall);
    return field->font().pointSizeF() >= ui::kLeastPoints &&
           field->font().family() == own.family() && field->font().bold() == own.bold() &&
           (!shown.contains(QRegularExpression("[0-9]")) || drawn >= tall - 1);
}

// The pixels of one hue drawn in an area of an image: how many there are
// (vivid enough to tell their hue) and the one that stands out most from the
// background.
struct Ink {
    int pixels = 0;
    QColor strongest;
};

Ink inkOfHue(const QImage& image, const QRect& area, int hue, const QColor& background)
{
    Ink ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int off = std::abs(c.hsvHue() - hue);
            if (c.hsvSaturation() < 64 || std::min(off, 360 - off) > 8)
                continue;
            ++ink.pixels;
            if (!ink.strongest.isValid() ||
                contrast(c, background) > contrast(ink.strongest, background))
                ink.strongest = c;
        }
    return ink;
}

// The colour that covers most of an area.
QColor mostOf(const QImage& image, const QRect& area)
{
    std::map<QRgb, int> count;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++count[image.pixel(x, y)];
    return QColor(std::max_element(count.begin(), count.end(), [](auto& a, auto& b) {
                      return a.second < b.second;
                  })->first);
}

// What a window draws: each tab of the intersection window in turn. Without
// the focus, which would otherwise leave a field as the tabs change, and
// rewrite it.
std::vector<QImage> drawn(QWidget* window)
{
    if (QWidget* focus = window->focusWidget())
        focus->clearFocus();
    std::vector<QImage> images;
    if (auto* form = qobject_cast<intersection::MainForm*>(window)) {
        const int shown = form->tabs()->currentIndex();
        for (int tab = 0; tab < 3; ++tab) {
            form->tabs()->setCurrentIndex(tab);
            images.push_back(window->grab().toImage());
        }
        form->tabs()->setCurrentIndex(shown);
    } else {
        images.push_back(window->grab().toImage());
    }
    return images;
}

// What the message box that `open` shows draws, taken while it is open; it
// is closed then with its OK button.
QImage drawnBox(const std::function<void()>& open)
{
    QImage image;
    const testsupport::ExpectedBoxes expected;
    QTimer::singleShot(0, [&image] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        image = box->grab().toImage();
        box->button(QMessageBox::Ok)->click();
    });
    open();
    return image;
}

// A desktop theme's font, as a platform theme (qt6ct, for one) gives it to
// the whole application, and to single kinds of control.
QFont themeFont()
{
    QFont f("DejaVu Sans");
    f.setPointSizeF(20);
    f.setLetterSpacing(QFont::PercentageSpacing, 120);
    f.setStretch(QFont::Expanded);
    return f;
}

void setThemeFont()
{
    QApplication::setFont(themeFont());
    for (const char* kind :
         {"QTabBar", "QLabel", "QPushButton", "QGroupBox", "QLineEdit", "QMessageBox", "QWidget"})
        QApplication::setFont(themeFont(), kind);
}

} // namespace

class GuiLooks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void darkDesktop_data();
    void darkDesktop();
    void typedDigitsAndResultsCanBeRead_data();
    void typedDigitsAndResultsCanBeRead();
    void desktopColoursChangingWhileOpen();

    void resultsShowLegibly_data();
    void resultsShowLegibly();
    void inputFieldsWithoutTheFocus_data();
    void inputFieldsWithoutTheFocus();
    void givenColoursReadOnTheDarkDesktop_data();
    void givenColoursReadOnTheDarkDesktop();
    void noControlCoversText_data();
    void noControlCoversText();

    void themeFontChangesNothingDrawn_data();
    void themeFontChangesNothingDrawn();

private:
    QWidget* windowOf(Window w) const { return windows_->window(w); }
    const ui::Controls& controls(Window w) const { return windows_->controls(w); }
    // A named control, or the first caption of that text in a named container.
    QWidget* control(Window w, ControlName name, const QString& caption) const
    {
        QWidget* c = controls(w).find(name);
        if (c && !caption.isEmpty()) {
            for (auto* label : c->findChildren<QLabel*>())
                if (label->text() == caption)
                    return label;
            return nullptr;
        }
        return c;
    }

    std::unique_ptr<testsupport::OpenWindows> windows_;
};

void GuiLooks::initTestCase()
{
    shell::setUpApplication(*qApp);
    QApplication::setPalette(darkPalette());
}

void GuiLooks::init()
{
    windows_ = std::make_unique<testsupport::OpenWindows>();
    QVERIFY(windows_->opened());
}

void GuiLooks::cleanup() { windows_.reset(); }

void GuiLooks::darkDesktop_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<ControlName>("name");
    QTest::addColumn<QString>("caption"); // a caption without a name, inside `name`
    // The colours that the windows give; an invalid one is the desktop's.
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");

    const QColor desktop;
    const QColor black(0, 0, 0), red(255, 0, 0), blue(0, 0, 255);
    const QColor lightYellow(255, 255, 192), yellow(255, 255, 128);
    const QColor brightYellow(255, 255, 0), white(255, 255, 255), result(255, 224, 192);
    const auto row = [](const char* what, Window w, ControlName name, const QString& caption,
                        const QColor& text, const QColor& background) {
        QTest::newRow(what) << w << name << caption << text << background;
    };

    // The start menu stands on its own light yellow.
    row("menu: title", Window::Menu, mc::Label1, "", red, lightYellow);
    row("menu: a large button", Window::Menu, mc::Command1, "", black, yellow);
    row("menu: about", Window::Menu, mc::Command4, "", black, lightYellow);

    // The TIN window: captions on its light yellow take their colour or
    // black; its fields and two of its faces are the desktop's.
    row("tin: heading", Window::Tin, tc::Label18, "", red, lightYellow);
    row("tin: group caption", Window::Tin, tc::Label1, "", blue, lightYellow);
    row("tin: group caption on yellow", Window::Tin, tc::Label4, "", blue, yellow);
    row("tin: coordinate letter", Window::Tin, tc::Label5, "", black, lightYellow);
    row("tin: T I N", Window::Tin, tc::tri, "", red, lightYellow);
    row("tin: caption on the button face", Window::Tin, tc::Label17, "", desktop, desktop);
    row("tin: input field", Window::Tin, tc::Text1, "", desktop, desktop);
    row("tin: another input field", Window::Tin, tc::Text11, "", desktop, desktop);
    row("tin: result", Window::Tin, tc::Text12, "", black, brightYellow);
    row("tin: compute", Window::Tin, tc::Command1, "", black, yellow);
    row("tin: new computation", Window::Tin, tc::Command2, "", black, yellow);
    row("tin: exit, on the button face", Window::Tin, tc::Command3, "", desktop, desktop);
    row("tin: about", Window::Tin, tc::Command4, "", black, white);

    // The intersection window is the desktop's, but for its frame captions
    // and result fields.
    row("intersection: data frame caption", Window::Intersection, ic::Frame13, "", blue, desktop);
    row("intersection: results frame caption", Window::Intersection, ic::Frame7, "", red, desktop);
    row("intersection: sub-frame caption", Window::Intersection, ic::Frame10, "", desktop, desktop);
    row("intersection: point caption", Window::Intersection, ic::Frame13, "Α=", desktop, desktop);
    row("intersection: coordinate letter", Window::Intersection, ic::Frame13, "Χ", desktop,
        desktop);
    row("intersection: sketch letter", Window::Intersection, ic::Frame13, "M", desktop, desktop);
    row("intersection: unit", Window::Intersection, ic::Frame9, "mm", desktop, desktop);
    row("intersection: computed angle", Window::Intersection, ic::LM, "", desktop, desktop);
    row("intersection: input field", Window::Intersection, ic::XXA_B, "", desktop, desktop);
    row("intersection: angle field", Window::Intersection, ic::MM_B, "", desktop, desktop);
    row("intersection: resection field", Window::Intersection, ic::XXXA_B, "", desktop, desktop);
    row("intersection: result", Window::Intersection, ic::XXM1_B, "", black, result);
    row("intersection: discrepancy", Window::Intersection, ic::DXX_B, "", black, result);
    row("intersection: resection result", Window::Intersection, ic::YYYM_B, "", black, result);
    row("intersection: compute", Window::Intersection, ic::RUN2, "", desktop, desktop);
    row("intersection: exit", Window::Intersection, ic::Command1, "", desktop, desktop);
}

void GuiLooks::darkDesktop()
{
    QFETCH(Window, window);
    QFETCH(ControlName, name);
    QFETCH(QString, caption);
    QFETCH(QColor, text);
    QFETCH(QColor, background);

    const QWidget* c = control(window, name, caption);
    QVERIFY(c);
    const QPalette dark = darkPalette();
    const QPalette::ColorRole foreground = textRole(c);
    QPalette::ColorRole back = backgroundRole(c);
    // A caption on the button face draws in the button's colours.
    const bool onFace =
        qobject_cast<const QLabel*>(c) && c->autoFillBackground() && !background.isValid();
    const QColor shownText = c->palette().color(foreground);
    const QColor shownBackground = backgroundOf(c, back);
    QCOMPARE(shownBackground,
             background.isValid() ? background : dark.color(onFace ? QPalette::Button : back));
    if (text.isValid() && !background.isValid()) {
        // A colour that the window gives on the dark desktop keeps its hue
        // and is lightened until it reads.
        QCOMPARE(shownText.hslHue(), text.hslHue());
        QCOMPARE(shownText.hslSaturation(), text.hslSaturation());
        QVERIFY(shownText.lightness() > text.lightness());
    } else {
        QCOMPARE(shownText,
                 text.isValid() ? text : dark.color(onFace ? QPalette::ButtonText : foreground));
    }
    // What follows the desktop can be read, and so can black and what the
    // window gives on the desktop; a colour that the window gives on a
    // background of its own stays.
    if (!text.isValid() || text == QColor(Qt::black) || !background.isValid())
        QVERIFY2(contrast(shownText, shownBackground) >= 4.5,
                 qPrintable(QString::number(contrast(shownText, shownBackground))));
}

void GuiLooks::typedDigitsAndResultsCanBeRead_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<ControlName>("name");
    QTest::newRow("tin: input field") << Window::Tin << tc::Text2;
    QTest::newRow("tin: result") << Window::Tin << tc::Text12;
    QTest::newRow("intersection: input field") << Window::Intersection << ic::YYB_B;
    QTest::newRow("intersection: result") << Window::Intersection << ic::YYM2_B;
}

void GuiLooks::typedDigitsAndResultsCanBeRead()
{
    // As drawn: the field's base beside the digits, and the strongest ink of
    // the digits against it.
    QFETCH(Window, window);
    QFETCH(ControlName, name);
    auto* field = controls(window).get<QLineEdit>(name);
    QVERIFY(field);
    if (window == Window::Intersection)
        windows_->shell().intersection()->tabs()->setCurrentIndex(1);
    field->setText("8888");
    windowOf(window)->show();
    QVERIFY(QTest::qWaitForWindowExposed(windowOf(window)));
    const QImage image = field->grab().toImage();
    const QColor base = image.pixelColor(4, image.height() / 2); // left of the right-aligned text
    double strongest = 1;
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = image.width() / 2; x < image.width() - 3; ++x)
            strongest = std::max(strongest, contrast(image.pixelColor(x, y), base));
    QVERIFY2(strongest >= 4.5, qPrintable(QString::number(strongest)));
}

void GuiLooks::desktopColoursChangingWhileOpen()
{
    // The desktop turns from dark to another theme while the windows are
    // open: what followed it follows it still, text and background together.
    QPalette other = darkPalette();
    other.setColor(QPalette::Base, QColor(250, 250, 235));
    other.setColor(QPalette::Text, QColor(20, 20, 60));
    other.setColor(QPalette::Button, QColor(200, 210, 230));
    other.setColor(QPalette::ButtonText, QColor(10, 10, 30));
    other.setColor(QPalette::WindowText, QColor(30, 30, 30));
    QApplication::setPalette(other);
    QApplication::processEvents(); // the windows pass the change on to their controls

    const auto& tin = controls(Window::Tin);
    const auto& form = controls(Window::Intersection);
    const QWidget* input = tin.find(tc::Text1);
    QCOMPARE(input->palette().color(QPalette::Text), QColor(20, 20, 60));
    QCOMPARE(input->palette().color(QPalette::Base), QColor(250, 250, 235));
    const QWidget* sought = tin.find(tc::Label17);
    QCOMPARE(sought->palette().color(QPalette::WindowText), QColor(10, 10, 30));
    QCOMPARE(sought->palette().color(QPalette::Window), QColor(200, 210, 230));
    QCOMPARE(
        control(Window::Intersection, ic::Frame13, "Α=")->palette().color(QPalette::WindowText),
        QColor(30, 30, 30));
    QCOMPARE(form.find(ic::RUN2)->palette().color(QPalette::ButtonText), QColor(10, 10, 30));
    // The colours the windows give stay.
    QCOMPARE(tin.find(tc::Label18)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(form.find(ic::XXM1_B)->palette().color(QPalette::Base), QColor(255, 224, 192));
    QCOMPARE(form.find(ic::XXM1_B)->palette().color(QPalette::Text), QColor(0, 0, 0));
    // On that desktop's light tab pane (its button colour) the blue caption
    // is blue as given.
    const QWidget* data = form.find(ic::Frame13);
    QCOMPARE(data->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    QApplication::setPalette(darkPalette());
    QApplication::processEvents();
    QCOMPARE(input->palette().color(QPalette::Text), darkPalette().color(QPalette::Text));
    // Dark again, lightened again.
    QCOMPARE(data->palette().color(QPalette::WindowText).hslHue(), 240);
    QVERIFY(data->palette().color(QPalette::WindowText).lightness() >
            QColor(0, 0, 255).lightness());
}

void GuiLooks::resultsShowLegibly_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<ControlName>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown"); // without the focus; the text itself if empty
    QTest::addColumn<bool>("smaller");  // drawn in a smaller font than the field's own

    const auto row = [](const char* what, Window w, ControlName name, const QString& text,
                        const QString& shown, bool smaller) {
        QTest::newRow(what) << w << name << text << shown << smaller;
    };
    const QString huge = "1.00000000000003E+20";
    row("tin: a huge elevation", Window::Tin, tc::Text12, huge, "", false);
    row("tin: the smallest elevation", Window::Tin, tc::Text12, "-4.94065645841247E-324", "", true);
    row("tin: an elevation that fits", Window::Tin, tc::Text12, "124.585120401099", "", false);
    // Fifteen digits of a survey coordinate: whole, in the largest size that
    // shows them.
    row("intersection: X of M with α", Window::Intersection, ic::XXM1_B, "-211312.80403936", "",
        true);
    row("intersection: Y of M with α", Window::Intersection, ic::YYM1_B, "4523604.91976265", "",
        true);
    row("intersection: a negative 15-digit X", Window::Intersection, ic::XM2_B, "-4523456.78945612",
        "", true);
    row("intersection: a near-full X", Window::Intersection, ic::XM1_B, "0.902412715613158", "",
        true);
    row("intersection: a short X", Window::Intersection, ic::XM1_B, "1000.5", "", false);
    row("intersection: a small discrepancy", Window::Intersection, ic::DX_B, "1.5E-06", "", false);
    // Too long for the least size: the fraction cut, the exponent kept.
    row("intersection: a huge X", Window::Intersection, ic::XXM1_B, huge, "1.0000000000…E+20",
        true);
    row("intersection: the smallest double", Window::Intersection, ic::YYYM_B,
        "-4.94065645841247E-324", "", true);
    row("intersection: the smallest double, in a narrower field", Window::Intersection, ic::YM1_B,
        "-4.94065645841247E-324", "-4.940656458…E-324", true);
    // No fraction to cut, and no room for the integer part: the mark alone.
    row("intersection: a discrepancy of fifteen integer digits", Window::Intersection, ic::DXX_B,
        "123456700000000", "…", true);
}

void GuiLooks::resultsShowLegibly()
{
    // A result shows whole in the largest size, in quarter points, that
    // shows it, never below 7 points; too long for that, it shows cut at 7
    // points, the whole text in its tooltip. With the focus it shows whole,
    // scrolled, from its start.
    QFETCH(Window, window);
    QFETCH(ControlName, name);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(bool, smaller);
    if (shown.isEmpty())
        shown = text;

    auto* field = controls(window).get<ui::FieldEdit>(name);
    QVERIFY(field && field->isReadOnly());
    const QFont own = field->font();
    QWidget* w = windowOf(window);
    if (window == Window::Intersection)
        windows_->shell().intersection()->tabs()->setCurrentIndex(testsupport::tabOf(name));
    QVERIFY(testsupport::activate(w));
    ui::WidgetForm form(controls(window));
    form.setText(name, text.toStdString());

    QCOMPARE(field->text(), text);
    QCOMPARE(field->shownText(), shown);
    QCOMPARE(field->toolTip(), shown == text ? QString() : text);
    QString why;
    QVERIFY2(legible(field, own, &why), qPrintable(why));
    QVERIFY2(drawnWhole(field, shown, &why), qPrintable(why));
    if (smaller)
        QVERIFY(field->font().pointSizeF() < own.pointSizeF());
    else
        QCOMPARE(field->font(), own);
    if (shown == text && smaller) {
        // The largest size that shows it: a quarter point more does not.
        QFont larger = field->font();
        larger.setPointSizeF(larger.pointSizeF() + 0.25);
        QVERIFY(qRound(QFontMetricsF(larger).horizontalAdvance(text)) > roomOf(field) - 1);
    }

    // The whole text is there to select and copy.
    field->selectAll();
    field->copy();
    QCOMPARE(QApplication::clipboard()->text(), text);
    field->deselect();

    // With the focus, reached with Tab: nothing selected, not even for a
    // moment (a screen reader would say so), the cursor at the start, the
    // whole text drawn or scrolled from its start.
    QSignalSpy selections(field, &QLineEdit::selectionChanged);
    field->setFocus(Qt::TabFocusReason);
    QVERIFY(field->hasFocus());
    QVERIFY(!field->hasSelectedText());
    QCOMPARE(selections.count(), 0);
    QCOMPARE(field->cursorPosition(), 0);
    QVERIFY2(legible(field, own, &why), qPrintable(why));
    if (shown == text) {
        QVERIFY2(drawnWhole(field, text, &why), qPrintable(why));
    } else {
        QCOMPARE(field->font().pointSizeF(), ui::kLeastPoints);
        QVERIFY2(scrolledFromItsStart(field, &why), qPrintable(why));
        // The rest comes with the cursor.
        field->end(false);
        (void)field->grab();
        QVERIFY(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() >=
                field->width() - 8);
    }
    field->clearFocus();

    // A short result after it has the field's own font again.
    form.setText(name, "7");
    QCOMPARE(field->font(), own);
    QVERIFY(field->toolTip().isEmpty());
    form.setText(name, "");
    QCOMPARE(field->font(), own);
}

void GuiLooks::inputFieldsWithoutTheFocus_data()
{
    QTest::addColumn<int>("tab");           // of the intersection window; -1 for the TIN window
    QTest::addColumn<QStringList>("typed"); // name=text, in this order
    QTest::addColumn<ControlName>("run");   // the button pressed after, if any
    QTest::addColumn<ControlName>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown"); // without the focus; the text itself if empty

    const QStringList side{"XXA_B=1000", "YYA_B=1000", "XXB_B=1100",
                           "YYB_B=1050", "MM_B=60",    "BB_B=70"};
    const QStringList resection{"XXXA_B=500", "YYYA_B=1000", "XXXB_B=900",     "YYYB_B=300",
                                "XXXC_B=100", "YYYC_B=200",  "AAA_B=129.1628", "BBB_B=145.0897"};
    // Angles that the commands write back, in fields 57 and 55 pixels wide:
    // at the least size, cut in their fractions.
    QTest::newRow("side intersection: α completed")
        << 1 << side << ic::RUN2 << ic::AA_B << "70.0000041561584"
        << "70.00000…";
    QTest::newRow("side intersection: β written back")
        << 1 << side << ic::RUN2 << ic::BB_B << "69.999996567053"
        << "69.99999…";
    QTest::newRow("resection: α written back")
        << 2 << resection << ic::RUN3 << ic::AAA_B << "129.162796031825"
        << "129.1627…";
    QTest::newRow("resection: β written back")
        << 2 << resection << ic::RUN3 << ic::BBB_B << "145.089702620712"
        << "145.0897…";
    QTest::newRow("resection: γ completed")
        << 2 << resection << ic::RUN3 << ic::CCC_B << "125.747501245466"
        << "125.7475…";
    // Typed, then left: rewritten with the number read.
    QTest::newRow("forward intersection: a long X, rewritten")
        << 0 << QStringList{"XA_B=4123456.78912345", "YA_B=1"} << ControlName() << ic::XA_B
        << "4123456.78912345"
        << "";
    QTest::newRow("tin: a long X") << -1 << QStringList{"Text1=412345.678912345", "Text2=1"}
                                   << ControlName() << tc::Text1 << "412345.678912345"
                                   << "";
    QTest::newRow("tin: a short X") << -1 << QStringList{"Text1=412345.678", "Text2=1"}
                                    << ControlName() << tc::Text1 << "412345.678"
                                    << "";
    // An angle too long for its field, as typed.
    QTest::newRow("side intersection: μ as typed")
        << 1 << QStringList{"MM_B=59.9999999999 g", "BB_B=1"} << ControlName() << ic::MM_B
        << "59.9999999999 g"
        << "59.9999… g";
}

void GuiLooks::inputFieldsWithoutTheFocus()
{
    QFETCH(int, tab);
    QFETCH(QStringList, typed);
    QFETCH(ControlName, run);
    QFETCH(ControlName, name);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    if (shown.isEmpty())
        shown = text;

    const Window window = tab < 0 ? Window::Tin : Window::Intersection;
    QWidget* w = windowOf(window);
    if (tab >= 0)
        windows_->shell().intersection()->tabs()->setCurrentIndex(tab);
    QVERIFY(testsupport::activate(w));
    auto* field = controls(window).get<ui::FieldEdit>(name);
    QVERIFY(field && !field->isReadOnly());
    const QFont own = field->font();

    for (const QString& t : typed) {
        const QString fieldName = t.section('=', 0, 0);
        QLineEdit* into = nullptr;
        for (auto* e : w->findChildren<QLineEdit*>())
            if (e->objectName() == fieldName)
                into = e;
        QVERIFY2(into, qPrintable(fieldName));
        into->setFocus(Qt::MouseFocusReason);
        testsupport::typeText(into, t.section('=', 1));
    }
    if (!run.empty())
        QTest::mouseClick(controls(window).get<QPushButton>(run), Qt::LeftButton);
    QVERIFY(!field->hasFocus());
    QCOMPARE(field->text(), text);

    // Without the focus: whole, or cut at the least size; never smaller.
    QCOMPARE(field->shownText(), shown);
    QCOMPARE(field->toolTip(), shown == text ? QString() : text);
    QString why;
    QVERIFY2(legible(field, own, &why), qPrintable(why));
    QVERIFY2(drawnWhole(field, shown, &why), qPrintable(why));
    QCOMPARE(field->font().family(), own.family());

    // With the focus, reached with Tab: the field's own font for typing, the
    // whole text selected at once, scrolled from its start.
    QSignalSpy selections(field, &QLineEdit::selectionChanged);
    field->setFocus(Qt::TabFocusReason);
    QCOMPARE(selections.count(), 1);
    QCOMPARE(field->font(), own);
    QCOMPARE(field->text(), text);
    QCOMPARE(field->selectedText(), text);
    QCOMPARE(field->cursorPosition(), 0);
    if (QFontMetricsF(own).horizontalAdvance(text) <= roomOf(field))
        QVERIFY2(drawnWhole(field, text, &why), qPrintable(why));
    else
        QVERIFY2(scrolledFromItsStart(field, &why), qPrintable(why));
    // Left again, as it was.
    for (Window other : {Window::Tin, Window::Intersection})
        if (other == window)
            controls(other)
                .find(other == Window::Tin ? tc::Command1 : ic::Command1)
                ->setFocus(Qt::TabFocusReason);
    QVERIFY(!field->hasFocus());
    QCOMPARE(field->text(), text);
    QCOMPARE(field->shownText(), shown);
    QVERIFY2(drawnWhole(field, shown, &why), qPrintable(why));
}

void GuiLooks::givenColoursReadOnTheDarkDesktop_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<ControlName>("frame"); // whose caption is measured, or none
    QTest::addColumn<int>("line");          // else the line of the tab's sketch
    QTest::addColumn<QColor>("given");

    const QColor blue(0, 0, 255), red(255, 0, 0), darkBlue(0, 0, 192);
    QTest::newRow("ΔΕΔΟΜΕΝΑ") << 1 << ic::Frame13 << -1 << blue;
    QTest::newRow("ΑΠΟΤΕΛΕΣΜΑΤΑ") << 1 << ic::Frame7 << -1 << red;
    QTest::newRow("ΔΕΔΟΜΕΝΑ, resection") << 2 << ic::Frame16 << -1 << blue;
    QTest::newRow("forward: base line") << 0 << ControlName() << 0 << blue;
    QTest::newRow("side: base line") << 1 << ControlName() << 0 << blue;
    QTest::newRow("resection: triangle, C–B") << 2 << ControlName() << 1 << darkBlue;
    QTest::newRow("resection: triangle, A–B") << 2 << ControlName() << 0 << darkBlue;
    QTest::newRow("side: sight line") << 1 << ControlName() << 1 << red;
}

void GuiLooks::givenColoursReadOnTheDarkDesktop()
{
    // As drawn, on the dark desktop: a caption at 4.5:1 or more and a line at
    // 3:1 or more against what it stands on, in the hue that the layout gives
    // (only pixels of that hue are counted).
    QFETCH(int, tab);
    QFETCH(ControlName, frame);
    QFETCH(int, line);
    QFETCH(QColor, given);

    QWidget* window = windows_->shell().intersection();
    windows_->shell().intersection()->tabs()->setCurrentIndex(tab);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QImage image = window->grab().toImage();
    const auto& controls = windows_->shell().intersection()->controls();

    QRect area;
    double ratio = 4.5;
    int least = 20; // pixels of the hue
    if (!frame.empty()) {
        const QWidget* box = controls.find(frame);
        QVERIFY(box);
        area = QRect(box->mapTo(window, QPoint(0, 0)),
                     QSize(box->width(), QFontMetrics(box->font()).height() + 2));
    } else {
        const ui::Line& l = intersection::layout::tab(tab).lines[std::size_t(line)];
        QCOMPARE(QColor(l.colour.r, l.colour.g, l.colour.b), given);
        const QWidget* container = controls.find(l.parent);
        QVERIFY(container);
        area = QRect(container->mapTo(window, QPoint(std::min(l.x1, l.x2), std::min(l.y1, l.y2))),
                     container->mapTo(window, QPoint(std::max(l.x1, l.x2), std::max(l.y1, l.y2))))
                   .adjusted(-2, -2, 2, 2);
        ratio = 3;
        least = std::max(std::abs(l.x2 - l.x1), std::abs(l.y2 - l.y1));
    }
    // What the style draws there: the tab pane, which this desktop makes dark.
    const QColor background = mostOf(image, area);
    QVERIFY2(contrast(background, Qt::white) > contrast(background, Qt::black),
             qPrintable(background.name()));
    const Ink ink = inkOfHue(image, area, given.hsvHue(), background);
    const QString seen = QString("%1 pixels, the strongest %2 at %3:1")
                             .arg(ink.pixels)
                             .arg(ink.strongest.name())
                             .arg(contrast(ink.strongest, background));
    QVERIFY2(ink.pixels >= least, qPrintable(seen));
    QVERIFY2(contrast(ink.strongest, background) >= ratio, qPrintable(seen));
    // A colour that did not read there is lightened just enough: by the
    // least step of lightness that reaches the ratio, not beyond it.
    if (contrast(given, background) < ratio)
        QVERIFY2(contrast(ink.strongest, background) < ratio * 1.07, qPrintable(seen));
}

void GuiLooks::noControlCoversText_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<int>("tab"); // of the intersection window
    QTest::addColumn<QStringList>("known");
    QTest::newRow("menu") << Window::Menu << 0 << QStringList();
    QTest::newRow("tin") << Window::Tin << 0 << QStringList();
    QTest::newRow("intersection, forward") << Window::Intersection << 0 << QStringList();
    QTest::newRow("intersection, side") << Window::Intersection << 1 << QStringList();
    // The results frame stands over the right edge of the data frame, and
    // hides it: it no longer runs through "ΑΠΟΤΕΛΕΣΜΑΤΑ".
    QTest::newRow("intersection, resection") << Window::Intersection << 2 << QStringList();
}

void GuiLooks::noControlCoversText()
{
    // Every caption, frame title, button caption and field shows its text:
    // no other control of the window paints over it. A caption's box may
    // reach under the field beside it, as the layouts have it ("Α=" under its
    // field), but not its letters.
    QFETCH(Window, window);
    QFETCH(int, tab);
    QFETCH(QStringList, known);
    windows_->shell().intersection()->tabs()->setCurrentIndex(tab);
    const QStringList covered = testsupport::coveredTexts(windowOf(window));
    QVERIFY2(covered == known, qPrintable(covered.join("; ")));
}

void GuiLooks::themeFontChangesNothingDrawn_data()
{
    QTest::addColumn<bool>("openedUnderTheme"); // else open when the theme comes
    QTest::newRow("the theme's font comes while the windows are open") << false;
    QTest::newRow("the windows open under the theme's font") << true;
}

void GuiLooks::themeFontChangesNothingDrawn()
{
    // Every control takes the font that its window's layout gives, the tab
    // row included: a theme's font of 20 points changes no pixel.
    QFETCH(bool, openedUnderTheme);
    const auto about = [this] { controls(Window::Menu).get<QPushButton>(mc::Command4)->click(); };
    // What each window draws, shown; nothing if one is not shown.
    const auto drawWindows = [this] {
        std::vector<std::vector<QImage>> pictures;
        for (Window w : {Window::Menu, Window::Tin, Window::Intersection}) {
            windowOf(w)->show();
            if (!QTest::qWaitForWindowExposed(windowOf(w)))
                return std::vector<std::vector<QImage>>{};
            pictures.push_back(drawn(windowOf(w)));
        }
        return pictures;
    };
    const std::vector<std::vector<QImage>> before = drawWindows();
    QCOMPARE(before.size(), std::size_t(3));
    const QImage boxBefore = drawnBox(about);
    QVERIFY(!boxBefore.isNull());

    const QFont own = QApplication::font();
    setThemeFont();
    if (openedUnderTheme) {
        windows_.reset();
        init();
    }
    QApplication::processEvents();
    const std::vector<std::vector<QImage>> after = drawWindows();
    const QImage boxAfter = drawnBox(about);
    const QFont tabs = windows_->shell().intersection()->tabs()->tabBar()->font();
    // The program's own font again, for the tests that follow.
    QApplication::setFont(own);
    QCOMPARE(after.size(), before.size());

    const char* names[] = {"start menu", "TIN window", "intersection window"};
    for (std::size_t w = 0; w < before.size(); ++w)
        for (std::size_t i = 0; i < before[w].size(); ++i) {
            QVERIFY2(before[w][i] == after[w][i],
                     qPrintable(QString("%1, picture %2 differs (tab row in %3)")
                                    .arg(names[w])
                                    .arg(i)
                                    .arg(tabs.toString())));
        }
    QVERIFY2(boxBefore == boxAfter, "the message box differs");
}

QTEST_MAIN(GuiLooks)
#include "test_gui_looks.moc"
