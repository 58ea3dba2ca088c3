// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the keyboard's focus is, on every Tab stop of the three windows: the
// stop draws a mark that stands out at 3:1 from what the same pixels show
// without the focus, on a light and on a dark desktop, on Qt's offscreen
// platform.
#include "intersection/main_form.h"
#include "shell/style.h"
#include "support/colours.h"
#include "support/gui.h"
#include "support/open_windows.h"
#include "ui/widgets/tab_control.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>
#include <QTabBar>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace veltrix;
using testsupport::contrast;
using testsupport::darkPalette;
using testsupport::Window;

namespace {

// The Tab stops of a window, in the order of the Tab key, from its first.
QList<QWidget*> tabStops(QWidget* window)
{
    QList<QWidget*> stops;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isVisibleTo(window) &&
            w->isEnabled() && w->window() == window && !stops.contains(w))
            stops << w;
    return stops;
}

// The pixels around a control, within its window: the control and a few
// pixels on every side, where a mark may be drawn.
QRect around(const QWidget* w)
{
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()).adjusted(-3, -3, 3, 3);
}

} // namespace

class GuiFocus : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { shell::setUpApplication(*qApp); }
    void init();
    void cleanup();

    void everyTabStopShowsItsFocus_data();
    void everyTabStopShowsItsFocus();

private:
    std::unique_ptr<testsupport::OpenWindows> windows_;
};

void GuiFocus::init()
{
    windows_ = std::make_unique<testsupport::OpenWindows>();
    QVERIFY(windows_->opened());
}

void GuiFocus::cleanup()
{
    windows_.reset();
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void GuiFocus::everyTabStopShowsItsFocus_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<int>("tab"); // of the intersection window
    QTest::addColumn<bool>("dark");
    for (bool dark : {false, true}) {
        const char* desktop = dark ? "dark" : "light";
        QTest::addRow("menu, %s", desktop) << Window::Menu << 0 << dark;
        QTest::addRow("tin, %s", desktop) << Window::Tin << 0 << dark;
        for (int tab = 0; tab < 3; ++tab)
            QTest::addRow("intersection, tab %d, %s", tab, desktop)
                << Window::Intersection << tab << dark;
    }
}

void GuiFocus::everyTabStopShowsItsFocus()
{
    // Each stop reached with Tab: the pixels that its focus changes, at
    // 3:1 or more from what they show without it, must at least run along
    // half its outline.
    QFETCH(Window, window);
    QFETCH(int, tab);
    QFETCH(bool, dark);
    QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
    QWidget* w = windows_->window(window);
    if (window == Window::Intersection)
        windows_->shell().intersection()->tabs()->setCurrentIndex(tab);
    QVERIFY(testsupport::activate(w));
    QApplication::processEvents();

    QStringList faint;
    const QList<QWidget*> stops = tabStops(w);
    QVERIFY(stops.size() >= 4);
    for (QWidget* stop : stops) {
        // Without the focus: the focus on another stop, far from this one.
        QWidget* elsewhere = stops.first() == stop ? stops.last() : stops.first();
        elsewhere->setFocus(Qt::TabFocusReason);
        const QImage before = w->grab(around(stop)).toImage();
        stop->setFocus(Qt::TabFocusReason);
        if (!stop->hasFocus()) {
            faint << stop->objectName() + " (takes no focus)";
            continue;
        }
        const QImage after = w->grab(around(stop)).toImage();
        int marked = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (contrast(before.pixelColor(x, y), after.pixelColor(x, y)) >= 3)
                    ++marked;
        // A row of tabs has the focus on its open tab.
        const auto* row = qobject_cast<QTabBar*>(stop);
        const QSize size = row ? row->tabRect(row->currentIndex()).size() : stop->size();
        if (marked < size.width() + size.height())
            faint << QString("%1 %2 (%3 pixels at 3:1)")
                         .arg(stop->metaObject()->className())
                         .arg(stop->objectName().isEmpty() ? stop->accessibleName()
                                                           : stop->objectName())
                         .arg(marked);
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join("; ")));
}

QTEST_MAIN(GuiFocus)
#include "test_gui_focus.moc"
