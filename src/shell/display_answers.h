// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether the display that the environment names is there: an X server at
// DISPLAY, a Wayland compositor at WAYLAND_DISPLAY. The toolkit aborts where
// none of the displays it would open answers; the program asks first, and
// says in one line what is missing.
#pragma once

#include "shell/platform.h"

#include <string>

namespace veltrix::shell {

// Whether an X server listens where DISPLAY points, as libxcb finds it: a
// local display (":0", "unix:0", ":0.0") at its socket, the abstract one
// first, then the one in /tmp/.X11-unix, then TCP on this machine; a host's
// display ("host:10") on the host's TCP port; a path to a socket at that
// path. Connecting is all: nothing is sent, and the connection is closed at
// once, so the X server sees a client come and go without a request (no
// round trip). A name that libxcb cannot read, or a transport that it does
// not have, has no server either.
bool xServerAnswers(const char* display);

// Whether a Wayland compositor listens at the socket that WAYLAND_DISPLAY
// names, as libwayland finds it: the path itself if it is absolute, else the
// name in XDG_RUNTIME_DIR (without which libwayland finds none). As above,
// it is only connected to.
bool compositorAnswers(const char* waylandDisplay, const char* runtimeDir);

// The displays that the toolkit would try, as the environment names them:
// X11 where QT_QPA_PLATFORM names xcb or no platform (the toolkit's first
// choice); Wayland where QT_QPA_PLATFORM names wayland or wayland-egl, or
// names no platform and WAYLAND_DISPLAY is set or the session is a Wayland
// session (the toolkit goes on to it when X11 fails). libwayland takes
// "wayland-0" where WAYLAND_DISPLAY is not set.
struct Tried {
    bool x11 = false;
    const char* display = nullptr; // DISPLAY, null where it is not set
    bool wayland = false;
    const char* waylandDisplay = nullptr; // the socket's name
};
Tried displaysTried(const Desktop& desktop);

// The one line that the program prints, and ends with, where none of the
// displays that the toolkit would try answers: each with its name
// (characters that do not print show as '?'), and what the program needs.
// Empty where one answers, or where none is tried.
std::string silentDisplays(const Tried& tried, bool xAnswers, bool waylandAnswers);

// The same for the process's own environment: its displays asked.
std::string silentDisplaysOfThisProcess();

} // namespace veltrix::shell
