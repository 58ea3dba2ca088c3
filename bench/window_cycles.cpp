// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Opens and closes both calculators from the start menu, as a user would, and
// reports how the resident set grows with each cycle (scripts/bench memory).
//
//   window_cycles [CYCLES [UNMEASURED [empty]]]     150 cycles after 1 by default
//
// One cycle opens the TIN window and the intersection window, lets them be
// painted, shows each tab of the intersection window, and closes both. The
// unmeasured cycles come first, so that fonts, glyphs and the style's first
// pictures are in place before the count starts. With "empty", each cycle
// opens and closes two empty windows of the calculators' sizes instead: what
// the toolkit and the X connection keep of any window. Prints the resident
// set every 50 cycles on stderr, then one line of figures on stdout:
// cycles=... rss_start_kb=... rss_end_kb=... rss_per_cycle_b=...
#include "shell/shell.h"
#include "shell/start_up.h"
#include "shell/style.h"
#include "ui/widgets/tab_control.h"
#include "window_geometry.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

// VmRSS of this process, in kB.
long residentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

// Waits until the window is on the screen, then has it paint everything
// that shows.
void paint(QWidget* w)
{
    for (int i = 0; i < 1000 && !(w->windowHandle() && w->windowHandle()->isExposed()); ++i)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    w->repaint();
    settle();
}

void closeAll(const QList<QPointer<QWidget>>& windows)
{
    for (const auto& w : windows)
        w->close();
    settle();
    for (const auto& w : windows)
        if (w) {
            std::fprintf(stderr, "window_cycles: a window outlived its closing\n");
            std::exit(1);
        }
}

void cycle(veltrix::shell::Shell& shell)
{
    shell.openTin();
    QPointer<QWidget> tin = shell.tin();
    paint(tin);
    shell.openIntersection();
    QPointer<veltrix::intersection::MainForm> form = shell.intersection();
    paint(form);
    for (int tab : {0, 2, 1}) {
        form->tabs()->setCurrentIndex(tab);
        form->repaint();
    }
    settle();
    closeAll({tin, form.data()});
}

void emptyCycle()
{
    QList<QPointer<QWidget>> windows;
    namespace geometry = veltrix::geometry;
    for (geometry::Size size : {geometry::tin::kClientArea, geometry::main_form::kClientArea}) {
        auto* w = new QWidget;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->resize(size.w, size.h);
        w->show();
        paint(w);
        windows << w;
    }
    closeAll(windows);
}

} // namespace

int main(int argc, char* argv[])
{
    const int cycles = argc > 1 ? std::atoi(argv[1]) : 150;
    const int unmeasured = argc > 2 ? std::atoi(argv[2]) : 1;
    const bool empty = argc > 3 && std::strcmp(argv[3], "empty") == 0;
    if (cycles <= 0 || unmeasured < 0 || (argc > 3 && !empty)) {
        std::fprintf(stderr, "usage: window_cycles [CYCLES [UNMEASURED [empty]]]\n");
        return 2;
    }
    QApplication app(argc, argv);
    // As the program: the toolkit's drawing on one thread.
    veltrix::shell::keepToOneThread();
    QApplication::setQuitOnLastWindowClosed(false);
    veltrix::shell::setUpApplication(app);

    veltrix::shell::Shell shell;
    shell.start();
    paint(shell.menu());
    const auto oneCycle = [&] { empty ? emptyCycle() : cycle(shell); };
    for (int i = 0; i < unmeasured; ++i)
        oneCycle();

    const long start = residentKb();
    for (int i = 1; i <= cycles; ++i) {
        oneCycle();
        if (i % 50 == 0)
            std::fprintf(stderr, "  after %d cycles: resident %ld kB\n", i, residentKb());
    }
    const long end = residentKb();
    if (start < 0 || end < 0) {
        std::fprintf(stderr, "window_cycles: no VmRSS in /proc/self/status\n");
        return 1;
    }
    std::printf("cycles=%d rss_start_kb=%ld rss_end_kb=%ld rss_per_cycle_b=%ld\n", cycles, start,
                end, (end - start) * 1024 / cycles);
    return 0;
}
