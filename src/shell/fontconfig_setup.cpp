// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/fontconfig_setup.h"

#ifdef VELTRIX_FONTCONFIG
#include <QCoreApplication>

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#endif

namespace veltrix::shell {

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

namespace {

// The configuration that setUpFontconfig() made current, while it is.
FcConfig* madeCurrent = nullptr;

} // namespace

void setUpFontconfig()
{
    FcConfig* config = loadFontConfiguration();
    if (!config)
        return;
    // The current configuration holds a reference of its own.
    FcConfigSetCurrent(config);
    FcConfigDestroy(config);
    madeCurrent = config;
}

void releaseAtAbruptEnd()
{
    std::atexit([] {
        // At an ordinary end the application is gone by now, and the
        // toolkit's font database has released fontconfig's configuration
        // with it.
        if (!QCoreApplication::instance() || !madeCurrent)
            return;
        // The reference that the current configuration holds: fontconfig
        // frees it and has no current configuration after it.
        FcConfigDestroy(madeCurrent);
        madeCurrent = nullptr;
    });
}

#else

FcConfig* loadFontConfiguration() { return nullptr; }
void setUpFontconfig() {}
void releaseAtAbruptEnd() {}

#endif

} // namespace veltrix::shell
