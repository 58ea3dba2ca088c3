// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// An X server of a test's own (Xvfb), of the screen size it needs, and a
// window manager (metacity) on it, for the tests that drive the built
// program there. Xlib and POSIX only.
#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "support/pass_fail.h"
#include "support/x11_program.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

namespace x11server {

struct Server {
    pid_t pid = -1;
    std::string display; // ":N", empty if it did not start
};

// An X server of its own with one screen of that size ("1280x1024"), on a
// display number that it finds free and writes once it accepts clients.
inline Server start(const char* xvfb, const char* screen = "1280x1024")
{
    int ready[2];
    if (pipe(ready) != 0)
        return {};
    Server s;
    s.pid = fork();
    if (s.pid == 0) {
        close(ready[0]);
        const std::string fd = std::to_string(ready[1]);
        const std::string size = std::string(screen) + "x24";
        execl(xvfb, xvfb, "-displayfd", fd.c_str(), "-screen", "0", size.c_str(), "-nolisten",
              "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ready[1]);
    char number[32] = {};
    std::size_t got = 0;
    while (got < sizeof number - 1) {
        const ssize_t n = read(ready[0], number + got, sizeof number - 1 - got);
        if (n <= 0)
            break;
        got += std::size_t(n);
        if (std::strchr(number, '\n'))
            break;
    }
    close(ready[0]);
    if (got > 0) {
        char name[40];
        std::snprintf(name, sizeof name, ":%.*s", int(std::strcspn(number, "\n")), number);
        s.display = name;
    }
    return s;
}

inline void stop(Server& s)
{
    if (s.pid > 0) {
        kill(s.pid, SIGKILL);
        waitpid(s.pid, nullptr, 0);
        s.pid = -1;
    }
}

// metacity on the display, with its default settings (held in memory,
// nothing of the user's) and no session bus, once it manages the screen; -1
// if it does not.
inline pid_t startWindowManager(Display* d, const char* metacity, const std::string& display)
{
    const pid_t wm = fork();
    if (wm == 0) {
        setenv("DISPLAY", display.c_str(), 1);
        setenv("GSETTINGS_BACKEND", "memory", 1);
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
        execl(metacity, metacity, "--sm-disable", "--compositor=none", static_cast<char*>(nullptr));
        _exit(127);
    }
    const Atom selection = XInternAtom(d, "WM_S0", False);
    const Window root = DefaultRootWindow(d);
    const bool managing = passfail::until(
        [&] {
            return XGetSelectionOwner(d, selection) != None &&
                   !x11program::property(d, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty();
        },
        std::chrono::seconds(20));
    if (!managing) {
        x11program::stop(wm);
        return -1;
    }
    return wm;
}

} // namespace x11server
