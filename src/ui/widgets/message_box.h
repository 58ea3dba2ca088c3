// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The modal message box of the program.
#pragma once

#include <QString>

class QWidget;

namespace veltrix::ui {

// The program's title, shown in the title bars of its about boxes.
inline constexpr const char* kProgramTitle = "Veltrix";

// A modal message box with an OK button, with or without the error icon. It
// is at least as wide as titleRoom() gives for its title, so that its title
// bar shows the title whole; its message shows whole, wrapped if it is long.
void showMessage(QWidget* over, const QString& title, const QString& text, bool error);

// The width that a title bar needs for the title, as a window manager draws
// it, with its buttons.
int titleRoom(const QString& title);

} // namespace veltrix::ui
