// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A user's mouse on an X display, through XTest, for the tests that drive the
// built program there.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace x11input {

// A click of the first mouse button at a position of a window's client area.
inline void click(Display* d, Window w, int x, int y)
{
    int rx = 0, ry = 0;
    Window child = 0;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), x, y, &rx, &ry, &child);
    XTestFakeMotionEvent(d, DefaultScreen(d), rx, ry, CurrentTime);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XFlush(d);
}

} // namespace x11input
