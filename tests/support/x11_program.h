// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// For the programs that start Veltrix on an X display and watch it (a test
// and a benchmark): closing a window as a window manager's close button does,
// and waiting for the program to end. Xlib and POSIX only.
#pragma once

#include <X11/Xlib.h>

#include <sys/types.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

namespace x11program {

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
