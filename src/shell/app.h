// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// How the application is set up before its first window: what the toolkit
// is started with, the same look on every desktop, and the fonts that stand
// in for the windows' own.
#pragma once

#include <string>
#include <vector>

class QApplication;
typedef struct _FcConfig FcConfig; // fontconfig's, where the platform has it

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

// The arguments the toolkit is started with. The program takes no command
// line: of argv only the program's name is kept, so that no toolkit option
// (-platform, -qwindowtitle, -reverse, -stylesheet ...) changes a window or
// opens a port. On a Wayland session that also offers X11 the program asks
// for X11 first, since the window rules (centred windows, no taskbar entry,
// no title text) need it; a platform that the user chose in QT_QPA_PLATFORM
// stays theirs.
std::vector<std::string> toolkitArguments(int argc, const char* const* argv,
                                          const Desktop& desktop);

// The one line that the program prints, and ends with, where it has no
// display to open a window on: neither an X server (DISPLAY) nor a Wayland
// compositor (WAYLAND_DISPLAY), and no other platform chosen in
// QT_QPA_PLATFORM. The toolkit itself would abort. Null where there is one.
const char* missingDisplay(const Desktop& desktop);

// fontconfig's configuration as FcInit would make it, with its fonts: the
// configuration file (FONTCONFIG_FILE, or fonts.conf) and everything it
// includes. FcInit also reads the sample files of conf.avail, which only
// fontconfig's own tools list and which change no answer; that is about a
// third of its work at start-up. Null where fontconfig is not used, or where
// FcInit would do more than read the file (no file, or no cache folder
// named in it, for which it has fallbacks of its own).
FcConfig* loadFontConfiguration();

// Makes that configuration fontconfig's current one, so that Qt's font
// database finds it made; where there is none, FcInit runs as usual when Qt
// first asks. Called once, before the QApplication is created.
void setUpFontconfig();

// The style, and the fonts that stand in for the windows' own where the
// machine lacks them. Called once, before the first window is created.
void setUpApplication(QApplication& app);

} // namespace veltrix::shell
