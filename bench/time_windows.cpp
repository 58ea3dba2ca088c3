// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program on the X display and times its windows, for scripts/bench.
//
//   time_windows start WxH PROGRAM
//       from just before the fork until a top-level window of W x H is mapped,
//       and until its first frame is on the screen
//   time_windows click WxH X,Y W2xH2 PROGRAM
//       as start; then, once the window has settled, a click of the first
//       mouse button at client position X,Y of it, and the time from the click
//       until a top-level window of W2 x H2 is mapped and until it is painted
//
// Prints one line of figures:
//   map_us=... paint_us=... later=... rss_kb=...
//   [click_map_us=... click_paint_us=... click_later=... click_rss_kb=...]
//
// A window counts as painted when the pixels of two of its rows (at a third
// and at two thirds of its height) that lie over the root window are no longer
// those that the screen showed there before it appeared: Qt creates its
// windows without a background of their own, so the X server draws nothing
// into them when they are mapped, and what shows there is still the root's
// background until the program puts its first frame. (Pixels over the
// program's other windows do not count: those may change beneath the new one,
// as a pressed button does.) The rows are read with XGetImage about every
// 0.2 ms. At that moment the whole window is read once more, and again after
// it has settled: later= gives the rectangle (WxH+X+Y, in the window) that
// holds every pixel changed between the two, or "none" when the first frame
// was already what stays on the screen. rss_kb is the program's peak resident
// set (VmHWM) half a second after the painting.
//
// Then it closes the program's windows as a window manager's close button does
// and expects the program to end with status 0.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include "support/x11_program.h"

#include <poll.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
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

struct ImageDeleter {
    void operator()(XImage* image) const { XDestroyImage(image); }
};
using Image = std::unique_ptr<XImage, ImageDeleter>;

Image grab(Display* d, Window w, int x, int y, int width, int height)
{
    return Image(XGetImage(d, w, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height),
                           AllPlanes, ZPixmap));
}

// The colour of a pixel, without the bits beyond the 24 of red, green and blue.
unsigned long rgb(XImage* image, int x, int y) { return XGetPixel(image, x, y) & 0xffffffUL; }

// What the whole screen shows.
Image grabScreen(Display* d)
{
    const int screen = DefaultScreen(d);
    return grab(d, DefaultRootWindow(d), 0, 0, DisplayWidth(d, screen), DisplayHeight(d, screen));
}

bool ofSize(const XWindowAttributes& a, Size s) { return a.width == s.w && a.height == s.h; }

bool shownOfSize(Display* d, Window w, Size s)
{
    XWindowAttributes a;
    return x11program::shown(d, w, a) && ofSize(a, s);
}

// A look at the whole tree: the first shown top-level window of size s.
std::optional<Window> scan(Display* d, Size s)
{
    const Window w = x11program::firstShownWindow(
        d, [s](Window, const XWindowAttributes& a) { return ofSize(a, s); });
    return w ? std::optional<Window>(w) : std::nullopt;
}

// Waits for a top-level window of size s to become viewable: on the root
// window's map and configure notifications as they come, and on a look at the
// whole tree now and then in case a notification told too early.
std::optional<Window> waitMapped(Display* d, Size s, std::chrono::seconds limit)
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
            if (w && shownOfSize(d, w, s))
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

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

Rect onScreen(Display* d, Window w, Size s)
{
    int ax = 0, ay = 0;
    Window child = 0;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &ax, &ay, &child);
    return {ax, ay, s.w, s.h};
}

// The pixels of a window's sampled rows that lie over the root window: on the
// screen, within it, and outside the program's other windows, which may still
// change beneath it (a pressed button, a focus frame).
struct Samples {
    std::vector<int> rows;           // in the window
    std::vector<std::vector<int>> x; // for each row, its columns over the root
};

Samples overRoot(Rect r, const std::vector<Rect>& others, XImage* screen)
{
    Samples s;
    for (int y : {r.h / 3, 2 * r.h / 3}) {
        std::vector<int> columns;
        for (int x = 0; x < r.w; ++x) {
            const int sx = r.x + x, sy = r.y + y;
            if (sx < 0 || sy < 0 || sx >= screen->width || sy >= screen->height)
                continue;
            if (std::none_of(others.begin(), others.end(),
                             [&](const Rect& o) { return o.contains(sx, sy); }))
                columns.push_back(x);
        }
        if (!columns.empty()) {
            s.rows.push_back(y);
            s.x.push_back(std::move(columns));
        }
    }
    return s;
}

// Waits until the mapped window w (at r on the screen) shows its first frame:
// until a sampled pixel is no longer the root's.
bool waitPainted(Display* d, Window w, Rect r, const Samples& samples, XImage* before,
                 std::chrono::seconds limit)
{
    const auto end = Clock::now() + limit;
    while (Clock::now() < end) {
        for (std::size_t i = 0; i < samples.rows.size(); ++i) {
            const int y = samples.rows[i];
            const Image row = grab(d, w, 0, y, r.w, 1);
            if (!row)
                continue;
            for (int x : samples.x[i])
                if (rgb(row.get(), x, 0) != rgb(before, r.x + x, r.y + y))
                    return true;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
}

// The smallest rectangle holding every pixel in which b differs from a, as
// WxH+X+Y, or "none".
std::string changes(XImage* a, XImage* b)
{
    if (!a || !b || a->width != b->width || a->height != b->height)
        return "unknown";
    int left = a->width, top = a->height, right = -1, bottom = -1;
    for (int y = 0; y < a->height; ++y)
        for (int x = 0; x < a->width; ++x)
            if (rgb(a, x, y) != rgb(b, x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return "none";
    return std::to_string(right - left + 1) + "x" + std::to_string(bottom - top + 1) + "+" +
           std::to_string(left) + "+" + std::to_string(top);
}

long elapsedUs(Clock::time_point from, Clock::time_point to)
{
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::microseconds>(to - from).count());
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

// Times one window from `from` on: until it is mapped and until it is painted;
// waits for it to settle and takes the peak resident set. Adds its figures,
// named with the prefix, to `figures`. `before` is the screen as it was at
// `from`, and `others` the program's windows already on it.
std::optional<Window> timeWindow(Display* d, pid_t pid, Size s, Clock::time_point from,
                                 XImage* before, std::vector<Rect>& others, const char* prefix,
                                 std::string& figures)
{
    const auto window = waitMapped(d, s, std::chrono::seconds(30));
    if (!window) {
        std::fprintf(stderr, "no %dx%d window appeared\n", s.w, s.h);
        return std::nullopt;
    }
    const auto mapped = Clock::now();
    const Rect r = onScreen(d, *window, s);
    const Samples samples = overRoot(r, others, before);
    if (samples.rows.empty()) {
        std::fprintf(stderr, "the %dx%d window has no sampled pixel over the root\n", s.w, s.h);
        return std::nullopt;
    }
    if (!waitPainted(d, *window, r, samples, before, std::chrono::seconds(30))) {
        std::fprintf(stderr, "the %dx%d window was not painted\n", s.w, s.h);
        return std::nullopt;
    }
    const auto painted = Clock::now();
    const Image first = grab(d, *window, 0, 0, s.w, s.h);
    // Let it draw whatever it still draws, and settle.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const Image settled = grab(d, *window, 0, 0, s.w, s.h);
    figures += std::string(figures.empty() ? "" : " ") + prefix +
               "map_us=" + std::to_string(elapsedUs(from, mapped)) + " " + prefix +
               "paint_us=" + std::to_string(elapsedUs(from, painted)) + " " + prefix +
               "later=" + changes(first.get(), settled.get()) + " " + prefix +
               "rss_kb=" + std::to_string(peakRssKb(pid));
    others.push_back(r);
    return window;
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
    char* const program[] = {argv[argc - 1], nullptr};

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
    // The pointer out of the way, so that no control is under it; and
    // notifications of every top-level window, from before the program starts.
    XWarpPointer(d, None, DefaultRootWindow(d), 0, 0, 0, 0, 0, 0);
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    const Image screenBefore = grabScreen(d);
    XSync(d, False);

    const auto started = Clock::now();
    const pid_t pid = x11program::start(program);
    if (pid < 0) {
        std::perror("fork");
        return 2;
    }

    std::vector<Window> windows;
    std::string figures;
    std::vector<Rect> shown;
    const auto menu = timeWindow(d, pid, first, started, screenBefore.get(), shown, "", figures);
    bool failed = !menu;
    if (menu)
        windows.push_back(*menu);

    if (!failed && click) {
        int rx = 0, ry = 0;
        Window child = 0;
        XTranslateCoordinates(d, *menu, DefaultRootWindow(d), bx, by, &rx, &ry, &child);
        const int screen = DefaultScreen(d);
        XTestFakeMotionEvent(d, screen, rx, ry, CurrentTime);
        XSync(d, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const Image beforeClick = grabScreen(d);
        while (XPending(d)) { // nothing before the click counts
            XEvent e;
            XNextEvent(d, &e);
        }
        const auto clicked = Clock::now();
        XTestFakeButtonEvent(d, 1, True, CurrentTime);
        XTestFakeButtonEvent(d, 1, False, CurrentTime);
        XFlush(d);
        const auto opened =
            timeWindow(d, pid, second, clicked, beforeClick.get(), shown, "click_", figures);
        failed = !opened;
        if (opened)
            windows.push_back(*opened);
    }

    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        x11program::closeWindow(d, *it);
    int status = 0;
    if (!x11program::exited(pid, &status, std::chrono::seconds(10))) {
        std::fprintf(stderr, "the program did not end when its windows closed\n");
        x11program::stop(pid);
        failed = true;
    } else if (!failed && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
        std::fprintf(stderr, "the program ended with status %d\n", status);
        failed = true;
    }
    XCloseDisplay(d);
    if (failed)
        return 1;
    std::printf("%s\n", figures.c_str());
    return 0;
}
