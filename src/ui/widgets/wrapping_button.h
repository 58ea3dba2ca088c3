// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The push button of the windows.
#pragma once

#include <QPushButton>

namespace veltrix::ui {

// A push button whose caption wraps at blanks to fit its face, as captions of
// these windows need on narrow buttons.
class WrappingButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace veltrix::ui
