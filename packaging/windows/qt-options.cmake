# SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# How Qt's qtbase is configured for the Windows build (an initial cache, read
# with cmake -C by scripts/windows-prefixes.sh): static, Release, and only
# what Veltrix uses, which also keeps the build short. Every option that turns
# something off says why.

# One executable with no Qt DLLs beside it.
set(BUILD_SHARED_LIBS OFF CACHE BOOL "")
set(CMAKE_BUILD_TYPE Release CACHE STRING "")
# Qt's prefix is where the program is (the folder of veltrix.exe), not the
# folder of the build machine where Qt was installed: that path stays out of
# the program, and Qt looks for no plug-in or qt.conf in a folder that
# another user of the Windows machine could make.
set(FEATURE_relocatable ON CACHE BOOL "")
# Neither Qt's examples nor its own tests are used here.
set(QT_BUILD_EXAMPLES OFF CACHE BOOL "")
set(QT_BUILD_TESTS OFF CACHE BOOL "")

# Kept: Core, Gui, Widgets, Test (the program's tests), accessibility (the
# screen-reader views), and the platform plugins "windows" (the desktop),
# "offscreen" (the window tests) and "minimal".
set(FEATURE_gui ON CACHE BOOL "")
set(FEATURE_widgets ON CACHE BOOL "")
set(FEATURE_testlib ON CACHE BOOL "")
set(FEATURE_accessibility ON CACHE BOOL "")

# The program draws with QPainter alone: no OpenGL or Vulkan.
set(INPUT_opengl no CACHE STRING "")
set(FEATURE_opengl OFF CACHE BOOL "")
set(FEATURE_vulkan OFF CACHE BOOL "")
# It keeps no database, opens no connection, speaks to no bus, runs nothing
# concurrently, reads no XML and prints nothing.
set(FEATURE_sql OFF CACHE BOOL "")
set(FEATURE_network OFF CACHE BOOL "")
set(FEATURE_dbus OFF CACHE BOOL "")
set(FEATURE_concurrent OFF CACHE BOOL "")
set(FEATURE_xml OFF CACHE BOOL "")
set(FEATURE_printsupport OFF CACHE BOOL "")
# Debian's source tree has no wintab headers, which tablet events need; the
# program takes no tablet input.
set(FEATURE_tabletevent OFF CACHE BOOL "")
# Text is drawn by GDI/DirectWrite on QPainter's raster engine, not by
# Direct2D; with Direct2D off, the DirectWrite 3 font database must go too
# (its class is built only with Direct2D, and would be missing at link).
set(FEATURE_direct2d OFF CACHE BOOL "")
set(FEATURE_directwrite3 OFF CACHE BOOL "")
# The program decodes no picture at run time (its art is baked in): no JPEG
# or GIF readers. PNG stays, for Qt's own images.
set(FEATURE_jpeg OFF CACHE BOOL "")
set(FEATURE_gif OFF CACHE BOOL "")

# The third-party libraries from Qt's own tree, built into the executable:
# the build machine has none of them for Windows.
set(FEATURE_system_zlib OFF CACHE BOOL "")
set(FEATURE_system_pcre2 OFF CACHE BOOL "")
set(FEATURE_system_harfbuzz OFF CACHE BOOL "")
set(FEATURE_system_freetype OFF CACHE BOOL "")
set(FEATURE_system_png OFF CACHE BOOL "")
set(FEATURE_system_jpeg OFF CACHE BOOL "")
set(FEATURE_system_doubleconversion OFF CACHE BOOL "")
set(FEATURE_system_md4c OFF CACHE BOOL "")
