// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// For the programs that start Veltrix on an X display and watch it (tests
// and a benchmark): reading a window's property, closing a window as a window
// manager's close button does, waiting for a condition and for the program to
// end. Xlib and POSIX only.
#pragma once

#include <X11/Xlib.h>

#include <sys/types.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>
#include <vector>

namespace x11program {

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

// Whether the condition comes true within the time given, looked at every few
// milliseconds.
template <typename Condition>
bool until(Condition condition, std::chrono::milliseconds within)
{
    const auto end = std::chrono::steady_clock::now() + within;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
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
