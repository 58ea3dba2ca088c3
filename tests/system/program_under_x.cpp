// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the built program on an X display (the test runs it under Xvfb) and
// checks what a user sees: exactly one window, the start menu, at the centre
// of the screen, without title text and with the program's icon; that it
// opened no image-format plug-in to show it; and that the program ends when
// that window is closed from its title bar. Arguments after the program's
// path are given to it: the program has no command line, so toolkit options
// (-qwindowtitle, -qwindowgeometry, -platform) must change none of this.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "support/pass_fail.h"
#include "support/x11_program.h"
#include "window_geometry.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using passfail::check;
using x11program::property;
using x11program::shownWindows;

// The image-format plug-ins (gif, ico, jpeg, svg, ...) that the process has
// loaded: the program's own pictures are PNG, read without asking them.
std::vector<std::string> imageFormatPlugins(pid_t pid)
{
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::vector<std::string> found;
    std::string line;
    while (std::getline(maps, line)) {
        const auto at = line.find("/imageformats/");
        if (at == std::string::npos)
            continue;
        const std::string file = line.substr(line.find_last_of('/') + 1);
        bool known = false;
        for (const std::string& f : found)
            known = known || f == file;
        if (!known)
            found.push_back(file);
    }
    return found;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }

    const pid_t pid = x11program::start(argv + 1);

    // Wait for the first window, then a little longer for any other.
    std::vector<Window> windows;
    for (int i = 0; i < 500 && windows.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        windows = shownWindows(d);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    windows = shownWindows(d);
    check(windows.size() == 1,
          "exactly one window at start (" + std::to_string(windows.size()) + ")");
    if (windows.empty()) {
        x11program::stop(pid);
        return passfail::summary();
    }
    const Window menu = windows[0];

    XWindowAttributes a;
    XGetWindowAttributes(d, menu, &a);
    const auto laidOut = veltrix::geometry::menu::kClientArea;
    check(a.width == laidOut.w && a.height == laidOut.h,
          "the start menu's client area is " + std::to_string(laidOut.w) + " x " +
              std::to_string(laidOut.h) + " (" + std::to_string(a.width) + " x " +
              std::to_string(a.height) + ")");
    const int screenW = DisplayWidth(d, DefaultScreen(d));
    const int screenH = DisplayHeight(d, DefaultScreen(d));
    check(std::abs(a.x + a.width / 2 - screenW / 2) <= 1 &&
              std::abs(a.y + a.height / 2 - screenH / 2) <= 1,
          "it stands at the centre of the screen");

    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    check(property(d, menu, "_NET_WM_NAME", utf8).empty() &&
              property(d, menu, "WM_NAME", XA_STRING).empty(),
          "its title bar has no text");

    // _NET_WM_ICON: width, height, pixels, for each image.
    const std::vector<unsigned long> icon = property(d, menu, "_NET_WM_ICON", XA_CARDINAL);
    std::vector<unsigned long> sizes;
    for (std::size_t i = 0; i + 1 < icon.size(); i += 2 + icon[i] * icon[i + 1])
        sizes.push_back(icon[i]);
    const auto has = [&](unsigned long s) {
        for (unsigned long x : sizes)
            if (x == s)
                return true;
        return false;
    };
    check(has(16) && has(32) && has(48), "its icon has images of 16, 32 and 48 pixels");

    std::string plugins;
    for (const std::string& p : imageFormatPlugins(pid))
        plugins += " " + p;
    check(plugins.empty(), "no image-format plug-in is loaded to show it (" +
                               (plugins.empty() ? std::string("none") : plugins.substr(1)) + ")");

    // Close it as a window manager's close button does.
    x11program::closeWindow(d, menu);

    int status = 0;
    const bool ended = x11program::exited(pid, &status, std::chrono::seconds(10));
    check(ended, "the program ends when its only window closes");
    if (!ended)
        x11program::stop(pid);
    else
        check(WIFEXITED(status) && WEXITSTATUS(status) == 0, "with exit status 0");

    XCloseDisplay(d);
    return passfail::summary();
}
