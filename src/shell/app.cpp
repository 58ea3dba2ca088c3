// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/app.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#ifdef VELTRIX_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace veltrix::shell {

namespace {

bool given(const char* value) { return value && *value; }

} // namespace

Desktop desktopOfThisProcess()
{
    return {std::getenv("QT_QPA_PLATFORM"), std::getenv("WAYLAND_DISPLAY"),
            std::getenv("XDG_SESSION_TYPE"), std::getenv("DISPLAY")};
}

std::vector<std::string> toolkitArguments(int argc, const char* const* argv, const Desktop& desktop)
{
    std::vector<std::string> arguments{argc > 0 && given(argv[0]) ? argv[0] : "veltrix"};
    const bool wayland =
        given(desktop.waylandDisplay) ||
        (given(desktop.sessionType) && std::strcmp(desktop.sessionType, "wayland") == 0);
    if (!given(desktop.qtQpaPlatform) && wayland && given(desktop.display)) {
        // X11 where it answers; Wayland rather than no window at all.
        arguments.emplace_back("-platform");
        arguments.emplace_back("xcb;wayland");
    }
    return arguments;
}

namespace {

// Whether a platform list of QT_QPA_PLATFORM ("xcb", "wayland;xcb",
// "wayland-egl:option") names only platforms that draw on a display.
bool onlyDisplayPlatforms(const char* list)
{
    for (const char* p = list; *p;) {
        const char* end = std::strchr(p, ';');
        const std::size_t n = end ? std::size_t(end - p) : std::strlen(p);
        const std::string name(p, std::min(n, std::strcspn(p, ":")));
        if (!name.empty() && name != "xcb" && name.rfind("wayland", 0) != 0)
            return false;
        p += end ? n + 1 : n;
    }
    return true;
}

} // namespace

const char* missingDisplay(const Desktop& desktop)
{
    if (given(desktop.display) || given(desktop.waylandDisplay))
        return nullptr;
    if (given(desktop.qtQpaPlatform) && !onlyDisplayPlatforms(desktop.qtQpaPlatform))
        return nullptr;
    return "veltrix: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
           "Veltrix needs a graphical desktop, X11 or Wayland.";
}

#ifdef VELTRIX_FONTCONFIG

namespace {

bool namesCacheFolder(FcConfig* config)
{
    FcStrList* folders = FcConfigGetCacheDirs(config);
    if (!folders)
        return false;
    const bool any = FcStrListNext(folders) != nullptr;
    FcStrListDone(folders);
    return any;
}

} // namespace

FcConfig* loadFontConfiguration()
{
    FcConfig* config = FcConfigCreate();
    if (!config)
        return nullptr;
    if (!FcConfigParseAndLoad(config, nullptr, FcTrue) || !namesCacheFolder(config) ||
        !FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

void setUpFontconfig()
{
    FcConfig* config = loadFontConfiguration();
    if (!config)
        return;
    // The current configuration holds a reference of its own.
    FcConfigSetCurrent(config);
    FcConfigDestroy(config);
}

#else

FcConfig* loadFontConfiguration() { return nullptr; }
void setUpFontconfig() {}

#endif

void setUpApplication(QApplication& app)
{
    // The same look on every desktop, and colours of the program's own for
    // its button faces.
    if (QStyle* fusion = QStyleFactory::create("Fusion"))
        app.setStyle(fusion);
    // The windows are laid out for a narrow sans-serif dialog font. Where it
    // is missing, a metric-compatible sans serif with Greek takes its place.
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arimo", "DejaVu Sans"});
    QFont dialog("MS Sans Serif");
    dialog.setPointSizeF(8.25);
    app.setFont(dialog);
}

} // namespace veltrix::shell
