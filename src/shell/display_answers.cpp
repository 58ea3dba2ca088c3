// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/display_answers.h"

#include <cstring>

namespace veltrix::shell {

namespace {

// A variable set to an empty string counts as not set.
bool given(const char* value) { return value && *value; }

// A variable's value in a line: characters that do not print show as '?'.
std::string printable(const char* value)
{
    std::string out;
    // Works byte by byte, whether char is signed or not: a line break becomes one '?', which keeps
    // the message on one line, and a two-byte UTF-8 letter becomes two. Null gives an empty
    // string.
    for (const char* c = value; c && *c; ++c)
        out += *c >= 0x20 && *c < 0x7f ? *c : '?';
    return out;
}

} // namespace

Tried displaysTried(const Desktop& desktop)
{
    Tried tried;
    // The pointers are borrowed from desktop, so its strings must outlive the result.
    tried.display = given(desktop.display) ? desktop.display : nullptr;
    const bool chosen = given(desktop.qtQpaPlatform);
    tried.x11 = chosen ? namesPlatform(desktop.qtQpaPlatform, "xcb") : true;
    const bool waylandSession =
        given(desktop.sessionType) && std::strcmp(desktop.sessionType, "wayland") == 0;
    // A chosen platform alone decides; the session's variables count only without one.
    tried.wayland = chosen ? namesPlatform(desktop.qtQpaPlatform, "wayland") ||
                                 namesPlatform(desktop.qtQpaPlatform, "wayland-egl")
                           : given(desktop.waylandDisplay) || waylandSession;
    if (tried.wayland)
        tried.waylandDisplay = given(desktop.waylandDisplay) ? desktop.waylandDisplay : "wayland-0";
    return tried;
}

std::string silentDisplays(const Tried& tried, bool xAnswers, bool waylandAnswers)
{
    if (!tried.x11 && !tried.wayland)
        return {};
    // An answer counts only from a display that would be tried: a running X server does not help
    // where only Wayland was chosen.
    if ((tried.x11 && xAnswers) || (tried.wayland && waylandAnswers))
        return {};
    std::string what;
    if (tried.x11)
        what = tried.display ? "DISPLAY=" + printable(tried.display) + ": no X server answers there"
                             : std::string("DISPLAY is not set");
    // The separator appears only after an X11 part, as in "DISPLAY is not set;
    // WAYLAND_DISPLAY=wayland-0: ...".
    if (tried.wayland)
        what += (what.empty() ? "" : "; ") + std::string("WAYLAND_DISPLAY=") +
                printable(tried.waylandDisplay) + ": no Wayland compositor answers there";
    return "veltrix: no display to open a window on (" + what +
           "); Veltrix needs a graphical desktop, X11 or Wayland.";
}

} // namespace veltrix::shell
