// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The modal message box of the program.
#pragma once

#include <QString>

class QWidget;

namespace veltrix::ui {

// The program's title, shown in the title bars of its about boxes.
inline constexpr const char* kProgramTitle = "Veltrix";

// A modal message box with an OK button, with or without the error icon.
void showMessage(QWidget* over, const QString& title, const QString& text, bool error);

} // namespace veltrix::ui
