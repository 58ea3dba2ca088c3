// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the program's windows go: the platform rules applied to the
// environment before the toolkit starts, and what the toolkit is started
// with.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace veltrix::shell {

// The environment variables that decide which window system the toolkit
// talks to, each null where it is not set.
struct Desktop {
    const char* qtQpaPlatform = nullptr;  // QT_QPA_PLATFORM: the user's own choice
    const char* waylandDisplay = nullptr; // WAYLAND_DISPLAY
    const char* sessionType = nullptr;    // XDG_SESSION_TYPE
    const char* display = nullptr;        // DISPLAY: an X server
};

// The process's own environment.
Desktop desktopOfThisProcess();

// Removes an environment variable, as the C library and the toolkit see it.
void unsetVariable(const char* name);

// Whether the toolkit may take QT_QPA_PLATFORM as it is: a platform that
// draws on the user's desktop, xcb, wayland or wayland-egl (on Windows:
// windows), or a list of them
// separated by ';' (the toolkit tries them in turn; it reads names in any
// case and skips empty ones). Any other platform shows the windows somewhere
// else (vnc serves them on a network port, offscreen and minimal nowhere,
// eglfs and linuxfb take over the whole screen), and a platform with options
// ("xcb:...") is not taken either, since its options are the plug-in's own.
// An unset or empty QT_QPA_PLATFORM is no choice and needs no check.
bool isDesktopPlatform(const Desktop& desktop);

// Whether a QT_QPA_PLATFORM list names the platform (in any case, as the
// toolkit reads it): "xcb", "wayland", ...
bool namesPlatform(const char* list, std::string_view platform);

// The line that the program writes on standard error when it ignores an
// environment variable: one line, whatever the value holds (characters that
// do not print show as '?').
std::string ignoredLine(const char* variable, const char* value, const char* why);

// Keeps the toolkit to the user's desktop, before it reads its environment:
// a QT_QPA_PLATFORM that isDesktopPlatform() refuses is removed, so that the
// toolkit starts as if it were unset, and so is QT_QPA_GENERIC_PLUGINS,
// whose input plug-ins read devices or the network (tuiotouch listens on a
// UDP port) where the desktop gives the windows their input; each with one
// line on standard error. Called first thing in main, before any thread.
void keepToTheDesktop();

// Whether there is a D-Bus session bus to reach: DBUS_SESSION_BUS_ADDRESS,
// or the user's own bus, a socket named "bus" in XDG_RUNTIME_DIR that
// belongs to this user (as libdbus looks for it), each null where unset.
bool sessionBusGiven(const char* address, const char* runtimeDir);

// Where there is no session bus, libdbus would start one when the toolkit
// first asks for it (dbus-launch, whose dbus-daemon outlives the program):
// the program goes without a session bus then, and without the
// accessibility bus that is found through it. Called first thing in main.
// (On Windows, where the toolkit has no D-Bus, it does nothing.)
void startNoSessionBus();

// The arguments the toolkit is started with. The program takes no command
// line: of argv only the program's name is kept, so that no toolkit option
// (-platform, -qwindowtitle, -reverse, -stylesheet ...) changes a window or
// opens a port. On a Wayland session that also offers X11 the program asks
// for X11 first, since the window rules (centred windows, no taskbar entry,
// no title text) need it; a desktop platform that the user chose in
// QT_QPA_PLATFORM stays theirs, and any other is as if unset. (On Windows
// there is one desktop, and the program's name is all.)
std::vector<std::string> toolkitArguments(int argc, const char* const* argv,
                                          const Desktop& desktop);

// The one line that the program prints, and ends with, where it has no
// display to open a window on: neither an X server (DISPLAY) nor a Wayland
// compositor (WAYLAND_DISPLAY), and no other platform chosen in
// QT_QPA_PLATFORM. The toolkit itself would abort. Null where there is one,
// and always on Windows, where a program starts on its user's desktop.
const char* missingDisplay(const Desktop& desktop);

} // namespace veltrix::shell
