// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// For the programs that start Veltrix on an X display and watch it (tests
// and a benchmark): starting and stopping it, finding its shown windows,
// reading a window's property, closing a window as a window manager's close
// button does, waiting for a condition and for the program to end. Xlib and
// POSIX only.
#pragma once

#include <X11/Xlib.h>

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace x11program {

// Starts the program at argv[0] with those arguments (null-terminated) on the
// real platform of the display, whatever QT_QPA_PLATFORM the caller has.
inline pid_t start(char* const argv[])
{
    const pid_t pid = fork();
    if (pid == 0) {
        unsetenv("QT_QPA_PLATFORM");
        execv(argv[0], argv);
        _exit(127);
    }
    return pid;
}

// Ends a child that is still running.
inline void stop(pid_t pid)
{
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
}

// Whether a window is shown as a window manager would manage it: mapped,
// viewable and not override-redirect (menus and tooltips are). Its attributes
// in `a`.
inline bool shown(Display* d, Window w, XWindowAttributes& a)
{
    return XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable && !a.override_redirect;
}

// The first shown top-level window, from the bottom of the stack up, that
// accept(window, attributes) takes, or 0; the windows above it are not asked.
template <typename Accept>
Window firstShownWindow(Display* d, Accept accept)
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count))
        return found;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes a;
        if (shown(d, children[i], a) && accept(children[i], a))
            found = children[i];
    }
    if (children)
        XFree(children);
    return found;
}

// Every shown top-level window, from the bottom of the stack up.
inline std::vector<Window> shownWindows(Display* d)
{
    std::vector<Window> all;
    firstShownWindow(d, [&all](Window w, const XWindowAttributes&) {
        all.push_back(w);
        return false;
    });
    return all;
}

// The items of a window's property of the type given (AnyPropertyType for
// any): atoms, windows or cardinals (format 32) or bytes (format 8).
inline std::vector<unsigned long> property(Display* d, Window w, const char* name, Atom type,
                                           int* format = nullptr)
{
    Atom actual = 0;
    int fmt = 0;
    unsigned long n = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> out;
    if (XGetWindowProperty(d, w, XInternAtom(d, name, False), 0, 1 << 20, False, type, &actual,
                           &fmt, &n, &after, &data) == Success &&
        data) {
        for (unsigned long i = 0; i < n; ++i)
            out.push_back(fmt == 32 ? reinterpret_cast<unsigned long*>(data)[i]
                                    : reinterpret_cast<unsigned char*>(data)[i]);
        XFree(data);
    }
    if (format)
        *format = fmt;
    return out;
}

// Sends WM_DELETE_WINDOW, the close button's message.
inline void closeWindow(Display* d, Window w)
{
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &e);
    XFlush(d);
}

// Whether the child process ends within the time given; its status if so.
inline bool exited(pid_t pid, int* status, std::chrono::milliseconds within)
{
    const auto end = std::chrono::steady_clock::now() + within;
    while (std::chrono::steady_clock::now() < end) {
        if (waitpid(pid, status, WNOHANG) == pid)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

} // namespace x11program
