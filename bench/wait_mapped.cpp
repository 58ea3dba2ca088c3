// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program on the X display and times its windows, for scripts/bench.
//
//   wait_mapped start WxH PROGRAM
//       from the fork until a top-level window of W x H is viewable
//   wait_mapped click WxH X,Y W2xH2 PROGRAM
//       as start; then, once the window has settled, a click of the first
//       mouse button at client position X,Y of it, and the time from the click
//       until a top-level window of W2 x H2 is viewable
//
// Prints one line of figures: start_us=... [click_us=...] rss_kb=... (the
// program's peak resident set, VmHWM, once its last window has settled).
// Then closes the program's windows as a window manager's close button does
// and expects it to end with status 0.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include "support/x11_program.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Size {
    int w = 0, h = 0;
};

bool parseSize(const char* text, Size& s) { return std::sscanf(text, "%dx%d", &s.w, &s.h) == 2; }

bool viewableOfSize(Display* d, Window w, Size s)
{
    XWindowAttributes a;
    return XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable && !a.override_redirect &&
           a.width == s.w && a.height == s.h;
}

std::optional<Window> scan(Display* d, Size s)
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::optional<Window> found;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count))
        return found;
    for (unsigned int i = 0; i < count && !found; ++i)
        if (viewableOfSize(d, children[i], s))
            found = children[i];
    if (children)
        XFree(children);
    return found;
}

// Waits for a top-level window of size s to become viewable: on the root
// window's map and configure notifications as they come, and on a look at the
// whole tree now and then in case a notification told too early.
std::optional<Window> waitFor(Display* d, Size s, std::chrono::seconds limit)
{
    const auto end = Clock::now() + limit;
    auto nextScan = Clock::now();
    while (Clock::now() < end) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            Window w = 0;
            if (e.type == MapNotify)
                w = e.xmap.window;
            else if (e.type == ConfigureNotify)
                w = e.xconfigure.window;
            if (w && viewableOfSize(d, w, s))
                return w;
        }
        if (Clock::now() >= nextScan) {
            if (auto w = scan(d, s))
                return w;
            nextScan = Clock::now() + std::chrono::milliseconds(100);
        }
        pollfd p{ConnectionNumber(d), POLLIN, 0};
        poll(&p, 1, 5);
    }
    return std::nullopt;
}

long elapsedUs(Clock::time_point from, Clock::time_point to)
{
    return static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(to - from).count());
}

long peakRssKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

int usage(const char* self)
{
    std::fprintf(stderr,
                 "usage: %s start WxH PROGRAM\n"
                 "       %s click WxH X,Y W2xH2 PROGRAM\n",
                 self, self);
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2)
        return usage(argv[0]);
    const bool click = std::strcmp(argv[1], "click") == 0;
    if (!click && std::strcmp(argv[1], "start") != 0)
        return usage(argv[0]);
    if (argc != (click ? 6 : 4))
        return usage(argv[0]);
    Size first, second;
    int bx = 0, by = 0;
    if (!parseSize(argv[2], first) ||
        (click && (std::sscanf(argv[3], "%d,%d", &bx, &by) != 2 || !parseSize(argv[4], second))))
        return usage(argv[0]);
    const char* program = argv[argc - 1];

    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (click && !XTestQueryExtension(d, &eventBase, &errorBase, &major, &minor)) {
        std::fprintf(stderr, "the X server has no XTest extension\n");
        return 2;
    }
    // Notifications of every top-level window, from before the program starts.
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);

    const auto started = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        return 2;
    }
    if (pid == 0) {
        unsetenv("QT_QPA_PLATFORM"); // the real platform of the display
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }

    std::vector<Window> windows;
    int failed = 0;
    std::string figures;
    const auto window = waitFor(d, first, std::chrono::seconds(30));
    if (!window) {
        std::fprintf(stderr, "no %dx%d window appeared\n", first.w, first.h);
        failed = 1;
    } else {
        figures += "start_us=" + std::to_string(elapsedUs(started, Clock::now()));
        windows.push_back(*window);
        // Let it draw and settle before anything else.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }

    if (!failed && click) {
        int rx = 0, ry = 0;
        Window child = 0;
        XTranslateCoordinates(d, *window, DefaultRootWindow(d), bx, by, &rx, &ry, &child);
        const int screen = DefaultScreen(d);
        XTestFakeMotionEvent(d, screen, rx, ry, CurrentTime);
        XSync(d, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        while (XPending(d)) { // nothing before the click counts
            XEvent e;
            XNextEvent(d, &e);
        }
        const auto clicked = Clock::now();
        XTestFakeButtonEvent(d, 1, True, CurrentTime);
        XTestFakeButtonEvent(d, 1, False, CurrentTime);
        XFlush(d);
        const auto opened = waitFor(d, second, std::chrono::seconds(30));
        if (!opened) {
            std::fprintf(stderr, "no %dx%d window appeared after the click\n", second.w, second.h);
            failed = 1;
        } else {
            figures += " click_us=" + std::to_string(elapsedUs(clicked, Clock::now()));
            windows.push_back(*opened);
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
    }

    if (!failed)
        figures += " rss_kb=" + std::to_string(peakRssKb(pid));

    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        x11program::closeWindow(d, *it);
    int status = 0;
    if (!x11program::exited(pid, &status, std::chrono::seconds(10))) {
        std::fprintf(stderr, "the program did not end when its windows closed\n");
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        failed = 1;
    } else if (!failed && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
        std::fprintf(stderr, "the program ended with status %d\n", status);
        failed = 1;
    }
    XCloseDisplay(d);
    if (failed)
        return 1;
    std::printf("%s\n", figures.c_str());
    return 0;
}
