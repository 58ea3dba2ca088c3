// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The built program's windows as a user sees them under a real window
// manager (metacity), each on an X server of its own (Xvfb):
// - on screens too small for the windows as laid out, at the scale a HiDPI
//   desktop sets (QT_SCALE_FACTOR 2 on 1920 x 1080 pixels, 1.5 on 1366 x
//   768): every window opens whole within the screen's work area, frame and
//   title bar included, scaled down where it must be, and centred there;
// - at 96 dpi, the angle that a side intersection writes back into its
//   narrow field: its digits as tall as digits of 7 points at least, not the
//   half-height digits of a font shrunk until the whole text fits.
//
//   windows_on_the_screen XVFB METACITY PROGRAM
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "support/pass_fail.h"
#include "support/x11_input.h"
#include "support/x11_program.h"
#include "support/x11_server.h"
#include "window_geometry.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using passfail::check;
using passfail::until;
using x11program::property;

constexpr auto kWait = 20s;

std::vector<Window> clientList(Display* d)
{
    std::vector<Window> out;
    for (unsigned long w : property(d, DefaultRootWindow(d), "_NET_CLIENT_LIST", XA_WINDOW))
        out.push_back(static_cast<Window>(w));
    return out;
}

Window active(Display* d)
{
    const auto a = property(d, DefaultRootWindow(d), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    return a.empty() ? 0 : static_cast<Window>(a[0]);
}

// A managed window that is not among those known.
Window newWindow(Display* d, const std::vector<Window>& known)
{
    for (Window w : clientList(d))
        if (std::find(known.begin(), known.end(), w) == known.end())
            return w;
    return 0;
}

struct Box {
    int x = 0, y = 0, w = 0, h = 0;
    std::string text() const
    {
        return std::to_string(w) + " x " + std::to_string(h) + " at " + std::to_string(x) + ", " +
               std::to_string(y);
    }
};

// A window's client area on the screen.
Box clientBox(Display* d, Window w)
{
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a))
        return {};
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &x, &y, &child);
    return {x, y, a.width, a.height};
}

// The window with the frame that the window manager draws around it, once
// the window manager has said how large it is.
bool framed(Display* d, Window w, Box* box)
{
    const auto extents = property(d, w, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    if (extents.size() != 4)
        return false;
    const Box c = clientBox(d, w);
    const int left = int(extents[0]), right = int(extents[1]), top = int(extents[2]),
              bottom = int(extents[3]);
    *box = {c.x - left, c.y - top, c.w + left + right, c.h + top + bottom};
    return c.w > 0;
}

// The screen less the panels, as the window manager has it.
Box workArea(Display* d)
{
    const auto area = property(d, DefaultRootWindow(d), "_NET_WORKAREA", XA_CARDINAL);
    if (area.size() >= 4)
        return {int(area[0]), int(area[1]), int(area[2]), int(area[3])};
    return {0, 0, DisplayWidth(d, DefaultScreen(d)), DisplayHeight(d, DefaultScreen(d))};
}

bool inside(const Box& in, const Box& b)
{
    return b.x >= in.x && b.y >= in.y && b.x + b.w <= in.x + in.w && b.y + b.h <= in.y + in.h;
}

// What a pager does to bring a window to the front.
void activate(Display* d, Window w)
{
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "_NET_ACTIVE_WINDOW", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = 2;
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &e);
    XFlush(d);
}

void press(Display* d, KeySym key) { x11input::pressKeys(d, {key}); }

// Types digits and points, one key each.
void type(Display* d, const std::string& text)
{
    for (char c : text) {
        press(d, c == '.' ? XK_period : XK_0 + (c - '0'));
        std::this_thread::sleep_for(5ms);
    }
}

// The program on the display, on the platform of the display, at a scale.
pid_t startProgram(const char* program, const std::string& display, const char* scale)
{
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("DISPLAY", display.c_str(), 1);
        unsetenv("QT_QPA_PLATFORM");
        if (scale)
            setenv("QT_SCALE_FACTOR", scale, 1);
        else
            unsetenv("QT_SCALE_FACTOR");
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// A window of the program, opened: whole in the work area with its frame,
// centred there (within what the window manager's placement leaves), and,
// where the layout's size at that scale would not fit, smaller than that.
void checkFits(Display* d, Window w, const std::string& name, int laidOutHeight, double scale)
{
    Box frame;
    if (!check(until([&] { return framed(d, w, &frame); }, kWait), name + " has its frame"))
        return;
    std::this_thread::sleep_for(200ms); // placed by the window manager
    framed(d, w, &frame);
    const Box area = workArea(d);
    const Box client = clientBox(d, w);
    check(inside(area, frame), name + " with its frame (" + frame.text() +
                                   ") lies whole in the work area (" + area.text() + ")");
    // Within a few of the program's pixels: the toolkit rounds the frame's
    // margins to them.
    const int centreX = frame.x + frame.w / 2 - (area.x + area.w / 2);
    const int centreY = frame.y + frame.h / 2 - (area.y + area.h / 2);
    const double near = 4 * scale;
    check(std::abs(centreX) <= near && std::abs(centreY) <= near,
          name + " stands at the centre of it (off by " + std::to_string(centreX) + ", " +
              std::to_string(centreY) + ")");
    const int full = int(laidOutHeight * scale);
    const int title = frame.h - client.h;
    if (full + title > area.h)
        check(client.h < full && client.h + title <= area.h,
              name + "'s content is scaled down to fit: " + std::to_string(client.h) +
                  " pixels high of " + std::to_string(full));
    else
        check(client.h == full, name + " keeps its size: " + std::to_string(client.h) +
                                    " pixels high of " + std::to_string(full));
}

void onASmallScreen(const char* xvfb, const char* metacity, const char* program, const char* screen,
                    const char* scale)
{
    std::printf("-- at a scale of %s on a screen of %s\n", scale, screen);
    x11server::Server server = x11server::start(xvfb, screen);
    Display* d = server.display.empty() ? nullptr : XOpenDisplay(server.display.c_str());
    if (!check(d != nullptr, "an X server of " + std::string(screen) + " starts")) {
        x11server::stop(server);
        return;
    }
    const pid_t wm = x11server::startWindowManager(d, metacity, server.display);
    const pid_t pid =
        check(wm > 0, "metacity manages it") ? startProgram(program, server.display, scale) : -1;
    const double ratio = std::atof(scale);
    namespace g = veltrix::geometry;

    Window menu = 0;
    if (pid > 0 && check(until(
                             [&] {
                                 const auto all = clientList(d);
                                 menu = all.size() == 1 ? all[0] : 0;
                                 return menu && active(d) == menu;
                             },
                             kWait),
                         "the start menu opens, active")) {
        checkFits(d, menu, "the start menu", g::menu::kClientArea.h, ratio);
        // Enter on its first button opens the TIN window.
        press(d, XK_Return);
        Window tin = 0;
        if (check(until([&] { return (tin = newWindow(d, {menu})) != 0; }, kWait),
                  "Enter opens the TIN window"))
            checkFits(d, tin, "the TIN window", g::tin::kClientArea.h, ratio);
        // Back to the menu: Tab to its second button, Enter.
        activate(d, menu);
        Window form = 0;
        if (check(until([&] { return active(d) == menu; }, kWait), "the menu comes back")) {
            press(d, XK_Tab);
            press(d, XK_Return);
            if (check(until(
                          [&] {
                              return (form = newWindow(d, {menu, tin})) != 0;
                          },
                          kWait),
                      "it opens the intersection window"))
                checkFits(d, form, "the intersection window", g::main_form::kClientArea.h, ratio);
        }
    }
    x11program::stop(pid);
    x11program::stop(wm);
    XCloseDisplay(d);
    x11server::stop(server);
}

// The rows of a rectangle of the window in which something darker than the
// field's base is drawn: the height of its digits.
int inkHeight(Display* d, Window w, const veltrix::geometry::Rect& r)
{
    // Inside the field's frame and focus mark.
    const int inset = 3;
    XImage* image = XGetImage(d, w, r.x + inset, r.y + inset, unsigned(r.w - 2 * inset),
                              unsigned(r.h - 2 * inset), AllPlanes, ZPixmap);
    if (!image)
        return 0;
    int first = -1, last = -1;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            const int lightness = int(((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff)) / 3;
            if (lightness < 128) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
        }
    XDestroyImage(image);
    return first < 0 ? 0 : last - first + 1;
}

void writtenBackAngle(const char* xvfb, const char* metacity, const char* program)
{
    std::printf("-- an angle written back, at 96 dpi\n");
    x11server::Server server = x11server::start(xvfb, "1280x1024");
    Display* d = server.display.empty() ? nullptr : XOpenDisplay(server.display.c_str());
    if (!check(d != nullptr, "an X server starts")) {
        x11server::stop(server);
        return;
    }
    const pid_t wm = x11server::startWindowManager(d, metacity, server.display);
    const pid_t pid =
        check(wm > 0, "metacity manages it") ? startProgram(program, server.display, nullptr) : -1;
    namespace mf = veltrix::geometry::main_form;
    Window menu = 0, form = 0;
    if (pid > 0 && until(
                       [&] {
                           const auto all = clientList(d);
                           menu = all.size() == 1 ? all[0] : 0;
                           return menu && active(d) == menu;
                       },
                       kWait)) {
        press(d, XK_Tab);
        press(d, XK_Return);
        until([&] { return (form = newWindow(d, {menu})) != 0 && active(d) == form; }, kWait);
    }
    if (check(form != 0, "the intersection window opens, active")) {
        // The side intersection, along the Enter chain: A, B, alpha left
        // empty, mu 60; beta 70 (outside the chain, Tab to it and back).
        std::this_thread::sleep_for(300ms);
        for (const char* value : {"1000", "1000", "1100", "1050", ""}) {
            type(d, value);
            press(d, XK_Return);
        }
        type(d, "60");
        press(d, XK_Tab);
        type(d, "70");
        x11input::pressKeys(d, {XK_Shift_L, XK_Tab});
        // A field's digits as drawn once the window has drawn itself anew
        // after the keys: the same height twice, a tenth of a second apart.
        const auto settled = [&](veltrix::geometry::Rect field) {
            int height = -1;
            until(
                [&] {
                    const int before = height;
                    std::this_thread::sleep_for(100ms);
                    height = inkHeight(d, form, field);
                    return height > 0 && height == before;
                },
                kWait);
            return height;
        };
        const int typed = settled(mf::XXA_B);
        press(d, XK_Return);
        const int written = settled(mf::AA_B);
        check(written > 0, "alpha is written back");
        // 7-point digits of the stand-in for MS Sans Serif at 96 dpi: 7 pixels.
        check(written >= 6 && written >= typed - 2, "its digits are " + std::to_string(written) +
                                                        " pixels tall (typed ones " +
                                                        std::to_string(typed) + ")");
    }
    x11program::stop(pid);
    x11program::stop(wm);
    XCloseDisplay(d);
    x11server::stop(server);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s XVFB METACITY PROGRAM\n", argv[0]);
        return 2;
    }
    onASmallScreen(argv[1], argv[2], argv[3], "1920x1080", "2");
    onASmallScreen(argv[1], argv[2], argv[3], "1366x768", "1.5");
    writtenBackAngle(argv[1], argv[2], argv[3]);
    return passfail::summary();
}
