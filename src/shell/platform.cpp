// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/platform.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace veltrix::shell {

namespace {

bool given(const char* value) { return value && *value; }

// One platform name of a list, as the toolkit reads it: in any case.
bool isPlatform(std::string_view name, std::string_view wanted)
{
    return name.size() == wanted.size() &&
           std::equal(name.begin(), name.end(), wanted.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

// The platform names of a QT_QPA_PLATFORM list, as the toolkit reads it:
// separated by ';', empty ones skipped.
std::vector<std::string_view> platformNames(std::string_view list)
{
    std::vector<std::string_view> names;
    std::size_t from = 0;
    while (from <= list.size()) {
        const std::size_t end = std::min(list.find(';', from), list.size());
        if (end > from)
            names.push_back(list.substr(from, end - from));
        from = end + 1;
    }
    return names;
}

// The platforms that draw on this system's desktop, as QT_QPA_PLATFORM names
// them, and why another is ignored.
#ifdef _WIN32
constexpr std::string_view kDesktopPlatforms[] = {"windows"};
constexpr const char* kOnTheDesktop = "the program runs on the desktop (windows)";
#else
constexpr std::string_view kDesktopPlatforms[] = {"xcb", "wayland", "wayland-egl"};
constexpr const char* kOnTheDesktop = "the program runs on the desktop (xcb, wayland, wayland-egl)";
#endif

// An environment variable set as the C library sees it.
#ifndef _WIN32 // (set there only for D-Bus)
void setVariable(const char* name, const char* value) { setenv(name, value, 1); }
#endif

} // namespace

void unsetVariable(const char* name)
{
#ifdef _WIN32
    _putenv_s(name, ""); // an empty value removes the variable there
#else
    unsetenv(name);
#endif
}

Desktop desktopOfThisProcess()
{
    return {std::getenv("QT_QPA_PLATFORM"), std::getenv("WAYLAND_DISPLAY"),
            std::getenv("XDG_SESSION_TYPE"), std::getenv("DISPLAY")};
}

bool isDesktopPlatform(const Desktop& desktop)
{
    if (!given(desktop.qtQpaPlatform))
        return false;
    const std::vector<std::string_view> names = platformNames(desktop.qtQpaPlatform);
    return !names.empty() && std::all_of(names.begin(), names.end(), [](std::string_view name) {
        return std::any_of(std::begin(kDesktopPlatforms), std::end(kDesktopPlatforms),
                           [&](std::string_view wanted) { return isPlatform(name, wanted); });
    });
}

bool namesPlatform(const char* list, std::string_view platform)
{
    if (!given(list))
        return false;
    const std::vector<std::string_view> names = platformNames(list);
    return std::any_of(names.begin(), names.end(),
                       [&](std::string_view name) { return isPlatform(name, platform); });
}

std::string ignoredLine(const char* variable, const char* value, const char* why)
{
    std::string line = std::string("veltrix: ") + variable + "=";
    for (const char* c = value; c && *c; ++c)
        line += *c >= 0x20 && *c < 0x7f ? *c : '?';
    return line + " ignored: " + why;
}

void keepToTheDesktop()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (given(platform) && !isDesktopPlatform(desktopOfThisProcess())) {
        std::fprintf(stderr, "%s\n",
                     ignoredLine("QT_QPA_PLATFORM", platform, kOnTheDesktop).c_str());
        unsetVariable("QT_QPA_PLATFORM");
    }
    const char* generic = std::getenv("QT_QPA_GENERIC_PLUGINS");
    if (given(generic)) {
        std::fprintf(stderr, "%s\n",
                     ignoredLine("QT_QPA_GENERIC_PLUGINS", generic,
                                 "the desktop gives the program its input")
                         .c_str());
        unsetVariable("QT_QPA_GENERIC_PLUGINS");
    }
}

bool sessionBusGiven(const char* address, const char* runtimeDir)
{
    if (given(address))
        return true;
    if (!given(runtimeDir))
        return false;
#ifdef _WIN32
    return false; // a bus is found by its address alone there
#else
    struct stat bus {};
    const std::string path = std::string(runtimeDir) + "/bus";
    return lstat(path.c_str(), &bus) == 0 && S_ISSOCK(bus.st_mode) && bus.st_uid == getuid();
#endif
}

void startNoSessionBus()
{
#ifndef _WIN32 // where the toolkit is built without D-Bus, nothing would start one
    if (sessionBusGiven(std::getenv("DBUS_SESSION_BUS_ADDRESS"), std::getenv("XDG_RUNTIME_DIR")))
        return;
    // An address of no transport: libdbus fails to connect at once, and
    // starts nothing.
    setVariable("DBUS_SESSION_BUS_ADDRESS", "disabled:");
#endif
}

std::vector<std::string> toolkitArguments(int argc, const char* const* argv, const Desktop& desktop)
{
    std::vector<std::string> arguments{argc > 0 && given(argv[0]) ? argv[0] : "veltrix"};
#ifdef _WIN32
    // One desktop there, and one platform for it.
    return arguments;
#endif
    const bool wayland =
        given(desktop.waylandDisplay) ||
        (given(desktop.sessionType) && std::strcmp(desktop.sessionType, "wayland") == 0);
    if (!isDesktopPlatform(desktop) && wayland && given(desktop.display)) {
        // X11 where it answers; Wayland rather than no window at all.
        arguments.emplace_back("-platform");
        arguments.emplace_back("xcb;wayland");
    }
    return arguments;
}

namespace {

// Whether a platform list of QT_QPA_PLATFORM ("xcb", "wayland;xcb",
// "wayland-egl:option", in any case) names only platforms that draw on a
// display.
bool onlyDisplayPlatforms(const char* list)
{
    const std::vector<std::string_view> names = platformNames(list);
    return std::all_of(names.begin(), names.end(), [](std::string_view name) {
        name = name.substr(0, name.find(':'));
        const std::string_view wayland = "wayland";
        return name.empty() || isPlatform(name, "xcb") ||
               isPlatform(name.substr(0, wayland.size()), wayland);
    });
}

} // namespace

const char* missingDisplay(const Desktop& desktop)
{
#ifdef _WIN32
    // The program is started on its desktop there, and no variable names it.
    return nullptr;
#endif
    if (given(desktop.display) || given(desktop.waylandDisplay))
        return nullptr;
    if (given(desktop.qtQpaPlatform) && !onlyDisplayPlatforms(desktop.qtQpaPlatform))
        return nullptr;
    return "veltrix: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
           "Veltrix needs a graphical desktop, X11 or Wayland.";
}

} // namespace veltrix::shell
