// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/start_up.h"

#include "shell/platform.h"

#include <QThreadPool>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace veltrix::shell {

namespace {

// Null and empty count alike as not given, so a result of getenv can be passed straight in.
bool given(const char* value) { return value && *value; }

} // namespace

bool saneScaleFactor(const char* value)
{
    if (!given(value))
        return false;
    const char* end = value + std::strlen(value);
    double factor = 0;
    // The read ignores the locale and takes no leading space or plus sign. For "2x" it stops at
    // the x, so at differs from end and the value is refused.
    const auto [at, error] = std::from_chars(value, end, factor, std::chars_format::general);
    return error == std::errc() && at == end && std::isfinite(factor) && factor >= 0.25 &&
           factor <= 8;
}

void keepScaleFactorSane()
{
    const char* value = std::getenv("QT_SCALE_FACTOR");
    // Empty, the toolkit takes it as unset.
    if (!given(value) || saneScaleFactor(value))
        return;
    // Printed before the variable is removed, as value points into the environment.
    std::fprintf(
        stderr, "%s\n",
        ignoredLine("QT_SCALE_FACTOR", value, "a scale factor is a number from 0.25 to 8").c_str());
    unsetVariable("QT_SCALE_FACTOR");
}

bool takenAsRuntimeFolder(const char* path, unsigned uid)
{
#ifdef _WIN32
    (void)path;
    (void)uid;
    return false;
#else
    struct stat folder {};
    // lstat does not follow a link, so a link to a folder fails S_ISDIR. The checks run left to
    // right: folder is read only once lstat has filled it.
    return given(path) && path[0] == '/' && lstat(path, &folder) == 0 && S_ISDIR(folder.st_mode) &&
           folder.st_uid == uid && (folder.st_mode & 0777) == 0700;
#endif
}

void pointAtRuntimeFolder()
{
#ifndef _WIN32
    if (given(std::getenv("XDG_RUNTIME_DIR")))
        return;
    const unsigned uid = geteuid();
    const std::string own = "/run/user/" + std::to_string(uid);
    for (const char* folder : {own.c_str(), static_cast<const char*>(std::getenv("HOME"))})
        if (takenAsRuntimeFolder(folder, uid)) {
            // Overwriting is needed where the variable is set but empty; setenv copies the text,
            // so own may go.
            setenv("XDG_RUNTIME_DIR", folder, 1);
            return;
        }
#endif
}

void keepToOneThread()
{
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(1);
    // The cap alone would leave an idle thread waiting.
    pool->setExpiryTimeout(0);
}

} // namespace veltrix::shell
