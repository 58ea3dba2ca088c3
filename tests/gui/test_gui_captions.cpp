// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Every caption of the three windows shows whole, as the program draws it:
// set up as the program sets itself up (fontconfig, the style and the
// stand-in fonts), on Qt's offscreen platform, at the pixel ratio it runs
// with (CTest runs it at 96 dpi and at 192 dpi, a pixel ratio of 2, as a
// desktop at Xft.dpi 192 gives).
#include "shell/fontconfig_setup.h"
#include "shell/style.h"
#include "support/gui.h"
#include "support/open_windows.h"
#include "tin/tin_controls.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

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
