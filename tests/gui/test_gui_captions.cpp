// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Every caption of the three windows shows whole, as the program draws it,
// and every window fits the screen: set up as the program sets itself up
// (fontconfig, the style and the stand-in fonts), on Qt's offscreen
// platform, at the pixel ratio and on the screen it runs with (CTest runs
// it at 96 dpi, and at 192 dpi, a pixel ratio of 2, as a desktop at Xft.dpi
// 192 gives, on a screen large enough for the windows as laid out; and on
// screens too small for them: at a pixel ratio of 2 on 1920 x 1080 pixels and
// of 1.5 on 1366 x 768).
#include "shell/fontconfig_setup.h"
#include "shell/style.h"
#include "support/gui.h"
#include "support/open_windows.h"
#include "tin/tin_controls.h"
#include "window_geometry.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <memory>

using namespace veltrix;
using testsupport::Window;

class GuiCaptions : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void captionsShowWhole_data();
    void captionsShowWhole();
    void tinHeadingShowsWhole();
    void windowsFitTheScreen_data();
    void windowsFitTheScreen();

private:
    std::unique_ptr<testsupport::OpenWindows> windows_;
};

void GuiCaptions::init()
{
    windows_ = std::make_unique<testsupport::OpenWindows>();
    QVERIFY(windows_->opened());
}

void GuiCaptions::cleanup() { windows_.reset(); }

void GuiCaptions::captionsShowWhole_data()
{
    QTest::addColumn<Window>("window");
    QTest::newRow("start menu") << Window::Menu;
    QTest::newRow("TIN window") << Window::Tin;
    QTest::newRow("intersection window") << Window::Intersection;
}

void GuiCaptions::captionsShowWhole()
{
    QFETCH(Window, window);
    QWidget* w = windows_->window(window);
    QVERIFY(w);
    QCOMPARE(testsupport::clippedCaptions(w), QStringList());
    QCOMPARE(testsupport::cutCaptions(w), QStringList());
}

void GuiCaptions::tinHeadingShowsWhole()
{
    // Its font, Liberation Sans for "MS Sans Serif" at 18 points, is wider
    // than its label: it is set smaller, until its final Ν shows.
    auto* heading = windows_->controls(Window::Tin).get<QLabel>(tin::controls::Label18);
    QVERIFY(heading);
    QCOMPARE(heading->text(), QString("ΥΠΟΛΟΓΙΣΜΟΣ ΥΨΟΜΕΤΡΟΥ ΤΙΝ"));
    // (Fitted as it is drawn.)
    const auto [first, last] = testsupport::inkColumns(heading->grab().toImage());
    QVERIFY(heading->font().pointSizeF() < 18);
    const qreal ratio = heading->devicePixelRatioF();
    QVERIFY2(last < qRound(heading->contentsRect().right() * ratio),
             qPrintable(QString("ink to %1 of %2").arg(last).arg(heading->width() * ratio)));
    QCOMPARE(testsupport::clippedCaptions(windows_->window(Window::Tin)), QStringList());
}

void GuiCaptions::windowsFitTheScreen_data()
{
    namespace g = veltrix::geometry;
    QTest::addColumn<Window>("window");
    QTest::addColumn<QSize>("laidOut");
    QTest::newRow("start menu") << Window::Menu
                                << QSize(g::menu::kClientArea.w, g::menu::kClientArea.h);
    QTest::newRow("TIN window") << Window::Tin
                                << QSize(g::tin::kClientArea.w, g::tin::kClientArea.h);
    QTest::newRow("intersection window")
        << Window::Intersection << QSize(g::main_form::kClientArea.w, g::main_form::kClientArea.h);
}

void GuiCaptions::windowsFitTheScreen()
{
    // Whole within the screen's available area, its frame included, and
    // centred there: as laid out where that fits, else scaled down, the same
    // in both directions, until it fits.
    QFETCH(Window, window);
    QFETCH(QSize, laidOut);
    QWidget* w = windows_->window(window);
    QVERIFY(testsupport::activate(w));
    const QRect area = w->screen()->availableGeometry();
    const QRect frame = w->frameGeometry();
    QVERIFY2(area.contains(frame), qPrintable(QString("%1,%2 %3x%4 in %5x%6")
                                                  .arg(frame.x())
                                                  .arg(frame.y())
                                                  .arg(frame.width())
                                                  .arg(frame.height())
                                                  .arg(area.width())
                                                  .arg(area.height())));
    QVERIFY(testsupport::centred(w));
    const QSize margins = frame.size() - w->size();
    if (area.width() >= laidOut.width() + margins.width() &&
        area.height() >= laidOut.height() + margins.height()) {
        QCOMPARE(w->size(), laidOut);
    } else {
        QVERIFY(w->width() < laidOut.width());
        const double scale = double(w->width()) / laidOut.width();
        QVERIFY(std::abs(w->height() - laidOut.height() * scale) <= 1.5);
        // Every control within the window.
        for (const QWidget* c : w->findChildren<QWidget*>())
            if (c->isVisibleTo(w) && !c->isWindow())
                QVERIFY2(w->rect().contains(QRect(c->mapTo(w, QPoint(0, 0)), c->size())),
                         qPrintable(c->objectName()));
    }
    if (window == Window::Tin)
        QCOMPARE(w->minimumSize(), w->maximumSize());
}

// As the program starts: fontconfig before the application, then the style
// and the stand-in fonts.
int main(int argc, char* argv[])
{
    shell::setUpFontconfig();
    QApplication app(argc, argv);
    shell::setUpApplication(app);
    GuiCaptions test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_captions.moc"
