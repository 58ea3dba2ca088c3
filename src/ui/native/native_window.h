// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Window-manager hints that Qt has no portable call for. Where the platform
// has no such hint these do nothing.
#pragma once

class QWidget;

namespace veltrix::ui::native {

// Leaves a top-level window out of the taskbar and the pager without making
// it a tool window, so that it keeps the buttons its flags give it. While the
// window is minimised it has an entry in both, so that it can be found again;
// shown again, it has none. Call before the window is first shown.
void skipTaskbar(QWidget* window);

// Gives a window that skipTaskbar left out its taskbar and pager entries for
// good, and lets the window manager minimise it: without a minimise
// function a window manager offers no key or menu entry for it (the TIN
// window has a close button only), and some offer none to a window left out
// of the taskbar. The window asks for no minimise button of its own.
void listInTaskbar(QWidget* window);

// Leaves the title bar without text. (Qt writes the program's name into the
// title of a window whose title is empty.) Call before the window is first
// shown; the title is emptied as it is shown.
void clearTitle(QWidget* window);

} // namespace veltrix::ui::native
